#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/render/shape_render.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// How many of its pixels make a point in a picture the word processor made.
double picturePixelsPerPoint(const QImage& picture) {
  return picture.width() / model::pointsOf(picture).width();
}

Shape square(const WordFixture& f, const QString& name, double left, int color) {
  const Shape s = f.doc.shapes().addShape(1, left, 0, 20, 20);
  s.setName(name);
  s.fill().foreColor().setRgb(color);
  s.line().setVisible(false);
  return s;
}

TEST(ShapeTest, NamesAreUniqueAndFoundNewestFirst) {
  WordFixture f;
  const Shape a = square(f, u"a"_s, 0, kRed);
  const Shape b = square(f, u"b"_s, 30, kRed);
  EXPECT_EQ(errorOf([&] { b.setName(u"A"_s); }), err::kPermissionDenied);
  b.setName(u"b"_s);  // its own name is no clash
  EXPECT_EQ(f.doc.shapes().item(u"a"_s).left(), 0);
  EXPECT_EQ(f.doc.shapes().item(2).name(), u"b"_s);  // new shapes come last
  EXPECT_EQ(errorOf([&] { f.doc.shapes().item(u"zz"_s); }), err::kNoSuchMember);
  const Shape g = f.doc.shapes().range({u"a"_s, u"b"_s}).group();
  // A member is never found by name from the document's shapes.
  EXPECT_EQ(errorOf([&] { f.doc.shapes().item(u"a"_s); }), err::kNoSuchMember);
  EXPECT_EQ(g.groupItems().item(u"a"_s).left(), 0);
  EXPECT_EQ(errorOf([&] { square(f, u"a"_s, 60, kRed); }), err::kPermissionDenied);
}

