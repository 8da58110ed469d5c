#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtMath>
#include <cmath>

#include "platform/word/api/dump.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_test_record.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/render/sign_strokes.h"
#include "platform/word/testing/xpath_queries.h"
#include "platform/word/text/fields.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using model::Story;
using test::addText;

std::shared_ptr<model::Shape> newShape(int type, double left, double top, double width,
                                       double height) {
  auto s = std::make_shared<model::Shape>();
  s->type = type;
  s->left = left;
  s->top = top;
  s->width = width;
  s->height = height;
  return s;
}

model::Picture smallPicture(QRgb color) {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(color);
  return model::Picture::fromImage(image);
}

std::shared_ptr<model::Shape> textBox(model::Document& doc, const QString& name,
                                      const QString& text) {
  auto box = newShape(model::kTextBox, 10, 20, 100, 40);
  box->name = name;
  box->text = doc.newStory();
  addText(*box->text, text);
  return box;
}

void hang(model::Document& doc, const std::shared_ptr<model::Shape>& s, int at) {
  doc.addShape(s, model::TextAnchor(doc.mainStory(), at, at));
}

class DocxShapesTest : public ::testing::Test {
 protected:
  std::shared_ptr<model::Document> roundTrip(model::Document& doc,
                                             const QString& name = u"shapes.docx"_s) {
    docx::saveDocx(doc, galleries_, dir_.filePath(name));
    return docx::openDocx(dir_.filePath(name), galleries_);
  }
  // A document of some text with one shape built by `make`.
  static std::shared_ptr<model::Document> withText() {
    auto doc = std::make_shared<model::Document>(u"d"_s);
    addText(*doc->mainStory(), u"第一段 text\r第二段"_s);
    return doc;
  }
  QString path(const QString& name) const { return dir_.filePath(name); }

  model::ListGalleries galleries_;
  QTemporaryDir dir_;
};

TEST_F(DocxShapesTest, EveryKindOfShapeSurvivesASaveAndAnOpen) {
  struct Case {
    const char* name;
    std::function<void(model::Document&)> make;
  };
  const Case cases[] = {
      {"text box with formatted text and a field",
       [](model::Document& doc) {
         auto box = textBox(doc, u"kt001"_s, u"H"_s);
         Story& t = *box->text;
         addText(t, u"2"_s, {.subscript = true});
         addText(t, u"O 红色\r"_s, {.color = 255});
         model::insertField(t, t.length() - 1, u"AUTONUM"_s, model::FormatTable::kDefault);
         box->textFrame = {1.5, 2.25, 0.1, 1.0 / 3, false, 5};
         hang(doc, box, 3);
       }},
      {"auto-sized text box keeps its saved size",
       [](model::Document& doc) {
         auto box = textBox(doc, u"auto"_s, u"fits"_s);
         box->textFrame.autoSize = true;
         hang(doc, box, 0);
         box->width = 333.25;  // as another measurer made it
       }},
      {"rectangle with every placement property",
       [](model::Document& doc) {
         auto s = newShape(model::kAutoShape, -12.5, 1.0 / 3, 72.3, 0.01);
         s->name = u"框"_s;
         s->rotation = 33.3;
         s->visible = false;
         s->lockAspectRatio = s->flipH = s->flipV = s->behindText = true;
         s->relativeHorizontalPosition = 1;
         s->relativeVerticalPosition = 1;
         s->wrapType = 0;
         s->zOrder = -4;
         s->fill = {true, 0x3366CC, 0.25};
         s->line = {true, 2.25, 4, 0x00FF00, 2, 3, 1, 4, 1, 3};
         hang(doc, s, 5);
       }},
      {"equals and reversible signs, flipped and turned",
       [](model::Document& doc) {
         auto equals = newShape(model::kAutoShape, 3.25, -1.5, 30.1, 6);
         equals->autoShapeType = model::kEqualsShape;
         hang(doc, equals, 1);
         auto reversible = newShape(model::kAutoShape, 0, 7, 1.0 / 3, 7);
         reversible->autoShapeType = model::kReversibleShape;
         reversible->flipH = true;
         reversible->rotation = 90;
         hang(doc, reversible, 4);
       }},
      {"oval without fill or line keeps their colours",
       [](model::Document& doc) {
         auto s = newShape(model::kAutoShape, 0, 0, 50, 30);
         s->autoShapeType = 9;
         s->fill = {false, 0x123456, 0.5};
         s->line.visible = false;
         s->line.color = 0xABCDEF;
         s->line.dashStyle = 7;
         s->wrapType = 1;
         hang(doc, s, 2);
       }},
      {"line drawn right to left with arrowheads",
       [](model::Document& doc) {
         auto s = newShape(model::kLine, 0, 0, 0, 0);
         s->nodes = {{200, 10, 0, 0}, {50.5, 80, 0, 0}};
         s->fitToContent();
         s->fill.visible = false;
         s->line.beginArrowheadStyle = 2;
         s->line.endArrowheadStyle = 6;
         s->line.endArrowheadWidth = 3;
         s->wrapType = 4;
         hang(doc, s, 1);
       }},
      {"freeform with curves and editing types",
       [](model::Document& doc) {
         auto s = newShape(model::kFreeform, 0, 0, 0, 0);
         s->nodes = {{10, 10, 0, 1}, {20.1, 1.0 / 7, 1, 2}, {30, 40, 1, 3}, {10, 10, 0, 0}};
         s->fitToContent();
         s->wrapType = 2;
         hang(doc, s, 4);
       }},
      {"picture",
       [](model::Document& doc) {
         auto s = newShape(model::kPicture, 5, 6, 30, 22.5);
         s->picture = smallPicture(qRgb(200, 10, 10));
         s->lockAspectRatio = true;
         hang(doc, s, 0);
       }},
      {"text effect",
       [](model::Document& doc) {
         auto s = newShape(model::kTextEffect, 40, 50, 120, 60);
         s->textEffect = {u"艺术\r字 \"<&>\""_s, u"黑体"_s, 28, true, true, 3, 7, 1.5, true};
         hang(doc, s, 8);
       }},
      {"group with named members and a nested group",
       [](model::Document& doc) {
         auto a = textBox(doc, u"kt001"_s, u"一"_s);
         auto b = textBox(doc, u"kt002"_s, u"二"_s);
         b->left = 140.7;
         b->top = 0.3;
         auto line = newShape(model::kLine, 0, 0, 0, 0);
         line->name = u"kl"_s;
         line->nodes = {{15, 90, 0, 0}, {260, 95.25, 0, 0}};
         line->fitToContent();
         for (const auto& s : {a, b, line}) hang(doc, s, 6);
         auto inner = doc.shapes.group({a, b});
         inner->name = u"内组"_s;
         auto outer = doc.shapes.group({inner, line});
         outer->name = u"外组"_s;
         outer->line.weight = 3;  // a group's own format
         outer->rotation = 90;
       }},
      {"values with no name in the file format",
       [](model::Document& doc) {
         auto s = newShape(7, 1e-3, 1234.567, 1.0 / 3, 2);
         s->name = u"odd\x01name\nwith line"_s;
         s->autoShapeType = 167;
         s->relativeHorizontalPosition = 9;
         s->relativeVerticalPosition = -1;
         s->wrapType = 7;
         s->fill.color = model::kColorAutomatic;
         s->line.dashStyle = -2;
         s->line.beginArrowheadLength = 0;
         s->textFrame.orientation = 6;
         s->rotation = -1.0 / 3;
         hang(doc, s, 7);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = withText();
    c.make(*doc);
    const auto read = roundTrip(*doc);
    const std::string expected = test::documentRecord(*doc).toStdString();
    EXPECT_EQ(dump(*read).toStdString(), dump(*doc).toStdString());
    EXPECT_EQ(test::documentRecord(*read).toStdString(), expected);
    // And again: what was read writes the same.
    EXPECT_EQ(test::documentRecord(*roundTrip(*read, u"again.docx"_s)).toStdString(), expected);
  }
}

TEST_F(DocxShapesTest, ShapesKeepTheirOrderAnchorsAndUniqueIds) {
  auto doc = withText();
  // Made in an order the text does not follow.
  hang(*doc, textBox(*doc, u"late"_s, u"c"_s), 12);
  hang(*doc, textBox(*doc, u"early"_s, u"a"_s), 2);
  hang(*doc, textBox(*doc, u"same place"_s, u"b"_s), 12);
  hang(*doc, textBox(*doc, u"at the end"_s, u"d"_s), doc->mainStory()->length() - 1);
  const auto read = roundTrip(*doc);
  EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());

  // Shapes added after opening take ids and z-orders past the ones read.
  auto added = textBox(*read, u"new"_s, u"e"_s);
  hang(*read, added, 0);
  for (const auto& s : doc->shapes.all()) {
    EXPECT_GT(added->id, s->id);
    EXPECT_GT(added->zOrder, s->zOrder);
  }
}

TEST_F(DocxShapesTest, AutoSizedTextBoxesInAGroupStillFitTheirTextAfterOpening) {
  auto doc = withText();
  auto box = textBox(*doc, u"kt001"_s, u"a"_s);
  box->textFrame.autoSize = true;
  auto other = textBox(*doc, u"kt002"_s, u"b"_s);
  hang(*doc, box, 0);
  hang(*doc, other, 0);
  doc->shapes.group({box, other});
  const auto read = roundTrip(*doc);
  const auto& member = read->shapes.all().front()->items.front();
  ASSERT_EQ(member->name, u"kt001"_s);
  const double before = member->width;
  for (model::Story* story : {box->text.get(), member->text.get()})
    addText(*story, u"longer text"_s);
  EXPECT_GT(member->width, before);
  EXPECT_EQ(member->width, box->width);
  EXPECT_EQ(member->height, box->height);
}

TEST_F(DocxShapesTest, InlinePicturesAndDrawingsStayInTheText) {
  auto doc = withText();
  Story& main = *doc->mainStory();
  model::InlineObject picture;
  picture.picture = smallPicture(qRgb(0, 0, 255));
  picture.width = 30;
  picture.height = 22.5;
  doc->insertInlineObject(main, 2, picture, main.formats().intern({.size = 14}));

  model::InlineObject drawing;
  drawing.type = model::kInlineEmbeddedObject;
  drawing.width = 180.5;
  drawing.height = 70;
  auto box = textBox(*doc, u"kt001"_s, u"框内"_s);
  box->id = 1;
  auto line = newShape(model::kLine, 0, 0, 0, 0);
  line->id = 2;
  line->nodes = {{0, 0, 0, 0}, {180.5, 70, 0, 0}};
  line->fitToContent();
  drawing.drawing = {box, line};
  doc->insertInlineObject(main, 6, drawing, model::FormatTable::kDefault);
  // The same picture again, in a text box's story.
  auto holder = textBox(*doc, u"holder"_s, u"图"_s);
  doc->insertInlineObject(*holder->text, 1, picture, model::FormatTable::kDefault);
  hang(*doc, holder, 0);

  docx::saveDocx(*doc, galleries_, path(u"inline.docx"_s));
  const auto read = docx::openDocx(path(u"inline.docx"_s), galleries_);
  EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());
  EXPECT_TRUE(dump(*read).contains(u"⟪picture 30x22.5⟫"_s)) << dump(*read).toStdString();
  const auto& storyOfHolder = *read->shapes.find(u"holder"_s)->text;
  ASSERT_EQ(storyOfHolder.charAt(1), model::kInlineObject);
  const model::InlineObject& copy = read->inlineObjects.at(int(storyOfHolder.auxAt(1)));
  EXPECT_EQ(test::pictureRecord(copy.picture), test::pictureRecord(picture.picture));

  // The picture is stored once, however often it is used.
  const ooxml::Package package = ooxml::Package::read(path(u"inline.docx"_s));
  EXPECT_TRUE(package.part(u"word/media/image1.png"_s));
  EXPECT_FALSE(package.part(u"word/media/image2.png"_s));

  // Another reader sees the inline objects: two in the body, one in the text box.
  QProcess python;
  python.start(u"/usr/bin/python3"_s, {QStringLiteral(DOCX_CHECK_SCRIPT), path(u"inline.docx"_s)});
  ASSERT_TRUE(python.waitForFinished(60000)) << "/usr/bin/python3 did not run";
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QString seen = QString::fromUtf8(python.readAllStandardOutput());
  EXPECT_TRUE(seen.contains(u"inline shapes\t3\n"_s)) << seen.toStdString();
}

