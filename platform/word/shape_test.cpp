/*
 * Drives shapes through the fixture's document and selection wrappers and checks what a script
 * would observe. Results are compared as property values, as error codes caught by errorOf, as the
 * text form that dumped() gives, and in one test as pixels of the rendered picture. Each test
 * builds its own WordFixture, so none depends on another. Within a test the order of steps
 * matters, because selecting, cutting and typing all act on the state the previous step left.
 */
#include <gtest/gtest.h>

#include "platform/word/shape_render.h"
#include "platform/word/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// Red is the low byte, so these read in reverse to the usual web notation.
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

// Adds the shape before naming it, so when the name is refused the shape has already been added.
// The outline is hidden to leave plain fill colour up to the edges.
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
  // Differs from "a" in case only, which shows that names clash regardless of case.
  EXPECT_EQ(errorOf([&] { b.setName(u"A"_s); }), err::kPermissionDenied);
  b.setName(u"b"_s);  // its own name is no clash
  EXPECT_EQ(f.doc.shapes().item(u"a"_s).left(), 0);
  EXPECT_EQ(f.doc.shapes().item(2).name(), u"b"_s);  // new shapes come last
  EXPECT_EQ(errorOf([&] { f.doc.shapes().item(u"zz"_s); }), err::kNoSuchMember);
  const Shape g = f.doc.shapes().range({u"a"_s, u"b"_s}).group();
  // A member is never found by name from the document's shapes.
  EXPECT_EQ(errorOf([&] { f.doc.shapes().item(u"a"_s); }), err::kNoSuchMember);
  EXPECT_EQ(g.groupItems().item(u"a"_s).left(), 0);
  // The name is still taken although the lookup above no longer finds it: uniqueness takes in
  // group members, lookup does not.
  EXPECT_EQ(errorOf([&] { square(f, u"a"_s, 60, kRed); }), err::kPermissionDenied);
}

TEST(ShapeTest, FloatingShapesCannotBeInsertedInATextBox) {
  WordFixture f;
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 100, 30);
  box.select();
  // The selection lies in the box here, and that alone makes the call fail: the same call succeeds
  // once the selection has left it.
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
  // The box itself is selected, not a place in its text, so the first typing replaces "old"
  // instead of adding to it.
  box.select();
  f.sel.font().setSize(9);
  f.sel.typeText(u"MnO"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  EXPECT_EQ(f.sel.shapeRange().name(), u"kt001"_s);
  EXPECT_EQ(box.textFrame().textRange().text(), u"MnO2\r"_s);
  f.sel.collapse();  // typing stays in the box after it was typed into
  f.sel.typeText(u"x"_s);
  // The "x" takes the format of the character before it, so it joins the subscript run and the
  // dump shows "2x" as one piece.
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
  // One line counts 1.5 times the font size, 10.5 x 1.5 = 15.75, with a margin of 3.6 above and
  // below.
  EXPECT_DOUBLE_EQ(box.height(), 15.75 + 3.6 + 3.6);
  f.sel.typeParagraph();
  f.sel.typeText(u"氧氧氧氧"_s);
  // The widest line decides: four full-width characters give 4 x 10.5 = 42 against 26.25 for the
  // first line. The height now counts two lines.
  EXPECT_DOUBLE_EQ(box.width(), 42 + 14.4);
  EXPECT_DOUBLE_EQ(box.height(), 31.5 + 7.2);
}