// Whatever a caller does to the shapes must make the document ask to be
// saved, or closing it would lose the drawing without a word.
TEST(ShapeTest, ChangingShapesMarksTheDocumentUnsaved) {
  struct Case {
    const char* what;
    std::function<void(WordFixture&)> change;
  };
  const Case cases[] = {
      {"add", [](WordFixture& f) { f.doc.shapes().addLine(0, 0, 10, 10); }},
      {"move", [](WordFixture& f) { f.doc.shapes().item(u"a"_s).setLeft(40); }},
      {"nudge", [](WordFixture& f) { f.doc.shapes().item(u"a"_s).incrementTop(3); }},
      {"hide", [](WordFixture& f) { f.doc.shapes().item(u"a"_s).setVisible(false); }},
      {"rename", [](WordFixture& f) { f.doc.shapes().item(u"a"_s).setName(u"c"_s); }},
      {"fill",
       [](WordFixture& f) { f.doc.shapes().item(u"a"_s).fill().foreColor().setRgb(kBlue); }},
      {"delete", [](WordFixture& f) { f.doc.shapes().item(u"a"_s).remove(); }},
      {"group",
       [](WordFixture& f) {
         f.doc.shapes().range({u"a"_s, u"b"_s}).group();
       }},
      {"node", [](WordFixture& f) { f.doc.shapes().item(u"p"_s).nodes().setPosition(1, 5, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WordFixture f;
    square(f, u"a"_s, 0, kRed);
    square(f, u"b"_s, 30, kGreen);
    f.doc.shapes().addPolyline({{0, 0}, {20, 0}, {20, 20}}).setName(u"p"_s);
    f.doc.setSaved(true);
    f.doc.shapes().item(u"a"_s).select();
    EXPECT_EQ(f.doc.shapes().item(u"b"_s).left(), 30);
    EXPECT_TRUE(f.doc.saved()) << "reading and selecting change nothing";
    c.change(f);
    EXPECT_FALSE(f.doc.saved());
  }
  // A picture or drawing standing in the text, resized.
  WordFixture f;
  const InlineShape inlined = square(f, u"a"_s, 0, kRed).convertToInlineShape();
  f.doc.setSaved(true);
  inlined.put(u"Width"_s, 30);
  EXPECT_FALSE(f.doc.saved());
}

TEST(ShapeTest, NamesOfShapesThatLeftTheDocumentAreFreeAgain) {
  struct Case {
    const char* how;
    std::function<void(WordFixture&)> leave;  // takes the shape named "x" out
  };
  const auto grouped = [](WordFixture& f) {
    square(f, u"y"_s, 30, kGreen);
    return f.doc.shapes().range({u"x"_s, u"y"_s}).group();
  };
  const Case cases[] = {
      {"deleted", [](WordFixture& f) { f.doc.shapes().item(u"x"_s).remove(); }},
      {"cut",
       [](WordFixture& f) {
         f.doc.shapes().item(u"x"_s).select();
         f.sel.cut();
       }},
      {"set in line", [](WordFixture& f) { f.doc.shapes().item(u"x"_s).convertToInlineShape(); }},
      {"in a deleted group", [&](WordFixture& f) { grouped(f).remove(); }},
      {"deleted from its group",
       [&](WordFixture& f) {
         square(f, u"z"_s, 60, kBlue);
         const Shape g = f.doc.shapes().range({u"x"_s, u"z"_s}).group();
         g.groupItems().item(u"x"_s).remove();
         EXPECT_EQ(g.groupItems().count(), 1);
         EXPECT_DOUBLE_EQ(g.left(), 60);  // the group shrinks to what is left
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WordFixture f;
    square(f, u"x"_s, 0, kRed);
    c.leave(f);
    EXPECT_EQ(errorOf([&] { f.doc.shapes().item(u"x"_s); }), err::kNoSuchMember);
    EXPECT_EQ(errorOf([&] { square(f, u"x"_s, 90, kRed); }), 0);
    EXPECT_EQ(f.doc.shapes().item(u"x"_s).left(), 90);
  }
}

// Entries keep the names of their shapes, so inserting one twice gives two
// shapes of one name; the name then finds the copy inserted last.
TEST(ShapeTest, NameSharedByInsertedEntriesFindsTheNewest) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"tavo.dot"_s);
  {
    model::Template empty;
    empty.fullName = path;
    docx::writeTemplate(empty, model::ListGalleries(), path);
  }
  WordFixture f;
  f.app.addIns().add(path);
  const AutoTextEntries entries = f.app.templates().item(path).autoTextEntries();
  f.doc.shapes().addTextbox(1, 5, 6, 40, 20).setName(u"kt001"_s);
  f.doc.content().select();
  entries.add(u"框"_s, f.sel.range());
  f.doc.shapes().item(u"kt001"_s).remove();

  f.sel.collapse();
  entries.item(u"框"_s).insert(f.sel.range());
  f.doc.shapes().item(u"kt001"_s).setLeft(100);
  entries.item(u"框"_s).insert(f.sel.range());
  EXPECT_EQ(f.doc.shapes().count(), 2);
  EXPECT_EQ(f.doc.shapes().item(u"kt001"_s).left(), 5);
  f.doc.shapes().item(u"kt001"_s).setName(u"new"_s);
  EXPECT_EQ(f.doc.shapes().item(u"kt001"_s).left(), 100);
}

// A long session makes and drops far more shapes than the undo journal
// keeps; the names of those gone for good are forgotten, never the living's.
TEST(ShapeTest, NamesOfShapesGoneForGoodAreForgottenAndTheLivingStillFound) {
  WordFixture f;
  square(f, u"a"_s, 0, kRed);
  square(f, u"m"_s, 10, kGreen);
  square(f, u"n"_s, 20, kGreen);
  f.doc.shapes().range({u"m"_s, u"n"_s}).group().setName(u"g"_s);
  for (int i = 0; i < 2000; ++i) {
    const Shape s = f.doc.shapes().addShape(1, 0, 0, 5, 5);
    s.setName(u"x"_s);
    s.remove();
  }
  EXPECT_EQ(f.doc.shapes().item(u"a"_s).left(), 0);
  EXPECT_EQ(f.doc.shapes().item(u"g"_s).groupItems().item(u"m"_s).left(), 10);
  EXPECT_EQ(errorOf([&] { square(f, u"m"_s, 0, kRed); }), err::kPermissionDenied);
  EXPECT_EQ(errorOf([&] { f.doc.shapes().item(u"x"_s); }), err::kNoSuchMember);
  EXPECT_EQ(square(f, u"x"_s, 30, kRed).left(), 30);
  EXPECT_EQ(f.doc.shapes().item(u"x"_s).left(), 30);
}

TEST(ShapeTest, FloatingShapesCannotBeInsertedInATextBox) {
  WordFixture f;
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 100, 30);
  box.select();
  EXPECT_EQ(errorOf([&] { f.doc.shapes().addShape(1, 0, 0, 10, 10); }), err::kUnspecified);
  f.sel.collapse();  // back in the main text
  EXPECT_EQ(errorOf([&] { f.doc.shapes().addShape(1, 0, 0, 10, 10); }), 0);
}

TEST(ShapeTest, SelectingATextBoxTypesIntoItAndReplacesItsText) {
  WordFixture f;
  f.sel.typeText(u"正文"_s);
  const Shape box = f.doc.shapes().addTextbox(1, 10, 20, 100, 30);
  box.setName(u"kt001"_s);
  box.textFrame().textRange().setText(u"old"_s);
  box.select();
  f.sel.font().setSize(9);
  f.sel.typeText(u"MnO"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  EXPECT_EQ(f.sel.shapeRange().name(), u"kt001"_s);
  EXPECT_EQ(box.textFrame().textRange().text(), u"MnO2\r"_s);
  f.sel.collapse();  // typing stays in the box after it was typed into
  f.sel.typeText(u"x"_s);
  EXPECT_EQ(f.dumped(),
            u"\"正文\"\n◇ textbox \"kt001\" 10,20 100x30 {{size=9}\"MnO\" {size=9 sub}\"2x\"}"_s);
}

TEST(ShapeTest, AutoSizedTextBoxFollowsItsText) {
  WordFixture f;
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 10, 10);
  box.textFrame().setAutoSize(true);
  box.select();
  f.sel.typeText(u"H2O氧"_s);  // 1.5 em + 1 em at 10.5 pt, inside the margins
  EXPECT_DOUBLE_EQ(box.width(), 26.25 + 7.2 + 7.2);
  EXPECT_DOUBLE_EQ(box.height(), 15.75 + 3.6 + 3.6);
  f.sel.typeParagraph();
  f.sel.typeText(u"氧氧氧氧"_s);
  EXPECT_DOUBLE_EQ(box.width(), 42 + 14.4);
  EXPECT_DOUBLE_EQ(box.height(), 31.5 + 7.2);
}

// A box is as tall as its lines are laid out: a subscript reaches lower
// and a superscript higher than the text's own line holds.
TEST(ShapeTest, AutoSizedTextBoxHoldsShiftedText) {
  WordFixture f;
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 10, 10);
  box.textFrame().setAutoSize(true);
  box.select();
  f.sel.typeText(u"H"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  f.sel.font().setSubscript(false);
  EXPECT_DOUBLE_EQ(box.height(), 16.345 + 7.2);
  f.sel.typeParagraph();
  f.sel.typeText(u"x"_s);
  f.sel.font().setSuperscript(true);
  f.sel.typeText(u"2"_s);
  EXPECT_DOUBLE_EQ(box.height(), 16.345 + 15.925 + 7.2);
}

TEST(ShapeTest, GroupOfThreePastedAsOnePicture) {
  WordFixture f;
  f.sel.typeText(u"前后"_s);
  f.doc.range(1, 1).select();
  square(f, u"r"_s, 0, kRed);
  square(f, u"g"_s, 30, kGreen);
  square(f, u"b"_s, 60, kBlue);
  const Shape g = f.doc.shapes().range({u"r"_s, u"g"_s, u"b"_s}).group();
  EXPECT_EQ(f.doc.shapes().count(), 1);
  EXPECT_EQ(f.doc.shapes().item(1).name(), g.name());
  EXPECT_EQ(g.groupItems().count(), 3);
  EXPECT_EQ(g.groupItems().item(2).name(), u"g"_s);
  EXPECT_DOUBLE_EQ(g.width(), 80);

  g.select();
  f.sel.cut();
  EXPECT_EQ(f.doc.shapes().count(), 0);
  f.sel.pasteSpecial(wdPasteMetafilePicture);
  ASSERT_EQ(f.doc.inlineShapes().count(), 1);
  EXPECT_EQ(f.doc.content().text(), u"前\x01后\r"_s);
  EXPECT_EQ(f.sel.start(), 2);  // the caret follows the picture

  const auto doc = f.model->activeDocument();
  const model::InlineObject& picture = doc->inlineObjects.begin()->second;
  const QImage image = picture.picture->image();
  const double scale = picturePixelsPerPoint(image);
  const auto probe = [&](double x) {
    return image.pixelColor(int((x + 2) * scale), int(12 * scale));
  };
  EXPECT_EQ(probe(10), QColor(Qt::red));
  EXPECT_EQ(probe(40), QColor(Qt::green));
  EXPECT_EQ(probe(70), QColor(Qt::blue));
  EXPECT_EQ(probe(25).alpha(), 0);  // nothing between the squares
}

// A group stacks its members as the document stacked them, whatever order
// the range named them in: the shape on top stays on top. The group stands
// where its top member stood, under the shapes that were over it.
TEST(ShapeTest, GroupKeepsTheStackingOfItsMembers) {
  WordFixture f;
  square(f, u"r"_s, 0, kRed);
  square(f, u"g"_s, 10, kGreen);  // made later: over the red one
  square(f, u"b"_s, 20, kBlue);
  f.doc.shapes().item(u"r"_s).zOrder(0);  // brought to the front
  square(f, u"over"_s, 5, kBlue);
  const Shape g = f.doc.shapes().range({u"r"_s, u"b"_s, u"g"_s}).group();
  QStringList order;
  for (int i = 1; i <= 3; ++i) order << g.groupItems().item(i).name();
  EXPECT_EQ(order, (QStringList{u"g"_s, u"b"_s, u"r"_s}));

  const auto doc = f.model->activeDocument();
  const model::Shape& group = *doc->shapes.all().back();
  EXPECT_LT(group.zOrder, doc->shapes.find(u"over"_s)->zOrder);
  const QImage image = model::renderShapes({&group});
  const auto probe = [&](double x) {
    return image.pixelColor(int(x * model::kPixelsPerPoint), int(10 * model::kPixelsPerPoint));
  };
  EXPECT_EQ(probe(15), QColor(Qt::red));   // red over green
  EXPECT_EQ(probe(25), QColor(Qt::blue));  // blue over green
}

// Text turned upward or downward runs along the box's height: a box that
// fits it is tall and narrow, and its text is drawn down (or up) the box.
TEST(ShapeTest, TurnedTextRunsAlongTheBoxesHeight) {
  for (const int orientation : {2, 3}) {
    SCOPED_TRACE(orientation);
    WordFixture f;
    const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 200, 30);
    box.line().setVisible(false);
    box.select();
    f.sel.typeText(u"WWWWWWWWWWWWWWWWWWWW"_s);
    box.textFrame().setAutoSize(true);
    const double length = box.width();
    box.textFrame().setOrientation(orientation);
    EXPECT_NEAR(box.height(), length - 2 * 7.2 + 2 * 3.6, 1e-9);
    EXPECT_LT(box.width(), box.height() / 3);

    const auto doc = f.model->activeDocument();
    const QImage image = model::renderShapes({doc->shapes.all().back().get()});
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128)
          ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), 4 * ink.width());
    EXPECT_GT(ink.height(), image.height() * 2 / 3);
  }
}

