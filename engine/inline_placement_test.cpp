#include "engine/inline_placement.h"

#include "engine/engine_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

class InlinePlacementTest : public EngineTest {
 protected:
  InlinePlacementTest() { shared().WordApp = registry.getRunning(); }
};

// The drawing goes in where the caret stood, as one object the user can open and edit, and the
// word processor is back in the user's document with the user's clipboard.
TEST_F(InlinePlacementTest, EmbeddedDrawingStandsWhereTheCaretStood) {
  const word::Application& app = shared().WordApp;
  const word::Document doc = app.activeDocument();
  app.selection().typeText(u"ab"_s);
  app.selection().homeKey(word::wdLine);
  app.selection().moveRight(word::wdCharacter, 1);
  const SavedCaret caret = SaveCaret();
  const word::Shapes shapes = doc.shapes();
  shapes.addShape(1, 0, 0, 20, 20).setName(u"r"_s);
  shapes.addShape(1, 30, 0, 20, 20).setName(u"g"_s);
  shapes.range({u"r"_s, u"g"_s}).select();
  EmbedAsWordPicture(caret);
  EXPECT_EQ(app.activeDocument().name(), doc.name());
  EXPECT_EQ(doc.shapes().count(), 0);
  ASSERT_EQ(doc.inlineShapes().count(), 1);
  EXPECT_EQ(doc.inlineShapes().item(1).type(), 1);
  EXPECT_EQ(dumped(),
            u"¶{base=1} \"a\" ⟪drawing 54x24 [group \"组合 1\" 0,0 50x20 [shape \"r\" 0,0 20x20] "
            u"[shape \"g\" 30,0 20x20]]⟫ \"b\""_s);
}

// A drawing set in line goes where the caret stood in a later column, whose lines a page, line
// and column would not lead back to; before the text selected there, which stays.
TEST_F(InlinePlacementTest, InLineWhereTheCaretStoodInTheRightColumn) {
  const word::Application& app = shared().WordApp;
  const word::Document doc = app.activeDocument();
  doc.pageSetup().textColumns().setCount(2);
  const word::Selection sel = app.selection();
  sel.typeText(u"left\rxy\x0eright\rab"_s);
  sel.moveLeft(word::wdCharacter, 1);
  sel.moveRight(word::wdCharacter, 1, word::wdExtend);
  const int caretAt = sel.start();
  const double x = sel.information(word::wdHorizontalPositionRelativeToPage).toDouble();
  const SavedCaret caret = SaveCaret();
  doc.shapes().addShape(1, 0, 0, 20, 20).select();
  SetInLine(caret);
  ASSERT_EQ(doc.inlineShapes().count(), 1);
  EXPECT_EQ(doc.range(caretAt - 1, caretAt + 2).text(), u"a\u0001b"_s);
  doc.range(caretAt, caretAt).select();
  EXPECT_DOUBLE_EQ(sel.information(word::wdHorizontalPositionRelativeToPage).toDouble(), x);
}

}  // namespace
}  // namespace engine
