/*
 * Moves a document's settings between the model and the settings part of a package. Reading walks
 * the children of the part's root once and copies the values the model holds into it. Writing goes
 * the other way: the model's values become a list of elements, which either make up a new part or
 * are compared with the list stated earlier, so that only the differences are edited into the
 * bytes read. The schema's order table drives both the comparison and the placing of added
 * elements, so lists of elements must follow that order.
 */
#include "platform/word/files/docx_settings.h"

#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_part_edit.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/files/docx_xml.h"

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

// Pairs with kViews in readSettings, and the two must agree or a view would change on a round
// trip. A number without a name, such as 4, gives an empty string, and heldSettings then states no
// view at all.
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

// Looks for an attribute of our namespace on the element itself, then on its children to any
// depth.
bool usesOurs(const model::KeptXml& e) {
  return std::any_of(e.attributes.begin(), e.attributes.end(),
                     [](const model::KeptXml::Attribute& a) { return a.ns == kCv; }) ||
         std::any_of(e.children.begin(), e.children.end(), usesOurs);
}

// A new part holding the elements `held`.
QByteArray newSettings(const std::vector<model::KeptXml>& held) {
  // Elements go out in the order given, so the caller must already have them in the schema's
  // order.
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
    // Compares two statements of the model, not the model with the part: a setting the document
    // did not change keeps the markup the file gave it, even where we would have written it
    // differently.
    if (sameKept(keptNamed(then, name), is)) continue;
    changed << name.toString();
    // Only elements still to be written count; one that is being removed needs no namespace of
    // ours.
    ours = ours || (is && usesOurs(*is));
  }
  // With nothing changed the part goes back byte for byte, without passing through the XML reader
  // and writer.
  if (changed.isEmpty()) return read;
  // Changed elements divide here: those the part already has are replaced where they stand, the
  // others wait in `added` for their place.
  const QStringList present = rootChildren(read, kW);
  std::vector<const model::KeptXml*> added;  // in the part's order, as `now` is
  for (const model::KeptXml& e : now) {
    if (changed.contains(e.name) && !present.contains(e.name)) added.push_back(&e);
  }
  // Shared by all calls of addUpTo, so each added element is written once. The loop stops at the
  // first element not yet due, which is why `added` must be in ascending order.
  std::size_t next = 0;
  const auto addUpTo = [&](QXmlStreamWriter& out, qsizetype place) {
    for (; next < added.size() && placeIn(kSettingsOrder, added[next]->name) < place; ++next)
      writeKept(out, *added[next]);
  };
  PartEdit edit;
  edit.ours = ours;
  QStringList restated;  // a second element of one name goes with the first
  edit.child = [&](QXmlStreamReader& xml, QXmlStreamWriter& out) {
    // Must come before anything is decided about this child, since what sorts ahead of it has to
    // be written ahead of it. With trackRevisions added to a part that has defaultTabStop,
    // reaching defaultTabStop writes trackRevisions first.
    addUpTo(out, placeIn(kSettingsOrder, xml.name()));
    // Returning false hands the child back with the reader still on its start, so nothing may be
    // read from it before this point.
    if (xml.namespaceUri() != kW || !changed.contains(xml.name())) return false;
    // Null when the document no longer states the setting, as when change tracking was turned off;
    // the old element is then skipped and nothing takes its place.
    const model::KeptXml* is = keptNamed(now, xml.name());
    if (is && !restated.contains(is->name)) {
      writeKept(out, *is);
      restated << is->name;
    }
    // The old element has to be read through its end, as its replacement is already written.
    xml.skipCurrentElement();
    return true;
  };
  // The table's size lies beyond every place in it, so this writes whatever is left, such as
  // elements that sort after the part's last child.
  edit.end = [&](QXmlStreamWriter& out) { addUpTo(out, qsizetype(std::size(kSettingsOrder))); };
  return editPart(read, edit);
}

// The compatibility mode a w:compat names in its compatSetting, or `otherwise`.
int readCompatibilityMode(QXmlStreamReader& xml, int otherwise) {
  // The last usable value wins. A val of 15 is taken, while 0, 100 or text that is no number
  // leaves the mode as it was. The loop ends on the end tag of w:compat.
  int mode = otherwise;
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    if (isW(xml, u"compatSetting") && a.value(kW, QStringLiteral("name")) == u"compatibilityMode") {
      bool ok = false;
      const int value = a.value(kW, QStringLiteral("val")).toInt(&ok);
      if (ok && value > 0 && value < 100) mode = value;
    }
    xml.skipCurrentElement();
  }
  return mode;
}

// The compatibility mode stated in a new part: the document's, so that it is laid out by the
// same rules when it comes back.
model::KeptXml compatElement(int mode) {
  model::KeptXml compat = element(QStringLiteral("compat"));
  compat.children.push_back(element(
      QStringLiteral("compatSetting"),
      {{kW, QStringLiteral("name"), QStringLiteral("compatibilityMode")},
       {kW, QStringLiteral("uri"), QStringLiteral("http://schemas.microsoft.com/office/word")},
       val(QString::number(mode))}));
  return compat;
}

}  // namespace