// A vertical text effect stands its characters one under another; a
// horizontal one in the same box stretches its line to fill it.
TEST(ShapeTest, VerticalTextEffectsRunDown) {
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical);
    model::Shape s;
    s.type = model::kTextEffect;
    s.textEffect.text = u"一一一"_s;
    s.textEffect.fontSize = 20;
    s.textEffect.vertical = vertical;
    s.fill.color = 0;
    s.line.visible = false;
    s.width = 24;
    s.height = 72;
    const QImage image = model::renderShapes({&s});
    // Runs of rows with ink, one per stroke that stands apart from the others.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
      bool ink = false;
      for (int x = 0; x < image.width() && !ink; ++x) ink = qAlpha(image.pixel(x, y)) > 128;
      if (ink && !inBand) ++bands;
      inBand = ink;
    }
    EXPECT_EQ(bands, vertical ? 3 : 1);
  }
}

TEST(ShapeTest, FormatOfAGroupReachesEveryMember) {
  WordFixture f;
  square(f, u"r"_s, 0, kRed);
  square(f, u"g"_s, 30, kGreen);
  const Shape g = f.doc.shapes().range({u"r"_s, u"g"_s}).group();
  g.fill().foreColor().setRgb(kBlue);
  g.line().setVisible(true);
  g.line().setWeight(2);
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    const Shape member = g.groupItems().item(i);
    EXPECT_EQ(member.fill().foreColor().rgb(), kBlue);
    EXPECT_TRUE(member.line().visible());
    EXPECT_DOUBLE_EQ(member.line().weight(), 2);
  }
}

