// A paper as Word 2010-2019 writes it, with drawings the word processor keeps rather than models
// (charts, SmartArt, a canvas) and shapes of the newer markup with the older as their fallback:
// opened, each is listed and the notice names what is not drawn; saved unchanged or after typing,
// every drawing, fallback and part comes back as read.
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/drawing_paper_files.h"
#include "platform/word/testing/xpath_queries.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using xpath::Query;

// The floating drawings in the order the paper gives them, of both markups.
const QStringList kShapes = {u"自选图形 1030"_s, u"箭头 5"_s, u"椭圆 6"_s, u"艺术字 7"_s,
                             u"图表 2"_s};

class DrawingPaperTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens the paper, has `change` change it, saves it as `name`.
  QString saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paperPath_);
    if (change) change(doc);
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return path(name);
  }
  // The drawing in line of the active document kept as read of `kind`, or null.
  const model::Shape* keptInLine(model::KeptKind kind) const {
    for (const auto& [id, o] : f.model->activeDocument()->inlineObjects) {
      if (o.drawing.size() == 1 && o.drawing.front()->graphic &&
          o.drawing.front()->graphic->kind == kind)
        return o.drawing.front().get();
    }
    return nullptr;
  }
  static QStringList shapeNames(const Document& doc) {
    QStringList names;
    for (int i = 1; i <= doc.shapes().count(); ++i) names << doc.shapes().item(i).name();
    return names;
  }

  QTemporaryDir dir_;
  const QString paperPath_ = dir_.filePath(u"paper.docx"_s);
  const drawing_paper::Paper paper_ = drawing_paper::writePaper(paperPath_);
  WordFixture f;
};

// The floating drawings are shapes, in the order the file gives them, the ones in line inline
// shapes; a shape whose text is not warped keeps its text in its text frame; and, every drawing
// being drawn, the paper opens without a notice.
TEST_F(DrawingPaperTest, EveryDrawingIsListedAndDrawnWithoutANotice) {
  QStringList told;
  f.model->prompts.notice = [&](const QString& text) { told << text; };
  Document doc = f.app.documents().open(paperPath_);
  EXPECT_EQ(shapeNames(doc), kShapes);
  // Stacked by one count, whichever markup holds them.
  const auto& shapes = f.model->activeDocument()->shapes.all();
  ASSERT_EQ(shapes.size(), 5u);
  EXPECT_LT(shapes[4]->zOrder, shapes[0]->zOrder);  // the chart, the older markup's rectangle
  EXPECT_LT(shapes[0]->zOrder, shapes[1]->zOrder);  // the rectangle, the arrow
  EXPECT_EQ(doc.inlineShapes().count(), 3);         // the line chart, the SmartArt, the canvas
  Shape arrow = doc.shapes().item(u"箭头 5"_s);
  EXPECT_EQ(arrow.type(), 1);  // an autoshape, not WordArt
  EXPECT_EQ(arrow.textFrame().textRange().text(), u"点燃\r"_s);
  EXPECT_EQ(doc.shapes().item(u"椭圆 6"_s).textFrame().textRange().text(), u"溶液\r"_s);
  EXPECT_EQ(doc.shapes().item(u"图表 2"_s).type(), 3);  // a chart
  // The charts, whose parts cache their plots, the SmartArt, of which Word caches a drawing, and
  // the canvas, by what it holds, are drawn.
  EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
  EXPECT_TRUE(f.model->activeDocument()->unkept.isEmpty())
      << f.model->activeDocument()->unkept.join(u',').toStdString();
}

// The SmartArt is drawn with the shapes Word caches of it, in their outlines, each text where its
// body anchors it (the middle of the step's box).
TEST_F(DrawingPaperTest, TheSmartArtIsMadeOfTheDrawingWordCachesOfIt) {
  Document doc = f.app.documents().open(paperPath_);
  const model::Shape* smartArt = keptInLine(model::KeptKind::Diagram);
  ASSERT_NE(smartArt, nullptr);
  ASSERT_EQ(smartArt->items.size(), 3u);
  const model::Shape& step = *smartArt->items[0];
  EXPECT_EQ(step.autoShapeType, model::kRoundedRectangleShape);
  EXPECT_EQ(smartArt->items[1]->autoShapeType, model::kRightArrowShape);
  EXPECT_NEAR(step.width, 108, 0.01);
  EXPECT_NEAR(smartArt->items[2]->left - smartArt->left, 180, 0.01);
  ASSERT_TRUE(step.text);
  EXPECT_EQ(step.text->text(0, step.text->length()), u"称量\r"_s);
  EXPECT_NEAR(step.textFrame.marginTop, (57.6 - 18 * 1.2) / 2, 0.01);
  doc.close(wdDoNotSaveChanges);
}