// Other programs draw the signs as the window does: as their strokes, not
// as presets they draw as other things; and an inline drawing at the size
// of its shapes, the room round them for line ends outside its extent, so
// that it is not stretched.
TEST_F(DocxShapesTest, SignsAndInlineDrawingsAreSavedAsTheWindowDrawsThem) {
  auto doc = withText();
  model::InlineObject drawing;
  drawing.type = model::kInlineEmbeddedObject;
  auto equals = newShape(model::kAutoShape, 0, 0, 36, 8);
  equals->autoShapeType = model::kEqualsShape;
  equals->id = 1;
  auto reversible = newShape(model::kAutoShape, 2, 10, 30, 9);
  reversible->autoShapeType = model::kReversibleShape;
  reversible->id = 2;
  drawing.drawing = {equals, reversible};
  const QRectF frame = model::drawingFrame({equals.get(), reversible.get()});
  drawing.width = frame.width();
  drawing.height = frame.height();
  doc->insertInlineObject(*doc->mainStory(), 2, drawing, model::FormatTable::kDefault);
  const auto read = roundTrip(*doc);
  EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());

  const ooxml::Package package = ooxml::Package::read(path(u"shapes.docx"_s));
  QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
  std::vector<std::vector<QPointF>> strokes;  // of both signs, in EMU of their boxes
  QSizeF extent, groupSize;
  double effectWidth = 0, effectHeight = 0;
  int presets = 0;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const auto at = [&](const char* name) { return a.value(QLatin1StringView(name)).toDouble(); };
    const QStringView n = xml.name();
    if (n == u"prstGeom") ++presets;
    if (n == u"path") {
      EXPECT_EQ(a.value(u"fill"_s), u"none"_s);
    }
    if (n == u"moveTo") strokes.emplace_back();
    if (n == u"pt") strokes.back().push_back({at("x"), at("y")});
    if (n == u"extent") extent = {at("cx"), at("cy")};
    if (n == u"effectExtent") {
      effectWidth = at("l") + at("r");
      effectHeight = at("t") + at("b");
    }
    if (n == u"ext" && groupSize.isEmpty()) groupSize = {at("cx"), at("cy")};
  }
  EXPECT_EQ(presets, 0);
  std::vector<std::vector<QPointF>> expected;
  for (const model::Shape* s : {equals.get(), reversible.get()}) {
    for (const QPolygonF& stroke : model::signStrokes(*s)) {
      expected.emplace_back();
      for (const QPointF& p : stroke)
        expected.back().push_back(
            {std::round((p.x() - s->left) * 12700), std::round((p.y() - s->top) * 12700)});
    }
  }
  EXPECT_EQ(strokes, expected);
  EXPECT_EQ(extent, groupSize);
  EXPECT_NEAR(extent.width() + effectWidth, drawing.width * 12700, 2);
  EXPECT_NEAR(extent.height() + effectHeight, drawing.height * 12700, 2);
  EXPECT_GT(effectWidth, 0);
}

// A curve goes out as the path the window draws, its curved segments as
// cubic curves (other programs would draw straight segments between the
// vertices otherwise), and a file without our exact vertices gives them
// back from that path.
TEST_F(DocxShapesTest, CurvesAreSavedAsTheWindowDrawsThem) {
  auto doc = withText();
  auto s = newShape(model::kFreeform, 0, 0, 0, 0);
  s->nodes = {{10, 10, 1, 0}, {30, 2, 1, 0}, {50, 20, 0, 0}, {40, 40, 1, 0}, {12, 30, 0, 0}};
  s->fitToContent();
  s->fill.visible = false;
  hang(*doc, s, 0);
  docx::saveDocx(*doc, galleries_, path(u"curve.docx"_s));

  ooxml::Package package = ooxml::Package::read(path(u"curve.docx"_s));
  QByteArray xmlText = *package.part(u"word/document.xml"_s);
  QXmlStreamReader xml(xmlText);
  QPainterPath written;  // in points of the page, from the EMU of the shape's box
  QStringList kinds;
  std::vector<QPointF> points;
  const auto flush = [&] {
    if (kinds.isEmpty() || points.empty()) return;
    const QString& k = kinds.back();
    if (k == u"moveTo") written.moveTo(points[0]);
    if (k == u"lnTo") written.lineTo(points[0]);
    if (k == u"cubicBezTo" && points.size() == 3) written.cubicTo(points[0], points[1], points[2]);
    points.clear();
  };
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    const QStringView n = xml.name();
    if (n == u"moveTo" || n == u"lnTo" || n == u"cubicBezTo") {
      flush();
      kinds << n.toString();
    }
    if (n == u"pt") {
      const QXmlStreamAttributes a = xml.attributes();
      points.push_back(QPointF(a.value(u"x"_s).toDouble() / 12700 + s->left,
                               a.value(u"y"_s).toDouble() / 12700 + s->top));
    }
  }
  flush();
  EXPECT_EQ(kinds, (QStringList{u"moveTo"_s, u"cubicBezTo"_s, u"cubicBezTo"_s, u"lnTo"_s,
                                u"cubicBezTo"_s}));
  const QPainterPath drawn = model::nodePath(*s);
  ASSERT_EQ(written.elementCount(), drawn.elementCount());
  for (int i = 0; i < drawn.elementCount(); ++i) {
    EXPECT_NEAR(written.elementAt(i).x, drawn.elementAt(i).x, 1e-4) << i;
    EXPECT_NEAR(written.elementAt(i).y, drawn.elementAt(i).y, 1e-4) << i;
  }

  // Without our vertices: the path's end points, with their segments' kinds.
  xmlText.replace(QByteArray("cv:nodes="), QByteArray("cv:other="));
  package.add(u"word/document.xml"_s, xmlText);
  package.write(path(u"foreign-curve.docx"_s));
  const auto read = docx::openDocx(path(u"foreign-curve.docx"_s), galleries_);
  const auto& nodes = read->shapes.all().at(0)->nodes;
  ASSERT_EQ(nodes.size(), s->nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_NEAR(nodes[i].x, s->nodes[i].x, 1e-4) << i;
    EXPECT_NEAR(nodes[i].y, s->nodes[i].y, 1e-4) << i;
    EXPECT_EQ(nodes[i].segmentType, s->nodes[i].segmentType) << i;
  }
}

// A line rising to the right is drawn by other programs from its flipped box, and comes back
// as it was, unflipped; a falling one is not flipped.
TEST_F(DocxShapesTest, RisingLinesAreFlippedForOtherReaders) {
  auto doc = withText();
  auto rising = newShape(model::kLine, 0, 0, 0, 0);
  rising->nodes = {{10, 30}, {40, 10}};
  rising->fitToContent();
  auto falling = newShape(model::kLine, 0, 0, 0, 0);
  falling->nodes = {{10, 10}, {40, 30}};
  falling->fitToContent();
  hang(*doc, rising, 0);
  hang(*doc, falling, 0);
  docx::saveDocx(*doc, galleries_, path(u"lines.docx"_s));
  const QByteArray xmlText =
      *ooxml::Package::read(path(u"lines.docx"_s)).part(u"word/document.xml"_s);
  EXPECT_EQ(xmlText.count("flipV=\"1\""), 1);

  const auto read = docx::openDocx(path(u"lines.docx"_s), galleries_);
  ASSERT_EQ(read->shapes.all().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const model::Shape& was = i == 0 ? *rising : *falling;
    const model::Shape& is = *read->shapes.all()[i];
    EXPECT_FALSE(is.flipV) << i;
    ASSERT_EQ(is.nodes.size(), 2u);
    EXPECT_NEAR(is.nodes[0].y - is.nodes[1].y, was.nodes[0].y - was.nodes[1].y, 1e-4) << i;
  }
}

