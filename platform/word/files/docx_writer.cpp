#include "platform/word/files/docx_writer.h"

#include <QXmlStreamWriter>

#include "platform/word/files/docx_core_properties.h"
#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_numbering.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_sections.h"
#include "platform/word/files/docx_settings.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_story_writer.h"
#include "platform/word/files/docx_styles.h"

namespace word::docx {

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
  xml.writeStartElement(kW, root);
  xml.writeAttribute(kMc, QStringLiteral("Ignorable"), QStringLiteral("cv"));
}

namespace {

using model::Story;

bool hasContent(const Story& story) {
  return story.length() > 1 || story.formatIdAt(0) != model::FormatTable::kDefault ||
         story.paragraphFormatIdAt(0) != 0;
}

// A header's part ("hdr") or a footer's ("ftr").
QByteArray marginPart(const QString& root, const Story& story, DrawingWriter& drawings) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, root);
  writeStory(xml, story, drawings);
  xml.writeEndDocument();
  return data;
}

// A header's or footer's kind (1 primary, 2 first page, 3 even pages), whether it is a footer,
// and its relationship.
struct MarginRef {
  int kind;
  bool footer;
  QString id;
};

QByteArray documentPart(model::Document& doc, DrawingWriter& drawings,
                        const std::vector<MarginRef>& margins, KeptWriter& kept) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("document"));
  xml.writeStartElement(kW, QStringLiteral("body"));
  writeStory(xml, *doc.mainStory(), drawings, laidOutAnchoredShapes(doc), 0, &kept);

  // The last section's properties: the document's headers and footers, then as read but for
  // what the page set-up changed.
  const model::KeptXml sectPr = lastSection(doc.kept, doc.pageSetup);
  xml.writeStartElement(kW, QStringLiteral("sectPr"));
  writeKeptAttributes(xml, sectPr);
  static const QString kHeaderTypes[] = {QStringLiteral("default"), QStringLiteral("first"),
                                         QStringLiteral("even")};
  for (const MarginRef& ref : margins) {
    xml.writeEmptyElement(
        kW, ref.footer ? QStringLiteral("footerReference") : QStringLiteral("headerReference"));
    xml.writeAttribute(kW, QStringLiteral("type"), kHeaderTypes[ref.kind - 1]);
    xml.writeAttribute(kR, QStringLiteral("id"), ref.id);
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
  KeptWriter kept(package, doc.kept, main);
  // A save records itself in the document's properties only when it saves changes.
  kept.addParts(doc.saved() ? std::nullopt : std::optional(saveStampNow()));
  package.relate(QString(), kRelOfficeDocument, main);
  const model::StyleSheet& sheet = doc.context().styles;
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
  std::vector<MarginRef> margins;
  for (const bool footer : {false, true}) {
    for (int kind = 1; kind <= 3; ++kind) {
      const Story& story = footer ? *doc.footer(kind) : *doc.header(kind);
      if (!hasContent(story)) continue;
      const QString name = package.freeName(
          QStringLiteral("word/%1%2.xml").arg(footer ? u"footer" : u"header").arg(kind));
      DrawingWriter drawings(media, name, doc.inlineObjects);
      package.add(
          name, footer ? kTypeFooter : kTypeHeader,
          marginPart(footer ? QStringLiteral("ftr") : QStringLiteral("hdr"), story, drawings));
      margins.push_back(
          {kind, footer, package.relate(main, footer ? kRelFooter : kRelHeader, name)});
    }
  }
  DrawingWriter drawings(media, main, doc.inlineObjects, &kept);
  package.add(main, mainType, documentPart(doc, drawings, margins, kept));
}

ooxml::Package documentPackage(model::Document& doc, const model::ListGalleries& galleries) {
  ooxml::PackageBuilder package;
  PackageMedia media(package);
  addDocumentParts(package, media, doc, galleries, kTypeMain);
  return package.finish();
}

void saveDocx(model::Document& doc, const model::ListGalleries& galleries, const QString& path) {
  documentPackage(doc, galleries).write(path);
}

}  // namespace word::docx