TEST(ShapeTest, GroupOfThreePastedAsOnePicture) {
  WordFixture f;
  f.sel.typeText(u"前后"_s);
  // Puts the caret between the two characters, which is where the picture must later appear.
  f.doc.range(1, 1).select();
  square(f, u"r"_s, 0, kRed);
  square(f, u"g"_s, 30, kGreen);
  square(f, u"b"_s, 60, kBlue);
  const Shape g = f.doc.shapes().range({u"r"_s, u"g"_s, u"b"_s}).group();
  EXPECT_EQ(f.doc.shapes().count(), 1);
  EXPECT_EQ(f.doc.shapes().item(1).name(), g.name());
  EXPECT_EQ(g.groupItems().count(), 3);
  EXPECT_EQ(g.groupItems().item(2).name(), u"g"_s);
  // From the left edge of the first square at 0 to the right edge of the last at 60 + 20.
  EXPECT_DOUBLE_EQ(g.width(), 80);

  g.select();
  f.sel.cut();
  EXPECT_EQ(f.doc.shapes().count(), 0);
  f.sel.pasteSpecial(wdPasteMetafilePicture);
  // An assertion that stops the test, because the code below dereferences the first inline object.
  ASSERT_EQ(f.doc.inlineShapes().count(), 1);
  EXPECT_EQ(f.doc.content().text(), u"前\x01后\r"_s);
  EXPECT_EQ(f.sel.start(), 2);  // the caret follows the picture

  const auto doc = f.model->activeDocument();
  const model::InlineObject& picture = doc->inlineObjects.begin()->second;
  const QImage image = picture.picture->image();
  // Takes x in points from the group's left edge. The 2 added is the margin renderShapes leaves
  // around the shapes, and 12 is that margin plus half the squares' height. For x = 10 this reads
  // pixel (16, 16), well inside the red square.
  const auto probe = [&](double x) {
    return image.pixelColor(int((x + 2) * model::kPixelsPerPoint),
                            int(12 * model::kPixelsPerPoint));
  };
  EXPECT_EQ(probe(10), QColor(Qt::red));
  EXPECT_EQ(probe(40), QColor(Qt::green));
  EXPECT_EQ(probe(70), QColor(Qt::blue));
  EXPECT_EQ(probe(25).alpha(), 0);  // nothing between the squares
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
  // Goes through the application's selection, because the drawing's own document is now the active
  // one.
  f.app.selection().paste();
  f.app.activeDocument().call(u"Close"_s);
  EXPECT_EQ(f.app.activeDocument().name(), f.doc.name());
  EXPECT_EQ(f.doc.shapes().count(), 0);
  // The drawing measures 54 by 24: the group's 50 by 20 with 2 points added on each side.
  EXPECT_EQ(f.dumped(),
            u"⟪drawing 54x24 [group \"组合 1\" 0,0 50x20 [shape \"r\" 0,0 20x20] "
            u"[shape \"g\" 30,0 20x20]]⟫"_s);

  // A group set inline and cut comes back as one inline drawing.
  square(f, u"r2"_s, 0, kRed);
  square(f, u"g2"_s, 30, kGreen);
  const Shape g2 = f.doc.shapes().range({u"r2"_s, u"g2"_s}).group();
  g2.select();
  f.sel.shapeRange().setWrapType(7);
  f.sel.cut();
  f.sel.paste();
  // The embedded drawing from the first half is still there, so the pasted group is the second.
  EXPECT_EQ(f.doc.inlineShapes().count(), 2);
  EXPECT_EQ(f.doc.inlineShapes().item(2).type(), 1);
}

TEST(ShapeTest, FreeformNodesAndGeometry) {
  WordFixture f;
  const Shape curve = f.doc.shapes().buildFreeform({{10, 100}, {20, 100}, {30, 100}});
  EXPECT_EQ(curve.type(), 5);
  EXPECT_EQ(curve.nodes().count(), 3);
  curve.nodes().setPosition(2, 20, 110);
  EXPECT_EQ(curve.nodes().point(2), QPointF(20, 110));
  // Nodes count from 1. Moving the middle one down to 110 while the others stay at 100 stretches
  // the frame to 10 points.
  EXPECT_DOUBLE_EQ(curve.height(), 10);
  curve.incrementLeft(5);  // nodes move with the shape
  EXPECT_EQ(curve.nodes().point(1), QPointF(15, 100));
  // Inserts after node 1, so the new node becomes the second and the old second the third.
  // Removing it brings the old one back at (25, 110), its x of 20 having moved by the 5 above.
  curve.nodes().insert(1, 0, 0, 25, 90);
  EXPECT_EQ(curve.nodes().count(), 4);
  EXPECT_EQ(curve.nodes().point(2), QPointF(25, 90));
  curve.nodes().remove(2);
  EXPECT_EQ(curve.nodes().point(2), QPointF(25, 110));
  EXPECT_EQ(errorOf([&] { curve.nodes().setPosition(9, 0, 0); }), err::kInvalidCall);

  const Shape box = f.doc.shapes().addShape(1, 0, 0, 40, 20);
  box.setLockAspectRatio(true);
  box.setWidth(80);
  // With the ratio locked, doubling the width from 40 to 80 doubles the height from 20 to 40.
  EXPECT_DOUBLE_EQ(box.height(), 40);
  box.scaleWidth(0.5);
  EXPECT_DOUBLE_EQ(box.width(), 40);
  box.incrementRotation(-90);
  // Angles are kept within a full turn, so -90 reads back as 270.
  EXPECT_DOUBLE_EQ(box.rotation(), 270);

  const Shape line = f.doc.shapes().addLine(0, 3, 30, 3);  // no height to scale
  line.setWidth(20);
  EXPECT_DOUBLE_EQ(line.width(), 20);
  // The end node follows the new width while its y stays at 3.
  EXPECT_EQ(line.nodes().point(2), QPointF(20, 3));
}

TEST(ShapeTest, DeletingTheShapeThatHoldsTheSelection) {
  WordFixture f;
  f.sel.typeText(u"abc"_s);
  // The caret stands between "b" and "c" when the box is added, which sets its anchor and so the
  // place where "X" must appear.
  f.doc.range(2, 2).select();
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 50, 20);
  box.select();
  f.sel.typeText(u"in box"_s);
  box.remove();
  f.sel.typeText(u"X"_s);  // back in the main text, at the box's anchor
  EXPECT_EQ(f.dumped(), u"\"abXc\""_s);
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
  // The original stays at 120 because only the pasted copy, which is listed after it, was selected
  // and moved.
  EXPECT_EQ(f.doc.shapes().item(1).top(), 120);
  f.sel.remove();
  EXPECT_EQ(f.doc.shapes().count(), 1);
}

}  // namespace
}  // namespace word
