#include "shell/msg_b.h"

#include "engine/program_settings.h"
#include "platform/settings/settings_store.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell {
namespace {

class MsgBTest : public ShellTest {
 protected:
  // The option marked, or -1.
  static int marked(const MsgB& w) {
    int index = -1;
    w.Opt.forEach([&](const forms::OptionButton& o) {
      if (o.Value()) index = o.Index();
    });
    return index;
  }
};

TEST_F(MsgBTest, LoadReadsTheStoredChoice) {
  struct Case {
    QString wordMsg;    // empty: absent
    QString wordMsgOn;  // empty: absent
    bool rememberBefore;
    int action;
    int marked;
    bool remember;
  };
  const Case cases[] = {
      {{}, {}, false, 0, 0, false},
      {u"1"_s, {}, true, 1, 1, false},
      {u"7"_s, u"True"_s, false, 7, -1, true},
      {u"x"_s, u"x"_s, true, 0, 0, false},
      {u"2"_s, u"False"_s, true, 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.wordMsg + u"/"_s + c.wordMsgOn).toStdString());
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    if (!c.wordMsg.isEmpty()) engine::saveVok(u"WordMsg"_s, c.wordMsg);
    if (!c.wordMsgOn.isEmpty()) engine::saveVok(u"WordMsgon"_s, c.wordMsgOn);
    engine::shared().RememberMinimizeAction = c.rememberBefore;
    MsgB* w = touch<MsgB>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(engine::shared().MinimizeAction, c.action);
    EXPECT_EQ(marked(*w), c.marked);
    EXPECT_EQ(engine::shared().RememberMinimizeAction, c.remember);
    EXPECT_EQ(w->Command1.Caption(), u"OK"_s);
    EXPECT_TRUE(desktop.windows.isTopMost(w));
    EXPECT_TRUE(w->Check2.isHidden());
    w->Unload();
    settle();
  }
}

// Applying the choice touches the word processor only in choice mode and only for options 0 and
// 1; both keys are written on every click.
TEST_F(MsgBTest, OkAppliesTheChoiceAndSavesIt) {
  struct Case {
    const char* name;
    bool choiceMode;
    QString stored;  // WordMsg before the load
    int click;       // option clicked, or -1
    bool tick;       // "ask again" box ticked
    int windowState;
    QString wordMsg;
    QString wordMsgOn;
  };
  const Case cases[] = {
      {"plain message", false, u"0"_s, -1, false, 0, u"0"_s, u"False"_s},
      {"minimize", true, u"0"_s, -1, false, word::wdWindowStateMinimize, u"0"_s, u"False"_s},
      {"maximize remembered", true, u"0"_s, 1, true, word::wdWindowStateMaximize, u"1"_s,
       u"True"_s},
      {"tray only", true, u"2"_s, -1, false, 0, u"2"_s, u"False"_s},
      {"out of range", true, u"7"_s, -1, false, 0, u"7"_s, u"False"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    engine::saveVok(u"WordMsg"_s, c.stored);
    engine::shared().RememberMinimizeAction = false;
    engine::shared().WordApp = wordProcessor->running();
    registry.current()->windowState = 0;
    MsgB* w = touch<MsgB>();
    ASSERT_NE(w, nullptr);
    if (c.choiceMode) w->showMinimizeChoice();
    if (c.click >= 0) w->Opt(c.click).click();
    if (c.tick) w->Check2.click();
    Q_EMIT w->Command1.Click();
    EXPECT_EQ(registry.current()->windowState, c.windowState);
    EXPECT_EQ(engine::vokText(u"WordMsg"_s), c.wordMsg);
    EXPECT_EQ(engine::vokText(u"WordMsgon"_s), c.wordMsgOn);
    EXPECT_FALSE(forms.registry().isLoaded(u"MsgB"_s));
    settle();
  }
}

TEST_F(MsgBTest, ChoiceModeShowsTheOptionsMarkedAndModeless) {
  engine::saveVok(u"WordMsg"_s, u"1"_s);
  MsgB* w = touch<MsgB>();
  ASSERT_NE(w, nullptr);
  w->showMinimizeChoice();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowModality(), Qt::NonModal);
  EXPECT_EQ(marked(*w), 1);
  w->Opt.forEach([](const forms::OptionButton& o) { EXPECT_FALSE(o.isHidden()); });
  EXPECT_FALSE(w->Check2.isHidden());
  EXPECT_EQ(w->Check2.Value(), 0);
  EXPECT_EQ(w->Command1.Caption(), u"确定"_s);
  // Without a text of its own the choice comes up without the empty text box above it.
  EXPECT_TRUE(w->Label1.isHidden());
  EXPECT_LT(w->Height(), 1600);
}

// The word processor gone while the choice is open: OK still saves and closes the window.
TEST_F(MsgBTest, WordGoneWhileTheChoiceIsOpen) {
  engine::shared().WordApp = wordProcessor->running();
  MsgB* w = touch<MsgB>();
  ASSERT_NE(w, nullptr);
  w->showMinimizeChoice();
  wordProcessor->setState(State::Gone);
  Q_EMIT w->Command1.Click();
  EXPECT_EQ(engine::vokText(u"WordMsg"_s), u"0"_s);
  EXPECT_FALSE(forms.registry().isLoaded(u"MsgB"_s));
}

// Each use starts from the window's defaults: a caption, a text and a choice set for one use
// are gone at the next.
TEST_F(MsgBTest, EachUseStartsFromTheDefaults) {
  MsgB* first = touch<MsgB>();
  ASSERT_NE(first, nullptr);
  first->Label1.setText(u"一"_s);
  first->Command1.setCaption(u"新建文档    "_s);
  first->showMinimizeChoice();
  first->Check2.click();
  Q_EMIT first->Command1.Click();
  settle();
  MsgB* second = touch<MsgB>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Label1.Text(), QString());
  EXPECT_EQ(second->Command1.Caption(), u"OK"_s);
  EXPECT_TRUE(second->Check2.isHidden());
  EXPECT_EQ(second->Check2.Value(), 0);
}

// The engine's message hook shows the real window modally and returns once it is closed.
TEST_F(MsgBTest, EngineMessagesShowModallyWithOk) {
  msgBHook.showLabel1(u"\r\n第一行\r\n第二行"_s);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, u"\r\n第一行\r\n第二行"_s);
  EXPECT_EQ(messages.shown[0].button, u"OK"_s);
  EXPECT_FALSE(forms.registry().isLoaded(u"MsgB"_s));
}

}  // namespace
}  // namespace shell