// Other programs fill and outline a shape's box, and wrap and inset its
// text: a text effect gives them neither fill nor outline, its letters in
// the fill's colour, unwrapped and flush with the box, and still reads back
// as it was.
TEST_F(DocxShapesTest, TextEffectsShowOthersTheirLettersAlone) {
  auto doc = withText();
  auto s = newShape(model::kTextEffect, 40, 50, 120, 60);
  s->textEffect = {u"艺术字"_s, u"黑体"_s, 28, false, false, 2, 1, 1, false};
  s->fill.color = 0x0000FF;  // red, as BGR
  hang(*doc, s, 0);
  const auto read = roundTrip(*doc);
  EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());

  const ooxml::Package package = ooxml::Package::read(path(u"shapes.docx"_s));
  QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
  QStringList fills, colours;
  QString wrap, insets;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView n = xml.name();
    if (n == u"noFill" || n == u"solidFill") fills << n.toString();
    if (n == u"color") colours << a.value(u"w:val"_s).toString() + a.value(u"val"_s).toString();
    if (n == u"bodyPr") {
      wrap = a.value(u"wrap"_s).toString();
      insets = (QStringList{} << a.value(u"lIns"_s).toString() << a.value(u"tIns"_s).toString()
                              << a.value(u"rIns"_s).toString() << a.value(u"bIns"_s).toString())
                   .join(u' ');
    }
  }
  EXPECT_EQ(fills, (QStringList{u"noFill"_s, u"noFill"_s}));  // the box, its outline
  EXPECT_EQ(colours, (QStringList{u"FF0000"_s}));
  EXPECT_EQ(wrap, u"none"_s);
  EXPECT_EQ(insets, u"0 0 0 0"_s);

  // Vertical, its characters stand one under another, a paragraph each, for
  // others, and it is still ours.
  s->textEffect.vertical = true;
  const auto vertical = roundTrip(*doc, u"vertical.docx"_s);
  EXPECT_EQ(test::documentRecord(*vertical).toStdString(),
            test::documentRecord(*doc).toStdString());
  const ooxml::Package again = ooxml::Package::read(path(u"vertical.docx"_s));
  QXmlStreamReader stacked(*again.part(u"word/document.xml"_s));
  QStringList paragraphs;  // of the text box's content
  bool inBox = false;
  while (!stacked.atEnd()) {
    stacked.readNext();
    if (stacked.name() == u"txbxContent") inBox = stacked.isStartElement();
    if (!inBox || !stacked.isStartElement()) continue;
    if (stacked.name() == u"p") paragraphs << QString();
    if (stacked.name() == u"t") paragraphs.back() += stacked.readElementText();
  }
  EXPECT_EQ(paragraphs, (QStringList{u"艺"_s, u"术"_s, u"字"_s}));
}

// A box that fits its one line of 9 pt text under a larger paragraph mark
// is as tall as we lay that line out. Other readers leave the mark out of
// the line and would set the text higher: the line's height goes into the
// file, exactly; a box of more lines is left to the reader, and so is one
// whose paragraph gives its own line spacing, which is kept.
TEST_F(DocxShapesTest, ABoxFittingOneLineGivesOtherReadersItsLineHeight) {
  auto doc = withText();
  auto one = textBox(*doc, u"one"_s, u"加热"_s);
  auto two = textBox(*doc, u"two"_s, u"加热\r点燃"_s);
  auto own = textBox(*doc, u"own"_s, u"加热"_s);
  own->text->editParagraphs(0, 1, [](model::ParagraphFormat& f) {
    f.lineSpacingRule = model::kLineSpaceAtLeast;
    f.lineSpacing = 14;
  });
  for (const auto& box : {one, two, own}) {
    box->text->editFormat(0, box->text->length() - 1, [](model::CharFormat& f) { f.size = 9; });
    box->textFrame = {1, 1, 0, 0, true, 1};
    hang(*doc, box, 0);
  }
  ASSERT_GT(one->height, 0);
  const auto read = roundTrip(*doc);
  EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());

  const ooxml::Package package = ooxml::Package::read(path(u"shapes.docx"_s));
  QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
  QStringList heights;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement() || xml.name() != u"spacing") continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (a.hasAttribute(u"w:line"_s))
      heights << a.value(u"w:line"_s).toString() + u' ' + a.value(u"w:lineRule"_s).toString();
  }
  QStringList expected{QString::number(std::round(one->height * 20)) + u" exact"_s,
                       u"280 atLeast"_s};
  heights.sort();
  expected.sort();
  EXPECT_EQ(heights, expected);
}

// Text boxes of inline drawings and floating text boxes hold pictures and
// drawings, which hold more: all are written as drawings other programs
// show, and read back as they were.
TEST_F(DocxShapesTest, ObjectsInTextBoxesSurviveASaveAndAnOpen) {
  auto doc = withText();
  model::InlineObject picture;
  picture.picture = smallPicture(qRgb(0, 128, 0));
  picture.width = 12;
  picture.height = 9;
  // A drawing of a text box that holds the picture.
  const auto drawing = [&](int id) {
    auto inner = textBox(*doc, u"inner"_s, u"内"_s);
    inner->id = id;
    doc->insertInlineObject(*inner->text, 1, picture, model::FormatTable::kDefault);
    model::InlineObject object;
    object.type = model::kInlineEmbeddedObject;
    object.width = 100;
    object.height = 40;
    object.drawing = {inner};
    return object;
  };

  // In line: a group of a text box holding the picture and the drawing, and a line.
  auto box = textBox(*doc, u"kt001"_s, u"上下"_s);
  box->id = 2;
  doc->insertInlineObject(*box->text, 1, picture, model::FormatTable::kDefault);
  doc->insertInlineObject(*box->text, 2, drawing(1), model::FormatTable::kDefault);
  auto line = newShape(model::kLine, 0, 0, 0, 0);
  line->id = 3;
  line->nodes = {{10, 60, 0, 0}, {110, 60, 0, 0}};
  line->fitToContent();
  auto group = newShape(model::kGroup, 0, 0, 0, 0);
  group->id = 4;
  group->name = u"sign"_s;
  for (const auto& member : {box, line}) {
    member->parent = group.get();
    group->items.push_back(member);
  }
  group->fitToContent();
  model::InlineObject sign;
  sign.type = model::kInlineEmbeddedObject;
  sign.width = group->width;
  sign.height = group->height;
  sign.drawing = {group};
  doc->insertInlineObject(*doc->mainStory(), 3, sign, model::FormatTable::kDefault);

  // Floating: a text box holding another such drawing.
  auto holder = textBox(*doc, u"holder"_s, u"图"_s);
  holder->id = 5;
  doc->insertInlineObject(*holder->text, 1, drawing(6), model::FormatTable::kDefault);
  hang(*doc, holder, 0);

  const QString dumped = dump(*doc);
  ASSERT_EQ(dumped.count(u"⟪picture 12x9⟫"_s), 3) << dumped.toStdString();
  docx::saveDocx(*doc, galleries_, path(u"nested.docx"_s));
  const auto read = docx::openDocx(path(u"nested.docx"_s), galleries_);
  EXPECT_EQ(dump(*read).toStdString(), dumped.toStdString());
  EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());

  // Another reader sees every object: one in the body, five in text boxes.
  QProcess python;
  python.start(u"/usr/bin/python3"_s, {QStringLiteral(DOCX_CHECK_SCRIPT), path(u"nested.docx"_s)});
  ASSERT_TRUE(python.waitForFinished(60000)) << "/usr/bin/python3 did not run";
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QString seen = QString::fromUtf8(python.readAllStandardOutput());
  EXPECT_TRUE(seen.contains(u"inline shapes\t6\n"_s)) << seen.toStdString();
}

QByteArray documentXml(const QByteArray& body) {
  return R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" xmlns:wpg="http://schemas.microsoft.com/office/word/2010/wordprocessingGroup" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:cv="urn:corvane:wordprocessing:2024" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body>)" +
         body + "</w:body></w:document>";
}

