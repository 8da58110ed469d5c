// The window's width under the mouse, on a screen where a twip is a pixel, so that every width
// and every edge band can be hit exactly.
#include <QApplication>
#include <QMouseEvent>

#include "input/input_fixture.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

// Well above the line and the picture buttons: the row's background, the window's own surface.
constexpr int kSurfaceY = 50;

// A mouse event at a point of the window, delivered as the window system delivers it: to the
// control under the point, or to the window's own surface where no control takes the mouse.
void mouseAt(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton,
             Qt::MouseButtons held = Qt::NoButton) {
  QWidget* target = window.childAt(at);
  if (!target) target = &window;
  QMouseEvent event(type, target->mapFrom(&window, at), window.mapToGlobal(at), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A press and a release of one button.
void clickAt(QWidget& window, QPoint at, Qt::MouseButton button) {
  mouseAt(window, QEvent::MouseButtonPress, at, button, button);
  mouseAt(window, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

class TavoEdgesTest : public InputTest {
 protected:
  TavoEdgesTest() {
    desktop.screen.twipsX = 1;
    desktop.screen.twipsY = 1;
    desktop.screen.size = QSize(20000, 12000);
  }

  TAVO& shown() {
    TAVO& w = input();
    w.Show();
    return w;
  }
};

// A mouse move over the window widens a window of 6000 twips or less to 6020 and lays the row
// out for its width, which it stores; widths of 6001 to 6019 stay.
TEST_F(TavoEdgesTest, AMouseMoveWidensATooNarrowWindowAndStoresItsWidth) {
  const struct {
    int width, after;
  } cases[] = {{6000, 6020}, {6001, 6001}, {6019, 6019}, {4000, 6020}, {9000, 9000}};
  TAVO& w = shown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    w.resize(c.width, w.height());
    mouseAt(w, QEvent::MouseMove, QPoint(c.width / 2, kSurfaceY));
    EXPECT_EQ(w.width(), c.after);
    EXPECT_EQ(w.Text1.width(), c.after - 2110);
    EXPECT_EQ(w.Fcsframe.width(), c.after);
    EXPECT_EQ(w.Image1.x(), c.after - 500);
    EXPECT_EQ(stored(u"WZwidth"_s), QString::number(c.after));
  }
}

// The pointer shows where an edge can be pulled: inside 35 twips of either side, the side's own
// first twip and the 35th excluded.
TEST_F(TavoEdgesTest, TheSizingPointerShowsOverTheEdgeBands) {
  TAVO& w = shown();
  const int W = w.width();
  const struct {
    int x;
    bool band;
  } cases[] = {{0, false},     {1, true},       {34, true},     {35, false},
               {W / 2, false}, {W - 35, false}, {W - 34, true}, {W - 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    mouseAt(w, QEvent::MouseMove, QPoint(c.x, kSurfaceY));
    EXPECT_EQ(w.cursor().shape(), c.band ? Qt::SizeHorCursor : Qt::ArrowCursor);
  }
}

// Pressed within a band with any button, the window's edge is pulled until the button is
// released, and the row follows the width it got then, at least the narrowest; elsewhere a
// press only lays the row out.
TEST_F(TavoEdgesTest, APressInAnEdgeBandPullsThatEdge) {
  TAVO& w = shown();
  const struct {
    int x;
    desktop::WindowEdge edge;
    int pulledTo, width;
  } cases[] = {{1, desktop::WindowEdge::Left, 8000, 8000},
               {8000 - 34, desktop::WindowEdge::Right, 5000, 6020}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    mouseAt(w, QEvent::MouseButtonPress, QPoint(c.x, kSurfaceY), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(desktop.windows.resizing());
    EXPECT_EQ(desktop.windows.resizedEdge(), c.edge);
    desktop.windows.finishResize(c.pulledTo);
    mouseAt(w, QEvent::MouseButtonRelease, QPoint(c.x, kSurfaceY), Qt::LeftButton);
    EXPECT_EQ(w.width(), c.width);
    EXPECT_EQ(w.Text1.width(), c.width - 2110);
    EXPECT_EQ(w.Fcsframe.width(), c.width);
    EXPECT_EQ(stored(u"WZwidth"_s), QString::number(c.width));
  }

  for (const int x : {0, 35, w.width() - 35}) {
    SCOPED_TRACE(x);
    clickAt(w, QPoint(x, kSurfaceY), Qt::RightButton);
    EXPECT_FALSE(desktop.windows.resizing());
  }
  // A press elsewhere lays the row out for the window's width, which it does not store.
  store(u"WZwidth"_s, u"7000"_s);
  w.resize(6000, w.height());
  clickAt(w, QPoint(3000, kSurfaceY), Qt::LeftButton);
  EXPECT_EQ(w.width(), 6020);
  EXPECT_EQ(w.Text1.width(), 6020 - 2110);
  EXPECT_EQ(stored(u"WZwidth"_s), u"7000"_s);
}

}  // namespace
}  // namespace input