// The canvas holds its shapes, its picture and its connector as the same drawings do elsewhere,
// each placed from the canvas's corner, and has its own background and outline.
TEST_F(DrawingPaperTest, TheCanvasHoldsItsShapesPictureAndConnectorAtTheirPlaces) {
  Document doc = f.app.documents().open(paperPath_);
  const model::Shape* canvas = keptInLine(model::KeptKind::Canvas);
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->fill.visible);
  EXPECT_EQ(canvas->fill.color, 0xEBFFFF);  // pale yellow, as Word's BGR number
  EXPECT_TRUE(canvas->line.visible);
  EXPECT_NEAR(canvas->line.weight, 1, 1e-9);
  ASSERT_EQ(canvas->items.size(), 4u);
  constexpr double kEmu = 12700;
  const struct {
    const char* name;
    int type;
    double left, top, width, height;
  } kMembers[] = {{"烧杯", model::kAutoShape, 180000, 90000, 720000, 900000},
                  {"椭圆 21", model::kAutoShape, 1080000, 180000, 540000, 540000},
                  {"图片 22", model::kPicture, 1800000, 180000, 540000, 540000},
                  {"直接箭头连接符 23", model::kLine, 2460000, 180000, 240000, 720000}};
  for (std::size_t i = 0; i < std::size(kMembers); ++i) {
    const auto& want = kMembers[i];
    const model::Shape& m = *canvas->items[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(m.name, QString::fromUtf8(want.name));
    EXPECT_EQ(m.type, want.type);
    EXPECT_EQ(m.parent, canvas);
    EXPECT_NEAR(m.left - canvas->left, want.left / kEmu, 0.01);
    EXPECT_NEAR(m.top - canvas->top, want.top / kEmu, 0.01);
    EXPECT_NEAR(m.width, want.width / kEmu, 0.01);
    EXPECT_NEAR(m.height, want.height / kEmu, 0.01);
  }
  EXPECT_FALSE(canvas->items[0]->fill.visible);
  const model::Shape& ellipse = *canvas->items[1];
  EXPECT_EQ(ellipse.autoShapeType, model::kOvalShape);
  EXPECT_TRUE(ellipse.fill.visible);
  ASSERT_TRUE(ellipse.text);
  EXPECT_EQ(ellipse.text->text(0, ellipse.text->length()), u"水\r"_s);
  const model::Shape& picture = *canvas->items[2];
  ASSERT_TRUE(picture.picture);
  EXPECT_EQ(picture.picture->bytes,
            *ooxml::Package::read(paperPath_).part(u"word/media/image1.png"_s));
  const model::Shape& connector = *canvas->items[3];
  ASSERT_EQ(connector.nodes.size(), 2u);
  EXPECT_NEAR(connector.nodes[1].x - connector.nodes[0].x, 240000 / kEmu, 0.01);
  EXPECT_NEAR(connector.nodes[1].y - connector.nodes[0].y, 720000 / kEmu, 0.01);
  EXPECT_NE(connector.line.endArrowheadStyle, 1);  // an arrow at its end
  // Listed as one shape in the text.
  EXPECT_EQ(doc.inlineShapes().count(), 3);
  doc.close(wdDoNotSaveChanges);
}

// What the saved main part's root declares and tells older programs to ignore: every prefix it
// lists is declared, and the later markup of Word's own versions used anywhere in the part goes
// under Word's prefixes, each listed.
void expectIgnorableAsWordWritesIt(const QString& file) {
  const ooxml::Package package = ooxml::Package::read(file);
  QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
  ASSERT_TRUE(xml.readNextStartElement());
  QHash<QString, QString> declared;  // by namespace
  for (const QXmlStreamNamespaceDeclaration& d : xml.namespaceDeclarations())
    declared.insert(d.namespaceUri().toString(), d.prefix().toString());
  const QStringList ignorable =
      xml.attributes().value(docx::kMc, u"Ignorable"_s).toString().split(u' ');
  const QList<QString> prefixes = declared.values();
  for (const QString& prefix : ignorable)
    EXPECT_TRUE(prefixes.contains(prefix)) << prefix.toStdString();
  QSet<QString> used;
  while (!xml.atEnd()) {
    if (xml.isStartElement()) {
      used.insert(xml.namespaceUri().toString());
      for (const QXmlStreamAttribute& a : xml.attributes())
        used.insert(a.namespaceUri().toString());
    }
    xml.readNext();
  }
  for (const docx::WordNamespace& n : docx::kIgnorableWordNamespaces) {
    const QString uri = QString::fromUtf16(n.uri);
    if (!used.contains(uri)) continue;
    EXPECT_EQ(declared.value(uri), QString::fromUtf16(n.prefix));
    EXPECT_TRUE(ignorable.contains(QString::fromUtf16(n.prefix)))
        << QString::fromUtf16(n.prefix).toStdString();
  }
  for (const char16_t* prefix : {u"w14", u"w15", u"wp14"})
    EXPECT_TRUE(ignorable.contains(QString::fromUtf16(prefix)));
}

