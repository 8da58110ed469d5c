#include "chains/frm_yjjg.h"

#include <QSignalSpy>
#include <QTest>

#include "chains/chains_fixture.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

// Notes, when its window shows, whether the chain window is still visible.
class ShowWatch : public QObject {
 public:
  ShowWatch(QObject* parent, bool* chainVisible) : QObject(parent), chainVisible_(chainVisible) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) *chainVisible_ = shell::find<frmYJjg>()->isVisible();
    return false;
  }

 private:
  bool* chainVisible_;
};

class FrmYJjgTest : public ChainsTest {
 protected:
  // Places and sizes as the screen has them: whole pixels.
  static int px(int twips) { return forms::twipsToPixelsY(twips); }
  // The rulers of the word processor's active window.
  bool rulersShown() { return registry.current()->activeDocument()->view().displayRulers; }
  void hideRulers() { registry.current()->activeDocument()->view().displayRulers = false; }

  static void doubleClick(QWidget& widget) {
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(2, 2));
  }
  static void pressToggle(HxjS& cell, Direction d, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&cell.ucLabelHXJ0(d - 1), button);
  }
};

TEST_F(FrmYJjgTest, LoadsOnTopWithItsDefaults) {
  for (int i = 0; i < 12; ++i)
    engine::shared().WordApp.activeDocument().shapes().addShape(1, 0, 0, 10, 10);
  frmYJjg& w = window();
  EXPECT_EQ(engine::shared().ShapeCounter, 13);
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_EQ(w.Width(), 8835);
  EXPECT_EQ(w.Height(), 2565);
  EXPECT_EQ(w.Combo2.Text(), u"Arial"_s);
  EXPECT_EQ(w.Combo1.Text(), u"10.5"_s);
  EXPECT_EQ(w.Combo2.ListCount(), 5);
  EXPECT_EQ(w.Combo1.List(0), u"13"_s);
  EXPECT_EQ(w.Check1.Value(), 1);
  EXPECT_EQ(w.VScroll1.Value(), 1);
  EXPECT_EQ(w.Yjjg.Top(), -780);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┏ "_s);
  EXPECT_FALSE(w.Frame1.Visible());
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_FALSE(w.Cell(0).Visible());
  for (int n = 1; n <= kCells; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(w.Cell(n).Visible(), n <= 7);
    const Place p = placeOf(n);
    EXPECT_EQ(w.Cell(n).Left(), 570 + 990 * (p.column - 1));
    EXPECT_EQ(w.Cell(n).Top(), 210 + 765 * (p.row - 1));
  }
  EXPECT_EQ(w.Cell(14).objectName(), u"HxjS14"_s);
  // Rows 2 to 4 in view: row 2's top and row 4's bottom inside the window.
  EXPECT_GE(w.Yjjg.Top() + w.Cell(14).Top(), 0);
  EXPECT_LE(w.Yjjg.Top() + w.Cell(28).Top() + 765, w.Height());
  EXPECT_EQ(w.ucWord_YJjg.toolTip(), u"输入到Word文档中"_s);
  EXPECT_EQ(w.Yjjg.ToolTipText(), u"双击关闭，按下可拖动窗口"_s);
  EXPECT_FALSE(w.Image1.Picture().isNull());
}

TEST_F(FrmYJjgTest, AStartedCounterIsKept) {
  engine::shared().ShapeCounter = 40;
  engine::shared().WordApp.activeDocument().shapes().addShape(1, 0, 0, 10, 10);
  window();
  EXPECT_EQ(engine::shared().ShapeCounter, 40);
}

TEST_F(FrmYJjgTest, LoadsWithoutAWordProcessor) {
  wordProcessor->setState(State::Gone);
  frmYJjg& w = window();
  EXPECT_EQ(engine::shared().ShapeCounter, 0);
  EXPECT_EQ(w.Combo1.Text(), u"10.5"_s);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmYJjgTest, ToolBarAndMenuShowTheWindow) {
  expectShownByBarAndMenu<frmYJjg>(&shell::Tools::ucButtH2, &shell::hlp::Yjjg);
}

TEST_F(FrmYJjgTest, ActivationMakesItTranslucentOnlyWhenSet) {
  frmYJjg& w = window();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 255);
  engine::shared().TransparentWindows = true;
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 200);
}

