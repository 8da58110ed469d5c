#include <QGuiApplication>
#include <QScreen>

#include "drop/drop_fixture.h"
#include "drop/drop_start.h"
#include "drop/fcs.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/window_manager_process.h"
#include "platform/forms/form_registry.h"

using namespace Qt::StringLiterals;

namespace drop {
namespace {

using engine::shared;

// A drop on the real screen: the word processor in its own process with its window on an X
// display, the drop window following the real pointer, and clicks made by the X server.
class DropOnScreenTest : public DropTest {
 protected:
  DropOnScreenTest() : DropTest(engine::Provider::Wordhost) {}

  void SetUp() override {
    if (const QString why = xdotoolUnavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  }

  desktop::QtCursorService cursor_;
  desktop::QtTimerService timers_;
  desktop::QtWindowServices windows_;
  desktop::QtScreenMetrics screen_;
};

TEST_F(DropOnScreenTest, TwoClicksOnTheWordProcessorWindowDropTwoShapesWhereClicked) {
  const desktop::ScopedServices real(desktop::Services{
      .screen = &screen_, .cursor = &cursor_, .timers = &timers_, .windows = &windows_});
  const word::Application& app = shared().WordApp;
  app.setWindowState(1);  // maximized where a window manager does it: the page is on the screen
  pumpEvents(500);
  for (const int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    app.activeWindow().view().setZoom(zoom);
    pumpEvents(200);
    // Where page points are on the screen: a reference square at a known place.
    const word::Shape reference = document().shapes().addShape(1, 100, 100, 10, 10);
    const QRect at = app.activeWindow().getPoint(reference);
    reference.remove();
    const double scale = zoom / 100.0 * 96 / 72;
    const auto screenOf = [&](QPointF page) {
      return at.topLeft() + QPoint(int(std::lround((page.x() - 100) * scale)),
                                   int(std::lround((page.y() - 100) * scale)));
    };

    QImage preview(24, 24, QImage::Format_ARGB32);
    preview.fill(Qt::blue);
    StartDrop({u"Y_J04"_s, 0, 0, false, false, preview, QString()});
    const QPointF targets[] = {{130, 140}, {190, 210}};
    QStringList names;
    for (const QPointF& page : targets) {
      const QPoint pixel = screenOf(page);
      runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y())});
      pumpUntil([&] {  // the window follows
        return (dropWindow().frameGeometry().topLeft() - pixel).manhattanLength() <= 2;
      });
      ASSERT_LE((dropWindow().frameGeometry().topLeft() - pixel).manhattanLength(), 2);
      const QString before = shapeDr::CurrentShapeName;
      runXdotool({u"click"_s, u"1"_s});
      pumpUntil([&] { return shapeDr::CurrentShapeName != before; });
      pumpEvents(100);
      names << shapeDr::CurrentShapeName;
    }
    ASSERT_EQ(names.size(), 2);
    EXPECT_NE(names[0], names[1]);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const QRect box = screenBox(names[i]);
      const QPoint pixel = screenOf(targets[i]);
      // The page point under the click: to the whole point the placement rounds to, and the
      // pointer's hot spot 10 twips inside the window's corner.
      const double tolerance = 0.5 * scale + 1.5;
      EXPECT_LE(std::abs(box.left() - pixel.x()), tolerance);
      EXPECT_LE(std::abs(box.top() - pixel.y()), tolerance);
    }
    Q_EMIT dropWindow().Image1.MouseDown(2, 0, 1, 1);  // ends the drop, zoom back to 100
    settle();
  }
}

// The key tips follow the drop window on the real screen, under a window manager that frames
// and places windows: near each edge and corner they stay wholly on the screen and never over
// the drop window, whose corner is where the drawing lands.
TEST_F(DropOnScreenTest, KeyTipsKeepOnTheScreenAndOffTheDropNearEveryEdge) {
  if (const QString why = desktop::WindowManagerProcess::unavailable(); !why.isEmpty())
    GTEST_SKIP() << why.toStdString();
  desktop::WindowManagerProcess windowManager;
  ASSERT_TRUE(windowManager.start());
  const desktop::ScopedServices real(desktop::Services{
      .screen = &screen_, .cursor = &cursor_, .timers = &timers_, .windows = &windows_});
  QImage preview(60, 60, QImage::Format_ARGB32);
  preview.fill(Qt::blue);
  StartDrop({u"Y_J04"_s, 0, 0, false, false, preview, QString()});
  pumpEvents(200);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int r = screen.right() - 3, b = screen.bottom() - 3;
  const int cx = screen.center().x(), cy = screen.center().y();
  const QPoint points[] = {{cx, cy}, {3, cy}, {r, cy}, {cx, 3}, {cx, b},
                           {3, 3},   {r, 3},  {3, b},  {r, b},  {r - 300, b - 100}};
  for (const QPoint& p : points) {
    SCOPED_TRACE(testing::Message() << p.x() << ", " << p.y());
    runXdotool({u"mousemove"_s, QString::number(p.x()), QString::number(p.y())});
    forms::Form* tips = forms::registry().find(QString::fromLatin1(fcs::kFormName));
    ASSERT_NE(tips, nullptr);
    // The drop window follows the pointer, and the tips the drop window.
    pumpUntil([&] {
      return (dropWindow().frameGeometry().topLeft() - p).manhattanLength() <= 2 &&
             !tips->frameGeometry().intersects(dropWindow().frameGeometry());
    });
    pumpEvents(100);
    const QRect placed = tips->frameGeometry();
    EXPECT_TRUE(tips->isVisible());
    EXPECT_TRUE(screen.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    EXPECT_FALSE(placed.intersects(dropWindow().frameGeometry()));
    EXPECT_FALSE(placed.contains(p));
  }
  Q_EMIT dropWindow().Image1.MouseDown(2, 0, 1, 1);
  settle();
}

}  // namespace
}  // namespace drop
