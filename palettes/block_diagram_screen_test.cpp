// The worksheet of the end-to-end test made on a real screen, in a word processor of its own
// process: the X server moves the pointer and makes the clicks.

#include "drop/shape_dr_ll.h"
#include "drop/text_box_drop_hooks.h"
#include "engine/shared_state.h"
#include "palettes/dhuaxue.h"
#include "palettes/ktt.h"
#include "palettes/ktt_options.h"
#include "palettes/palettes_fixture.h"
#include "platform/desktop/desktop.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

class WorksheetOnScreenTest : public PaletteTest {
 protected:
  WorksheetOnScreenTest() : PaletteTest(engine::Provider::Wordhost) {
    // The options are registered by address, so the destructor takes them back before the member
    // is destroyed.
    drop::setBlockDiagramOptions(&options);
  }
  ~WorksheetOnScreenTest() override { drop::setBlockDiagramOptions(nullptr); }

  void SetUp() override {
    // An empty reason means xdotool can be used; otherwise the test is skipped with the reason
    // shown.
    if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
  }

  // Moves the pointer to `pixel`, waits for `window` to follow it and clicks `button` there.
  static void clickWith(QWidget& window, QPoint pixel, const char* button) {
    desktop::runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y())});
    // The click must wait until the window has caught up with the pointer. The distance is the sum
    // of both axes, so a corner 3 pixels right and 1 down still counts as arrived.
    ASSERT_TRUE(drop::pumpUntil(
        [&] { return (window.frameGeometry().topLeft() - pixel).manhattanLength() <= 4; }));
    drop::pumpEvents(100);
    desktop::runXdotool({u"click"_s, QString::fromLatin1(button)});
    drop::pumpEvents(300);
  }

  KttOptions options;
  desktop::QtCursorService cursor_;
  desktop::QtTimerService timers_;
  desktop::QtWindowServices windows_;
  desktop::QtScreenMetrics screen_;
};

TEST_F(WorksheetOnScreenTest, NumberedBoxesJoinedByLinesAndACell) {
  const desktop::ScopedServices real(desktop::Services{
      .screen = &screen_, .cursor = &cursor_, .timers = &timers_, .windows = &windows_});
  const word::Application& app = shared().WordApp;
  app.setWindowState(1);
  drop::pumpEvents(500);
  // A throwaway shape at page point (100, 100) shows where the page lies on the screen. It is
  // removed at once so that it does not count among the worksheet's shapes.
  const word::Shape reference = document().shapes().addShape(1, 100, 100, 10, 10);
  const QRect at = app.activeWindow().getPoint(reference);
  reference.remove();
  // Turns page points into screen pixels at 96 per 72 points, measured from the reference: x = 160
  // is 60 points on, so 80 pixels to its right.
  const auto screenOf = [&](double x, double y) {
    return at.topLeft() +
           QPoint(int(std::lround((x - 100) * 96 / 72)), int(std::lround((y - 100) * 96 / 72)));
  };

  Ktt& ktt = *shell::touch<Ktt>();
  ktt.Show();
  ktt.Combo2.setListIndex(6);
  Q_EMIT ktt.ucButtH2.MouseDown(1, 0, 1, 1);
  auto* cursor = shell::find<drop::shapeDrLL>();
  ASSERT_NE(cursor, nullptr);
  for (const double x : {60.0, 160.0, 260.0}) clickWith(*cursor, screenOf(x, 220), "1");
  // X button 3 is the right button; it ends the placing, and the tool's window showing again is
  // the sign that it has.
  desktop::runXdotool({u"click"_s, u"3"_s});
  ASSERT_TRUE(drop::pumpUntil([&] { return ktt.isVisible(); }));

  // Each arrow starts between two neighbouring boxes, 6 points below the height at which they were
  // clicked. The signal picks the arrow directly; just the placing uses the real pointer.
  for (const double x : {100.0, 200.0}) {
    Q_EMIT ktt.Image2(0).MouseDown(1, 0, 1, 1);
    clickWith(dropWindow(), screenOf(x, 226), "1");
    desktop::runXdotool({u"click"_s, u"3"_s});
    ASSERT_TRUE(drop::pumpUntil([&] { return ktt.isVisible(); }));
  }

  Dhuaxue& cell = *shell::touch<Dhuaxue>();
  cell.Show();
  cell.DCx_Lt3.setText(u"稀硫酸"_s);
  Q_EMIT cell.ucButtH2.MouseDown(1, 0, 1, 1);

  const QString file = inFolder(u"worksheet.docx"_s);
  document().saveAs(file);
  document().close();
  const word::Document opened = shared().WordApp.documents().open(file);
  // Three boxes, two arrows and one cell must survive saving and reopening.
  ASSERT_EQ(opened.shapes().count(), 3 + 2 + 1) << dumped().toStdString();
  QStringList boxes;
  double lastLeft = 0;
  // The boxes were placed first, so they are expected as items 1 to 3, running left to right, with
  // 3 points of play around the clicked height.
  for (int i = 1; i <= 3; ++i) {
    const word::Shape box = opened.shapes().item(i);
    boxes << box.textFrame().textRange().text().trimmed();
    EXPECT_GT(box.left(), lastLeft);
    EXPECT_NEAR(box.top(), 220, 3);
    lastLeft = box.left();
  }
  EXPECT_EQ(boxes, QStringList({u"①"_s, u"②"_s, u"③"_s}));
  EXPECT_TRUE(dumped().contains(u"稀硫酸"_s));
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

}  // namespace
}  // namespace palettes
