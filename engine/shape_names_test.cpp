/*
 * Pins down how shape names are put together and how their shared counter starts, moves on and
 * ends. The naming tests set the counter by hand, make names and read it back; the start-up tests
 * let the count of shapes in a document, or the lack of a document, decide it.
 */
#include "engine/shape_names.h"

#include <limits>

#include "engine/engine_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

class ShapeNamesTest : public EngineTest {};

TEST_F(ShapeNamesTest, NameIsDateTimeAndCounterWithNothingBetween) {
  const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9));
  shared().ShapeCounter = 7;
  // "2024/3/5", "14:07" and "7" run together: month and day take no leading zero, the minute does,
  // and the 9 seconds are dropped.
  EXPECT_EQ(UniqueShapeName(now), u"2024/3/514:077"_s);
  EXPECT_EQ(shared().ShapeCounter, 8);
}

// A 16-bit counter would stop every drawing for the rest of the run here.
TEST_F(ShapeNamesTest, CounterGoesOnPast32767) {
  const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9));
  shared().ShapeCounter = 32767;
  EXPECT_TRUE(UniqueShapeName(now).endsWith(u"32767"_s));
  EXPECT_TRUE(UniqueShapeName(now).endsWith(u"32768"_s));
  EXPECT_EQ(shared().ShapeCounter, 32769);
}

// The counter's end gives no name rather than one given before.
TEST_F(ShapeNamesTest, CounterAtItsEndRaisesTheOverflowError) {
  shared().ShapeCounter = std::numeric_limits<int>::max();
  try {
    UniqueShapeName();
    ADD_FAILURE() << "a name at the counter's end";
  } catch (const word::AutomationError& error) {
    EXPECT_EQ(error.number(), word::err::kOverflow);
  }
  // The error is raised before the increment, so the counter is left unchanged.
  EXPECT_EQ(shared().ShapeCounter, std::numeric_limits<int>::max());
}

TEST_F(ShapeNamesTest, CounterStartsAfterTheDocumentsShapesOnlyWhileZero) {
  shared().WordApp = registry.getRunning();
  const word::Shapes shapes = shared().WordApp.activeDocument().shapes();
  shapes.addShape(1, 0, 0, 10, 10);
  shapes.addShape(1, 0, 0, 10, 10);
  InitShapeCounter();
  // Two shapes plus one.
  EXPECT_EQ(shared().ShapeCounter, 3);
  shapes.addShape(1, 0, 0, 10, 10);
  InitShapeCounter();
  // The third shape changes nothing, because the counter has already left 0.
  EXPECT_EQ(shared().ShapeCounter, 3);
}

TEST_F(ShapeNamesTest, CounterStaysZeroWithoutDocument) {
  shared().WordApp = registry.getRunning();
  registry.current()->removeDocument(registry.current()->activeDocument());
  InitShapeCounter();
  EXPECT_EQ(shared().ShapeCounter, 0);
}

}  // namespace
}  // namespace engine
