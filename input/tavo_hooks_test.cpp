// The input window as the engine and the other windows reach it.
#include "input/tavo_hooks.h"

#include <QTest>

#include "engine/input_window_settings.h"
#include "input/input_fixture.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

using TavoHooksTest = InputTest;

// The tip windows ask where the window stands without bringing it into being.
TEST_F(TavoHooksTest, ThePlaceIsAskedWithoutCreatingTheWindow) {
  EXPECT_EQ(hooks.placeTwips(), QRect());
  EXPECT_FALSE(hooks.isVisible());
  EXPECT_FALSE(forms.registry().isLoaded(u"TAVO"_s));
  TAVO& w = input();
  EXPECT_FALSE(hooks.isVisible());
  w.Show();
  EXPECT_TRUE(hooks.isVisible());
  EXPECT_EQ(hooks.placeTwips(), QRect(1920, 9630, 11520, 840));
}

// The line, the line last written and the lists are the window's, which reaching them loads.
TEST_F(TavoHooksTest, TheLineAndTheListsAreTheWindows) {
  makeUserDatabase({{u"点燃"_s, u"反应条件篇"_s, true, u"{dr}"_s, u"[点燃＝＝]"_s}}, {});
  engine::TextBox& line = hooks.Text1();
  ASSERT_TRUE(forms.registry().isLoaded(u"TAVO"_s));
  TAVO& w = input();
  line.setSelText(u"H2"_s);
  EXPECT_EQ(w.Text1.Text(), u"H2"_s);
  hooks.setLastWrittenLine(u"O2"_s);
  EXPECT_EQ(w.LastWrittenLine, u"O2"_s);
  EXPECT_EQ(hooks.LastWrittenLine(), u"O2"_s);
  EXPECT_EQ(hooks.listCount(), 1);
  EXPECT_EQ((QStringList{hooks.List1(0), hooks.List2(0), hooks.List3(0), hooks.List4(0)}),
            (QStringList{u"点燃"_s, u"{dr}"_s, u"True"_s, u"[点燃＝＝]"_s}));
  EXPECT_EQ(hooks.List1(1), QString());

  // Once the program's windows have ended there is no window, and nothing to reach.
  forms.registry().End();
  settle();
  hooks.Text1().setSelText(u"lost"_s);
  EXPECT_EQ(hooks.Text1().text(), QString());
  EXPECT_EQ(hooks.listCount(), 0);
}

// The settings dialog restyles the window, creating it when it is not loaded.
TEST_F(TavoHooksTest, TheSettingsDialogRestylesTheWindow) {
  store(u"Tefontsize"_s, u"14"_s);
  store(u"WZwidth"_s, u"9000"_s);
  engine::ApplyInputWindowSettings();
  TAVO* w = shell::find<TAVO>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Text1.FontSize(), 14);
  EXPECT_EQ(w->Width(), forms::pixelsToTwipsX(forms::twipsToPixelsX(9000)));

  hooks.setLineBold(true);
  hooks.setLineForeColor(0xFF);
  hooks.setLineBackColor(0xFF00);
  hooks.setLineAppearance(0);
  EXPECT_TRUE(w->Text1.FontBold());
  EXPECT_EQ(w->Text1.ForeColor(), 0xFFu);
  EXPECT_EQ(w->Text1.BackColor(), 0xFF00u);
  EXPECT_EQ(w->Text1.Appearance(), 0);
  hooks.focusLine();  // hidden: nothing happens
  EXPECT_FALSE(w->Text1.hasFocus());
  w->Show();
  hooks.focusLine();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_TRUE(w->Text1.hasFocus());
}

}  // namespace
}  // namespace input