// Each value moves only the lattice frame, and the focus goes to the first main-chain cell.
TEST_F(FrmYJjgTest, ScrollingMovesTheLatticeAndFocusesTheFirstCell) {
  frmYJjg& w = shown();
  const QPoint buttonAt = w.ucWord_YJjg.pos();
  for (const auto& [value, top] : {std::pair{0, -90}, {2, -1550}, {1, -780}}) {
    SCOPED_TRACE(value);
    w.Cell(4).SetFocus();
    w.VScroll1.setValue(value);
    EXPECT_EQ(w.Yjjg.y(), px(top));
    EXPECT_TRUE(w.Cell(1).Text11.hasFocus());
    EXPECT_EQ(w.ucWord_YJjg.pos(), buttonAt);
  }
}

// Two clicks shrink the window to its button and bring it back as it was.
TEST_F(FrmYJjgTest, CompactModeTwiceRestoresTheWindow) {
  frmYJjg& w = shown();
  w.VScroll1.setValue(2);
  w.Cell(3).Cletxt(u"CH3"_s);
  Q_EMIT w.ucButtons_H13.Click();
  EXPECT_EQ(w.width(), px(560));
  EXPECT_EQ(w.height(), px(560));
  EXPECT_EQ(w.Yjjg.width(), px(570));
  EXPECT_EQ(w.Yjjg.height(), px(1350));
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┛ "_s);
  EXPECT_EQ(w.ucButtons_H13.toolTip(), u"扩展面板"_s);
  Q_EMIT w.ucButtons_H13.Click();
  EXPECT_EQ(w.Width(), 8835);
  EXPECT_EQ(w.Height(), 2565);
  EXPECT_EQ(w.Yjjg.Width(), 8850);
  EXPECT_EQ(w.Yjjg.Height(), 4110);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┏ "_s);
  EXPECT_EQ(w.ucButtons_H13.toolTip(), u"收缩为小图标"_s);
  EXPECT_EQ(w.Yjjg.y(), px(-1550));
  EXPECT_EQ(w.Cell(3).txtS(), u"CH3"_s);
  // Only a left click: a right press on the real button changes nothing.
  QTest::mouseClick(&w.ucButtons_H13, Qt::RightButton);
  EXPECT_EQ(w.Width(), 8835);
  QTest::mouseClick(&w.ucButtons_H13, Qt::LeftButton);
  EXPECT_EQ(w.width(), px(560));
}

TEST_F(FrmYJjgTest, HelpButtonTogglesThePanelWithAnyMouseButton) {
  frmYJjg& w = shown();
  for (const int button : {1, 2, 4}) {
    press(w.ucButtH1, button);
    EXPECT_TRUE(w.Frame1.Visible()) << button;
    press(w.ucButtH1, button);
    EXPECT_FALSE(w.Frame1.Visible()) << button;
  }
  press(w.ucButtH1);
  EXPECT_EQ(w.Frame1.Caption(), u"帮助"_s);
  EXPECT_EQ(w.Frame1.ToolTipText(), u"点击关闭"_s);
  QTest::mouseClick(&w.Frame1, Qt::LeftButton, {}, QPoint(3, 60));
  EXPECT_FALSE(w.Frame1.Visible());
}

// The lattice's surface, the two panels and the corner button drag the window while the left
// button is held; other buttons, and the other controls, do not.
TEST_F(FrmYJjgTest, DragsByTheFrameThePanelsAndTheCornerButton) {
  frmYJjg& w = shown();
  Q_EMIT w.Yjjg.MouseMove(2, 0, 1, 1);
  Q_EMIT w.ucButtons_H13.MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(desktop.windows.dragging());
  const std::function<void()> moves[] = {
      [&] { Q_EMIT w.Yjjg.MouseMove(1, 0, 1, 1); },
      [&] { Q_EMIT w.Frame1.MouseMove(1, 0, 1, 1); },
      [&] { Q_EMIT w.Frame3.MouseMove(1, 0, 1, 1); },
      [&] { Q_EMIT w.ucButtons_H13.MouseMove(1, 0, 1, 1); },
  };
  for (const auto& move : moves) {
    move();
    EXPECT_TRUE(desktop.windows.dragging());
    desktop.windows.finishDrag(w.pos());
  }
}

TEST_F(FrmYJjgTest, TypingIntoTheListsChangesNothing) {
  frmYJjg& w = shown();
  for (forms::ComboBox* list : {&w.Combo1, &w.Combo2}) {
    const QString before = list->Text();
    list->setFocus();
    QTest::keyClicks(list, u"T9a"_s);
    EXPECT_EQ(list->Text(), before);
  }
}