TEST(ShapeTest, InlineGroupAndEmbeddedDrawing) {
  WordFixture f;
  square(f, u"r"_s, 0, kRed);
  square(f, u"g"_s, 30, kGreen);
  const Shape g = f.doc.shapes().range({u"r"_s, u"g"_s}).group();
  g.select();
  f.sel.cut();
  // An embedded drawing: edited as its own document, then closed into the object.
  f.sel.inlineShapes().addDrawing();
  EXPECT_NE(f.app.activeDocument().name(), f.doc.name());
  f.app.selection().paste();
  f.app.activeDocument().call(u"Close"_s);
  EXPECT_EQ(f.app.activeDocument().name(), f.doc.name());
  EXPECT_EQ(f.doc.shapes().count(), 0);
  EXPECT_EQ(f.dumped(),
            u"⟪drawing 50.25x20.25 [group \"组合 1\" 0,0 50x20 [shape \"r\" 0,0 20x20] "
            u"[shape \"g\" 30,0 20x20]]⟫"_s);

  // A group set inline and cut comes back as one inline drawing.
  square(f, u"r2"_s, 0, kRed);
  square(f, u"g2"_s, 30, kGreen);
  const Shape g2 = f.doc.shapes().range({u"r2"_s, u"g2"_s}).group();
  g2.select();
  f.sel.shapeRange().setWrapType(7);
  f.sel.cut();
  f.sel.paste();
  EXPECT_EQ(f.doc.inlineShapes().count(), 2);
  EXPECT_EQ(f.doc.inlineShapes().item(2).type(), 1);
}

