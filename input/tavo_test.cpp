#include "input/tavo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QUrl>
#include <functional>

#include "engine/shared_state.h"
#include "input/input_fixture.h"
#include "platform/forms/twips.h"
#include "shell/hlp.h"
#include "shell/set_wx.h"
#include "shell/tools.h"
#include "shell/topice.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

using TavoTest = InputTest;

// Where a control stands, in twips as placed: compared as the pixels of the screen in force.
struct Placed {
  const char* name;
  const QWidget& control;
  int left, width;
};

void expectPlaced(const Placed& p) {
  SCOPED_TRACE(p.name);
  EXPECT_EQ(p.control.x(), forms::twipsToPixelsX(p.left));
  EXPECT_EQ(p.control.width(), forms::twipsToPixelsX(p.width));
}

// The stored settings, or none, put the line and the window in place: on a screen of 15360 by
// 11520 twips, three quarters of its width, centred at that width, its top 1888 twips above
// the bottom, and the row laid out for the width.
TEST_F(TavoTest, LoadLaysTheWindowOutFromTheSettings) {
  const struct Case {
    const char* name;
    std::vector<std::pair<QString, QString>> stored;
    int left, top, width, height;
    bool row;
  } cases[] = {
      {"defaults", {}, 1920, 9632, 11520, 840, true},
      {"8000 without the row",
       {{u"WZwidth"_s, u"8000"_s}, {u"Fcs_NY"_s, u"False"_s}, {u"WZheight"_s, u"3000"_s}},
       3680,
       9632,
       8000,
       495,
       false},
      {"placed",
       {{u"WZwidth"_s, u"9000"_s}, {u"WZleft"_s, u"300"_s}, {u"WZtop"_s, u"450"_s}},
       300,
       450,
       9000,
       840,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    for (const auto& [key, value] : c.stored) store(key, value);
    TAVO& w = input();
    EXPECT_EQ(w.geometry(), QRect(forms::twipsToPixelsX(c.left), forms::twipsToPixelsY(c.top),
                                  forms::twipsToPixelsX(c.width), forms::twipsToPixelsY(c.height)));
    const int W = c.width;
    for (const Placed& p :
         {Placed{"Frame2", w.Frame2, 45, W - 90}, Placed{"Text1", w.Text1, 465, W - 2110},
          Placed{"Picture1", w.Picture1, 465, W - 2110}, Placed{"Fcsframe", w.Fcsframe, 0, W}}) {
      expectPlaced(p);
    }
    EXPECT_EQ(w.Frame3.x(), forms::twipsToPixelsX(465 + (W - 2110) + 60));
    EXPECT_EQ(w.FrameLeft.x(), forms::twipsToPixelsX(45 + (W - 90)));
    EXPECT_EQ(w.Frame4.x(), forms::twipsToPixelsX((W - 2110 - 5745) / 2));
    EXPECT_EQ(w.Image1.x(), forms::twipsToPixelsX(W - 500));
    EXPECT_EQ(w.Text1.height(), forms::twipsToPixelsY(375));
    EXPECT_EQ(w.Fcsframe.Visible(), c.row);
    w.Unload();
    settle();
  }
}

TEST_F(TavoTest, TheLineTakesItsLookFromTheSettings) {
  {
    const TAVO& w = input();
    EXPECT_EQ(w.Text1.FontName(), u"Times New Roman"_s);
    EXPECT_EQ(w.Text1.FontSize(), 11);
    EXPECT_FALSE(w.Text1.FontBold());
    EXPECT_EQ(w.Text1.Appearance(), 1);
    EXPECT_EQ(w.Text1.ForeColor(), 0u);
    EXPECT_EQ(w.Text1.BackColor(), 0xFFFFFFu);
  }
  shell::touch<TAVO>()->Unload();
  settle();
  // A value that does not convert, or one the line cannot take, is the default's.
  for (const auto& [key, value] : {std::pair{u"Tefont"_s, u"Liberation Sans"_s},
                                   {u"Tefontsize"_s, u"big"_s},
                                   {u"TeAppearance"_s, u"7"_s},
                                   {u"TefontCT"_s, u"True"_s},
                                   {u"TeforColor"_s, u"-2147483630"_s},
                                   {u"TeforBacColor"_s, u"255"_s}}) {
    store(key, value);
  }
  const TAVO& w = input();
  EXPECT_EQ(w.Text1.FontName(), u"Liberation Sans"_s);
  EXPECT_EQ(w.Text1.FontSize(), 11);
  EXPECT_TRUE(w.Text1.FontBold());
  EXPECT_EQ(w.Text1.Appearance(), 1);
  EXPECT_EQ(w.Text1.ForeColor(), 0x80000012u);
  EXPECT_EQ(w.Text1.BackColor(), 255u);
}

// The load copies eleven settings into the state every window shares, each with its own
// default; an unreadable value is its default. The shared state starts out opposite to what
// the load is to give, so that every value is seen to be read.
TEST_F(TavoTest, LoadReadsTheSharedSettings) {
  using engine::SharedState;
  const struct {
    const char* key;
    bool SharedState::*field;
    bool byDefault;
  } switches[] = {
      {"F1A", &SharedState::ShowF1Hint, true},
      {"ShiftA", &SharedState::ShowShiftHint, true},
      {"CtrlA", &SharedState::ShowCtrlHint, true},
      {"AltA", &SharedState::ShowAltHint, true},
      {"Yindaoxian", &SharedState::ChoiceLeaderLine, true},
      {"ABCDgeshiH", &SharedState::ChoiceOptionFormat, true},
      {"formTM", &SharedState::TransparentWindows, false},
      {"CapsLocKn", &SharedState::AutoUpperCase, false},
      {"fytj_IL", &SharedState::ConditionAsPicture, true},
  };
  const struct {
    const char* key;
    int SharedState::*field;
    int byDefault, stored;
  } numbers[] = {
      {"IntervalD", &SharedState::HintScrollInterval, 100, 40},
      {"SO42", &SharedState::StackedIndexMode, 0, 2},
  };
  SharedState& s = engine::shared();

  for (const auto& n : switches) s.*n.field = !n.byDefault;
  for (const auto& n : numbers) s.*n.field = n.stored;
  store(u"IntervalD"_s, u"soon"_s);
  store(u"formTM"_s, u"maybe"_s);
  input();
  for (const auto& n : switches) EXPECT_EQ(s.*n.field, n.byDefault) << n.key;
  for (const auto& n : numbers) EXPECT_EQ(s.*n.field, n.byDefault) << n.key;
  input().Unload();
  settle();

  for (const auto& n : switches) {
    s.*n.field = n.byDefault;
    store(QString::fromLatin1(n.key), n.byDefault ? u"False"_s : u"True"_s);
  }
  for (const auto& n : numbers) {
    s.*n.field = n.byDefault;
    store(QString::fromLatin1(n.key), QString::number(n.stored));
  }
  input();
  for (const auto& n : switches) EXPECT_EQ(s.*n.field, !n.byDefault) << n.key;
  for (const auto& n : numbers) EXPECT_EQ(s.*n.field, n.stored) << n.key;
}

TEST_F(TavoTest, LoadMakesTheWindowTopMost) {
  TAVO& w = input();
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_FALSE(w.isVisible());  // loading shows nothing
}

// F2 is the window's from its load to its unload, and again when it is created anew.
TEST_F(TavoTest, HoldsTheHotKeyWhileLoaded) {
  EXPECT_FALSE(desktop.system.hasHotKey(0, 113));
  TAVO& w = input();
  EXPECT_TRUE(desktop.system.hasHotKey(0, 113));
  EXPECT_FALSE(desktop.system.pressHotKey(1, 113));  // Shift+F2 is another key
  EXPECT_FALSE(desktop.system.pressHotKey(0, 114));
  Q_EMIT w.picBut4.Click();
  settle();
  EXPECT_FALSE(forms.registry().isLoaded(u"TAVO"_s));
  EXPECT_FALSE(desktop.system.hasHotKey(0, 113));
  input();
  EXPECT_TRUE(desktop.system.pressHotKey(0, 113));
}

// F2 pressed in any program: the word processor maximized, the window shown and its line
// focused; a word processor that cannot be reached keeps neither of the others from happening.
TEST_F(TavoTest, TheHotKeyMaximizesTheWordProcessorAndShowsTheLine) {
  for (const bool reachable : {true, false}) {
    SCOPED_TRACE(reachable ? "reachable" : "gone");
    wordProcessor->setState(State::Running);
    engine::shared().WordApp = wordProcessor->running();
    engine::shared().WordApp.setWindowState(word::wdWindowStateMinimize);
    if (!reachable) wordProcessor->setState(State::Gone);
    TAVO& w = input();
    ASSERT_FALSE(w.isVisible());
    ASSERT_TRUE(desktop.system.pressHotKey(0, 113));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.Text1.hasFocus());
    if (reachable) {
      EXPECT_EQ(wordProcessor->running().windowState(), word::wdWindowStateMaximize);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
    input().Unload();
    settle();
  }
}

// At every activation the suggestion switch is read again, the line takes the focus and, with
// translucent windows, the window turns translucent.
TEST_F(TavoTest, ActivationReadsTheSuggestionSwitchAndMayTurnTranslucent) {
  const struct {
    const char* fcs;
    bool transparent;
    bool suggest;
    int alpha;
  } cases[] = {{nullptr, false, true, 255}, {"False", true, false, 200}, {"True", true, true, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fcs ? c.fcs : "none");
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    if (c.fcs) store(u"Fcs_NY"_s, QString::fromLatin1(c.fcs));
    store(u"formTM"_s, c.transparent ? u"True"_s : u"False"_s);
    TAVO& w = input();
    w.Show();
    w.SuggestMode = !c.suggest;
    w.Text1.clearFocus();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.SuggestMode, c.suggest);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.Text1.hasFocus());
    EXPECT_EQ(desktop.windows.alphaOf(&w), c.alpha);
    w.Unload();
    settle();
  }
}

