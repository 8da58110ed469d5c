#include "platform/desktop/fake_desktop.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

using namespace desktop;

TEST(FakeDesktopTest, TimersFireInTimeOrderAndMayStopThemselves) {
  FakeDesktop fake;
  std::vector<std::string> log;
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
  const Services before = services();
  {
    FakeDesktop fake;
    EXPECT_EQ(&screen(), &fake.screen);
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
  windows().setTranslucent(&window, 300);
  EXPECT_TRUE(fake.windows.isTopMost(&window));
  EXPECT_EQ(fake.windows.alphaOf(&window), 255);
  windows().setTranslucent(&window, 150);
  EXPECT_EQ(fake.windows.alphaOf(&window), 150);

  QPoint savedAt(-1, -1);
  windows().dragWindow(&handle, [&] { savedAt = window.pos(); });
  EXPECT_TRUE(fake.windows.dragging());
  EXPECT_EQ(savedAt, QPoint(-1, -1));  // nothing is saved before the move ends
  fake.windows.finishDrag({200, 120});
  EXPECT_EQ(savedAt, QPoint(200, 120));
  EXPECT_FALSE(fake.windows.dragging());
}

}  // namespace