QString readSettings(const ooxml::Package& package, const QString& name, model::Document& doc) {
  QString themeLanguage;
  static const std::pair<QStringView, int> kViews[] = {
      {u"normal", 1}, {u"outline", 2}, {u"print", 3}, {u"masterPages", 5}, {u"web", 6}};
  readPart(package, name, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      const QXmlStreamAttributes a = xml.attributes();
      if (isW(xml, u"attachedTemplate")) {
        // The element carries only a relationship id; the target is looked up among the external
        // relationships of this same part. An id without a match leaves the document's template
        // untouched.
        const auto targets = ooxml::readExternalTargets(package, name);
        const auto it = targets.find(a.value(kR, QStringLiteral("id")).toString());
        if (it != targets.end()) doc.attachedTemplate = templatePath(it->second);
      } else if (isW(xml, u"linkStyles")) {
        doc.updateStylesOnOpen = readOnOff(a);
      } else if (isW(xml, u"trackRevisions")) {
        doc.context().reviewing.track = readOnOff(a);
      } else if (isW(xml, u"documentProtection")) {
        // Protected for tracked changes, every edit is a revision; protected otherwise, only
        // parts of the paper change (protection.h). The element itself is kept with the
        // settings part as read.
        static const std::pair<QStringView, model::ProtectionKind> kKinds[] = {
            {u"trackedChanges", model::ProtectionKind::Revisions},
            {u"comments", model::ProtectionKind::Comments},
            {u"forms", model::ProtectionKind::FormFields},
            {u"readOnly", model::ProtectionKind::Reading}};
        // Protection that is named but not enforced, or has no enforcement attribute, leaves the
        // protection kind alone.
        const QStringView on = a.value(kW, QStringLiteral("enforcement"));
        const bool enforced = on == u"1" || on == u"true" || on == u"on";
        for (const auto& [edit, kind] : kKinds) {
          if (enforced && a.value(kW, QStringLiteral("edit")) == edit)
            doc.context().protection.kind = kind;
        }
        doc.context().reviewing.enforced =
            doc.context().protection.kind == model::ProtectionKind::Revisions;
      } else if (isW(xml, u"evenAndOddHeaders")) {
        doc.pageSetup.oddAndEvenPagesHeaderFooter = readOnOff(a);
      } else if (isW(xml, u"defaultTabStop")) {
        // The file counts in twentieths of a point, so 720 is a stop of 36 points.
        const double stop = readMeasure(a, QStringLiteral("val"), 20, 0);
        // A stop closer than a point would set every tab in its own place.
        if (stop >= 1) doc.defaultTabStop = std::min(stop, kExtentRange.max);
      } else if (isW(xml, u"zoom")) {
        bool ok = false;
        const int percent = a.value(kW, QStringLiteral("percent")).toInt(&ok);
        // A percentage out of range, missing or not a whole number leaves the zoom the view
        // already has.
        if (ok && percent >= 10 && percent <= 500) doc.view().zoom = percent;
      } else if (isW(xml, u"view")) {
        for (const auto& [text, type] : kViews) {
          if (a.value(kW, QStringLiteral("val")) == text) doc.view().type = type;
        }
      } else if (isW(xml, u"themeFontLang")) {
        themeLanguage = a.value(kW, QStringLiteral("eastAsia")).toString();
      } else if (isW(xml, u"compat")) {
        doc.context().compatibilityMode =
            readCompatibilityMode(xml, doc.context().compatibilityMode);
        // readCompatibilityMode has already read to the end of w:compat; the skip below would then
        // run on through the rest of w:settings and lose every later setting.
        continue;
      }
      xml.skipCurrentElement();
    }
  });
  return themeLanguage;
}

QString templatePath(const QString& target) {
  // A bare name such as Normal.dotm has no file scheme, so it is returned unchanged, as is a web
  // address.
  const QUrl url(target);
  return url.isLocalFile() ? url.toLocalFile() : target;
}

// The pushes below follow kSettingsOrder, and a new one must be put in its place there:
// restatedSettings and newSettings both depend on the order.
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
  if (doc.context().reviewing.track) held.push_back(element(QStringLiteral("trackRevisions")));
  held.push_back(element(QStringLiteral("defaultTabStop"),
                         measureAttributes(QStringLiteral("val"), doc.defaultTabStop, 20)));
  if (doc.pageSetup.oddAndEvenPagesHeaderFooter)
    held.push_back(element(QStringLiteral("evenAndOddHeaders")));
  // Note numbering is copied from the kept elements rather than built from values of the model.
  for (const QStringView notes : {u"footnotePr", u"endnotePr"}) {
    if (const model::KeptXml* e = keptNamed(doc.kept.settings, notes)) held.push_back(*e);
  }
  return held;
}

QString keptTemplateId(const model::Document& doc) {
  // The stored target may be a file URL while the document holds a path, so both are compared as
  // paths. A template changed since reading matches none, and addSettingsPart then makes a new
  // relationship.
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
      // Relationships keep their ids because the markup of the kept part refers to them by id.
      if (r.type != kRelAttachedTemplate || r.id == templateId)
        package.relateAs(name, {r.id, r.type, r.target, r.external});
    }
  }
  // Runs before heldSettings, which writes the id into w:attachedTemplate.
  if (templateId.isEmpty() && !doc.attachedTemplate.isEmpty())
    templateId =
        package.relateExternal(name, kRelAttachedTemplate, templateTarget(doc.attachedTemplate));
  std::vector<model::KeptXml> now = heldSettings(doc, templateId);
  if (kept) {
    package.add(name, kTypeSettings, restatedSettings(kept->data, doc.kept.settingsStated, now));
  } else {
    // Appending keeps the schema's order, as compat comes after endnotePr, the last element
    // heldSettings can give. A kept part is not given this element, since its own compat stays as
    // read.
    now.push_back(compatElement(doc.context().compatibilityMode));
    package.add(name, kTypeSettings, newSettings(now));
  }
  package.relate(main, kRelSettings, name);
}

}  // namespace word::docx
