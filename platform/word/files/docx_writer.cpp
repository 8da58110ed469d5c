#include "platform/word/files/docx_writer.h"

#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamWriter>

#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_sections.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_story_writer.h"
#include "platform/word/files/docx_styles.h"
#include "platform/word/files/docx_xml.h"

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

  xml.writeStartElement(kW, QStringLiteral("sectPr"));
  static const QString kHeaderTypes[] = {QStringLiteral("default"), QStringLiteral("first"),
                                         QStringLiteral("even")};
  for (const MarginRef& ref : margins) {
    xml.writeEmptyElement(
        kW, ref.footer ? QStringLiteral("footerReference") : QStringLiteral("headerReference"));
    xml.writeAttribute(kW, QStringLiteral("type"), kHeaderTypes[ref.kind - 1]);
    xml.writeAttribute(kR, QStringLiteral("id"), ref.id);
  }
  const model::PageSetup& page = doc.pageSetup;
  if (page.start != model::SectionStart::NextPage) {
    xml.writeEmptyElement(kW, QStringLiteral("type"));
    xml.writeAttribute(kW, QStringLiteral("val"), sectionStartName(page.start));
  }
  xml.writeEmptyElement(kW, QStringLiteral("pgSz"));
  writeMeasure(xml, QStringLiteral("w"), page.pageWidth, 20);
  writeMeasure(xml, QStringLiteral("h"), page.pageHeight, 20);
  xml.writeEmptyElement(kW, QStringLiteral("pgMar"));
  writeMeasure(xml, QStringLiteral("top"), page.topMargin, 20);
  writeMeasure(xml, QStringLiteral("right"), page.rightMargin, 20);
  writeMeasure(xml, QStringLiteral("bottom"), page.bottomMargin, 20);
  writeMeasure(xml, QStringLiteral("left"), page.leftMargin, 20);
  writeMeasure(xml, QStringLiteral("header"), page.headerDistance, 20);
  writeMeasure(xml, QStringLiteral("footer"), page.footerDistance, 20);
  xml.writeAttribute(kW, QStringLiteral("gutter"), QStringLiteral("0"));
  if (page.differentFirstPageHeaderFooter) xml.writeEmptyElement(kW, QStringLiteral("titlePg"));
  if (page.gridType != model::DocGridType::None || page.linePitch > 0) {
    static const QString kGridTypes[] = {QStringLiteral("default"), QStringLiteral("lines"),
                                         QStringLiteral("linesAndChars"),
                                         QStringLiteral("snapToChars")};
    xml.writeEmptyElement(kW, QStringLiteral("docGrid"));
    if (page.gridType != model::DocGridType::None) {
      xml.writeAttribute(kW, QStringLiteral("type"), kGridTypes[int(page.gridType)]);
    }
    if (page.linePitch > 0) writeMeasure(xml, QStringLiteral("linePitch"), page.linePitch, 20);
  }
  xml.writeEndElement();  // sectPr

  xml.writeEndElement();  // body
  xml.writeEndDocument();
  return data;
}

QString numberFormatName(int style) {
  switch (style) {
    case 0:
      return QStringLiteral("decimal");
    case 1:
      return QStringLiteral("upperRoman");
    case 2:
      return QStringLiteral("lowerRoman");
    case 3:
      return QStringLiteral("upperLetter");
    case 4:
      return QStringLiteral("lowerLetter");
    case model::kListNumberStyleBullet:
      return QStringLiteral("bullet");
    default:
      return {};
  }
}

void writeLevel(QXmlStreamWriter& xml, int index, const model::ListLevel& l) {
  xml.writeStartElement(kW, QStringLiteral("lvl"));
  xml.writeAttribute(kW, QStringLiteral("ilvl"), QString::number(index));
  writeVal(xml, QStringLiteral("start"), QString::number(l.startAt));
  const QString format = numberFormatName(l.numberStyle);
  writeVal(xml, QStringLiteral("numFmt"), format.isEmpty() ? QStringLiteral("decimal") : format);
  if (format.isEmpty())
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.numberStyle));
  writeVal(xml, QStringLiteral("lvlRestart"), QString::number(l.resetOnHigher));
  if (!l.linkedStyle.isEmpty()) writeVal(xml, QStringLiteral("pStyle"), l.linkedStyle);
  static const QString kSuffixes[] = {QStringLiteral("tab"), QStringLiteral("space"),
                                      QStringLiteral("nothing")};
  writeVal(xml, QStringLiteral("suff"), kSuffixes[std::clamp(l.trailingCharacter, 0, 2)]);
  if (l.trailingCharacter < 0 || l.trailingCharacter > 2)
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.trailingCharacter));
  writeVal(xml, QStringLiteral("lvlText"), l.numberFormat);
  static const QString kJustify[] = {QStringLiteral("left"), QStringLiteral("center"),
                                     QStringLiteral("right")};
  writeVal(xml, QStringLiteral("lvlJc"), kJustify[std::clamp(l.alignment, 0, 2)]);
  if (l.alignment < 0 || l.alignment > 2)
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.alignment));
  xml.writeStartElement(kW, QStringLiteral("pPr"));
  xml.writeStartElement(kW, QStringLiteral("tabs"));
  xml.writeEmptyElement(kW, QStringLiteral("tab"));
  xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("num"));
  writeMeasure(xml, QStringLiteral("pos"), l.tabPosition, 20);
  xml.writeEndElement();  // tabs
  xml.writeEmptyElement(kW, QStringLiteral("ind"));
  writeMeasure(xml, QStringLiteral("left"), l.textPosition, 20);
  const double hanging = l.textPosition - l.numberPosition;
  if (hanging >= 0) {
    writeMeasure(xml, QStringLiteral("hanging"), hanging, 20);
  } else {
    writeMeasure(xml, QStringLiteral("firstLine"), -hanging, 20);
  }
  xml.writeEndElement();  // pPr
  if (!l.font.empty()) writeFontSpec(xml, l.font);
  xml.writeEndElement();  // lvl
}

