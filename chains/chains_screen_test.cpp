#include <QThread>

#include "chains/chains_fixture.h"
#include "engine/qstring_printer.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/xdotool.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

using desktop::pumpUntil;

// The chain window on a real X display: keys typed and buttons clicked by the X server.
class ChainsOnScreenTest : public ChainsTest {
 protected:
  void SetUp() override {
    if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
  }

  // Moves the pointer to the middle of the widget and clicks there with `button` (1 left, 3
  // right).
  static void clickOn(QWidget& widget, int button = 1) {
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    desktop::runXdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
    desktop::runXdotool({u"click"_s, QString::number(button)});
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
  desktop::runXdotool({u"type"_s, u"--delay"_s, u"30"_s, u"CH3"_s});
  EXPECT_TRUE(pumpUntil([&] { return first.txtS() == u"CH3"_s; })) << first.txtS().toStdString();
  EXPECT_EQ(first.Text11.toolTip(), u"CH3"_s);

  // North: a single bond shows the branch above and puts the caret there; a second left click
  // makes it double; a right click removes it and the branch goes.
  clickOn(first.ucLabelHXJ0(0));
  ASSERT_TRUE(pumpUntil([&] { return first.aa(N) == 1; }));
  EXPECT_TRUE(w.Cell(14).isVisible());
  EXPECT_TRUE(pumpUntil([&] { return w.Cell(14).Text11.hasFocus(); }));
  desktop::runXdotool({u"type"_s, u"--delay"_s, u"30"_s, u"OH"_s});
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