// Releasing a key: the key hints go once no modifier is held any more, and the Ctrl+Alt flag
// unless both are still held.
TEST_F(TavoTest, KeyUpClosesTheHintsOnceNoModifierIsHeld) {
  const struct {
    const char* name;
    Qt::Key released;
    Qt::KeyboardModifiers held;  // before the release, the released key's own included
    bool hintsStay, ctrlAltStays;
  } cases[] = {
      {"the last modifier", Qt::Key_Alt, Qt::AltModifier, false, false},
      {"Ctrl, Alt still held", Qt::Key_Control, Qt::ControlModifier | Qt::AltModifier, true, false},
      {"Shift, Ctrl and Alt still held", Qt::Key_Shift,
       Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, true, true},
      {"a letter, no modifier", Qt::Key_A, Qt::NoModifier, false, false},
      {"a letter, Shift, Ctrl and Alt held", Qt::Key_A,
       Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, true, true},
  };
  TAVO& w = input();
  w.Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell::Topice* hints = shell::touch<shell::Topice>();
    ASSERT_NE(hints, nullptr);
    hints->Show();
    engine::shared().HintWindowShown = true;
    engine::shared().CtrlAltDown = true;
    QKeyEvent release(QEvent::KeyRelease, c.released, c.held);
    QCoreApplication::sendEvent(&w.Text1, &release);
    settle();
    EXPECT_EQ(forms.registry().isLoaded(u"Topice"_s), c.hintsStay);
    EXPECT_EQ(engine::shared().HintWindowShown, c.hintsStay);
    EXPECT_EQ(engine::shared().CtrlAltDown, c.ctrlAltStays);
    if (shell::Topice* left = shell::find<shell::Topice>()) left->Unload();
    settle();
  }
}