// Where a list's template sits in the application's galleries (1-based
// gallery and index), or {0, 0} when it comes from none of them.
std::pair<int, int> galleryPlace(const model::ListGalleries& galleries,
                                 const std::shared_ptr<const model::ListTemplate>& source) {
  for (int g = 0; g < 3; ++g) {
    const auto& templates = galleries.galleries[g];
    for (int t = 0; t < int(templates.size()); ++t) {
      if (templates[t] == source) return {g + 1, t + 1};
    }
  }
  return {0, 0};
}

QByteArray numberingPart(const model::DocumentLists& lists, const model::ListGalleries& galleries) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("numbering"));
  for (const auto& [id, list] : lists.all()) {
    xml.writeStartElement(kW, QStringLiteral("abstractNum"));
    xml.writeAttribute(kW, QStringLiteral("abstractNumId"), QString::number(id));
    if (const auto [g, t] = galleryPlace(galleries, list.source); g != 0) {
      xml.writeAttribute(kCv, QStringLiteral("gallery"), QString::number(g));
      xml.writeAttribute(kCv, QStringLiteral("template"), QString::number(t));
    }
    writeVal(
        xml, QStringLiteral("multiLevelType"),
        list.levels.outline ? QStringLiteral("multilevel") : QStringLiteral("hybridMultilevel"));
    for (int i = 0; i < 9; ++i) writeLevel(xml, i, list.levels.levels[i]);
    xml.writeEndElement();
  }
  for (const auto& entry : lists.all()) {
    xml.writeStartElement(kW, QStringLiteral("num"));
    xml.writeAttribute(kW, QStringLiteral("numId"), QString::number(entry.first));
    writeVal(xml, QStringLiteral("abstractNumId"), QString::number(entry.first));
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  return data;
}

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

// `templateId`: the relationship that names the attached template, if any.
QByteArray settingsPart(const model::Document& doc, const QString& templateId) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("settings"));
  if (const QString view = viewName(doc.view().type); !view.isEmpty())
    writeVal(xml, QStringLiteral("view"), view);
  xml.writeEmptyElement(kW, QStringLiteral("zoom"));
  xml.writeAttribute(kW, QStringLiteral("percent"), QString::number(doc.view().zoom));
  if (!templateId.isEmpty()) {
    xml.writeEmptyElement(kW, QStringLiteral("attachedTemplate"));
    xml.writeAttribute(kR, QStringLiteral("id"), templateId);
  }
  if (doc.updateStylesOnOpen) xml.writeEmptyElement(kW, QStringLiteral("linkStyles"));
  xml.writeEmptyElement(kW, QStringLiteral("defaultTabStop"));
  writeMeasure(xml, QStringLiteral("val"), doc.defaultTabStop, 20);
  if (doc.pageSetup.oddAndEvenPagesHeaderFooter)
    xml.writeEmptyElement(kW, QStringLiteral("evenAndOddHeaders"));
  for (const model::KeptXml& notes : doc.kept.settings) writeKept(xml, notes);
  // Stated, so that the document is laid out by the same rules when it comes back.
  xml.writeStartElement(kW, QStringLiteral("compat"));
  xml.writeEmptyElement(kW, QStringLiteral("compatSetting"));
  xml.writeAttribute(kW, QStringLiteral("name"), QStringLiteral("compatibilityMode"));
  xml.writeAttribute(kW, QStringLiteral("uri"),
                     QStringLiteral("http://schemas.microsoft.com/office/word"));
  xml.writeAttribute(kW, QStringLiteral("val"), QString::number(doc.context().compatibilityMode));
  xml.writeEndElement();
  xml.writeEndDocument();
  return data;
}

}  // namespace

void addDocumentParts(ooxml::PackageBuilder& package, PackageMedia& media, model::Document& doc,
                      const model::ListGalleries& galleries, const QString& mainType) {
  const QString main = QStringLiteral("word/document.xml");
  KeptWriter kept(package, doc.kept, main);
  kept.addParts();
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
  const QString settings = QStringLiteral("word/settings.xml");
  const QString templateId = doc.attachedTemplate.isEmpty()
                                 ? QString()
                                 : package.relateExternal(settings, kRelAttachedTemplate,
                                                          templateTarget(doc.attachedTemplate));
  package.add(settings, kTypeSettings, settingsPart(doc, templateId));
  package.relate(main, kRelSettings, settings);
  if (!doc.lists.all().empty()) {
    package.add(QStringLiteral("word/numbering.xml"), kTypeNumbering,
                numberingPart(doc.lists, galleries));
    package.relate(main, kRelNumbering, QStringLiteral("word/numbering.xml"));
  }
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
  DrawingWriter drawings(media, main, doc.inlineObjects);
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