// The pictures the text boxes of an embedded drawing hold are the drawing
// document's: ending the edit brings them into the object.
TEST(ShapeTest, EmbeddedDrawingKeepsThePicturesOfItsTextBoxes) {
  WordFixture f;
  QTemporaryDir dir;
  const QString file = dir.filePath(u"red.png"_s);
  QImage red(12, 12, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(file));
  f.sel.inlineShapes().addDrawing();
  const Shape box = f.app.activeDocument().shapes().addTextbox(1, 0, 0, 60, 30);
  box.select();
  f.app.selection().typeText(u"图"_s);
  f.app.selection().inlineShapes().addPicture(file);
  f.app.activeDocument().call(u"Close"_s);
  EXPECT_EQ(f.app.activeDocument().name(), f.doc.name());
  EXPECT_EQ(f.dumped(),
            u"⟪drawing 64.5x34.5 [textbox \"文本框 1\" 0,0 60x30 {\"图\" ⟪picture 9x9⟫}]⟫"_s);
}

TEST(ShapeTest, FreeformNodesAndGeometry) {
  WordFixture f;
  const Shape curve = f.doc.shapes().buildFreeform({{10, 100}, {20, 100}, {30, 100}});
  EXPECT_EQ(curve.type(), 5);
  EXPECT_EQ(curve.nodes().count(), 3);
  curve.nodes().setPosition(2, 20, 110);
  EXPECT_EQ(curve.nodes().point(2), QPointF(20, 110));
  EXPECT_DOUBLE_EQ(curve.height(), 10);
  curve.incrementLeft(5);  // nodes move with the shape
  EXPECT_EQ(curve.nodes().point(1), QPointF(15, 100));
  curve.nodes().insert(1, 0, 0, 25, 90);
  EXPECT_EQ(curve.nodes().count(), 4);
  EXPECT_EQ(curve.nodes().point(2), QPointF(25, 90));
  curve.nodes().remove(2);
  EXPECT_EQ(curve.nodes().point(2), QPointF(25, 110));
  EXPECT_EQ(errorOf([&] { curve.nodes().setPosition(9, 0, 0); }), err::kInvalidCall);

  const Shape box = f.doc.shapes().addShape(1, 0, 0, 40, 20);
  box.setLockAspectRatio(true);
  box.setWidth(80);
  EXPECT_DOUBLE_EQ(box.height(), 40);
  box.scaleWidth(0.5);
  EXPECT_DOUBLE_EQ(box.width(), 40);
  box.incrementRotation(-90);
  EXPECT_DOUBLE_EQ(box.rotation(), 270);

  const Shape line = f.doc.shapes().addLine(0, 3, 30, 3);  // no height to scale
  line.setWidth(20);
  EXPECT_DOUBLE_EQ(line.width(), 20);
  EXPECT_EQ(line.nodes().point(2), QPointF(20, 3));
}

// Whether the picture of `shape` has dark ink at (x, y) in points from its
// top-left corner.
bool inkAt(const Shape& shape, const WordFixture& f, double x, double y) {
  const auto doc = f.model->activeDocument();
  const auto s = doc->shapes.find(shape.name());
  const QImage image = model::renderShapes({s.get()});
  // The picture has a margin around the shape, as wide on every side.
  const double margin = (image.width() / model::kPixelsPerPoint - s->width) / 2;
  const QPoint at(int((x + margin) * model::kPixelsPerPoint),
                  int((y + margin) * model::kPixelsPerPoint));
  if (!image.valid(at)) return false;
  const QColor c = image.pixelColor(at);
  return c.alpha() > 0 && c.lightness() < 160;
}

