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
#include "platform/word/files/drawing_paper_files.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/files/xpath_queries.h"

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
// shapes; a shape whose text is not warped keeps its text in its text frame; and the notice names
// each kind of drawing that is kept but not drawn.
TEST_F(DrawingPaperTest, EveryDrawingIsListedAndTheNoticeNamesWhatIsNotDrawn) {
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
  ASSERT_EQ(told.size(), 1);
  // The charts, whose parts cache their plots, and the SmartArt, of which Word caches a drawing,
  // are drawn.
  EXPECT_TRUE(told.front().contains(u"中的绘图画布会原样保存"_s)) << told.front().toStdString();
  EXPECT_TRUE(f.model->activeDocument()->unkept.isEmpty())
      << f.model->activeDocument()->unkept.join(u',').toStdString();
}

// The SmartArt is drawn with the shapes Word caches of it, in their outlines, each text where its
// body anchors it (the middle of the step's box).
TEST_F(DrawingPaperTest, TheSmartArtIsMadeOfTheDrawingWordCachesOfIt) {
  Document doc = f.app.documents().open(paperPath_);
  const model::Shape* smartArt = nullptr;
  for (const auto& [id, o] : f.model->activeDocument()->inlineObjects) {
    if (o.drawing.size() == 1 && o.drawing.front()->graphic &&
        o.drawing.front()->graphic->kind == model::KeptKind::Diagram)
      smartArt = o.drawing.front().get();
  }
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
            "新点燃 溶液 化学实验");
}

}  // namespace
}  // namespace word