QByteArray anchored(const QByteArray& graphic) {
  return R"(<w:r><w:drawing><wp:anchor behindDoc="0" relativeHeight="251658241"><wp:positionH relativeFrom="column"><wp:posOffset>127000</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>254000</wp:posOffset></wp:positionV><wp:extent cx="1270000" cy="635000"/><wp:wrapNone/><wp:docPr id="1" name="s"/><a:graphic><a:graphicData>)" +
         graphic + "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

TEST_F(DocxShapesTest, OtherProgramsDrawingsAreReadAndBadOnesNeverCrash) {
  struct Case {
    const char* name;
    QByteArray body;
    QString expected;
  };
  QByteArray deepGroups;
  for (int i = 0; i < 500; ++i) deepGroups += "<wpg:grpSp>";
  for (int i = 0; i < 500; ++i) deepGroups += "</wpg:grpSp>";
  QByteArray deepBoxes = "<w:p><w:r>x</w:r></w:p>";
  for (int i = 0; i < 50; ++i) {
    deepBoxes = R"(<w:p>)" +
                anchored("<wps:wsp><wps:cNvSpPr txBox=\"1\"/><wps:txbx><w:txbxContent>" +
                         deepBoxes + "</w:txbxContent></wps:txbx></wps:wsp>") +
                "</w:p>";
  }
  const Case cases[] = {
      {"a text box as another program writes it, with a fallback",
       R"(<w:p><w:r><w:t>a</w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires="wps">)" +
           anchored(
               R"(<wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="635000"/></a:xfrm><a:prstGeom prst="rect"/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>inside</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp>)")
               .mid(5)
               .chopped(6) +
           R"(</mc:Choice><mc:Fallback><w:pict><w:t>old</w:t></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>)",
       u"{size=10}\"a\"\n◇ textbox \"s\" 10,20 100x50 {{size=10}\"inside\"}"_s},
      {"a group scaled into its box",
       "<w:p>" +
           anchored(
               R"(<wpg:wgp><wpg:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="635000"/><a:chOff x="0" y="0"/><a:chExt cx="2540000" cy="1270000"/></a:xfrm></wpg:grpSpPr><wps:wsp><wps:cNvPr id="5" name="m"/><wps:spPr><a:xfrm><a:off x="254000" y="254000"/><a:ext cx="508000" cy="508000"/></a:xfrm><a:prstGeom prst="ellipse"/></wps:spPr><wps:bodyPr/></wps:wsp></wpg:wgp>)") +
           "</w:p>",
       u"\n◇ group \"s\" 10,20 100x50 [shape \"m\" 20,30 20x20]"_s},
      {"a custom outline without our nodes",
       "<w:p>" +
           anchored(
               R"(<wps:wsp><wps:spPr><a:custGeom><a:pathLst><a:path w="100" h="100"><a:moveTo><a:pt x="0" y="0"/></a:moveTo><a:lnTo><a:pt x="100" y="50"/></a:lnTo></a:path></a:pathLst></a:custGeom></wps:spPr><wps:bodyPr/></wps:wsp>)") +
           "</w:p>",
       u"\n◇ freeform \"s\" 10,20 100x50 nodes=2"_s},
      {"nonsense numbers, a missing picture, bad nodes",
       "<w:p>" +
           anchored(
               R"(<pic:pic><pic:blipFill><a:blip r:embed="rId99"/></pic:blipFill><pic:spPr><a:xfrm rot="NaN"><a:off x="1e400" y="-x"/><a:ext cx="-5" cy="inf"/></a:xfrm><a:prstGeom prst="line" cv:nodes="1 2 3;x"/></pic:spPr></pic:pic>)") +
           R"(<w:r><w:drawing><wp:inline><wp:extent cx="NaN" cy="1e999"/><a:graphic><a:graphicData><wps:wsp cv:type="abc"><wps:spPr><a:prstGeom prst="line" cv:nodes="1 2 3;x"/></wps:spPr></wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>)",
       u"⟪drawing 0x0 [line \"\" 0,0 0x0]⟫\n◇ picture \"s\" 10,20 100x50"_s},
      // A graphic of a kind not known is kept as an object; a drawing with no graphic is none.
      {"unknown drawing markup",
       "<w:p><w:r><w:t>x</w:t><w:drawing><wp:unknown/><foo:bar "
       "xmlns:foo=\"urn:x\"/></w:drawing></w:r>" +
           anchored("<a:chart/>") + "</w:p>",
       u"{size=10}\"x\"\n◇ object \"s\" 10,20 100x50"_s},
      {"groups nested beyond reason",
       "<w:p>" + anchored("<wpg:wgp>" + deepGroups + "</wpg:wgp>") + "</w:p>",
       {}},
      {"text boxes nested beyond reason", deepBoxes, {}},
  };
  // Without styles, text shows in 10 points, as the file format means it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ooxml::Package package;
    package.add(u"word/document.xml"_s, documentXml(c.body));
    package.write(path(u"foreign.docx"_s));
    const auto doc = docx::openDocx(path(u"foreign.docx"_s), galleries_);
    if (!c.expected.isNull()) {
      EXPECT_EQ(dump(*doc).toStdString(), c.expected.toStdString());
    }
  }
}

// A picture without an outline or a background of its own stays without them, whoever wrote
// it; one that states an outline keeps it.
TEST_F(DocxShapesTest, APictureHasAnOutlineOrBackgroundOnlyWhenItSaysSo) {
  const QByteArray bare =
      R"(<pic:pic><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="635000"/></a:xfrm><a:prstGeom prst="rect"/></pic:spPr></pic:pic>)";
  const QByteArray outlined =
      R"(<pic:pic><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="635000"/></a:xfrm><a:prstGeom prst="rect"/><a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></pic:spPr></pic:pic>)";
  ooxml::Package package;
  package.add(u"word/document.xml"_s,
              documentXml("<w:p>" + anchored(bare) + anchored(outlined) + "</w:p>"));
  package.write(path(u"pictures.docx"_s));
  const auto read = docx::openDocx(path(u"pictures.docx"_s), galleries_);
  ASSERT_EQ(read->shapes.all().size(), 2u);
  const model::Shape& plain = *read->shapes.all()[0];
  const model::Shape& framed = *read->shapes.all()[1];
  EXPECT_FALSE(plain.line.visible);
  EXPECT_FALSE(plain.fill.visible);
  EXPECT_TRUE(framed.line.visible);
  EXPECT_FALSE(framed.fill.visible);
}

// A shaded ball is a radial gradient other readers draw: its spot's colour first, the rim's
// last, on a circular path; it comes back as it went, in a group too. A linear gradient of
// another program is read as the solid colour of its last stop.
TEST_F(DocxShapesTest, RadialFillsAreSavedAsPathGradientsAndReadBack) {
  auto doc = withText();
  auto ball = newShape(model::kAutoShape, 10, 10, 30, 30);
  ball->autoShapeType = model::kOvalShape;
  ball->fill.color = 0x0000C0;  // red, as BGR
  ball->fill.shade = 0xE0E0FF;
  ball->fill.transparency = 0.2;
  auto group = newShape(model::kGroup, 0, 0, 0, 0);
  auto member = newShape(model::kAutoShape, 50, 10, 20, 20);
  member->autoShapeType = model::kOvalShape;
  member->fill.color = 0x404040;
  member->fill.shade = 0xFFFFFF;
  group->items.push_back(member);
  member->parent = group.get();
  group->fitToContent();
  hang(*doc, ball, 0);
  hang(*doc, group, 2);
  const auto read = roundTrip(*doc);
  EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());

  const ooxml::Package package = ooxml::Package::read(path(u"shapes.docx"_s));
  QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
  QStringList stops, paths;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == u"gs") stops << a.value(u"pos"_s).toString();
    if (xml.name() == u"srgbClr" && !stops.isEmpty() && stops.size() % 2 == 1)
      stops.back() += u":"_s + a.value(u"val"_s).toString();
    if (xml.name() == u"path") paths << a.value(u"path"_s).toString();
  }
  EXPECT_EQ(stops.mid(0, 1), (QStringList{u"0:FFE0E0"_s}));
  EXPECT_EQ(stops.size(), 4);
  EXPECT_EQ(paths, (QStringList{u"circle"_s, u"circle"_s}));

  ooxml::Package other;
  other.add(
      u"word/document.xml"_s,
      documentXml(
          "<w:p>" +
          anchored(
              R"(<wps:wsp><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="127000" cy="127000"/></a:xfrm><a:prstGeom prst="rect"/><a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FFFFFF"/></a:gs><a:gs pos="100000"><a:srgbClr val="00FF00"/></a:gs></a:gsLst><a:lin ang="0"/></a:gradFill></wps:spPr><wps:bodyPr/></wps:wsp>)") +
          "</w:p>"));
  other.write(path(u"linear.docx"_s));
  const auto opened = docx::openDocx(path(u"linear.docx"_s), galleries_);
  ASSERT_EQ(opened->shapes.all().size(), 1u);
  const model::FillFormat& fill = opened->shapes.all().front()->fill;
  EXPECT_TRUE(fill.visible);
  EXPECT_EQ(fill.color, 0x00FF00);
  EXPECT_FALSE(fill.radial());
}

// A gradient another program wrote comes back with its stops and course as read, whether it
// runs along a line or out from a focus; an edit to the fill's colour makes it a plain fill.
TEST_F(DocxShapesTest, GradientFillsComeBackAsReadUntilTheirColourIsEdited) {
  const QByteArray linear =
      R"(<a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:srgbClr val="4472C4"><a:lumMod val="60000"/><a:lumOff val="40000"/></a:srgbClr></a:gs><a:gs pos="35000"><a:srgbClr val="FFC000"><a:alpha val="80000"/></a:srgbClr></a:gs><a:gs pos="100000"><a:srgbClr val="C00000"/></a:gs></a:gsLst><a:lin ang="5400000" scaled="1"/></a:gradFill>)";
  const QByteArray focused =
      R"(<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FFFFFF"/></a:gs><a:gs pos="100000"><a:srgbClr val="00B050"/></a:gs></a:gsLst><a:path path="rect"><a:fillToRect l="50000" t="20000" r="50000" b="80000"/></a:path></a:gradFill>)";
  const auto shape = [](const QByteArray& fill) {
    return anchored(
        R"(<wps:wsp><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="635000"/></a:xfrm><a:prstGeom prst="rect"/>)" +
        fill + R"(</wps:spPr><wps:bodyPr/></wps:wsp>)");
  };
  ooxml::PackageBuilder other;
  other.add(u"word/document.xml"_s, docx::kTypeMain,
            documentXml("<w:p>" + shape(linear) + "</w:p><w:p>" + shape(focused) + "</w:p>"));
  other.relate(QString(), docx::kRelOfficeDocument, u"word/document.xml"_s);
  other.finish().write(path(u"gradients.docx"_s));
  const auto opened = docx::openDocx(path(u"gradients.docx"_s), galleries_);
  ASSERT_EQ(opened->shapes.all().size(), 2u);
  const model::FillFormat& fill = opened->shapes.all().front()->fill;
  EXPECT_EQ(fill.color, 0x0000C0);  // the last stop's, for whatever shows one colour
  docx::saveDocx(*opened, galleries_, path(u"kept.docx"_s));
  xpath::expectAsRead(path(u"gradients.docx"_s), path(u"kept.docx"_s),
                      {{u"document"_s, u"//a:gradFill/a:gsLst"_s},
                       {u"document"_s, u"//a:gradFill/a:lin"_s},
                       {u"document"_s, u"//a:gradFill/@rotWithShape"_s},
                       {u"document"_s, u"//a:gradFill/a:path"_s}});

  opened->shapes.all().front()->fill.color = 0x00FF00;
  docx::saveDocx(*opened, galleries_, path(u"edited.docx"_s));
  const xpath::Query solid{u"document"_s, u"//wps:spPr/a:solidFill/a:srgbClr/@val"_s};
  const xpath::Query stops{u"document"_s, u"//a:gs/@pos"_s};
  const auto fills = xpath::found(path(u"edited.docx"_s), {solid, stops});
  EXPECT_EQ(fills.at(solid.line()), QStringList{u"00FF00"_s});
  EXPECT_EQ(fills.at(stops.line()), (QStringList{u"0"_s, u"100000"_s}));  // the other's
}