// Enter writes the line into the word processor, keeps it for Ctrl+Z and empties the line.
TEST_F(TavoTest, EnterWritesTheLine) {
  engine::shared().WordApp = wordProcessor->running();
  TAVO& w = input();
  w.Show();
  w.Text1.setText(u"H2O"_s);
  QTest::keyClick(&w.Text1, Qt::Key_Return);
  EXPECT_EQ(w.Text1.Text(), QString());
  EXPECT_EQ(w.LastWrittenLine, u"H2O"_s);
  EXPECT_EQ(wordProcessor->dump(wordProcessor->running().activeDocument()),
            u"\"H\" {font=Times new Roman b sub}\"2\" \"O\""_s);
  EXPECT_EQ(wordProcessor->running().windowState(), word::wdWindowStateMaximize);
}

// The settings dialog opened from the window's button and closed without OK leaves typing as
// it was, with the suggestion row on and off, and stores nothing.
TEST_F(TavoTest, TheSettingsDialogClosedWithoutOkLeavesTypingAsItWas) {
  for (const bool suggestions : {true, false}) {
    SCOPED_TRACE(suggestions ? "row on" : "row off");
    TAVO& w = input();
    w.Show();
    w.SuggestMode = suggestions;
    const auto typedLine = [&] {
      w.Text1.setText(QString());
      QTest::keyClicks(&w.Text1, u"NaOH+HCl=NaCl+H2O "_s);
      return w.Text1.Text();
    };
    const QString before = typedLine();
    ASSERT_EQ(before.trimmed(), u"NaOH＋HCl＝NaCl＋H2O"_s);
    Q_EMIT w.picBut1.Click();
    shell::SetWx* dialog = shell::find<shell::SetWx>();
    ASSERT_NE(dialog, nullptr);
    Q_EMIT dialog->Command2.Click();
    settle();
    ASSERT_EQ(shell::find<shell::SetWx>(), nullptr);
    EXPECT_EQ(typedLine(), before);
    EXPECT_FALSE(engine::shared().AutoUpperCase);
    EXPECT_EQ(stored(u"CapsLocKn"_s), u"(none)"_s);
  }
}

