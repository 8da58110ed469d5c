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
  EXPECT_EQ(caret.column, 2);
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

}  // namespace
}  // namespace engine
