#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "engine/program_settings.h"
#include "shell/hlp.h"
#include "shell/shell_fixture.h"
#include "shell/tools.h"
#include "shell/tray_wnd_proc.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell::tray_test {

using State = word::InProcessRegistry::State;

// Closes every pop-up menu as soon as it is up, noting where it came up, as a user pressing Esc
// would.
class MenuCloser {
 public:
  MenuCloser() {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup) return;
      menus.push_back({qobject_cast<QMenu*>(popup), popup->pos()});
      popup->hide();
    });
    poll_.start();
  }
  struct Seen {
    QMenu* menu;
    QPoint at;
  };
  std::vector<Seen> menus;

 private:
  QTimer poll_;
};

// A desktop without a notification area.
class NoTray : public desktop::FakeSystem {
 public:
  bool addTrayIcon(QWidget*, const QIcon&, const QString&, std::function<void(int)>) override {
    return false;
  }
};

class TrayTest : public ShellTest {
 protected:
  TrayTest() {
    engine::shared().WordApp = wordProcessor->running();
    // Minimizing leaves the word processor's window as it is and asks nothing.
    engine::saveVok(u"WordMsgon"_s, u"True"_s);
    engine::saveVok(u"WordMsg"_s, u"2"_s);
  }

  Tools& shownBar() {
    Tools* tools = touch<Tools>();
    EXPECT_NE(tools, nullptr);
    tools->Show();
    return *tools;
  }
  Tools& minimizedBar() {
    Tools& tools = shownBar();
    minimize(tools);
    return tools;
  }
  static void minimize(Tools& tools) { Q_EMIT tools.ucButtH8.MouseDown(1, 0, 1, 1); }
  // A press on the icon; the bar handles it once the icon has reported it.
  void press(Tools& tools, int mouse) {
    desktop.system.clickTray(&tools, mouse);
    settle();
  }
  int wordWindowState() const { return registry.current()->windowState; }

  MenuCloser closer;
};

TEST_F(TrayTest, LeftPressBringsBackTheBarAndMaximizesTheWordProcessor) {
  Tools& tools = minimizedBar();
  ASSERT_FALSE(tools.isVisible());
  EXPECT_EQ(wordWindowState(), 0);
  press(tools, desktop::kTrayLeftDown);
  EXPECT_TRUE(tools.isVisible());
  EXPECT_EQ(wordWindowState(), word::wdWindowStateMaximize);
  EXPECT_EQ(desktop.system.trayTip(&tools), u"激活《Corvane》"_s);
  // The bar's own procedure is back: presses on the icon mean nothing while the bar is shown.
  registry.current()->windowState = 0;
  press(tools, desktop::kTrayLeftDown);
  press(tools, desktop::kTrayRightDown);
  EXPECT_EQ(wordWindowState(), 0);
  EXPECT_FALSE(forms.registry().isLoaded(u"hlp"_s));
  EXPECT_TRUE(closer.menus.empty());
}

TEST_F(TrayTest, PressesBeforeAnyMinimizeDoNothing) {
  Tools& tools = shownBar();
  press(tools, desktop::kTrayLeftDown);
  press(tools, desktop::kTrayRightDown);
  EXPECT_EQ(wordWindowState(), 0);
  EXPECT_TRUE(tools.isVisible());
  EXPECT_FALSE(forms.registry().isLoaded(u"hlp"_s));
  EXPECT_TRUE(closer.menus.empty());
}

// With the word processor closed by the user, the icon goes but the bar comes back; the next
// minimize puts the icon back, so the bar can always be reached again.
TEST_F(TrayTest, LeftPressWithTheWordProcessorGoneRemovesTheIconUntilTheNextMinimize) {
  Tools& tools = minimizedBar();
  wordProcessor->setState(State::Gone);
  press(tools, desktop::kTrayLeftDown);
  EXPECT_TRUE(tools.isVisible());
  EXPECT_TRUE(desktop.system.trayTip(&tools).isEmpty());
  EXPECT_FALSE(tools.HasTrayIcon());
  EXPECT_FALSE(forms.registry().ended());
  EXPECT_TRUE(messages.shown.empty());

  minimize(tools);
  EXPECT_FALSE(tools.isVisible());
  EXPECT_EQ(desktop.system.trayTip(&tools), u"激活《Corvane》"_s);
  press(tools, desktop::kTrayLeftDown);
  EXPECT_TRUE(tools.isVisible());
}

TEST_F(TrayTest, RightPressPopsUpTheMenuAtTheCursorAndTheBarStaysInTheTray) {
  Tools& tools = minimizedBar();
  desktop.cursor.setPos(QPoint(400, 300));
  press(tools, desktop::kTrayRightDown);
  const hlp* holder = find<hlp>();
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(closer.menus.size(), 1u);
  EXPECT_EQ(closer.menus[0].menu, &holder->mnuCtrl);
  EXPECT_EQ(closer.menus[0].at, QPoint(400, 300));
  EXPECT_FALSE(tools.isVisible());
  EXPECT_EQ(wordWindowState(), 0);
  // The tray procedure is still in charge: a left press brings the bar back.
  press(tools, desktop::kTrayLeftDown);
  EXPECT_TRUE(tools.isVisible());
}

TEST_F(TrayTest, WithoutANotificationAreaTheBarDoesNotHide) {
  NoTray system;
  desktop::ScopedServices noTray(desktop::Services{.system = &system});
  engine::saveVok(u"WordMsg"_s, u"1"_s);
  Tools& tools = shownBar();
  EXPECT_FALSE(tools.HasTrayIcon());
  minimize(tools);
  EXPECT_TRUE(tools.isVisible());
  EXPECT_EQ(wordWindowState(), 0);
  EXPECT_EQ(tools.WindowProc(kTrayCallbackMessage, 0, desktop::kTrayRightDown), 0);
  EXPECT_FALSE(forms.registry().isLoaded(u"hlp"_s));
}

TEST_F(TrayTest, TrayProcedureIgnoresOtherMessages) {
  Tools& tools = minimizedBar();
  EXPECT_EQ(tools.WindowProc(kTrayCallbackMessage + 1, 0, desktop::kTrayLeftDown), -1);
  EXPECT_EQ(tools.WindowProc(kTrayCallbackMessage, 0, 514), -1);
  EXPECT_FALSE(tools.isVisible());
  EXPECT_EQ(wordWindowState(), 0);
  EXPECT_EQ(tools.WindowProc(kTrayCallbackMessage, 0, desktop::kTrayLeftDown), -1);
  EXPECT_TRUE(tools.isVisible());
}

}  // namespace shell::tray_test
