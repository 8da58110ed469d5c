#include <QGuiApplication>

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
    if (const QString why = xdotoolUnavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  }

  void clickAt(QPoint pixel) {
    runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y())});
    pumpUntil([&] {  // the window follows
      return (cursor().frameGeometry().topLeft() - pixel).manhattanLength() <= 4;
    });
    const QString before = cursor().CurrentBoxName;
    runXdotool({u"click"_s, u"1"_s});
    pumpUntil([&] { return cursor().CurrentBoxName != before; });
    pumpEvents(100);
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
  pumpEvents(500);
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