// Dragged by its handle or by its suggestion row with the left button, the window stores where
// it went, and comes back there when it is created again.
TEST_F(TavoTest, DraggedByItsHandleOrRowItComesBackWhereItWasLeft) {
  const struct {
    const char* name;
    forms::Image TAVO::*handle;
    forms::Frame TAVO::*row;
  } handles[] = {{"Img0", &TAVO::Img0, nullptr}, {"Fcsframe", nullptr, &TAVO::Fcsframe}};
  for (const auto& h : handles) {
    SCOPED_TRACE(h.name);
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    TAVO& w = input();
    w.Show();
    const auto moveWith = [&](int button) {
      if (h.handle) Q_EMIT(w.*h.handle).MouseMove(button, 0, 5, 5);
      if (h.row) Q_EMIT(w.*h.row).MouseMove(button, 0, 5, 5);
    };
    moveWith(0);
    moveWith(2);
    EXPECT_FALSE(desktop.windows.dragging());
    moveWith(1);
    ASSERT_TRUE(desktop.windows.dragging());
    desktop.windows.finishDrag({100, 40});
    EXPECT_EQ(stored(u"WZleft"_s), u"1500"_s);
    EXPECT_EQ(stored(u"WZtop"_s), u"600"_s);
    EXPECT_EQ(stored(u"WZwidth"_s), u"11520"_s);
    EXPECT_EQ(stored(u"WZheight"_s), u"840"_s);
    w.Unload();
    settle();
    EXPECT_EQ(input().geometry(), QRect(100, 40, 768, 56));
    input().Unload();
    settle();
  }
}

// A right press on the handle pops up the program's menu where the cursor is, and moves
// nothing; a left press alone does nothing.
TEST_F(TavoTest, ARightPressOnTheHandlePopsUpTheMenu) {
  TAVO& w = input();
  w.Show();
  desktop.cursor.setPos({300, 100});
  Q_EMIT w.Img0.MouseDown(1, 0, 5, 5);
  EXPECT_FALSE(forms.registry().isLoaded(u"hlp"_s));
  Q_EMIT w.Img0.MouseDown(2, 0, 5, 5);
  shell::hlp* menu = shell::find<shell::hlp>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->mnuCtrl.isVisible());
  EXPECT_EQ(menu->mnuCtrl.pos(), QPoint(300, 100));
  EXPECT_FALSE(desktop.windows.dragging());
  EXPECT_EQ(w.pos(), QPoint(128, 642));
  menu->mnuCtrl.hide();
}

// The picture buttons open the settings dialog and the resource library; the last one closes
// the symbol palette and the window.
TEST_F(TavoTest, PictureButtonsOpenTheirWindowsAndClose) {
  for (const char* name : {"frmYQWo", "SymB"})
    forms.registry().define(QString::fromLatin1(name), [] { return new forms::Form; });
  TAVO& w = input();
  w.Show();
  Q_EMIT w.picBut1.Click();
  ASSERT_NE(shell::find<shell::SetWx>(), nullptr);
  EXPECT_TRUE(shell::find<shell::SetWx>()->isVisible());
  Q_EMIT w.picBut2.Click();
  ASSERT_TRUE(forms.registry().isLoaded(u"frmYQWo"_s));
  EXPECT_TRUE(forms.registry().find(u"frmYQWo"_s)->isVisible());

  forms.registry().touch(u"SymB"_s)->Show();
  Q_EMIT w.picBut4.Click();
  settle();
  EXPECT_FALSE(forms.registry().isLoaded(u"SymB"_s));
  EXPECT_FALSE(forms.registry().isLoaded(u"TAVO"_s));
  // Without the palette loaded the window closes all the same.
  Q_EMIT input().picBut4.Click();
  settle();
  EXPECT_FALSE(forms.registry().isLoaded(u"TAVO"_s));
}

// The tool bar's button and the menu's item show the window now that it is built.
TEST_F(TavoTest, TheToolBarAndTheMenuShowTheWindow) {
  expectShownByBarAndMenu<TAVO>(&shell::Tools::ucButtH1, &shell::hlp::tavo_frm);
  shell::hlp* menu = shell::find<shell::hlp>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->inputFile->isEnabled());
}

// Once the window has named the help page, F1 in any window of the program opens it in the
// browser; F1 with a modifier is another key.
TEST_F(TavoTest, F1OpensTheHelpPageOnceNamed) {
  shell::Tools* bar = shell::touch<shell::Tools>();
  ASSERT_NE(bar, nullptr);
  bar->Show();
  QTest::keyClick(bar, Qt::Key_F1);
  EXPECT_TRUE(desktop.system.browsed.empty());

  TAVO& w = input();
  w.Show();
  QTest::keyClick(&w.Text1, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(desktop.system.browsed.empty());
  QTest::keyClick(&w.Text1, Qt::Key_F1);
  QTest::keyClick(bar, Qt::Key_F1);
  const QString page = QUrl::fromLocalFile(inFolder(u"Corvane.html"_s)).toString();
  EXPECT_EQ(desktop.system.browsed, (std::vector<QString>{page, page}));
}

}  // namespace
}  // namespace input
