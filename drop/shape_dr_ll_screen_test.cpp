#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "drop/text_box_drop_fixture.h"
#include "platform/desktop/desktop.h"

namespace drop {
namespace {

using namespace Qt::Literals::StringLiterals;

// Placing text boxes on the real screen: the word processor in its own process with its window
// on an X display, the cursor window following the real pointer, and clicks made by the X server.
class TextBoxDropOnScreenTest : public TextBoxDropTest {
 protected:
  TextBoxDropOnScreenTest() : TextBoxDropTest(engine::Provider::Wordhost) {}

  void SetUp() override {
    if (QGuiApplication::platformName() != u"xcb"_s) {
      GTEST_SKIP() << "No X server: run this test with QT_QPA_PLATFORM=xcb and DISPLAY set.";
    }
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty()) {
      GTEST_SKIP() << "xdotool is not installed; it makes the X server's clicks.";
    }
  }

  static void xdotool(const QStringList& args) {
    QProcess p;
    p.start(u"xdotool"_s, args);
    ASSERT_TRUE(p.waitForFinished(5000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  }
  static void pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(2);
    }
  }
  void clickAt(QPoint pixel) {
    xdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y())});
    pump(300);  // the window follows
    xdotool({u"click"_s, u"1"_s});
    pump(600);
  }

  desktop::QtCursorService cursor_;
  desktop::QtTimerService timers_;
  desktop::QtWindowServices windows_;
  desktop::QtScreenMetrics screen_;
};

TEST_F(TextBoxDropOnScreenTest, ClickedBoxesLandUnderThePointerAndAttach) {
  const desktop::ScopedServices real(desktop::Services{
      .screen = &screen_, .cursor = &cursor_, .timers = &timers_, .windows = &windows_});
  engine::SharedState& s = engine::shared();
  s.WordApp.setWindowState(1);  // maximized: the page is on the screen
  pump(500);
  const word::Shape reference = doc().shapes().addShape(1, 100, 100, 10, 10);
  const QRect at = s.WordApp.activeWindow().getPoint(reference);
  reference.remove();
  const auto screenOf = [&](QPointF page) {
    return at.topLeft() + QPoint(int(std::lround((page.x() - 100) * 96 / 72)),
                                 int(std::lround((page.y() - 100) * 96 / 72)));
  };

  s.BoxBorder = true;
  s.BoxOpaque = true;
  shapeDrLL& w = cursor();
  w.LaText.setCaption(u"CaCO3"_s);
  w.LaBack.setBorderStyle(1);
  w.LaBack.setBackStyle(1);
  w.Show();
  clickAt(screenOf({150, 160}));
  const QString first = w.CurrentBoxName;
  ASSERT_TRUE(hasShape(first));
  const QRect firstBox = s.WordApp.activeWindow().getPoint(doc().shapes().item(first));
  // The pointer's hot spot sits 25 twips (under two pixels) inside the window's corner.
  EXPECT_LE((firstBox.topLeft() - screenOf({150, 160})).manhattanLength(), 6);

  const word::Shape box = doc().shapes().item(first);
  w.LaText.setCaption(u"CO2"_s);
  clickAt(screenOf({box.left() + box.width() + 3, box.top() + 2}));
  const word::Shape second = doc().shapes().item(w.CurrentBoxName);
  EXPECT_DOUBLE_EQ(second.top(), box.top());
  EXPECT_DOUBLE_EQ(second.left(), box.left() + box.width());
  EXPECT_EQ(second.textFrame().textRange().text(), u"CO2\r"_s);

  w.Form_MouseDown(2, 0, 0, 0);
  settle();
  EXPECT_FALSE(cursorLoaded());
}

}  // namespace
}  // namespace drop