// A drawing that is one straight arrow has no height of its own; its frame
// still holds the line's width and its arrowhead, so its picture (and the
// box an inline drawing of it gets) shows shaft and head.
TEST(ShapeTest, PictureOfOneStraightArrowHoldsItsShaftAndHead) {
  model::Shape arrow;
  arrow.type = model::kLine;
  arrow.nodes = {{0, 4}, {36, 4}};
  arrow.line.weight = 0.75;
  arrow.line.endArrowheadStyle = 2;
  arrow.fitToContent();
  ASSERT_EQ(arrow.height, 0);
  const QRectF frame = model::drawingFrame({&arrow});
  EXPECT_TRUE(frame.contains(QRectF(0, 2, 36, 4)));
  const QImage image = model::renderShapes({&arrow});
  const auto inkAt = [&](double x, double y) {
    const QPoint at(int((x - frame.left()) * model::kPixelsPerPoint),
                    int((y - frame.top()) * model::kPixelsPerPoint));
    return image.valid(at) && image.pixelColor(at).alpha() > 128;
  };
  const struct {
    double x, y;
    bool ink;
  } probes[] = {
      {1, 4, true},     {18, 4, true},    {35, 4, true},  // the shaft
      {33, 3, true},    {33, 5, true},                    // the head, both sides
      {18, 2.5, false}, {18, 5.5, false},                 // a thin shaft
  };
  for (const auto& p : probes) EXPECT_EQ(inkAt(p.x, p.y), p.ink) << p.x << "," << p.y;
}

// A condition sign's texts stand in unlined boxes over and under its bars:
// the frame gives room round the bars only, so the drawing is no taller
// than its texts, and other readers, which lay the texts out in the
// drawing's box, set them where we do.
TEST(ShapeTest, FrameGivesRoomOnlyWhereInkReachesOut) {
  model::Shape bars;
  bars.type = model::kLine;
  bars.nodes = {{0, 8}, {30, 8}};
  bars.line.weight = 0.75;
  bars.fitToContent();
  model::Shape upper, lower;
  for (model::Shape* box : {&upper, &lower}) {
    box->type = model::kTextBox;
    box->line.visible = false;
    box->left = 5;
    box->width = 20;
    box->height = 7;
  }
  lower.top = 9;
  const QRectF frame = model::drawingFrame({&upper, &bars, &lower});
  EXPECT_DOUBLE_EQ(frame.top(), 0);
  EXPECT_DOUBLE_EQ(frame.bottom(), 16);
  EXPECT_DOUBLE_EQ(frame.left(), -2);  // the bars' smoothed ends
  EXPECT_DOUBLE_EQ(frame.right(), 32);

  // A box with no area of its own still gets room.
  upper.height = 0;
  EXPECT_GT(model::drawingFrame({&upper}).height(), 0);
}

TEST(ShapeTest, SegmentTypeBelongsToTheSegmentLeavingANode) {
  WordFixture f;
  // A roof: up from (0,40) to (40,0), down to (80,40); the first segment curved.
  const Object builder(f.doc.shapes().object(u"BuildFreeform"_s, {0, 0.0, 40.0}));
  builder.call(u"AddNodes"_s, {1, 0, 40.0, 0.0});
  builder.call(u"AddNodes"_s, {0, 0, 80.0, 40.0});
  const Shape roof(builder.object(u"ConvertToShape"_s));
  roof.setName(u"roof"_s);
  const ShapeNodes nodes = roof.nodes();
  EXPECT_EQ(nodes.segmentType(1), 1);
  EXPECT_EQ(nodes.segmentType(2), 0);
  // The curved first segment bends away from the straight line; the second does not.
  EXPECT_FALSE(inkAt(roof, f, 20, 20));
  EXPECT_TRUE(inkAt(roof, f, 60, 20));

  nodes.setSegmentType(1, 0);
  nodes.setSegmentType(2, 1);
  EXPECT_TRUE(inkAt(roof, f, 20, 20));
  EXPECT_FALSE(inkAt(roof, f, 60, 20));

  // A vertex inserted into the curved segment: the part reaching it takes the
  // given type, the part leaving it keeps the curve.
  nodes.insert(2, 0, 0, 60, 40);
  EXPECT_EQ(nodes.count(), 4);
  EXPECT_EQ(nodes.segmentType(2), 0);
  EXPECT_EQ(nodes.segmentType(3), 1);
}