// WordArt as Word 2010 and later write it: a shape whose text is warped. Its text stays in its
// text frame, and the warp, with its adjust values, comes back as read; a shape whose warp is
// Word's "no shape" is no WordArt.
TEST_F(DocxShapesTest, WordArtKeepsItsTextInItsFrameAndItsWarpAsRead) {
  const auto shape = [](const QByteArray& warp, const QByteArray& text) {
    return anchored(
        R"(<wps:wsp><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2540000" cy="762000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:rPr><w:sz w:val="72"/></w:rPr><w:t>)" +
        text +
        R"(</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr rot="0" spcFirstLastPara="0" vert="horz" wrap="none" lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="t" anchorCtr="0">)" +
        warp + R"(<a:spAutoFit/></wps:bodyPr></wps:wsp>)");
  };
  ooxml::PackageBuilder other;
  other.add(
      u"word/document.xml"_s, docx::kTypeMain,
      documentXml(
          "<w:p>" +
          shape(
              R"(<a:prstTxWarp prst="textArchUp"><a:avLst><a:gd name="adj" fmla="val 10800000"/></a:avLst></a:prstTxWarp>)",
              "化学") +
          shape(R"(<a:prstTxWarp prst="textNoShape"><a:avLst/></a:prstTxWarp>)", "标注") +
          "</w:p>"));
  other.relate(QString(), docx::kRelOfficeDocument, u"word/document.xml"_s);
  other.finish().write(path(u"wordart.docx"_s));
  const auto opened = docx::openDocx(path(u"wordart.docx"_s), galleries_);
  ASSERT_EQ(opened->shapes.all().size(), 2u);
  for (const auto& s : opened->shapes.all()) {
    EXPECT_NE(s->type, model::kTextEffect);
    ASSERT_TRUE(s->text);
  }
  const model::Shape& art = *opened->shapes.all()[0];
  EXPECT_EQ(art.text->text(0, art.text->length()), u"化学\r"_s);
  EXPECT_TRUE(art.textWarp);
  EXPECT_FALSE(opened->shapes.all()[1]->textWarp);
  docx::saveDocx(*opened, galleries_, path(u"kept.docx"_s));
  xpath::expectAsRead(path(u"wordart.docx"_s), path(u"kept.docx"_s),
                      {{u"document"_s, u"//a:prstTxWarp[@prst='textArchUp']"_s},
                       {u"document"_s, u"//wps:txbx//w:t/text()"_s}});
}

// A warp is decoded as it is read: its preset, an arc's angle in degrees, a wave's height and
// sideways shift as fractions of the box; a warp not drawn is drawn plain, and one without
// adjust values takes its preset's own. Each comes back as read.
TEST_F(DocxShapesTest, AWarpIsDecodedAsReadAndWrittenBackSo) {
  using Preset = model::TextWarp::Preset;
  struct Case {
    QByteArray warp;
    Preset preset;
    std::optional<double> first, second;
  };
  const std::vector<Case> cases = {
      {R"(<a:prstTxWarp prst="textArchUp"><a:avLst><a:gd name="adj" fmla="val 13500000"/></a:avLst></a:prstTxWarp>)",
       Preset::ArchUp,
       225,
       {}},
      {R"(<a:prstTxWarp prst="textWave1"><a:avLst><a:gd name="adj1" fmla="val 20000"/><a:gd name="adj2" fmla="val -5000"/></a:avLst></a:prstTxWarp>)",
       Preset::Wave1, 0.2, -0.05},
      {R"(<a:prstTxWarp prst="textRingInside"><a:avLst><a:gd name="adj" fmla="val 60000"/></a:avLst></a:prstTxWarp>)",
       Preset::Plain,
       0.6,
       {}},
      {R"(<a:prstTxWarp prst="textCircle"/>)", Preset::Circle, {}, {}},
      {R"(<a:prstTxWarp prst="textDeflate"><a:avLst><a:gd name="adj" fmla="*/ 1 2 3"/></a:avLst></a:prstTxWarp>)",
       Preset::Deflate,
       {},
       {}},
  };
  QByteArray shapes;
  for (const Case& c : cases) {
    shapes += anchored(
        R"(<wps:wsp><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2540000" cy="762000"/></a:xfrm><a:prstGeom prst="rect"/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>化学</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr>)" +
        c.warp + R"(</wps:bodyPr></wps:wsp>)");
  }
  ooxml::PackageBuilder other;
  other.add(u"word/document.xml"_s, docx::kTypeMain, documentXml("<w:p>" + shapes + "</w:p>"));
  other.relate(QString(), docx::kRelOfficeDocument, u"word/document.xml"_s);
  other.finish().write(path(u"warps.docx"_s));
  const auto opened = docx::openDocx(path(u"warps.docx"_s), galleries_);
  ASSERT_EQ(opened->shapes.all().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].warp.toStdString());
    const model::Shape& s = *opened->shapes.all()[i];
    ASSERT_TRUE(s.warp);
    EXPECT_EQ(s.warp->preset, cases[i].preset);
    EXPECT_EQ(s.warp->adjust[0], cases[i].first);
    EXPECT_EQ(s.warp->adjust[1], cases[i].second);
  }
  // A copy draws as the original does.
  const model::ShapeCopier copier = opened->copierFrom(opened->inlineObjects);
  EXPECT_EQ(copier.shape(*opened->shapes.all()[1])->warp->adjust[1], -0.05);
  docx::saveDocx(*opened, galleries_, path(u"kept.docx"_s));
  xpath::expectAsRead(path(u"warps.docx"_s), path(u"kept.docx"_s),
                      {{u"document"_s, u"//a:prstTxWarp/@prst"_s},
                       {u"document"_s, u"//a:prstTxWarp/a:avLst/a:gd/@name"_s},
                       {u"document"_s, u"//a:prstTxWarp/a:avLst/a:gd/@fmla"_s}});
}

TEST_F(DocxShapesTest, DamagedDrawingsGiveAnErrorOrADocumentNeverACrash) {
  auto doc = withText();
  auto box = textBox(*doc, u"kt001"_s, u"text"_s);
  hang(*doc, box, 1);
  auto line = newShape(model::kLine, 0, 0, 0, 0);
  line->nodes = {{0, 0, 0, 0}, {10, 10, 0, 0}};
  line->fitToContent();
  hang(*doc, line, 1);
  doc->shapes.group({box, line});
  auto picture = newShape(model::kPicture, 0, 0, 4, 3);
  picture->picture = smallPicture(qRgb(1, 2, 3));
  hang(*doc, picture, 2);
  docx::saveDocx(*doc, galleries_, path(u"good.docx"_s));
  const ooxml::Package good = ooxml::Package::read(path(u"good.docx"_s));
  const QByteArray xml = *good.part(u"word/document.xml"_s);
  const qsizetype first = xml.indexOf("<w:drawing");
  ASSERT_GT(first, 0);
  // Damage the drawing markup byte by byte: cut it off, or change a byte.
  for (qsizetype i = first; i < xml.size(); i += 11) {
    for (const QByteArray& damaged : {xml.left(i), QByteArray(xml).replace(i, 1, "\"")}) {
      ooxml::Package package = good;
      package.add(u"word/document.xml"_s, damaged);
      package.write(path(u"damaged.docx"_s));
      try {
        docx::openDocx(path(u"damaged.docx"_s), galleries_);
      } catch (const ooxml::PackageError& e) {
        EXPECT_EQ(e.kind(), ooxml::PackageError::Kind::Corrupt);
      }
    }
  }
}

// An element of saved markup and what it holds, to follow the frames others place shapes by.
struct XmlNode {
  QString name;
  QXmlStreamAttributes attributes;
  QString text;
  std::vector<XmlNode> children;

  const XmlNode* child(QStringView n) const {
    for (const XmlNode& c : children)
      if (c.name == n) return &c;
    return nullptr;
  }
  double at(const char* attribute) const {
    return attributes.value(QLatin1StringView(attribute)).toDouble();
  }
};

// The element the reader stands on, through its end.
XmlNode readXmlTree(QXmlStreamReader& xml) {
  XmlNode node{xml.name().toString(), xml.attributes(), {}, {}};
  while (xml.readNext() != QXmlStreamReader::Invalid && !xml.isEndElement()) {
    if (xml.isStartElement()) node.children.push_back(readXmlTree(xml));  // through its end
    if (xml.isCharacters()) node.text += xml.text();
  }
  return node;
}

// Where another reader puts a shape of a drawing, in EMU along the line: from the anchor's
// position (floating), or from the start of the object's room in the line (inline).
struct SeenBox {
  double left = 0, right = 0;
};

// A group's frame for its members, as another reader maps it: child x to x along the line.
struct SeenFrame {
  double chOff = 0, chExt = 0, start = 0, scale = 1;
  double map(double x) const { return start + (x - chOff) * scale; }
};

