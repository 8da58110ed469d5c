/*
 * Exercises FakeDesktop through the same free functions the programs call: timers(), screen(),
 * windows() and system(). While a FakeDesktop lives, those functions reach its members, so a test
 * acts through the public call and then drives or inspects the result through fake.timers,
 * fake.windows or fake.system. Nothing happens by itself: time moves with advance(), and a drag or
 * a resize ends when the test finishes it. The last test uses the Qt services directly instead.
 */
#include "platform/desktop/fake_desktop.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

using namespace desktop;
using namespace Qt::StringLiterals;

TEST(FakeDesktopTest, TimersFireInTimeOrderAndMayStopThemselves) {
  FakeDesktop fake;
  std::vector<std::string> log;
  // Declared before its timer exists because the callback captures it by reference and stops it
  // from inside its own tick.
  std::unique_ptr<Timer> fast;
  std::unique_ptr<Timer> slow = timers().createTimer([&] { log.push_back("slow"); });
  int fastTicks = 0;
  fast = timers().createTimer([&] {
    log.push_back("fast");
    if (++fastTicks == 3) {
      fast->stop();
    }
  });
  fast->start(50);
  slow->start(120);

  fake.timers.advance(40);
  EXPECT_TRUE(log.empty());
  // Time now stands at 300. fast fires at 50, 100 and 150, then stops itself; slow fires at 120
  // and 240, which gives the interleaved order below.
  fake.timers.advance(260);
  EXPECT_EQ(log, (std::vector<std::string>{"fast", "fast", "slow", "fast", "slow"}));
  EXPECT_FALSE(fast->isActive());
  EXPECT_EQ(fake.timers.activeCount(), 1);

  slow.reset();  // a destroyed timer never fires
  fake.timers.advance(1000);
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(fake.timers.activeCount(), 0);
}

TEST(FakeDesktopTest, ServicesAreRestoredWhenTheFakeEnds) {
  // A copy of the service pointers in force before the fake, compared once its scope has closed.
  const Services before = services();
  {
    FakeDesktop fake;
    EXPECT_EQ(&screen(), &fake.screen);
    // 1024 pixels at 15 twips each, 15360 in all.
    EXPECT_EQ(screen().screenWidthTwips(), 1024 * 15);
  }
  EXPECT_EQ(services().screen, before.screen);
  EXPECT_EQ(services().timers, before.timers);
}

TEST(FakeDesktopTest, TopMostTranslucencyAndADragFinishedByTheTest) {
  FakeDesktop fake;
  QWidget window;
  QWidget handle(&window);
  windows().setTopMost(&window);
  // 300 is beyond the top alpha of 255 and is read back as 255; 150 is kept as given.
  windows().setTranslucent(&window, 300);
  EXPECT_TRUE(fake.windows.isTopMost(&window));
  EXPECT_EQ(fake.windows.alphaOf(&window), 255);
  windows().setTranslucent(&window, 150);
  EXPECT_EQ(fake.windows.alphaOf(&window), 150);

  QPoint savedAt(-1, -1);
  // The drag starts on a child widget, yet it is the window around it that moves.
  windows().dragWindow(&handle, [&] { savedAt = window.pos(); });
  EXPECT_TRUE(fake.windows.dragging());
  EXPECT_EQ(savedAt, QPoint(-1, -1));  // nothing is saved before the move ends
  fake.windows.finishDrag({200, 120});
  EXPECT_EQ(savedAt, QPoint(200, 120));
  EXPECT_FALSE(fake.windows.dragging());
}

// Either edge pulled: the other one stays, and the window's size is read at the end.
TEST(FakeDesktopTest, AnEdgePulledUntilTheTestFinishesIt) {
  FakeDesktop fake;
  for (const WindowEdge edge : {WindowEdge::Left, WindowEdge::Right}) {
    // A new window for each edge, so that both start from the same geometry.
    QWidget window;
    QWidget handle(&window);
    window.setGeometry(100, 50, 300, 40);
    int widthAtEnd = 0;
    windows().resizeWindow(&handle, edge, [&] { widthAtEnd = window.width(); });
    ASSERT_TRUE(fake.windows.resizing());
    EXPECT_EQ(fake.windows.resizedEdge(), edge);
    EXPECT_EQ(widthAtEnd, 0);
    fake.windows.finishResize(420);
    EXPECT_FALSE(fake.windows.resizing());
    EXPECT_EQ(widthAtEnd, 420);
    // The right edge starts at 100 + 300 = 400. Pulling the left edge to a width of 420 keeps 400
    // in place, so x becomes 400 - 420 = -20; pulling the right edge keeps x at 100.
    EXPECT_EQ(window.geometry(),
              edge == WindowEdge::Left ? QRect(-20, 50, 420, 40) : QRect(100, 50, 420, 40));
  }
}

TEST(FakeDesktopTest, HotKeysTrayIconsAndLaunchesAreScripted) {
  desktop::FakeDesktop fake;
  QWidget input, other, bar;
  int pressed = 0;
  EXPECT_TRUE(desktop::system().registerHotKey(&input, 1, 0, 113, [&] { ++pressed; }));
  EXPECT_FALSE(desktop::system().registerHotKey(&other, 1, 0, 113, [] {}));  // taken
  EXPECT_TRUE(fake.system.pressHotKey(0, 113));
  // The modifiers must match as well as the key, so this press reaches no callback and the count
  // stays at 1.
  EXPECT_FALSE(fake.system.pressHotKey(2, 113));
  EXPECT_EQ(pressed, 1);
  desktop::system().unregisterHotKey(&input, 1);
  EXPECT_FALSE(fake.system.hasHotKey(0, 113));
  EXPECT_TRUE(desktop::system().registerHotKey(&input, 1, 0, 113, [] {}));  // again at load

  std::vector<int> messages;
  desktop::system().addTrayIcon(&bar, QIcon(), u"激活《Corvane》"_s,
                                [&](int message) { messages.push_back(message); });
  EXPECT_EQ(fake.system.trayTip(&bar), u"激活《Corvane》");
  fake.system.clickTray(&bar, desktop::kTrayRightDown);
  EXPECT_EQ(messages, std::vector<int>{516});
  EXPECT_TRUE(desktop::system().removeTrayIcon(&bar));
  EXPECT_FALSE(desktop::system().removeTrayIcon(&bar));
  // After removal a click is no longer delivered, so the list keeps its one message.
  fake.system.clickTray(&bar, desktop::kTrayLeftDown);
  EXPECT_EQ(messages.size(), 1u);

  EXPECT_TRUE(desktop::system().startProgram(u"/bin/sh"_s, {u"reg.bat"_s}, u"/opt/c"_s));
  // From here launches fail, but the address asked for is still recorded in browsed.
  fake.system.refuse = true;
  EXPECT_FALSE(desktop::system().openInBrowser(u"https://example.org/download"_s));
  ASSERT_EQ(fake.system.started.size(), 1u);
  EXPECT_EQ(fake.system.started[0].arguments, QStringList{u"reg.bat"_s});
  EXPECT_EQ(fake.system.browsed, std::vector<QString>{u"https://example.org/download"_s});
}

TEST(FakeDesktopTest, WithoutAGlobalKeyGrabTheHotKeyIsRefused) {
  desktop::QtSystemServices real;
  QWidget window;
  EXPECT_FALSE(real.registerHotKey(&window, 1, 0, 113, [] {}));
}

}  // namespace
