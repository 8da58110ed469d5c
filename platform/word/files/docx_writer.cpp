/*
 * Builds a document's WordprocessingML package and writes it to a path. saveDocx derives the main
 * part's content type from the path's suffix, and documentPackage gathers the parts through
 * addDocumentParts. There the styles, theme, settings, numbering and margin parts go in ahead of
 * the body, because the body's section properties hold the references that adding the margin parts
 * returns. One package builder and one KeptWriter are shared along the way, and relationships
 * start from word/document.xml. Saving can also change the document itself: its saved date is set
 * when it has unsaved changes.
 */
#include "platform/word/files/docx_writer.h"

#include <QFileInfo>
#include <QXmlStreamWriter>

#include "platform/word/files/docx_core_properties.h"
#include "platform/word/files/docx_data_binding.h"
#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_margins.h"
#include "platform/word/files/docx_numbering.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_sections.h"
#include "platform/word/files/docx_settings.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_story_writer.h"
#include "platform/word/files/docx_strict.h"
#include "platform/word/files/docx_styles.h"

namespace word::docx {

// Leaves the root element open with its attributes written, so the caller goes on with children
// and closes it, as documentPart does through writeEndDocument. QXmlStreamWriter puts namespaces
// written before a start element on that element, which is why they come before the root.
void startPart(QXmlStreamWriter& xml, const QString& root) {
  xml.writeStartDocument(QStringLiteral("1.0"), true);
  xml.writeNamespace(kW, QStringLiteral("w"));
  xml.writeNamespace(kR, QStringLiteral("r"));
  xml.writeNamespace(kMc, QStringLiteral("mc"));
  xml.writeNamespace(kWp, QStringLiteral("wp"));
  xml.writeNamespace(kA, QStringLiteral("a"));
  xml.writeNamespace(kPic, QStringLiteral("pic"));
  xml.writeNamespace(kWps, QStringLiteral("wps"));
  xml.writeNamespace(kWpg, QStringLiteral("wpg"));
  xml.writeNamespace(kCv, QStringLiteral("cv"));
  xml.writeNamespace(kV, QStringLiteral("v"));
  xml.writeNamespace(kO, QStringLiteral("o"));
  xml.writeNamespace(kW10, QStringLiteral("w10"));
  xml.writeNamespace(kM, QStringLiteral("m"));
  xml.writeNamespace(kWpc, QStringLiteral("wpc"));
  xml.writeNamespace(kWpi, QStringLiteral("wpi"));
  xml.writeNamespace(kWne, QStringLiteral("wne"));
  xml.writeNamespace(kChart, QStringLiteral("c"));
  xml.writeNamespace(kDiagram, QStringLiteral("dgm"));
  // Markup of Word's later versions that kept elements hold goes out under Word's prefixes, which
  // the versions before them are told to ignore, as Word tells them.
  QStringList ignorable = {QStringLiteral("cv")};
  // A prefix named in mc:Ignorable must be bound to a namespace, so one loop both declares it and
  // lists it; "cv" was declared above.
  for (const WordNamespace& n : kIgnorableWordNamespaces) {
    xml.writeNamespace(QString::fromUtf16(n.uri), QString::fromUtf16(n.prefix));
    ignorable << QString::fromUtf16(n.prefix);
  }
  xml.writeStartElement(kW, root);
  xml.writeAttribute(kMc, QStringLiteral("Ignorable"), ignorable.join(u' '));
}

namespace {

// Each section's references (see addMarginParts), by the section's id.
using References = std::map<int, std::vector<model::KeptXml>>;

// The document's inline objects with the references of each section that ends in the text put
// first in the properties its end keeps; nothing when no such section has any.
std::optional<model::InlineObjects> withReferences(const model::Document& doc,
                                                   const References& references) {
  // Stays empty until a section needs it, so a document whose inner sections have no references
  // costs no copy of the objects.
  std::optional<model::InlineObjects> objects;
  for (const auto& [id, refs] : references) {
    const auto end = doc.inlineObjects.find(id);
    // Id 0 stands for the last section, which ends with the body and not at an inline object;
    // documentPart writes its references itself.
    if (id == 0 || refs.empty() || end == doc.inlineObjects.end() || !end->second.kept) continue;
    if (!objects) objects = doc.inlineObjects;
    // The schema wants header and footer references ahead of a section's other properties, hence
    // the insertion at the front, in the order given.
    auto& children = objects->at(id).kept->children;
    children.insert(children.begin(), refs.begin(), refs.end());
  }
  return objects;
}

QByteArray documentPart(model::Document& doc, PackageMedia& media, const QString& main,
                        const References& references, KeptWriter& kept) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("document"));
  xml.writeStartElement(kW, QStringLiteral("body"));
  // Declared before `drawings` so that it outlives it.
  const std::optional<model::InlineObjects> referring = withReferences(doc, references);
  DrawingWriter drawings(media, main, referring ? *referring : doc.inlineObjects, &kept);
  writeStory(xml, *doc.mainStory(), drawings, laidOutAnchoredShapes(doc), 0, &kept);

