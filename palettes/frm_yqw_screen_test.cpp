/*
 * Drives the palette with real mouse input from xdotool, through one whole drop. A press on the
 * first piece must set the shared entry name and hide the palette. Two clicks in the document then
 * each change the current shape's name, and the collected names serve to look up where the shapes
 * landed. A right click ends the run. Each step waits for the effect of the one before, since the
 * input arrives from another process.
 */
#include <QGuiApplication>

#include "engine/shared_state.h"
#include "palettes/palettes_fixture.h"
#include "platform/desktop/desktop.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

// The palette on a real screen, dropping into a word processor in its own process: the X
// server makes the presses and clicks.
class PaletteOnScreenTest : public PaletteTest {
 protected:
  PaletteOnScreenTest() : PaletteTest(engine::Provider::Wordhost) {}

  // A skip here keeps the test body from running, so a machine without xdotool reports a skip and
  // no failure.
  void SetUp() override {
    if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
  }

  desktop::QtCursorService cursor_;
  desktop::QtTimerService timers_;
  desktop::QtWindowServices windows_;
  desktop::QtScreenMetrics screen_;
};

TEST_F(PaletteOnScreenTest, ABeakerPressedThenTwoClicksDropTwoBeakersUnderThePointer) {
  const desktop::ScopedServices real(desktop::Services{
      .screen = &screen_, .cursor = &cursor_, .timers = &timers_, .windows = &windows_});
  useBeakerTemplate();
  const word::Application& app = shared().WordApp;
  app.setWindowState(1);
  drop::pumpEvents(500);
  // A throwaway shape at (100, 100) points ties page coordinates to screen pixels; its rectangle
  // must be read before it is removed.
  const word::Shape reference = document().shapes().addShape(1, 100, 100, 10, 10);
  const QRect at = app.activeWindow().getPoint(reference);
  reference.remove();
  const double scale = 96.0 / 72;
  // At 96 pixels to 72 points, the target (130, 140) lies 40 pixels right of and 53 below the
  // reference's corner.
  const auto screenOf = [&](QPointF page) {
    return at.topLeft() + QPoint(int(std::lround((page.x() - 100) * scale)),
                                 int(std::lround((page.y() - 100) * scale)));
  };

  frmYQW& w = shown();
  ASSERT_TRUE(drop::pumpUntil([&] { return w.isVisible() && w.Image2(0).isVisible(); }));
  drop::pumpEvents(300);
  const QPoint beaker = w.Image2(0).mapToGlobal(w.Image2(0).rect().center());
  desktop::runXdotool({u"mousemove"_s, QString::number(beaker.x()), QString::number(beaker.y())});
  drop::pumpEvents(200);
  desktop::runXdotool({u"click"_s, u"1"_s});
  ASSERT_TRUE(drop::pumpUntil([&] { return shared().DropAutoTextName == u"烧杯"_s; }));
  EXPECT_TRUE(drop::pumpUntil([&] { return !w.isVisible(); }));

  const QPointF targets[] = {{130, 140}, {230, 200}};
  QStringList names;
  for (const QPointF& page : targets) {
    const QPoint pixel = screenOf(page);
    desktop::runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y())});
    // A click sent before the drop window has caught up with the pointer could land the shape
    // elsewhere.
    ASSERT_TRUE(drop::pumpUntil(
        [&] { return (dropWindow().frameGeometry().topLeft() - pixel).manhattanLength() <= 2; }));
    const QString before = drop::shapeDr::CurrentShapeName;
    desktop::runXdotool({u"click"_s, u"1"_s});
    ASSERT_TRUE(drop::pumpUntil([&] { return drop::shapeDr::CurrentShapeName != before; }));
    drop::pumpEvents(100);
    names << drop::shapeDr::CurrentShapeName;
  }
  ASSERT_EQ(names.size(), 2);
  EXPECT_NE(names[0], names[1]);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const QRect box = screenBox(names[i]);
    const QPoint pixel = screenOf(targets[i]);
    // The tolerance comes to about 2.2 pixels: half a point, scaled, plus 1.5 for rounding.
    EXPECT_LE(std::abs(box.left() - pixel.x()), 0.5 * scale + 1.5);
    EXPECT_LE(std::abs(box.top() - pixel.y()), 0.5 * scale + 1.5);
  }
  EXPECT_EQ(dumped().count(u"烧杯壁"_s), 2) << dumped().toStdString();

  // A right click ends the drop and brings the palette back.
  desktop::runXdotool({u"click"_s, u"3"_s});
  EXPECT_TRUE(drop::pumpUntil([&] { return w.isVisible(); }));
  EXPECT_EQ(shell::find<drop::shapeDr>(), nullptr);
}

}  // namespace
}  // namespace palettes
