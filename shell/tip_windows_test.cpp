#include <QCoreApplication>
#include <QEvent>
#include <vector>

#include "engine/fake_windows.h"
#include "engine/messages.h"
#include "engine/program_settings.h"
#include "shell/reger0.h"
#include "shell/shell_fixture.h"
#include "shell/tools.h"
#include "shell/topice.h"
#include "shell/topice2.h"
#include "shell/windows.h"
#include "shell/ympb.h"

using namespace Qt::StringLiterals;

namespace shell::tip_windows_test {

// How far a place read back from pixels may stray, in twips.
constexpr int kPixel = 15;

// The engine wired to an input window the test places and hides.
engine::Wiring withInputWindow(engine::InputWindowPlace* place) {
  engine::Wiring wiring = engine::wiring();
  wiring.TAVOPlace = place;
  return wiring;
}

class TipWindowsTest : public ShellTest {
 protected:
  TipWindowsTest() { tavo.place = QRect(1500, 9000, 12000, 840); }

  // A window as its caller brings it up: loaded, then shown modeless.
  template <class T>
  static T* show() {
    T* w = touch<T>();
    if (w) w->Show(forms::Form::vbModeless);
    return w;
  }

  engine::FakeTAVOPlace tavo;
  engine::ScopedWiring withTavo{withInputWindow(&tavo)};
};

// ---- The key-hint window ----

// The scrolling strip: runs of ticks, each with Ctrl and Alt held or not, and where the strip's
// first piece stands afterwards.
struct ScrollCase {
  const char* name;
  std::vector<std::pair<int, bool>> runs;  // ticks, CtrlAltDown
  int left;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class TopiceScrollTest : public TipWindowsTest, public ::testing::WithParamInterface<ScrollCase> {};

constexpr int kInterval = 80;

TEST_P(TopiceScrollTest, StripMovesPausesAndWraps) {
  engine::shared().HintScrollInterval = kInterval;
  Topice* w = show<Topice>();
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->Image6.Left(), 780, kPixel);
  for (const auto& [ticks, ctrlAlt] : GetParam().runs) {
    engine::shared().CtrlAltDown = ctrlAlt;
    desktop.timers.advance(ticks * kInterval);
  }
  ASSERT_EQ(find<Topice>(), w);
  const int left = GetParam().left;
  EXPECT_NEAR(w->Image6.Left(), left, kPixel);
  EXPECT_NEAR(w->Image8.Left(), left + 9200, kPixel);
  EXPECT_NEAR(w->Image7.Left(), left + 9200 + 10400, kPixel);
}

INSTANTIATE_TEST_SUITE_P(
    Topice, TopiceScrollTest,
    ::testing::ValuesIn(std::vector<ScrollCase>{
        {"ScrollsLeft", {{10, false}}, 780 - 1000},
        {"StandsStillWhileCtrlAltHeld", {{3, false}, {5, true}}, 780 - 300},
        {"GoesOnWhenCtrlReleased", {{3, false}, {5, true}, {2, false}}, 780 - 500},
        // 303 steps take it to -29520, past the end of its run.
        {"RunsPastTheEnd", {{303, false}}, -29520},
        {"StartsAgainFromTheRight", {{304, false}}, 10100},
        {"StartsAgainWhilePaused", {{303, false}, {1, true}}, 10200},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Centred over the input window, above it; ticks at the shared interval, or at its own 100 ms
// while that is unset.
TEST_F(TipWindowsTest, TopicePlacesItselfAndTicksAtTheSharedInterval) {
  struct Case {
    int interval;
    int tickMs;
  };
  for (const Case c : {Case{50, 50}, Case{0, 100}}) {
    SCOPED_TRACE(c.interval);
    engine::shared().HintScrollInterval = c.interval;
    Topice* w = show<Topice>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(desktop.windows.isTopMost(w));
    EXPECT_NEAR(w->Left(), 1500 + 12000 / 2 - 10665 / 2, kPixel);
    EXPECT_NEAR(w->Top(), 9000 - 550, kPixel);
    desktop.timers.advance(c.tickMs - 1);
    EXPECT_NEAR(w->Image6.Left(), 780, kPixel);
    desktop.timers.advance(1);
    EXPECT_NEAR(w->Image6.Left(), 680, kPixel);
    w->Unload();
  }
}

// Hiding the input window takes the hint window with it at the next tick, and its going says
// that no hint is shown; the next showing starts the strip from its first place.
TEST_F(TipWindowsTest, TopiceGoesWithTheInputWindow) {
  engine::shared().HintScrollInterval = kInterval;
  show<Topice>();
  engine::shared().HintWindowShown = true;
  desktop.timers.advance(5 * kInterval);
  tavo.visible = false;
  desktop.timers.advance(kInterval - 1);
  EXPECT_NE(find<Topice>(), nullptr);
  EXPECT_TRUE(engine::shared().HintWindowShown);
  desktop.timers.advance(1);
  EXPECT_EQ(find<Topice>(), nullptr);
  EXPECT_FALSE(engine::shared().HintWindowShown);
  settle();
  tavo.visible = true;
  Topice* again = show<Topice>();
  ASSERT_NE(again, nullptr);
  EXPECT_NEAR(again->Image6.Left(), 780, kPixel);
}

// Without an input window there is nothing to show hints for.
TEST_F(TipWindowsTest, TipWindowsGoWithoutAnInputWindow) {
  engine::wiring().TAVOPlace = nullptr;
  engine::shared().HintScrollInterval = kInterval;
  show<Topice>();
  show<Topice2>();
  desktop.timers.advance(100);
  EXPECT_EQ(find<Topice>(), nullptr);
  EXPECT_EQ(find<Topice2>(), nullptr);
}

// Only the pictures of the held key show once the input window has picked them: the window
// starts with the titles up and the key lists down, so that hiding the other titles suffices.
TEST_F(TipWindowsTest, TopiceStartsWithTheTitlesShown) {
  Topice* w = show<Topice>();
  ASSERT_NE(w, nullptr);
  for (forms::Image* title : {&w->Image1, &w->Image3, &w->Image5}) EXPECT_TRUE(title->Visible());
  for (forms::Image* list : {&w->Image2, &w->Image4, &w->Image6, &w->Image7, &w->Image8}) {
    EXPECT_FALSE(list->Visible());
  }
  EXPECT_EQ(w->Width(), 10665);
  EXPECT_NEAR(w->Image4.Width(), 7800, kPixel);
  EXPECT_NEAR(w->Image8.Width(), 10200, kPixel);
}

// ---- The input-format tip ----

// It follows the input window up and down, never sideways, and goes when that window is hidden.
TEST_F(TipWindowsTest, Topice2FollowsTheInputWindowVertically) {
  Topice2* w = show<Topice2>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(desktop.windows.isTopMost(w));
  const int left = 1500 + 12000 / 2 - 9420 / 2;
  EXPECT_NEAR(w->Left(), left, kPixel);
  EXPECT_NEAR(w->Top(), 9000 - 1000, kPixel);
  struct Move {
    int left, top;
  };
  int before = 9000;
  for (const Move m : {Move{300, 6000}, Move{4000, 9900}, Move{4000, 2000}}) {
    tavo.place.moveTo(m.left, m.top);
    desktop.timers.advance(99);
    EXPECT_NEAR(w->Top(), before - 1000, kPixel);
    desktop.timers.advance(1);
    before = m.top;
    EXPECT_NEAR(w->Left(), left, kPixel);
    EXPECT_NEAR(w->Top(), m.top - 1000, kPixel);
  }
  tavo.visible = false;
  desktop.timers.advance(100);
  EXPECT_EQ(find<Topice2>(), nullptr);
}

TEST_F(TipWindowsTest, Topice2ClosesOnAClickOnItsPicture) {
  Topice2* w = show<Topice2>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Picture1.ToolTipText(), u"点击关闭"_s);
  Q_EMIT w->Picture1.Click();
  EXPECT_EQ(find<Topice2>(), nullptr);
}

// Ten lines, each starting with two blanks: the hot keys alone, then two entries a line, each
// entry and its input parted by a full-width colon or, for the last five, by blanks only.
TEST_F(TipWindowsTest, Topice2ListsTheFormatsAndKeys) {
  Topice2* w = show<Topice2>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Text2.Text(), u"输入格式及加速键"_s);
  const QStringList lines = w->Text1.Text().split(u"\r\n"_s);
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines[0], u"  输入窗与Word窗口转换热键：F2（激活输入窗）和Alt+X（激活Word）"_s);
  const QStringList expected[] = {
      {u"输入根式：[/2]"_s, u"分式：[1/2]"_s},
      {u"同位素：[12,6]C"_s, u"化合价：[+2:Cu]"_s},
      {u"强制上标：^(上标)"_s, u"强制下标：Alt+&(下标)"_s},
      {u"输入单键：F12"_s, u"输入叁键：F11"_s},
      {u"自动题号：Tab"_s, u"撤消上次转换：Esc"_s},
      {u"恢复输入窗上次内容：Ctrl+Z"_s, u"保存文档：Ctrl+S"_s},
      {u"符号窗口：F3"_s, u"输入阿伏加德罗常数"_s, u"Ctrl+N"_s},
      {u"输入阿加常数符号"_s, u"Alt+N"_s, u"输入标准状况"_s, u"Ctrl+B"_s},
      {u"即时上标"_s, u"F5或PgUp"_s, u"即时下标"_s, u"F9或PgDn"_s},
  };
  for (int i = 1; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(lines[i].startsWith(u"  "_s));
    EXPECT_FALSE(lines[i].at(2).isSpace());
    EXPECT_EQ(lines[i].split(u' ', Qt::SkipEmptyParts), expected[i - 1]);
  }
}

// ---- The transient notice ----

// Shows the notice as a caller does, and activates it as the window system does when a window
// shown comes to the front.
void showNotice(YMPB& notice, const QString& text) {
  notice.Label1.setCaption(text);
  notice.Show(forms::Form::vbModeless);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&notice, &activate);
}

