#include "platform/word/files/docx_settings.h"

#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_part_edit.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_writer.h"

namespace word::docx {
namespace {

// The children of w:settings in the order the schema gives them.
constexpr QStringView kSettingsOrder[] = {
    u"writeProtection",
    u"view",
    u"zoom",
    u"removePersonalInformation",
    u"removeDateAndTime",
    u"doNotDisplayPageBoundaries",
    u"displayBackgroundShape",
    u"printPostScriptOverText",
    u"printFractionalCharacterWidth",
    u"printFormsData",
    u"embedTrueTypeFonts",
    u"embedSystemFonts",
    u"saveSubsetFonts",
    u"saveFormsData",
    u"mirrorMargins",
    u"alignBordersAndEdges",
    u"bordersDoNotSurroundHeader",
    u"bordersDoNotSurroundFooter",
    u"gutterAtTop",
    u"hideSpellingErrors",
    u"hideGrammaticalErrors",
    u"activeWritingStyle",
    u"proofState",
    u"formsDesign",
    u"attachedTemplate",
    u"linkStyles",
    u"stylePaneFormatFilter",
    u"stylePaneSortMethod",
    u"documentType",
    u"mailMerge",
    u"revisionView",
    u"trackRevisions",
    u"doNotTrackMoves",
    u"doNotTrackFormatting",
    u"documentProtection",
    u"autoFormatOverride",
    u"styleLockTheme",
    u"styleLockQFSet",
    u"defaultTabStop",
    u"autoHyphenation",
    u"consecutiveHyphenLimit",
    u"hyphenationZone",
    u"doNotHyphenateCaps",
    u"showEnvelope",
    u"summaryLength",
    u"clickAndTypeStyle",
    u"defaultTableStyle",
    u"evenAndOddHeaders",
    u"bookFoldRevPrinting",
    u"bookFoldPrinting",
    u"bookFoldPrintingSheets",
    u"drawingGridHorizontalSpacing",
    u"drawingGridVerticalSpacing",
    u"displayHorizontalDrawingGridEvery",
    u"displayVerticalDrawingGridEvery",
    u"doNotUseMarginsForDrawingGridOrigin",
    u"drawingGridHorizontalOrigin",
    u"drawingGridVerticalOrigin",
    u"doNotShadeFormData",
    u"noPunctuationKerning",
    u"characterSpacingControl",
    u"printTwoOnOne",
    u"strictFirstAndLastChars",
    u"noLineBreaksAfter",
    u"noLineBreaksBefore",
    u"savePreviewPicture",
    u"doNotValidateAgainstSchema",
    u"saveInvalidXml",
    u"ignoreMixedContent",
    u"alwaysShowPlaceholderText",
    u"doNotDemarcateInvalidXml",
    u"saveXmlDataOnly",
    u"useXSLTWhenSaving",
    u"saveThroughXslt",
    u"showXMLTags",
    u"alwaysMergeEmptyNamespace",
    u"updateFields",
    u"hdrShapeDefaults",
    u"footnotePr",
    u"endnotePr",
    u"compat",
    u"docVars",
    u"rsids",
    u"mathPr",
    u"attachedSchema",
    u"themeFontLang",
    u"clrSchemeMapping",
    u"doNotIncludeSubdocsInStats",
    u"doNotAutoCompressPictures",
    u"forceUpgrade",
    u"captions",
    u"readModeInkLockDown",
    u"smartTagType",
    u"schemaLibrary",
    u"shapeDefaults",
    u"doNotEmbedSmartTags",
    u"decimalSymbol",
    u"listSeparator",
};

QString viewName(int type) {
  switch (type) {
    case 1:
      return QStringLiteral("normal");
    case 2:
      return QStringLiteral("outline");
    case 3:
      return QStringLiteral("print");
    case 5:
      return QStringLiteral("masterPages");
    case 6:
      return QStringLiteral("web");
    default:
      return {};
  }
}

// The attached template as a relationship target: a file URL for a full
// path, the name as it is otherwise.
QString templateTarget(const QString& attached) {
  return QFileInfo(attached).isAbsolute()
             ? QUrl::fromLocalFile(attached).toString(QUrl::FullyEncoded)
             : attached;
}

model::KeptXml element(const QString& name, QList<model::KeptXml::Attribute> attributes = {}) {
  return {kW, name, std::move(attributes), {}, {}};
}

model::KeptXml::Attribute val(const QString& value) { return {kW, QStringLiteral("val"), value}; }

bool usesOurs(const model::KeptXml& e) {
  return std::any_of(e.attributes.begin(), e.attributes.end(),
                     [](const model::KeptXml::Attribute& a) { return a.ns == kCv; }) ||
         std::any_of(e.children.begin(), e.children.end(), usesOurs);
}

// A new part holding the elements `held`.
QByteArray newSettings(const std::vector<model::KeptXml>& held) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("settings"));
  for (const model::KeptXml& e : held) writeKept(xml, e);
  xml.writeEndDocument();
  return data;
}

