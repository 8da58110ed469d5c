#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>

#include "coords/coords_windows.h"
#include "coords/graph_elements.h"
#include "coords/line_page.h"
#include "coords/shape_dr_lll.h"
#include "drop/drop_fixture.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

using desktop::runXdotool;
using drop::pumpEvents;
using drop::pumpUntil;
using engine::shared;

// The coordinate window on a real screen: the word processor in its own process with its window on
// an X display, buttons and pictures pressed and keys typed through the X server, and Caps Lock the
// server's.
class CoordsWindowOnScreenTest : public drop::DropTest {
 protected:
  CoordsWindowOnScreenTest() : drop::DropTest(engine::Provider::Wordhost) {
    defineCoordsWindows(forms.registry());
  }

  void SetUp() override {
    if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
  }
  void TearDown() override {
    if (capsOn_) typeKeys({u"Caps_Lock"_s});
  }

  shapeDrLLL& window() {
    auto* w = forms.registry().touch<shapeDrLLL>(u"shapeDrLLL"_s);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static QString number(int v) { return QString::number(v); }
  void moveTo(QPoint pixel) { runXdotool({u"mousemove"_s, number(pixel.x()), number(pixel.y())}); }
  // A window manager places a window after it maps: the click waits until the window is on the
  // screen where it stays.
  void clickOn(const QWidget& widget, int button = 1) {
    const QWindow* window = widget.window()->windowHandle();
    ASSERT_TRUE(pumpUntil([&] { return window && window->isExposed(); }));
    pumpEvents(100);
    moveTo(widget.mapToGlobal(widget.rect().center()));
    pumpEvents(100);
    runXdotool({u"click"_s, number(button)});
  }
  // Keys as a typist's, 35 ms apart.
  void typeKeys(const QStringList& keys) {
    runXdotool(QStringList{u"key"_s, u"--delay"_s, u"35"_s} + keys);
    pumpEvents(300);
  }

  drop::ScopedDropHooks realCurves{{&CoordinateWindowCurves(), nullptr}};
  bool capsOn_ = false;
  desktop::QtCursorService cursor_;
  desktop::QtTimerService timers_;
  desktop::QtWindowServices windows_;
  desktop::QtScreenMetrics screen_;
};

TEST_F(CoordsWindowOnScreenTest, BaseLineDroppedMadeAWaveThenEditedByKeysAndTurnedWithCapsLock) {
  const desktop::ScopedServices real(desktop::Services{
      .screen = &screen_, .cursor = &cursor_, .timers = &timers_, .windows = &windows_});
  const word::Application& app = shared().WordApp;
  app.setWindowState(1);
  pumpEvents(500);
  ASSERT_FALSE(app.capsLock());

  shapeDrLLL& w = window();
  w.Show();
  Q_EMIT w.ucButtH2.MouseDown(1, 0, 1, 1);  // the line page
  LinePage& page = w.linePage();
  ASSERT_TRUE(pumpUntil([&] { return page.Phl(kBaseLineElement).isVisible(); }));
  pumpEvents(300);

  // Element 40 hands its base line to the drop window; one click in the page drops it.
  clickOn(page.Phl(kBaseLineElement));
  ASSERT_TRUE(pumpUntil([&] { return !w.isVisible(); }));
  const word::Shape reference = document().shapes().addShape(1, 150, 200, 10, 10);
  const QPoint target = app.activeWindow().getPoint(reference).topLeft();
  reference.remove();
  moveTo(target);
  ASSERT_TRUE(pumpUntil(
      [&] { return (dropWindow().frameGeometry().topLeft() - target).manhattanLength() <= 2; }));
  runXdotool({u"click"_s, u"1"_s});
  ASSERT_TRUE(pumpUntil([&] { return page.Combo8.ListCount() == 1; }));
  runXdotool({u"click"_s, u"3"_s});
  ASSERT_TRUE(pumpUntil([&] { return w.isVisible(); }));
  const QString name = page.Combo8.Text();
  const word::ShapeNodes nodes = shape(name).nodes();
  ASSERT_EQ(nodes.count(), 6);
  const double y0 = nodes.point(1).y();

  // The effect list opened with a click; its second entry, 正弦振荡, chosen by the keys.
  clickOn(page.Combo11);
  pumpEvents(300);
  typeKeys({u"Down"_s, u"Return"_s});
  ASSERT_TRUE(pumpUntil([&] { return page.Combo11.ListIndex() == 1; }, 3000));
  EXPECT_EQ(nodes.point(2).y(), std::nearbyint(y0) + 10);
  EXPECT_EQ(nodes.segmentType(1), 1);

  clickOn(page.Picture1);
  ASSERT_TRUE(pumpUntil([&] { return page.CurveLocked; }));
  typeKeys({u"3"_s, u"w"_s});
  EXPECT_EQ(w.CurrentVertex, 3);
  EXPECT_EQ(nodes.point(3).y(), std::nearbyint(y0) - 5);

  typeKeys({u"Caps_Lock"_s});
  capsOn_ = true;
  ASSERT_TRUE(pumpUntil([&] { return app.capsLock(); }, 3000));
  typeKeys({u"4"_s});
  EXPECT_EQ(shape(name).rotation(), 90);
  EXPECT_EQ(nodes.point(3).y(), std::nearbyint(y0) - 5);  // the digit turned, it chose nothing
  EXPECT_EQ(w.CurrentVertex, 3);
  typeKeys({u"Caps_Lock"_s});
  capsOn_ = false;
  EXPECT_TRUE(pumpUntil([&] { return !app.capsLock(); }, 3000));
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

// The main page as a teacher uses it: a kind of system chosen, the counts typed into their boxes
// (a letter refused on the way), the legend following, and the system pressed into the document.
TEST_F(CoordsWindowOnScreenTest, CountsTypedIntoTheBoxesGiveTheSystemPressedIntoTheDocument) {
  const desktop::ScopedServices real(desktop::Services{
      .screen = &screen_, .cursor = &cursor_, .timers = &timers_, .windows = &windows_});
  shared().WordApp.setWindowState(1);
  pumpEvents(500);

  shapeDrLLL& w = window();
  w.Show();
  pumpEvents(300);
  clickOn(w.ucButtH1(1));
  ASSERT_TRUE(pumpUntil([&] { return w.CoordType == 1; }));

  clickOn(w.zuTx13);
  typeKeys({u"End"_s, u"BackSpace"_s, u"BackSpace"_s, u"3"_s, u"x"_s});
  ASSERT_TRUE(pumpUntil([&] { return w.zuTx13.Text() == u"3"_s; }))
      << w.zuTx13.Text().toStdString();
  clickOn(w.zuTx23);
  typeKeys({u"End"_s, u"BackSpace"_s, u"BackSpace"_s, u"4"_s});
  ASSERT_TRUE(pumpUntil([&] { return w.zuTx23.Text() == u"4"_s; }));
  // The first quadrant has no negative ticks: the legend and its lists hold the counts typed.
  EXPECT_EQ(w.Combo1.ListCount(), 3);
  EXPECT_EQ(w.Combo2.ListCount(), 4);

  clickOn(w.PutinWord);
  ASSERT_TRUE(pumpUntil([&] { return document().shapes().count() == 1; }, 5000));
  ASSERT_TRUE(pumpUntil([&] { return !w.Building(); }, 5000));
  // Seven ticks with their labels, the axes, the origin and the two names.
  EXPECT_EQ(document().shapes().item(1).groupItems().count(), 7 * 2 + 4);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

}  // namespace
}  // namespace coords