// A second showing while it is up does not keep it longer: it goes at the 21st tick after it
// was loaded.
TEST_F(TipWindowsTest, YmpbGoesTwoSecondsAfterItsFirstShowing) {
  YMPB* w = touch<YMPB>();
  ASSERT_NE(w, nullptr);
  showNotice(*w, u"已插入"_s);
  desktop.timers.advance(900);
  YMPB* again = touch<YMPB>();
  EXPECT_EQ(again, w);
  showNotice(*again, u"再次插入"_s);
  desktop.timers.advance(2000 - 900);
  EXPECT_EQ(find<YMPB>(), w);
  desktop.timers.advance(100);
  EXPECT_EQ(find<YMPB>(), nullptr);
}

// ---- The notice below the tool bar ----

TEST_F(TipWindowsTest, Reger0SitsBelowTheToolBarOnTheScreen) {
  engine::shared().NoticeMessage = u"新版本已发布"_s;
  engine::shared().NoticeLinkText = u"下载"_s;
  struct Case {
    int barTop;
    int expectedTop;  // of the notice; 0 for just below the bar
  };
  for (const Case c : {Case{1200, 0}, Case{3600, 11520 - 1200}}) {
    SCOPED_TRACE(c.barTop);
    engine::saveVok(u"ToolsTop"_s, c.barTop);
    engine::saveVok(u"ToolsLeft"_s, 9000);
    Tools* bar = touch<Tools>();
    ASSERT_NE(bar, nullptr);
    reger0* w = show<reger0>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label1.Caption(), u"新版本已发布"_s);
    EXPECT_EQ(w->Label2.Caption(), u"下载"_s);
    EXPECT_NEAR(w->Left() + w->Width(), bar->Left() + bar->Width(), kPixel);
    EXPECT_NEAR(w->Top(), c.expectedTop ? c.expectedTop : bar->Top() + bar->Height(), kPixel);
    w->Unload();
    bar->Unload();
    settle();
  }
}

// The link opens the site and closes the notice; a right press on the close button closes it
// and stores the tool bar's counter, a left press only closes it.
TEST_F(TipWindowsTest, Reger0LinkAndCloseButton) {
  reger0* w = show<reger0>();
  ASSERT_NE(w, nullptr);
  Q_EMIT w->Label2.Click();
  EXPECT_EQ(find<reger0>(), nullptr);
  EXPECT_EQ(desktop.system.browsed, std::vector<QString>{engine::downloadAddress()});

  for (const int button : {1, 2}) {
    SCOPED_TRACE(button);
    reger0* notice = show<reger0>();
    ASSERT_NE(notice, nullptr);
    Q_EMIT notice->ucButtH1.MouseDown(button, 0, 0, 0);
    EXPECT_EQ(find<reger0>(), nullptr);
    EXPECT_EQ(engine::vokText(u"GuangGao_xinxi"_s), button == 2 ? u"10"_s : QString());
  }
}

}  // namespace shell::tip_windows_test