// The cells' bonds reach the show rules through the window: a branch shown by the real toggle,
// the focus in it, and hidden again with the bond.
TEST_F(FrmYJjgTest, BondPressesShowAndHideBranches) {
  frmYJjg& w = shown();
  pressToggle(w.Cell(1), N);
  EXPECT_EQ(shownBranches(), QList<int>{14});
  EXPECT_TRUE(w.Cell(14).Text11.hasFocus());
  QTest::keyClicks(&w.Cell(14).Text11, u"OH"_s);
  pressToggle(w.Cell(2), E);
  EXPECT_TRUE(w.Cell(3).Text11.hasFocus());
  pressToggle(w.Cell(1), N, Qt::RightButton);
  EXPECT_TRUE(shownBranches().isEmpty());
  EXPECT_TRUE(w.Cell(14).txtS().isEmpty());
  EXPECT_EQ(used(), (QStringList{u"HxjS1"_s, u"HxjS2"_s}));
  // Typing in a cell never pressed records nothing.
  QTest::keyClicks(&w.Cell(5).Text11, u"C"_s);
  EXPECT_EQ(used().size(), 2);
}

TEST_F(FrmYJjgTest, ClearAllEmptiesTheLattice) {
  frmYJjg& w = shown();
  w.VScroll1.setValue(0);
  w.Check1.setValue(0);
  w.Cell(1).Cletxt(u"CH3"_s);
  pressToggle(w.Cell(1), N);
  w.Cell(14).Cletxt(u"OH"_s);
  QSignalSpy changed(&w.Cell(1), &HxjS::CellChanged);
  press(w.ucButtons_H5);
  for (int n = 1; n <= kCells; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(w.Cell(n).Visible(), n <= 7);
    EXPECT_TRUE(w.Cell(n).txtS().isEmpty());
    EXPECT_EQ(w.Cell(n).bonds(), (std::array<int, 8>{}));
  }
  EXPECT_EQ(w.Cell(1).ucLabelHXJ0(0).shownPicture(), 0);
  EXPECT_TRUE(used().isEmpty());
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(w.VScroll1.Value(), 0);
  EXPECT_EQ(w.Check1.Value(), 0);
  pressToggle(w.Cell(6), S);
  EXPECT_EQ(used(), QStringList{u"HxjS6"_s});
}

// The exit button hides the window with everything in it; it comes back from the bar as it was,
// and the rulers are shown again.
TEST_F(FrmYJjgTest, ExitHidesAndTheBarShowsItAgainUnchanged) {
  frmYJjg& w = shown();
  w.VScroll1.setValue(2);
  w.Combo2.setText(u"宋体"_s);
  w.Check1.setValue(0);
  Q_EMIT w.ucButtons_H13.Click();
  w.Cell(1).Cletxt(u"CH3"_s);
  pressToggle(w.Cell(1), S);
  w.Cell(28).Cletxt(u"OH"_s);
  hideRulers();
  press(w.ucButtons_H1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(rulersShown());
  EXPECT_EQ(shell::find<frmYJjg>(), &w);

  Q_EMIT shell::touch<shell::Tools>()->ucButtH2.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.VScroll1.Value(), 2);
  EXPECT_EQ(w.Combo2.Text(), u"宋体"_s);
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┛ "_s);
  EXPECT_EQ(w.Cell(1).txtS(), u"CH3"_s);
  EXPECT_EQ(w.Cell(1).aa(S), 1);
  EXPECT_TRUE(w.Cell(28).Visible());
  EXPECT_EQ(w.Cell(28).txtS(), u"OH"_s);
  EXPECT_EQ(used(), QStringList{u"HxjS1"_s});
}

// A double-click on the lattice's own surface unloads the window; the next opening has the
// load's defaults and an empty lattice, while the used-cell list is kept.
TEST_F(FrmYJjgTest, DoubleClickOnTheFrameUnloadsButKeepsTheUsedCells) {
  frmYJjg& w = shown();
  pressToggle(w.Cell(3), N);
  pressToggle(w.Cell(11), NE);
  w.VScroll1.setValue(0);
  hideRulers();
  doubleClick(w.Yjjg);
  EXPECT_EQ(shell::find<frmYJjg>(), nullptr);
  EXPECT_TRUE(rulersShown());
  settle();

  frmYJjg& again = shown();
  EXPECT_EQ(again.VScroll1.Value(), 1);
  EXPECT_EQ(again.Combo2.Text(), u"Arial"_s);
  EXPECT_EQ(again.Check1.Value(), 1);
  EXPECT_TRUE(shownBranches().isEmpty());
  EXPECT_EQ(again.Cell(3).aa(N), 0);
  EXPECT_EQ(used(), (QStringList{u"HxjS3"_s, u"HxjS11"_s}));
}