SeenFrame frameOf(const XmlNode& xfrm, double start, double extent) {
  const XmlNode* chOff = xfrm.child(u"chOff");
  const XmlNode* chExt = xfrm.child(u"chExt");
  if (!chOff || !chExt || chExt->at("cx") <= 0) return {};
  return {chOff->at("x"), chExt->at("cx"), start, extent / chExt->at("cx")};
}

// The members of a group, named, where another reader shows them; every member's box must lie
// in its group's frame, or the reader would move the group to take it in.
void seeMembers(const XmlNode& group, const SeenFrame& frame, std::map<QString, SeenBox>& seen) {
  EXPECT_EQ(frame.scale, 1) << "a group's frame stretches its members";
  for (const XmlNode& member : group.children) {
    const XmlNode* properties = member.child(member.name == u"grpSp" ? u"grpSpPr" : u"spPr");
    const XmlNode* name = member.child(u"cNvPr");
    if (!properties || !name) continue;
    const XmlNode* xfrm = properties->child(u"xfrm");
    ASSERT_TRUE(xfrm && xfrm->child(u"off") && xfrm->child(u"ext"));
    const double off = xfrm->child(u"off")->at("x");
    const double ext = xfrm->child(u"ext")->at("cx");
    const QString key = name->attributes.value(u"name"_s).toString();
    seen[key] = {frame.map(off), frame.map(off + ext)};
    EXPECT_GE(off, frame.chOff) << key.toStdString() << " sticks out of its group on the left";
    EXPECT_LE(off + ext, frame.chOff + frame.chExt)
        << key.toStdString() << " sticks out of its group on the right";
    if (member.name == u"grpSp")
      seeMembers(member, frameOf(*xfrm, frame.map(off), ext * frame.scale), seen);
  }
}

// The one drawing of a saved document as another reader places it, in EMU: its extent, the
// room it takes in its line or that text wraps round (extent and effect extent), and its named
// shapes.
struct SeenDrawing {
  double extent = 0, room = 0;
  std::map<QString, SeenBox> shapes;
};

SeenDrawing seenDrawing(const QByteArray& documentXml) {
  QXmlStreamReader xml(documentXml);
  while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == u"drawing")) xml.readNext();
  const XmlNode drawing = readXmlTree(xml);
  SeenDrawing seen;
  if (drawing.children.empty()) return seen;
  const XmlNode& placed = drawing.children.front();  // wp:anchor or wp:inline
  const XmlNode* extent = placed.child(u"extent");
  const XmlNode* effect = placed.child(u"effectExtent");
  const XmlNode* graphic = placed.child(u"graphic");
  if (!extent || !effect || !graphic || graphic->children.empty()) return seen;
  double start = effect->at("l");
  if (const XmlNode* position = placed.child(u"positionH"))
    start = position->child(u"posOffset")->text.toDouble();
  seen.extent = extent->at("cx");
  seen.room = extent->at("cx") + effect->at("l") + effect->at("r");
  const XmlNode& top = graphic->children.front().children.front();  // wpg:wgp
  const XmlNode* xfrm = top.child(u"grpSpPr")->child(u"xfrm");
  EXPECT_EQ(xfrm->child(u"ext")->at("cx"), extent->at("cx"));
  seeMembers(top, frameOf(*xfrm, start, extent->at("cx")), seen.shapes);
  return seen;
}

// A group's labels (unwrapped text boxes that show only their text) are shown to other readers
// wider on the side their text grows to, so that they keep their one line where those measure
// the text wider. A left-aligned label at the right edge of its group and a right-aligned one at
// its left edge get that room from the group's frame, which is shown wider for them, up the
// chain of groups to the drawing's anchor or its extent in the line: every shape keeps its place
// and size for others, nothing is stretched, and the drawing keeps the room it takes in the line
// or that text wraps round.
// Labels with room inside leave the frame as it is. Our reader reads the exact geometry back.
TEST_F(DocxShapesTest, LabelsAtTheEdgeOfADrawingGetRoomInTheFrameOthersAreShown) {
  struct Case {
    const char* name;
    bool nested, inlined, roomInside;
  };
  const Case cases[] = {
      {"floating group", false, false, false},
      {"group in a group", true, false, false},
      {"inline drawing", false, true, false},
      {"labels with room inside", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = withText();
    const auto label = [&](const QString& name, int alignment) {
      auto box = textBox(*doc, name, u"NO2"_s);
      box->text->editParagraphs(0, 1, [&](model::ParagraphFormat& f) { f.alignment = alignment; });
      box->textFrame = {0, 1, 0, 0, true, 1};
      box->fill.visible = false;
      box->line.visible = false;
      return box;
    };
    // A ring's bond from 40 to 130 pt, "NO2" after it and "O2N" before it.
    auto bond = newShape(model::kLine, 0, 0, 0, 0);
    bond->name = u"bond"_s;
    bond->nodes = {{c.roomInside ? 0.0 : 40.0, 60, 0, 0}, {c.roomInside ? 170.0 : 130.0, 60, 0, 0}};
    bond->fitToContent();
    auto right = label(u"after"_s, 0);
    auto left = label(u"before"_s, 2);
    const std::vector<std::shared_ptr<model::Shape>> shapes = {bond, right, left};
    const auto place = [&] {
      right->left = 130;
      left->left = 20.25;
      for (const auto& box : {right, left}) {
        box->top = 54.5;
        box->width = 19.75;
        box->height = 12.2;
      }
    };
    model::InlineObject object;
    double origin = 0;  // of the drawing's place along the line
    double width = 0;   // the room it takes there, in points
    if (c.inlined) {
      place();
      object.type = model::kInlineEmbeddedObject;
      object.drawing = shapes;
      std::vector<const model::Shape*> members;
      for (const auto& s : shapes) members.push_back(s.get());
      const QRectF frame = model::drawingFrame(members);
      origin = frame.left();
      object.width = frame.width();
      object.height = frame.height();
      width = object.width;
      doc->insertInlineObject(*doc->mainStory(), 2, object, model::FormatTable::kDefault);
    } else {
      for (const auto& s : shapes) hang(*doc, s, 2);
      place();
      if (c.nested) {
        auto labels = doc->shapes.group({right, left});
        labels->name = u"labels"_s;
        width = doc->shapes.group({labels, bond})->width;
      } else {
        width = doc->shapes.group(shapes)->width;
      }
    }
    ASSERT_EQ(right->left, 130);  // as placed
    ASSERT_EQ(left->width, 19.75);

    const auto read = roundTrip(*doc);
    EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());
    EXPECT_EQ(dump(*read).toStdString(), dump(*doc).toStdString());

    const SeenDrawing drawing =
        seenDrawing(*ooxml::Package::read(path(u"shapes.docx"_s)).part(u"word/document.xml"_s));
    const std::map<QString, SeenBox>& seen = drawing.shapes;
    ASSERT_EQ(seen.count(u"bond"_s), 1u);
    const auto emuAt = [&](double points) { return std::round((points - origin) * 12700); };
    const SeenBox& b = seen.at(u"bond"_s);
    EXPECT_NEAR(b.left, emuAt(bond->left), 1);
    EXPECT_NEAR(b.right, emuAt(bond->left + bond->width), 1);
    const SeenBox& after = seen.at(u"after"_s);
    EXPECT_NEAR(after.left, emuAt(130), 1);  // where its text starts
    EXPECT_GE(after.right, emuAt(130 + 2 * 19.75) - 1);
    const SeenBox& before = seen.at(u"before"_s);
    EXPECT_NEAR(before.right, emuAt(20.25 + 19.75), 1);  // where its text ends
    EXPECT_LE(before.left, emuAt(20.25 - 19.75) + 1);
    // Text flows round it, or it takes its place in the line, as before.
    EXPECT_NEAR(drawing.room, width * 12700, 2);
    if (c.roomInside) {
      EXPECT_EQ(drawing.extent, std::round(170 * 12700));
    }
  }
}

XmlNode documentTree(const QByteArray& documentXml) {
  QXmlStreamReader xml(documentXml);
  while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
  return readXmlTree(xml);
}

// The elements named `name` in and below `node`, in document order.
void collect(const XmlNode& node, QStringView name, std::vector<const XmlNode*>& out) {
  if (node.name == name) out.push_back(&node);
  for (const XmlNode& c : node.children) collect(c, name, out);
}

// A group's frame for its members: chOff and chExt, in EMU.
QRectF childFrame(const XmlNode& group) {
  const XmlNode* xfrm = group.child(u"grpSpPr")->child(u"xfrm");
  const XmlNode* off = xfrm->child(u"chOff");
  const XmlNode* ext = xfrm->child(u"chExt");
  return {off->at("x"), off->at("y"), ext->at("cx"), ext->at("cy")};
}

// What the members of a group cover as another reader takes them in, in its child frame: each
// member's box turned about its centre; a box without area adds nothing.
QRectF coveredByMembers(const XmlNode& group) {
  QRectF covered;
  for (const XmlNode& member : group.children) {
    const XmlNode* properties = member.child(member.name == u"grpSp" ? u"grpSpPr" : u"spPr");
    const XmlNode* xfrm = properties ? properties->child(u"xfrm") : nullptr;
    if (!xfrm) continue;
    const double w = xfrm->child(u"ext")->at("cx");
    const double h = xfrm->child(u"ext")->at("cy");
    const double turn = qDegreesToRadians(xfrm->at("rot") / 60000);
    const double c = std::abs(std::cos(turn)), n = std::abs(std::sin(turn));
    const QSizeF bound(w * c + h * n, w * n + h * c);
    const QPointF centre(xfrm->child(u"off")->at("x") + w / 2,
                         xfrm->child(u"off")->at("y") + h / 2);
    const QRectF box(centre - QPointF(bound.width() / 2, bound.height() / 2), bound);
    if (box.width() > 0.5 && box.height() > 0.5) covered = covered.isNull() ? box : covered | box;
  }
  return covered;
}