// Each part the paper holds beside its main part (charts, their workbooks, styles and colours;
// the SmartArt's parts and cached drawing) is in the saved package byte for byte, of its type.
void expectPartsAsRead(const QString& original, const QString& file, const QStringList& parts) {
  const ooxml::Package was = ooxml::Package::read(original);
  const ooxml::Package is = ooxml::Package::read(file);
  for (const QString& name : parts) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_NE(is.part(name), nullptr);
    EXPECT_EQ(*is.part(name), *was.part(name));
    EXPECT_EQ(is.contentType(name), was.contentType(name));
  }
}

std::vector<Query> drawingQueries() {
  return {{u"document"_s, u"//c:chart"_s},
          {u"document"_s, u"//dgm:relIds"_s},
          {u"document"_s, u"//wpc:wpc"_s},
          {u"document"_s, u"//wp:inline[.//c:chart]/wp:extent"_s},
          {u"document"_s, u"//wp:anchor[.//c:chart]/wp:extent"_s},
          {u"document"_s, u"//wp:anchor[.//c:chart]/wp:positionH"_s},
          {u"document"_s, u"//wp:anchor[.//c:chart]/wp:positionV"_s},
          {u"document"_s, u"//wp:anchor[.//c:chart]/wp:wrapSquare"_s},
          {u"document"_s, u"//mc:AlternateContent/mc:Choice/@Requires"_s},
          {u"document"_s, u"//mc:AlternateContent/mc:Fallback"_s},
          {u"document"_s, u"//wps:wsp/wps:bodyPr/@anchor"_s}};
}

TEST_F(DrawingPaperTest, SavedUnchangedEveryDrawingFallbackAndPartComesBackAsRead) {
  const QString file = saved(u"unchanged.docx"_s);
  std::vector<Query> queries = drawingQueries();
  queries.push_back({u"document"_s, u"//wps:wsp/wps:txbx//w:t/text()"_s});
  xpath::expectAsRead(paperPath_, file, queries);
  expectPartsAsRead(paperPath_, file, paper_.parts);
  expectIgnorableAsWordWritesIt(file);
  // The canvas's picture names the picture's part by a relationship the saved part has.
  const ooxml::Package package = ooxml::Package::read(file);
  QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
  QString embed;
  while (!xml.atEnd() && embed.isEmpty()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"blip")
      embed = xml.attributes().value(docx::kR, u"embed"_s).toString();
  }
  const auto rels = ooxml::readRelationships(package, u"word/document.xml"_s);
  ASSERT_TRUE(rels.contains(embed)) << embed.toStdString();
  EXPECT_EQ(rels.at(embed).target, u"word/media/image1.png"_s);
  // Opened again, the shapes stand in the same order.
  Document again = f.app.documents().open(file);
  EXPECT_EQ(shapeNames(again), kShapes);
}

TEST_F(DrawingPaperTest, TypedIntoEveryDrawingFallbackAndPartComesBackAsRead) {
  const QString file = saved(u"typed.docx"_s, [&](Document& doc) {
    Selection sel = f.app.selection();
    sel.homeKey(wdStory);
    sel.typeText(u"新"_s);
    doc.shapes().item(u"箭头 5"_s).textFrame().textRange().insertBefore(u"新"_s);
  });
  xpath::expectAsRead(paperPath_, file, drawingQueries());
  expectPartsAsRead(paperPath_, file, paper_.parts);
  expectIgnorableAsWordWritesIt(file);
  const Query typed{u"document"_s, u"//wps:wsp/wps:txbx//w:t/text()"_s};
  EXPECT_EQ(xpath::found(file, {typed}).at(typed.line()).join(u' ').toStdString(),
            "新点燃 溶液 化学实验 水");
}

}  // namespace
}  // namespace word
