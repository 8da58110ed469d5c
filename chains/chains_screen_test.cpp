#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "chains/chains_fixture.h"
#include "engine/qstring_printer.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/event_pump.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

using desktop::pumpUntil;

// The chain window on a real X display: keys typed and buttons clicked by the X server.
class ChainsOnScreenTest : public ChainsTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != u"xcb"_s)
      GTEST_SKIP() << "No X server: run this test with QT_QPA_PLATFORM=xcb and DISPLAY set.";
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
      GTEST_SKIP() << "xdotool is not installed; it makes the X server's clicks and keys.";
  }

  static void xdotool(const QStringList& args) {
    QProcess p;
    p.start(u"xdotool"_s, args);
    ASSERT_TRUE(p.waitForFinished(5000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  }
  // Moves the pointer to the middle of the widget and clicks there with `button` (1 left, 3
  // right).
  static void clickOn(QWidget& widget, int button = 1) {
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
    xdotool({u"click"_s, QString::number(button)});
  }

  desktop::QtWindowServices windows_;
};

TEST_F(ChainsOnScreenTest, TypesIntoACellAndPressesItsTogglesWithTheMouse) {
  const desktop::ScopedServices real(desktop::Services{.windows = &windows_});
  frmYJjg& w = window();
  w.Show();
  ASSERT_TRUE(pumpUntil([&] { return w.isVisible() && w.Cell(1).Text11.isVisible(); }));
  QThread::msleep(200);
  QCoreApplication::processEvents();

  HxjS& first = w.Cell(1);
  clickOn(first.Text11);
  ASSERT_TRUE(pumpUntil([&] { return first.Text11.hasFocus(); }));
  xdotool({u"type"_s, u"--delay"_s, u"30"_s, u"CH3"_s});
  EXPECT_TRUE(pumpUntil([&] { return first.txtS() == u"CH3"_s; })) << first.txtS().toStdString();
  EXPECT_EQ(first.Text11.toolTip(), u"CH3"_s);

  // North: a single bond shows the branch above and puts the caret there; a second left click
  // makes it double; a right click removes it and the branch goes.
  clickOn(first.ucLabelHXJ0(0));
  ASSERT_TRUE(pumpUntil([&] { return first.aa(N) == 1; }));
  EXPECT_TRUE(w.Cell(14).isVisible());
  EXPECT_TRUE(pumpUntil([&] { return w.Cell(14).Text11.hasFocus(); }));
  xdotool({u"type"_s, u"--delay"_s, u"30"_s, u"OH"_s});
  EXPECT_TRUE(pumpUntil([&] { return w.Cell(14).txtS() == u"OH"_s; }));
  QThread::msleep(600);  // two clicks apart, not a double-click
  clickOn(first.ucLabelHXJ0(0));
  EXPECT_TRUE(pumpUntil([&] { return first.aa(N) == 2; }));
  QThread::msleep(600);
  clickOn(first.ucLabelHXJ0(0), 3);
  EXPECT_TRUE(pumpUntil([&] { return first.aa(N) == 0; }));
  EXPECT_FALSE(w.Cell(14).isVisible());
  EXPECT_TRUE(w.Cell(14).txtS().isEmpty());
  EXPECT_EQ(used(), QStringList{u"HxjS1"_s});
  EXPECT_EQ(first.txtS(), u"CH3"_s);
}

}  // namespace
}  // namespace chains
