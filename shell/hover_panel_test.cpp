#include "shell/hover_panel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "shell/palette_frame.h"
#include "shell/shell_fixture.h"
#include "shell/shell_windows.h"
#include "shell/tk_butn.h"
#include "shell/tools.h"
#include "shell/windows.h"
#include "shell/yj_butn.h"
#include "shell/zdybutn.h"

using namespace Qt::StringLiterals;

namespace shell::hover_panel_test {

class HoverPanelTest : public ShellTest {
 protected:
  // The bar with its left edge at `left` and its top at 100 pixels.
  Tools& barAt(int left) {
    Tools* tools = touch<Tools>();
    EXPECT_NE(tools, nullptr);
    tools->move(left, 100);
    tools->Show();
    return *tools;
  }
  // The panel the cursor brings up by moving over the bar's chain-structure button.
  YjButn& hoverChainButton(Tools& tools) {
    Q_EMIT tools.ucButtH2.MouseMove(0, 0, 1, 1);
    YjButn* panel = find<YjButn>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
};

// Beside a bar in the right half of the screen the panel lies on the bar's left; otherwise on
// its right. The bar's left must lie beyond the middle column (512 of 1024 pixels).
TEST_F(HoverPanelTest, PanelsSitBesideTheBarOnTheSideFacingTheMiddle) {
  struct Case {
    int barLeft;  // pixels
    bool panelLeftOfBar;
  };
  const Case cases[] = {{900, true}, {513, true}, {512, false}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.barLeft);
    Tools& tools = barAt(c.barLeft);
    // Twips: 660 to the left of the bar's left edge, or 510 to the right of it.
    const int expectedLeft = c.barLeft * 15 + (c.panelLeftOfBar ? -660 : 510);
    for (const bool chain : {true, false}) {
      SCOPED_TRACE(chain ? "YjButn" : "TkButn");
      engine::shared().PanelSide = c.panelLeftOfBar ? 0 : -1;
      controls::ucButtH& button = chain ? tools.ucButtH2 : tools.ucButtH17;
      Q_EMIT button.MouseMove(0, 0, 1, 1);
      const forms::Form* panel = chain ? static_cast<forms::Form*>(find<YjButn>())
                                       : static_cast<forms::Form*>(find<TkButn>());
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->isVisible());
      EXPECT_EQ(panel->Left(), expectedLeft);
      EXPECT_EQ(panel->Top(), 1500 + (chain ? 810 : 3540));
      EXPECT_EQ(engine::shared().PanelSide, c.panelLeftOfBar ? -1 : 0);
      // Each panel's first button is level with the bar's button that brought it up.
      const controls::ucButtH& first = chain ? find<YjButn>()->ucButtH1 : find<TkButn>()->ucButtH1;
      EXPECT_EQ(first.mapToGlobal(QPoint()).y(), button.mapToGlobal(QPoint()).y());
    }
    // Another move over the button only places the panel again.
    tools.move(c.barLeft, 120);
    YjButn* before = find<YjButn>();
    Q_EMIT tools.ucButtH2.MouseMove(0, 0, 2, 2);
    EXPECT_EQ(find<YjButn>(), before);
    EXPECT_EQ(before->Top(), 1800 + 810);
    find<YjButn>()->Unload();
    find<TkButn>()->Unload();
    settle();
  }
}