// The part as read, `read`, with the elements in which `then` and `now` differ stated as `now`
// has them: where the part has them, or in their place in the part's order.
QByteArray restatedSettings(const QByteArray& read, const std::vector<model::KeptXml>& then,
                            const std::vector<model::KeptXml>& now) {
  QStringList changed;
  bool ours = false;
  for (const QStringView name : kSettingsOrder) {
    const model::KeptXml* is = keptNamed(now, name);
    if (sameKept(keptNamed(then, name), is)) continue;
    changed << name.toString();
    ours = ours || (is && usesOurs(*is));
  }
  if (changed.isEmpty()) return read;
  const QStringList present = rootChildren(read, kW);
  std::vector<const model::KeptXml*> added;  // in the part's order, as `now` is
  for (const model::KeptXml& e : now) {
    if (changed.contains(e.name) && !present.contains(e.name)) added.push_back(&e);
  }
  std::size_t next = 0;
  const auto addUpTo = [&](QXmlStreamWriter& out, qsizetype place) {
    for (; next < added.size() && placeIn(kSettingsOrder, added[next]->name) < place; ++next)
      writeKept(out, *added[next]);
  };
  PartEdit edit;
  edit.ours = ours;
  QStringList restated;  // a second element of one name goes with the first
  edit.child = [&](QXmlStreamReader& xml, QXmlStreamWriter& out) {
    addUpTo(out, placeIn(kSettingsOrder, xml.name()));
    if (xml.namespaceUri() != kW || !changed.contains(xml.name())) return false;
    const model::KeptXml* is = keptNamed(now, xml.name());
    if (is && !restated.contains(is->name)) {
      writeKept(out, *is);
      restated << is->name;
    }
    xml.skipCurrentElement();
    return true;
  };
  edit.end = [&](QXmlStreamWriter& out) { addUpTo(out, qsizetype(std::size(kSettingsOrder))); };
  return editPart(read, edit);
}

}  // namespace

QString templatePath(const QString& target) {
  const QUrl url(target);
  return url.isLocalFile() ? url.toLocalFile() : target;
}

std::vector<model::KeptXml> heldSettings(const model::Document& doc, const QString& templateId) {
  std::vector<model::KeptXml> held;
  if (const QString view = viewName(doc.view().type); !view.isEmpty())
    held.push_back(element(QStringLiteral("view"), {val(view)}));
  held.push_back(element(QStringLiteral("zoom"),
                         {{kW, QStringLiteral("percent"), QString::number(doc.view().zoom)}}));
  if (!templateId.isEmpty())
    held.push_back(
        element(QStringLiteral("attachedTemplate"), {{kR, QStringLiteral("id"), templateId}}));
  if (doc.updateStylesOnOpen) held.push_back(element(QStringLiteral("linkStyles")));
  held.push_back(element(QStringLiteral("defaultTabStop"),
                         measureAttributes(QStringLiteral("val"), doc.defaultTabStop, 20)));
  if (doc.pageSetup.oddAndEvenPagesHeaderFooter)
    held.push_back(element(QStringLiteral("evenAndOddHeaders")));
  for (const QStringView notes : {u"footnotePr", u"endnotePr"}) {
    if (const model::KeptXml* e = keptNamed(doc.kept.settings, notes)) held.push_back(*e);
  }
  return held;
}

QString keptTemplateId(const model::Document& doc) {
  if (!doc.kept.settingsPart || doc.attachedTemplate.isEmpty()) return {};
  for (const model::KeptRelation& r : doc.kept.settingsPart->relations) {
    if (r.type == kRelAttachedTemplate && templatePath(r.target) == doc.attachedTemplate)
      return r.id;
  }
  return {};
}

void addSettingsPart(ooxml::PackageBuilder& package, const model::Document& doc,
                     const QString& main) {
  const std::optional<model::KeptPart>& kept = doc.kept.settingsPart;
  const QString name = kept ? kept->name : QStringLiteral("word/settings.xml");
  QString templateId = keptTemplateId(doc);
  if (kept) {
    // A template the document no longer has is no longer named.
    for (const model::KeptRelation& r : kept->relations) {
      if (r.type != kRelAttachedTemplate || r.id == templateId)
        package.relateAs(name, {r.id, r.type, r.target, r.external});
    }
  }
  if (templateId.isEmpty() && !doc.attachedTemplate.isEmpty())
    templateId =
        package.relateExternal(name, kRelAttachedTemplate, templateTarget(doc.attachedTemplate));
  const std::vector<model::KeptXml> now = heldSettings(doc, templateId);
  package.add(name, kTypeSettings,
              kept ? restatedSettings(kept->data, doc.kept.settingsStated, now) : newSettings(now));
  package.relate(main, kRelSettings, name);
}

}  // namespace word::docx