TEST(ShapeTest, ArrowheadsFollowTheirStyleAndWidth) {
  struct Case {
    int style;
    int width;
    bool inkNear;  // 1 point out of the 3-point line, 7 points before the tip
    bool inkFar;   // 2.5 points out
  };
  const Case cases[] = {
      {1, 2, false, false},  // none
      {2, 2, true, false},   // a medium triangle
      {2, 3, true, true},    // a wide one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << "/" << c.width);
    WordFixture f;
    const Shape arrow = f.doc.shapes().addLine(0, 10, 60, 10);
    arrow.setName(u"arrow"_s);
    arrow.line().setWeight(3);
    arrow.line().setEndArrowheadStyle(c.style);
    arrow.line().put(u"EndArrowheadWidth"_s, c.width);
    EXPECT_EQ(inkAt(arrow, f, 53, 2.5), c.inkNear);
    EXPECT_EQ(inkAt(arrow, f, 53, 4), c.inkFar);
  }
}

TEST(ShapeTest, PicturesOfTextAndTextEffectsAreDrawnToScale) {
  WordFixture f;
  // A text effect set to a fixed size is stretched to fill it, in black
  // unless given a colour.
  const Shape effect = f.doc.shapes().addTextEffect(2, u"WW"_s, u"Arial"_s, 40, 0, 0);
  effect.setName(u"effect"_s);
  effect.setHeight(38);
  effect.setWidth(288);
  effect.setRotation(-45);
  EXPECT_DOUBLE_EQ(effect.rotation(), 315);
  effect.setRotation(0);
  const auto inkInColumn = [&](double x) {
    for (double y = 0; y < 38; y += 0.5) {
      if (inkAt(effect, f, x, y)) return true;
    }
    return false;
  };
  EXPECT_TRUE(inkInColumn(2));
  EXPECT_TRUE(inkInColumn(285));

  // Text in a picture is as tall as its size says: a 30-point capital is
  // about two thirds of 30 points high.
  WordFixture g;
  g.sel.font().setName(u"Times New Roman"_s);
  g.sel.font().setSize(30);
  g.sel.typeText(u"H"_s);
  g.doc.content().select();
  g.sel.copyAsPicture();
  const QImage image = g.model->clipboard.picture->image();
  int top = image.height();
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).lightness() < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  const double capHeight = (bottom - top + 1) / picturePixelsPerPoint(image);
  EXPECT_GT(capHeight, 17);
  EXPECT_LT(capHeight, 24);
}

TEST(ShapeTest, PictureOfATurnedShapeHoldsAllOfIt) {
  WordFixture f;
  const Shape bar = f.doc.shapes().addShape(1, 0, 0, 40, 10);
  bar.setRotation(90);
  bar.select();
  f.sel.copyAsPicture();
  const QImage image = f.model->clipboard.picture->image();
  // The turned bar with a margin of 2 points on each side.
  EXPECT_NEAR(model::pointsOf(image).width(), 14, 1);
  EXPECT_NEAR(model::pointsOf(image).height(), 44, 1);
}

TEST(ShapeTest, PictureOfTextWrapsItsLinesAsThePageDoes) {
  WordFixture f;
  f.sel.typeText(QString(200, u'a'));  // three lines of the page
  f.sel.typeParagraph();
  f.sel.typeText(u"b"_s);
  f.doc.content().select();
  f.sel.copyAsPicture();
  const QImage image = f.model->clipboard.picture->image();
  // As tall as the page's four lines.
  auto& doc = *f.model->activeDocument();
  const auto lines = doc.layoutFor(doc.mainStory()).linesOfPage(1);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_LE(model::pointsOf(image).width(), 420);
  EXPECT_NEAR(model::pointsOf(image).height(),
              lines.back().top + lines.back().height - lines.front().top, 1);
}

// A picture shape has no outline or background of its own, so what the window draws (the
// picture alone, its transparent parts showing the page) is what a saved document shows.
TEST(ShapeTest, APictureShapeHasNoOutlineOrBackground) {
  WordFixture f;
  QTemporaryDir dir;
  const QString file = dir.filePath(u"red.png"_s);
  QImage red(30, 30, QImage::Format_ARGB32);
  red.fill(Qt::transparent);
  ASSERT_TRUE(red.save(file));
  const Shape added = f.doc.shapes().addPicture(file);
  f.sel.typeText(u"a"_s);
  f.doc.content().select();
  f.sel.copyAsPicture();
  f.sel.collapse(wdCollapseEnd);
  f.sel.pasteSpecial(wdPasteMetafilePicture, 1);  // floating over the text
  ASSERT_EQ(f.doc.shapes().count(), 2);
  for (const Shape& s : {added, f.doc.shapes().item(2)}) {
    EXPECT_FALSE(s.line().visible());
    EXPECT_FALSE(s.fill().visible());
  }
}