// Double-clicks anywhere but the frame's own surface leave the window loaded.
TEST_F(FrmYJjgTest, DoubleClicksOnCellsButtonsAndPanelsDoNotClose) {
  frmYJjg& w = shown();
  press(w.ucButtH1);
  QWidget* targets[] = {
      &w.Cell(2), &w.Cell(2).Frame17, &w.Cell(2).Text11, &w.Cell(2).ucLabelHXJ0(3),
      &w.Frame1,  &w.Image1,          &w.ucButtons_H13,  &w.ucButtons_H5,
      &w.Frame2,  &w.Picture1,        &w.VScroll1};
  for (QWidget* target : targets) {
    SCOPED_TRACE(target->metaObject()->className());
    doubleClick(*target);
    ASSERT_EQ(shell::find<frmYJjg>(), &w);
  }
}

// Exit and close with the word processor gone: the window goes all the same, silently.
TEST_F(FrmYJjgTest, ExitAndCloseWithTheWordProcessorGone) {
  frmYJjg& w = shown();
  wordProcessor->setState(State::Gone);
  press(w.ucButtons_H1);
  EXPECT_FALSE(w.isVisible());
  w.Show();
  doubleClick(w.Yjjg);
  EXPECT_EQ(shell::find<frmYJjg>(), nullptr);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

// Switch buttons are greyed while their window is not built; built, the press hides this window
// before the other shows.
TEST_F(FrmYJjgTest, SwitchButtonsHideThisWindowBeforeShowingTheOther) {
  EXPECT_FALSE(window().ucButtons_H2.isEnabled());
  EXPECT_FALSE(window().ucButtH2.isEnabled());
  EXPECT_FALSE(window().ucButtons_H2.Picture().isNone());
  window().Unload();
  settle();

  struct Switch {
    const char* window;
    controls::ucButtH frmYJjg::*button;
  };
  const Switch switches[] = {{"frmYJjg1", &frmYJjg::ucButtons_H2},
                             {"frmYJjg2", &frmYJjg::ucButtH2}};
  bool chainShownMeanwhile = true;
  for (const Switch& s : switches) {
    forms.registry().define(QString::fromLatin1(s.window), [&chainShownMeanwhile] {
      auto* other = new forms::Form;
      other->installEventFilter(new ShowWatch(other, &chainShownMeanwhile));
      return other;
    });
  }
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.window);
    chainShownMeanwhile = true;
    frmYJjg& w = shown();
    ASSERT_TRUE((w.*s.button).isEnabled());
    press(w.*s.button, 2);
    EXPECT_FALSE(w.isVisible());
    const forms::Form* other = forms.registry().find(QString::fromLatin1(s.window));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(chainShownMeanwhile);
  }
}

// The insert button hands the writer the lattice: cells by number, their neighbours, the used
// cells. Without a writer the button is greyed.
TEST_F(FrmYJjgTest, InsertButtonRunsTheWriterOnTheLattice) {
  EXPECT_FALSE(window().ucWord_YJjg.isEnabled());
  window().Unload();
  settle();

  QStringList seen;
  chainInsertion() = [&seen](const ChainLattice& lattice) {
    seen << lattice.cell(1).txtS() << lattice.state().usedCells[1]
         << QString::number(lattice.neighbour(1, N)) << QString::number(lattice.neighbour(1, W))
         << QString::number(lattice.cell(0).isVisible());
  };
  frmYJjg& w = shown();
  ASSERT_TRUE(w.ucWord_YJjg.isEnabled());
  w.Cell(1).Cletxt(u"CH3"_s);
  pressToggle(w.Cell(1), E);
  press(w.ucWord_YJjg);
  EXPECT_EQ(seen, (QStringList{u"CH3"_s, u"HxjS1"_s, u"14"_s, u"0"_s, u"0"_s}));
  const ChainLattice& lattice = w;
  EXPECT_THROW(lattice.cell(36), std::out_of_range);
  EXPECT_THROW(lattice.cell(-1), std::out_of_range);
}

}  // namespace
}  // namespace chains