// An unwrapped label that shows only its text, as a ring's or an axis's.
std::shared_ptr<model::Shape> labelBox(model::Document& doc, const QString& name,
                                       const QString& text, QRectF box, int alignment) {
  auto s = textBox(doc, name, text);
  s->text->editParagraphs(0, 1, [&](model::ParagraphFormat& f) { f.alignment = alignment; });
  s->textFrame = {0, 0, 0, 0, true, 1};
  s->fill.visible = false;
  s->line.visible = false;
  s->left = box.left();
  s->top = box.top();
  s->width = box.width();
  s->height = box.height();
  return s;
}

std::shared_ptr<model::Shape> lineShape(const QString& name, QPointF from, QPointF to) {
  auto s = newShape(model::kLine, 0, 0, 0, 0);
  s->name = name;
  s->nodes = {{from.x(), from.y(), 0, 0}, {to.x(), to.y(), 0, 0}};
  s->fitToContent();
  return s;
}

// `shapes` as one drawing in line at `pos` of the main text.
void putInLine(model::Document& doc, std::vector<std::shared_ptr<model::Shape>> shapes, int pos) {
  model::InlineObject object;
  object.type = model::kInlineEmbeddedObject;
  std::vector<const model::Shape*> members;
  for (const auto& s : shapes) members.push_back(s.get());
  const QRectF frame = model::drawingFrame(members);
  object.width = frame.width();
  object.height = frame.height();
  object.drawing = std::move(shapes);
  doc.insertInlineObject(*doc.mainStory(), pos, object, model::FormatTable::kDefault);
}

// Another reader does not trust a group's frame: it takes in what the members cover and
// stretches that to the frame. A coordinate system's grid lines stand on their ends, turned a
// quarter, and cover less than their boxes: the reader would stretch the system, its tick labels
// sliding off their lines. Every group, floating, within another or in line, shows others its
// whole frame covered, and our reader reads the drawing back as it was.
TEST_F(DocxShapesTest, OthersSeeTheWholeFrameOfEveryGroupCovered) {
  for (const char* where : {"floating", "in a group", "in line"}) {
    SCOPED_TRACE(where);
    auto doc = withText();
    // A line from y -35 to 85 turned to run level from x 0 to 120 at y 25, and its tick label.
    auto grid = lineShape(u"grid"_s, {60, -35}, {60, 85});
    grid->rotation = 90;
    auto tick = labelBox(*doc, u"tick"_s, u"1"_s, {-8.5, 19.15, 5.5, 11.7}, 2);
    if (where == std::string_view("in line")) {
      putInLine(*doc, {grid, tick}, 2);
    } else {
      auto axis = lineShape(u"axis"_s, {0, 130}, {0, 25});
      for (const auto& s : {grid, tick, axis}) hang(*doc, s, 2);
      if (where == std::string_view("in a group")) {
        doc->shapes.group({doc->shapes.group({grid, tick}), axis});
      } else {
        doc->shapes.group({grid, tick, axis});
      }
    }
    const auto read = roundTrip(*doc);
    EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());
    EXPECT_EQ(dump(*read).toStdString(), dump(*doc).toStdString());

    const XmlNode tree =
        documentTree(*ooxml::Package::read(path(u"shapes.docx"_s)).part(u"word/document.xml"_s));
    std::vector<const XmlNode*> groups;
    collect(tree, u"wgp", groups);
    collect(tree, u"grpSp", groups);
    ASSERT_EQ(groups.size(), where == std::string_view("in a group") ? 2u : 1u);
    for (const XmlNode* group : groups) {
      const QRectF frame = childFrame(*group);
      const QRectF covered = coveredByMembers(*group);
      EXPECT_NEAR(covered.left(), frame.left(), 2);
      EXPECT_NEAR(covered.top(), frame.top(), 2);
      EXPECT_NEAR(covered.right(), frame.right(), 2);
      EXPECT_NEAR(covered.bottom(), frame.bottom(), 2);
    }
  }
}

// Another reader sets the text boxes of an inline drawing at the top of the paragraph, as far
// below it as they are below the top of what the drawing's members cover, while the drawing
// itself stands on the baseline of a line as tall as its tallest object. Next to a taller ring,
// or below a dash of its own ink, a phenol's "HO" would rise off its bond; the drawing is shown
// as tall as its line, so the label keeps its place by the bond on the paragraph's first line.
// A drawing without text, or the tallest, is left as it was.
TEST_F(DocxShapesTest, LabelsOfAnInlineDrawingStayByItsShapesNextToATallerObject) {
  struct Case {
    const char* name;
    double tallHeight;  // 0: none
    bool tallFirst;
  };
  const Case cases[] = {
      {"alone", 0, false},
      {"before a taller drawing", 120, false},
      {"after a taller drawing", 120, true},
      {"next to a lower drawing", 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = withText();
    // A bond from 10 down to 50 pt, "HO" above its top, and a thick side level with the
    // label's top, whose ink reaches above it.
    auto bond = lineShape(u"bond"_s, {20, 10}, {20, 50});
    auto side = lineShape(u"side"_s, {30, -2}, {60, -2});
    side->line.weight = 6;
    auto ho = labelBox(*doc, u"HO"_s, u"HO"_s, {8, -2, 24, 12}, 1);
    putInLine(*doc, {bond, side, ho}, 2);
    if (c.tallHeight > 0) {
      auto box = newShape(model::kAutoShape, 0, 0, 40, c.tallHeight);
      box->autoShapeType = 1;
      putInLine(*doc, {box}, c.tallFirst ? 2 : 3);
    }
    const auto read = roundTrip(*doc);
    EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());
    EXPECT_EQ(dump(*read).toStdString(), dump(*doc).toStdString());

    const XmlNode tree =
        documentTree(*ooxml::Package::read(path(u"shapes.docx"_s)).part(u"word/document.xml"_s));
    std::vector<const XmlNode*> objects;
    collect(tree, u"inline", objects);
    ASSERT_EQ(objects.size(), c.tallHeight > 0 ? 2u : 1u);
    // Each object is as tall as its extent and the effect extent beyond it, on the baseline.
    const auto tallness = [](const XmlNode& o) {
      const XmlNode* effect = o.child(u"effectExtent");
      return o.child(u"extent")->at("cy") + std::max(0.0, effect->at("t")) +
             std::max(0.0, effect->at("b"));
    };
    double baseline = 0;  // below the top of the line
    for (const XmlNode* o : objects) baseline = std::max(baseline, tallness(*o));
    const XmlNode& ring = *objects[c.tallFirst ? 1 : 0];
    const double extentTop =
        baseline - tallness(ring) + std::max(0.0, ring.child(u"effectExtent")->at("t"));
    std::vector<const XmlNode*> groups;
    collect(ring, u"wgp", groups);
    ASSERT_EQ(groups.size(), 1u);
    const QRectF covered = coveredByMembers(*groups[0]);
    const double scale = ring.child(u"extent")->at("cy") / covered.height();
    const auto topOf = [&](const QString& name) {
      for (const XmlNode& member : groups[0]->children) {
        const XmlNode* id = member.child(u"cNvPr");
        if (id && id->attributes.value(u"name"_s) == name)
          return (member.child(u"spPr")->child(u"xfrm")->child(u"off")->at("y") - covered.top()) *
                 scale;
      }
      ADD_FAILURE() << name.toStdString() << " is missing";
      return 0.0;
    };
    const double shownBond = extentTop + topOf(u"bond"_s);
    const double shownLabel = topOf(u"HO"_s);  // from the top of the paragraph
    EXPECT_NEAR(shownLabel - shownBond, (ho->top - bond->top) * 12700, 2);
  }
}

// Each wrap type is written as the element others read it by, with the sides text runs on and
// the distances from text, and reads back as it was; no wrap behind the document is behind
// text, also when another program wrote it.
TEST_F(DocxShapesTest, WrapTypesAreWrittenAsOthersReadThem) {
  struct Case {
    int type;
    int side;
    bool behind;
    QString element;
    QString wrapText;
    QString behindDoc;
  };
  const Case cases[] = {
      {0, 0, false, u"wrapSquare"_s, u"bothSides"_s, u"0"_s},
      {0, 1, false, u"wrapSquare"_s, u"left"_s, u"0"_s},
      {0, 2, false, u"wrapSquare"_s, u"right"_s, u"0"_s},
      {0, 3, false, u"wrapSquare"_s, u"largest"_s, u"0"_s},
      {1, 0, false, u"wrapTight"_s, u"bothSides"_s, u"0"_s},
      {2, 3, false, u"wrapThrough"_s, u"largest"_s, u"0"_s},
      {3, 0, false, u"wrapNone"_s, {}, u"0"_s},
      {3, 0, true, u"wrapNone"_s, {}, u"1"_s},
      {4, 0, false, u"wrapTopAndBottom"_s, {}, u"0"_s},
      {5, 0, false, u"wrapNone"_s, {}, u"1"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element.toStdString() + " " + c.wrapText.toStdString());
    auto doc = withText();
    auto s = newShape(model::kAutoShape, 10, 20, 100, 50);
    s->wrapType = c.type;
    s->wrapSide = c.side;
    s->behindText = c.behind || c.type == 5;
    s->wrapDistanceTop = 3;
    s->wrapDistanceBottom = 4.5;
    s->wrapDistanceLeft = 9;
    s->wrapDistanceRight = 1.0 / 3;
    hang(*doc, s, 0);
    const auto read = roundTrip(*doc);
    EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());
    const ooxml::Package package = ooxml::Package::read(path(u"shapes.docx"_s));
    QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
    QStringList wraps, distances;
    QString wrapText, behindDoc;
    while (!xml.atEnd()) {
      if (!xml.readNextStartElement()) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == u"anchor") {
        behindDoc = a.value(u"behindDoc"_s).toString();
        for (const auto* side : {u"distT", u"distB", u"distL", u"distR"})
          distances << a.value(QString::fromUtf16(side)).toString();
      }
      if (xml.name().startsWith(u"wrap") && xml.name() != u"wrapPolygon") {
        wraps << xml.name().toString();
        wrapText = a.value(u"wrapText"_s).toString();
      }
    }
    EXPECT_EQ(wraps, QStringList{c.element});
    EXPECT_EQ(wrapText, c.wrapText);
    EXPECT_EQ(behindDoc, c.behindDoc);
    EXPECT_EQ(distances, (QStringList{u"38100"_s, u"57150"_s, u"114300"_s, u"4233"_s}));
  }
  // Another program's drawing behind the text, and its distances.
  QByteArray behind =
      "<w:p>" +
      anchored(
          R"(<wps:wsp><wps:spPr><a:prstGeom prst="rect"/></wps:spPr><wps:bodyPr/></wps:wsp>)") +
      "</w:p>";
  behind.replace(R"(behindDoc="0")",
                 R"(distT="12700" distB="0" distL="114300" distR="-5" behindDoc="1")");
  ooxml::Package foreign;
  foreign.add(u"word/document.xml"_s, documentXml(behind));
  foreign.write(path(u"behind.docx"_s));
  const auto read = docx::openDocx(path(u"behind.docx"_s), galleries_);
  ASSERT_EQ(read->shapes.all().size(), 1u);
  const model::Shape& other = *read->shapes.all().front();
  EXPECT_EQ(other.wrapType, 5);
  EXPECT_EQ(std::tuple(other.wrapDistanceTop, other.wrapDistanceBottom, other.wrapDistanceLeft,
                       other.wrapDistanceRight),
            std::tuple(1.0, 0.0, 9.0, 0.0));
}

}  // namespace
}  // namespace word