  // The last section's properties: its headers and footers, then as read but for what the page
  // set-up changed.
  const model::KeptXml sectPr = lastSection(doc.kept, doc.pageSetup);
  // The last section's properties must be the body's last child, so they follow the whole story.
  // Within them attributes come first, since the stream writer takes none once a child is written,
  // then the references, then the other children.
  xml.writeStartElement(kW, QStringLiteral("sectPr"));
  writeKeptAttributes(xml, sectPr);
  if (const auto last = references.find(0); last != references.end()) {
    for (const model::KeptXml& ref : last->second) kept.write(xml, ref);
  }
  for (const model::KeptXml& child : sectPr.children) kept.write(xml, child);
  xml.writeEndElement();  // sectPr

  xml.writeEndElement();  // body
  xml.writeEndDocument();
  return data;
}

}  // namespace

void addDocumentParts(ooxml::PackageBuilder& package, PackageMedia& media, model::Document& doc,
                      const model::ListGalleries& galleries, const QString& mainType) {
  const QString main = QStringLiteral("word/document.xml");
  // Runs before any part is made, so that the parts are written from the document as this leaves
  // it.
  writeBoundValues(doc);
  KeptWriter kept(package, doc.kept, main,
                  mainType == kTypeMacroMain || mainType == kTypeMacroTemplateMain);
  relateMarginsAsRead(doc, kept);
  // A save records itself in the document's properties only when it saves changes; the
  // document's SAVEDATE fields show it from then on.
  std::optional<SaveStamp> stamp;
  // With nothing unsaved the stamp stays empty and the saved date is left alone. Otherwise both
  // carry the same moment, set before the body is written.
  if (!doc.saved()) {
    stamp = saveStampNow();
    doc.dates.saved = stamp->when;
  }
  kept.addParts(stamp);
  package.relate(QString(), kRelOfficeDocument, main);
  const model::StyleSheet& sheet = doc.context().styles;
  // Empty styles get neither a part nor a relationship, so none points at a part that isn't there;
  // the theme is treated alike.
  if (const QByteArray styles = stylesPart(sheet); !styles.isEmpty()) {
    package.add(QStringLiteral("word/styles.xml"), kTypeStyles, styles);
    package.relate(main, kRelStyles, QStringLiteral("word/styles.xml"));
  }
  if (!sheet.theme.isEmpty()) {
    package.add(QStringLiteral("word/theme/theme1.xml"), kTypeTheme, sheet.theme);
    package.relate(main, kRelTheme, QStringLiteral("word/theme/theme1.xml"));
  }
  addSettingsPart(package, doc, main);
  addNumberingPart(package, doc, galleries, main);
  // Must come before documentPart, which places these references in the sections they belong to.
  const References references = addMarginParts(package, media, doc, kept);
  package.add(main, mainType, documentPart(doc, media, main, references, kept));
}

ooxml::Package documentPackage(model::Document& doc, const model::ListGalleries& galleries,
                               const QString& mainType) {
  // `media` works on `package`, so both live here until the parts are in and finish() makes the
  // package.
  ooxml::PackageBuilder package;
  PackageMedia media(package);
  addDocumentParts(package, media, doc, galleries, mainType);
  return package.finish();
}

// The last suffix counts, in any case: "Plan.v2.DOTM" gives the macro template type, while
// "plan.doc" or a name with no suffix gives the plain document type.
QString mainTypeFor(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"docm") return kTypeMacroMain;
  if (suffix == u"dotx") return kTypeTemplateMain;
  if (suffix == u"dotm") return kTypeMacroTemplateMain;
  return kTypeMain;
}

// The strict form is made from the finished package, so the steps before it build the same parts
// either way.
void saveDocx(model::Document& doc, const model::ListGalleries& galleries, const QString& path) {
  const ooxml::Package package = documentPackage(doc, galleries, mainTypeFor(path));
  (doc.kept.strict ? toStrict(package) : package).write(path);
}

}  // namespace word::docx