// The panel stays while the cursor is in its zone, edges included, and unloads at the first
// tick that finds it one pixel further out.
TEST_F(HoverPanelTest, LeavingTheZoneClosesThePanelAtTheNextTick) {
  struct Case {
    const char* name;
    int barLeft;
    QPoint cursor;
    bool stays;
  };
  // Bar at 900: the panel is x 856-899 (right edge 900), y 154-215 (bottom 216); zone x 861-930.
  // Bar at 10: the panel is x 44-87 (right edge 88); zone x 14-93.
  const Case cases[] = {
      {"left of bar: far edge", 900, {861, 180}, true},
      {"left of bar: in the far 5 pixels", 900, {860, 180}, false},
      {"left of bar: over the bar", 900, {930, 180}, true},
      {"left of bar: beyond the bar margin", 900, {931, 180}, false},
      {"top row", 900, {880, 154}, true},
      {"above", 900, {880, 153}, false},
      {"bottom edge", 900, {880, 216}, true},
      {"below", 900, {880, 217}, false},
      {"right of bar: over the bar", 10, {14, 180}, true},
      {"right of bar: beyond the bar margin", 10, {13, 180}, false},
      {"right of bar: 5 pixels beyond", 10, {93, 180}, true},
      {"right of bar: 6 pixels beyond", 10, {94, 180}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tools& tools = barAt(c.barLeft);
    hoverChainButton(tools);
    desktop.cursor.setPos(c.cursor);
    desktop.timers.advance(99);
    EXPECT_TRUE(forms.registry().isLoaded(u"YjButn"_s));
    desktop.timers.advance(1);
    EXPECT_EQ(forms.registry().isLoaded(u"YjButn"_s), c.stays);
    desktop.timers.advance(1000);
    EXPECT_EQ(forms.registry().isLoaded(u"YjButn"_s), c.stays);
    if (YjButn* panel = find<YjButn>()) panel->Unload();
    settle();
    EXPECT_EQ(desktop.timers.activeCount(), 0);
  }
}

TEST_F(HoverPanelTest, PanelButtonsCloseThePanelAndShowTheirWindow) {
  struct Case {
    bool chain;
    int button;
    QString tip;
    QString window;
  };
  const Case cases[] = {
      {true, 1, u"「环状结构」输入窗"_s, u"frmYJjg1"_s},
      {true, 2, u"「积木式」输入窗"_s, u"frmYJjg2"_s},
      {false, 1, u"Lumo试题"_s, u"Form1"_s},
      {false, 2, u"Lumo公式"_s, u"Form2"_s},
  };
  Tools& tools = barAt(900);
  for (const bool built : {false, true}) {
    for (const Case& c : cases) {
      if (!built)
        forms.registry().declare(c.window);
      else if (c.chain)
        forms.registry().define(c.window, [] { return new forms::Form; });
    }
    // The palettes as the shell builds them.
    if (built) defineShellWindows(forms.registry(), false);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.window.toStdString() + (built ? " built" : " not built"));
      Q_EMIT(c.chain ? tools.ucButtH2 : tools.ucButtH17).MouseMove(0, 0, 1, 1);
      HoverPanel* panel = c.chain ? static_cast<HoverPanel*>(find<YjButn>())
                                  : static_cast<HoverPanel*>(find<TkButn>());
      ASSERT_NE(panel, nullptr);
      controls::ucButtH& button =
          c.chain ? (c.button == 1 ? find<YjButn>()->ucButtH1 : find<YjButn>()->ucButtH2)
                  : (c.button == 1 ? find<TkButn>()->ucButtH1 : find<TkButn>()->ucButtH2);
      EXPECT_EQ(button.toolTip(), c.tip);
      EXPECT_EQ(button.isEnabled(), built);
      if (!built) {
        panel->Unload();
        settle();
        continue;
      }
      Q_EMIT button.MouseDown(2, 0, 1, 1);
      EXPECT_FALSE(forms.registry().isLoaded(panel->Name()));
      const forms::Form* shown = forms.registry().find(c.window);
      ASSERT_NE(shown, nullptr);
      EXPECT_TRUE(shown->isVisible());
      if (!c.chain) {
        EXPECT_NE(dynamic_cast<const PaletteFrame*>(shown), nullptr);
      }
      forms.registry().find(c.window)->Unload();
      settle();
    }
  }
}

TEST_F(HoverPanelTest, PanelsStayOnTopAndAreTranslucentWhenAsked) {
  Tools& tools = barAt(900);
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent);
    engine::shared().TransparentWindows = transparent;
    YjButn& panel = hoverChainButton(tools);
    EXPECT_TRUE(desktop.windows.isTopMost(&panel));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_AlwaysShowToolTips));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&panel, &activate);
    EXPECT_EQ(desktop.windows.alphaOf(&panel), transparent ? 100 : 255);
    panel.Unload();
    settle();
  }
}

// A panel button's tooltip stands beside the panel, on the side away from the bar, so that it
// never covers the panel's next button.
TEST_F(HoverPanelTest, TooltipsStandBesideThePanelAwayFromTheBar) {
  for (const int barLeft : {900, 10}) {
    SCOPED_TRACE(barLeft);
    Tools& tools = barAt(barLeft);
    YjButn& panel = hoverChainButton(tools);
    const QPoint inButton(4, 4);
    QHelpEvent help(QEvent::ToolTip, inButton, panel.ucButtH1.mapToGlobal(inButton));
    QApplication::sendEvent(&panel.ucButtH1, &help);
    const QWidget* tip = nullptr;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    }
    ASSERT_NE(tip, nullptr);
    const QRect beside = panel.frameGeometry();
    if (barLeft > 512) {
      EXPECT_LT(tip->geometry().right(), beside.left());
    } else {
      EXPECT_GT(tip->geometry().left(), beside.right());
    }
    QToolTip::hideText();
    panel.Unload();
    settle();
  }
}

// The spare panel: one button that opens nothing, and the same zone.
TEST_F(HoverPanelTest, SparePanelHasOneButtonAndClosesLikeTheOthers) {
  engine::shared().PanelSide = 0;
  Zdybutn* panel = touch<Zdybutn>();
  ASSERT_NE(panel, nullptr);
  panel->Move(1500, 1500);
  panel->Show();
  EXPECT_EQ(panel->ucButtH1.toolTip(), u"自定义资源"_s);
  Q_EMIT panel->ucButtH1.MouseDown(1, 0, 1, 1);
  EXPECT_EQ(forms.registry().loadedNames(), QStringList({u"Zdybutn"_s}));
  desktop.cursor.setPos(QPoint(100 + 44 + 5, 100 + panel->height()));
  desktop.timers.advance(100);
  EXPECT_TRUE(forms.registry().isLoaded(u"Zdybutn"_s));
  desktop.cursor.setPos(QPoint(100 + 44 + 5, 100 + panel->height() + 1));
  desktop.timers.advance(100);
  EXPECT_FALSE(forms.registry().isLoaded(u"Zdybutn"_s));
}

}  // namespace shell::hover_panel_test