namespace word {
namespace {

// A drawing another program placed by alignment stands where the alignment puts it on the page,
// the body's page set-up known only at its end, and keeps that place through a save.
TEST_F(DocxShapesTest, AlignedDrawingsStandWhereTheirAlignmentPutsThem) {
  // The page (in points) and its margins, each different, as the section below gives them.
  constexpr double kWidth = 600, kHeight = 840, kLeft = 90, kRight = 50, kTop = 72, kBottom = 100;
  constexpr double kShapeWidth = 100, kShapeHeight = 50;
  const QByteArray section =
      R"(<w:sectPr><w:pgSz w:w="12000" w:h="16800"/><w:pgMar w:top="1440" w:bottom="2000" w:left="1800" w:right="1000" w:header="720" w:footer="720"/></w:sectPr>)";
  struct Case {
    const char* name;
    QByteArray horizontal;  // the inside of wp:positionH, with its frame
    QByteArray vertical;
    double x;  // where the shape's corner stands on the page
    double y;
  };
  const Case cases[] = {
      {"centred on the page, at its top", R"(page"><wp:align>center</wp:align>)",
       R"(page"><wp:align>top</wp:align>)", (kWidth - kShapeWidth) / 2, 0},
      {"right and bottom on the page", R"(page"><wp:align>right</wp:align>)",
       R"(page"><wp:align>bottom</wp:align>)", kWidth - kShapeWidth, kHeight - kShapeHeight},
      {"centred in the margins", R"(margin"><wp:align>center</wp:align>)",
       R"(margin"><wp:align>center</wp:align>)",
       kLeft + (kWidth - kLeft - kRight - kShapeWidth) / 2,
       kTop + (kHeight - kTop - kBottom - kShapeHeight) / 2},
      {"right in the column, at the paragraph's top", R"(column"><wp:align>right</wp:align>)",
       R"(paragraph"><wp:align>top</wp:align>)", kWidth - kRight - kShapeWidth, kTop},
      {"centred in the right margin, at the bottom of the bottom one",
       R"(rightMargin"><wp:align>center</wp:align>)",
       R"(bottomMargin"><wp:align>bottom</wp:align>)", kWidth - kRight + (kRight - kShapeWidth) / 2,
       kHeight - kShapeHeight},
      {"in the inside and the outside margins", R"(insideMargin"><wp:align>center</wp:align>)",
       R"(outsideMargin"><wp:align>center</wp:align>)", (kLeft - kShapeWidth) / 2,
       kHeight - kBottom + (kBottom - kShapeHeight) / 2},
      {"aligned one way, at an offset the other", R"(leftMargin"><wp:align>left</wp:align>)",
       R"(margin"><wp:posOffset>254000</wp:posOffset>)", 0, kTop + 20},
      {"alignments that mean nothing there, at the frame's start",
       R"(page"><wp:align>middle</wp:align>)", R"(margin"><wp:align>right</wp:align>)", 0, kTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray anchor =
        R"(<w:p><w:r><w:t>a</w:t></w:r><w:r><w:drawing><wp:anchor behindDoc="0" relativeHeight="251658241"><wp:positionH relativeFrom=")" +
        c.horizontal + R"(</wp:positionH><wp:positionV relativeFrom=")" + c.vertical +
        R"(</wp:positionV><wp:extent cx="1270000" cy="635000"/><wp:wrapNone/><wp:docPr id="1" name="s"/><a:graphic><a:graphicData><wpg:wgp><wpg:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="635000"/><a:chOff x="0" y="0"/><a:chExt cx="1270000" cy="635000"/></a:xfrm></wpg:grpSpPr><wps:wsp><wps:cNvPr id="5" name="m"/><wps:spPr><a:xfrm><a:off x="635000" y="0"/><a:ext cx="635000" cy="635000"/></a:xfrm><a:prstGeom prst="ellipse"/></wps:spPr><wps:bodyPr/></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>)";
    ooxml::Package package;
    package.add(u"word/document.xml"_s, documentXml(anchor + section));
    package.write(path(u"aligned.docx"_s));
    const auto opened = docx::openDocx(path(u"aligned.docx"_s), galleries_);
    for (const auto& doc : {opened, roundTrip(*opened)}) {
      SCOPED_TRACE(doc == opened ? "as opened" : "saved and opened again");
      const auto shape = doc->shapes.find(u"s"_s);
      ASSERT_TRUE(shape);
      const auto origin = doc->layoutFor(doc->mainStory()).floatOrigin(shape.get());
      ASSERT_TRUE(origin);
      EXPECT_NEAR(origin->x + shape->left, c.x, 0.1);
      EXPECT_NEAR(origin->y + shape->top, c.y, 0.1);
      // The group's member, at the right half of its box, moves with it.
      ASSERT_EQ(shape->items.size(), 1u);
      EXPECT_NEAR(shape->items[0]->left - shape->left, kShapeWidth / 2, 0.1);
      EXPECT_NEAR(shape->items[0]->top - shape->top, 0, 0.1);
    }
  }
}

// A drawing aligned on the line it hangs from (a structure picture beside a question, its foot on
// the question's line) stands on that line as laid out, and is written back aligned so, since
// every reader lays the line out its own way; moved up or down, it stands at its offset.
TEST_F(DocxShapesTest, DrawingsAlignedOnTheirLineStandOnItAsLaidOut) {
  struct Case {
    const char* align;
    double fromLineTop;  // where the shape's top stands below the line's, by the line's height
  };
  constexpr double kHeight = 50;
  for (const auto& [align, share] : {Case{"top", 0}, Case{"center", 0.5}, Case{"bottom", 1}}) {
    SCOPED_TRACE(align);
    const QByteArray body =
        R"(<w:p><w:r><w:t>first line</w:t></w:r></w:p><w:p><w:r><w:t>3．甲酸的结构如右图所示</w:t></w:r><w:r><w:drawing><wp:anchor behindDoc="0" relativeHeight="251658241"><wp:positionH relativeFrom="column"><wp:align>right</wp:align></wp:positionH><wp:positionV relativeFrom="line"><wp:align>)" +
        QByteArray(align) +
        R"(</wp:align></wp:positionV><wp:extent cx="1270000" cy="635000"/><wp:wrapSquare wrapText="left"/><wp:docPr id="1" name="s"/><a:graphic><a:graphicData><wps:wsp><wps:spPr><a:prstGeom prst="rect"/></wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>)";
    ooxml::Package package;
    package.add(u"word/document.xml"_s, documentXml(body));
    package.write(path(u"on_line.docx"_s));
    const auto opened = docx::openDocx(path(u"on_line.docx"_s), galleries_);
    const auto placedTop = [](const std::shared_ptr<model::Document>& doc) {
      const auto shape = doc->shapes.find(u"s"_s);
      const auto origin = doc->layoutFor(doc->mainStory()).floatOrigin(shape.get());
      return origin ? std::optional(origin->y + shape->top) : std::nullopt;
    };
    const auto lines = opened->layoutFor(opened->mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 2u);
    const double expected = lines[1].top + (lines[1].height - kHeight) * share;
    EXPECT_NEAR(placedTop(opened).value_or(-1), expected, 0.1);

    const auto saved = roundTrip(*opened);
    EXPECT_NEAR(placedTop(saved).value_or(-1), expected, 0.1);
    const QByteArray xml =
        *ooxml::Package::read(path(u"shapes.docx"_s)).part(u"word/document.xml"_s);
    EXPECT_TRUE(xml.contains(R"(<wp:positionV relativeFrom="line"><wp:align>)" + QByteArray(align)))
        << xml.toStdString();

    // Moved down by 6 points, it stands there, written by offset.
    const auto moved = saved->shapes.find(u"s"_s);
    moved->moveBy(0, 6);
    const auto again = roundTrip(*saved);
    EXPECT_NEAR(placedTop(again).value_or(-1), expected + 6, 0.1);
    EXPECT_FALSE(ooxml::Package::read(path(u"shapes.docx"_s))
                     .part(u"word/document.xml"_s)
                     ->contains("<wp:align>" + QByteArray(align) + "</wp:align></wp:positionV>"));
  }
}

}  // namespace
}  // namespace word
