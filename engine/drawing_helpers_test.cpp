/*
 * Runs the shape counter, the grouping and the anchor deletion against the in-process word
 * processor. The fixture's constructor puts the running instance into the shared state, where the
 * helpers look for it, so shapes drawn by a test are the ones they find. Grouping is judged by the
 * shape count and the returned name.
 */
#include "engine/drawing_helpers.h"

#include <limits>

#include "engine/engine_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

class DrawingHelpersTest : public EngineTest {
 protected:
  DrawingHelpersTest() { shared().WordApp = registry.getRunning(); }
  word::Shapes shapes() const { return shared().WordApp.activeDocument().shapes(); }
  // Three squares named a, b, c, made in that order.
  void threeShapes() const {
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s}) {
      shapes().addShape(1, 10, 10, 20, 20).setName(name);
    }
  }
};

// The counter never wraps: at its end it raises the overflow error and stays.
TEST_F(DrawingHelpersTest, CounterStepsByOneAndStopsAtItsEnd) {
  // The counter is an int, so it must pass the 16-bit limit of 32767 without an error.
  shared().ShapeCounter = 32767;
  EXPECT_EQ(NextShapeNumber(), 32768);
  shared().ShapeCounter = std::numeric_limits<int>::max();
  try {
    NextShapeNumber();
    ADD_FAILURE() << "no overflow";
  } catch (const word::AutomationError& error) {
    EXPECT_EQ(error.number(), word::err::kOverflow);
  }
  EXPECT_EQ(shared().ShapeCounter, std::numeric_limits<int>::max());
}

TEST_F(DrawingHelpersTest, GroupsTheShapesNamedOrTheLastOnes) {
  threeShapes();
  const QString byName = GroupNewShapes(QStringList{u"a"_s, u"c"_s});
  // Three shapes less a and c, plus their group, make 2.
  EXPECT_EQ(shapes().count(), 2);
  EXPECT_EQ(shapes().item(byName).groupItems().count(), 2);
  EXPECT_EQ(shapes().item(u"b"_s).name(), u"b"_s);  // left out

  shared().WordApp.activeDocument().shapes().addShape(1, 0, 0, 5, 5).setName(u"d"_s);
  // Of three top-level shapes, a count of 2 takes items 3 and 2, so b stays item 1.
  const QString lastTwo = GroupNewShapes(2);  // the group of a and c, and d
  EXPECT_EQ(shapes().count(), 2);
  EXPECT_EQ(shapes().item(1).name(), u"b"_s);
  EXPECT_EQ(shapes().item(lastTwo).groupItems().count(), 2);
}

TEST_F(DrawingHelpersTest, OneShapeStaysUngrouped) {
  threeShapes();
  EXPECT_EQ(GroupNewShapes(1), u"c"_s);
  EXPECT_EQ(GroupNewShapes(QStringList{u"a"_s}), u"a"_s);
  EXPECT_EQ(shapes().count(), 3);
}

TEST_F(DrawingHelpersTest, AnchorFailuresAreQuietOnlyWhenAskedTo) {
  // No anchor was inserted, so the lookup by name raises the error that the quiet form swallows.
  EXPECT_THROW(DeleteAnchorShape(), word::AutomationError);
  EXPECT_NO_THROW(DeleteAnchorShapeQuietly());
}

}  // namespace
}  // namespace engine