TEST(ShapeTest, PictureOfTextShowsItsInlinePictures) {
  WordFixture f;
  QTemporaryDir dir;
  const QString file = dir.filePath(u"red.png"_s);
  QImage red(30, 30, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(file));
  f.sel.typeText(u"ab"_s);
  f.doc.range(1, 1).select();
  f.sel.inlineShapes().addPicture(file);
  f.doc.content().select();
  f.sel.copyAsPicture();
  const QImage image = f.model->clipboard.picture->image();
  int reds = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) reds += image.pixelColor(x, y) == QColor(Qt::red);
  }
  // The 30-pixel picture, at its size in points.
  EXPECT_GT(reds, 25 * 25 * std::pow(picturePixelsPerPoint(image) / model::kPixelsPerPoint, 2));

  // Pasted as a picture, the copy keeps it.
  f.sel.collapse(wdCollapseEnd);
  f.sel.pasteSpecial(wdPasteMetafilePicture);
  EXPECT_EQ(f.doc.inlineShapes().count(), 2);
}

TEST(ShapeTest, DeletingTheShapeThatHoldsTheSelection) {
  WordFixture f;
  f.sel.typeText(u"abc"_s);
  f.doc.range(2, 2).select();
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 50, 20);
  box.select();
  f.sel.typeText(u"in box"_s);
  box.remove();
  f.sel.typeText(u"X"_s);  // back in the main text, at the box's anchor
  EXPECT_EQ(f.dumped(), u"\"abXc\""_s);
}

TEST(ShapeTest, DeletingASelectedTextBoxDeletesTheBox) {
  WordFixture f;
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 50, 20);
  box.setName(u"box"_s);
  box.select();
  f.sel.typeText(u"ab"_s);
  f.sel.typeBackspace();  // the selection is in the box's text now
  EXPECT_EQ(box.textFrame().textRange().text(), u"a\r"_s);
  box.select();
  f.sel.remove();
  EXPECT_EQ(f.doc.shapes().count(), 0);
  EXPECT_EQ(errorOf([&] { f.doc.shapes().item(u"box"_s); }), err::kNoSuchMember);
}

TEST(ShapeTest, CopyPasteOfASelectedShapeKeepsTheOriginal) {
  WordFixture f;
  const Shape effect = f.doc.shapes().addTextEffect(2, u"内部资料"_s, u"宋体"_s, 40, 180, 120);
  EXPECT_DOUBLE_EQ(effect.width(), 160);  // four full-width characters at 40 pt
  effect.select();
  f.sel.copy();
  f.sel.paste();
  EXPECT_EQ(f.doc.shapes().count(), 2);
  EXPECT_EQ(f.sel.shapeRange().left(), 180);  // the copy, selected, at the same place
  f.sel.shapeRange().incrementTop(135);
  EXPECT_EQ(f.doc.shapes().item(1).top(), 120);
  f.sel.remove();
  EXPECT_EQ(f.doc.shapes().count(), 1);
}

// A copied text box sets its text as the original does: each paragraph's
// mark keeps its character format (a line is as tall as its mark) and each
// paragraph its format.
TEST(ShapeTest, CopyOfATextBoxKeepsTheFormatsOfItsParagraphs) {
  const auto context = std::make_shared<model::StoryContext>();
  model::Shape box;
  box.type = model::kTextBox;
  box.text = std::make_shared<model::Story>(context);
  model::CharFormat small;
  small.size = 7;
  model::Story& text = *box.text;
  text.insert(0, u"催化剂\r△"_s, text.formats().intern(small));
  text.editFormat(0, text.length(), [&](model::CharFormat& f) { f = small; });
  text.editParagraphs(0, 1, [](model::ParagraphFormat& f) { f.alignment = 1; });
  int id = 0;
  const std::map<int, model::InlineObject> noObjects;
  const model::ShapeCopier copier{[&] { return ++id; }, context, &noObjects,
                                  [](model::InlineObject) { return 0; }};
  const auto copy = copier.shape(box);
  ASSERT_TRUE(copy->text);
  const model::Story& copied = *copy->text;
  ASSERT_EQ(copied.text(0, copied.length()), text.text(0, text.length()));
  ASSERT_EQ(copied.paragraphCount(), 2);
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const int mark = copied.markPosition(p);
    EXPECT_EQ(copied.formatAt(mark).size, 7);
    EXPECT_EQ(copied.paragraphFormatAt(mark).alignment, p == 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace word
