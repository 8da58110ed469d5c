#include "atoms/tavo_yz.h"

#include <QApplication>

#include "atoms/atoms_fixture.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

class TavoYZTest : public AtomsTest {
 protected:
  // The texts of the seven shell boxes, joined by "|".
  QString boxes() {
    QStringList texts;
    for (forms::TextBox* box : {&window().Tx1, &window().Tx2, &window().Tx3, &window().Tx4,
                                &window().Tx5, &window().Tx6, &window().Tx7}) {
      texts << box->Text();
    }
    return texts.join(u'|');
  }
  // The preview's shell labels as shown: the captions of the visible ones, "-" for a hidden
  // one; an arc is shown exactly when its label is.
  QString preview() {
    tavoYZ& w = window();
    forms::Label* labels[] = {&w.Lab1, &w.Lab2, &w.Lab3, &w.Lab4, &w.Lab5, &w.Lab6, &w.Lab7};
    forms::Image* arcs[] = {&w.Image1, &w.Image2, &w.Image3, &w.Image4,
                            &w.Image5, &w.Image6, &w.Image7};
    QStringList shown;
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(arcs[k]->Visible(), labels[k]->Visible()) << k + 1;
      shown << (labels[k]->Visible() ? labels[k]->Caption() : u"-"_s);
    }
    return shown.join(u'|');
  }
  // The nucleus caption, or "hidden".
  QString nucleus() {
    tavoYZ& w = window();
    EXPECT_EQ(w.Shape1.Visible(), w.Zsh.Visible());
    return w.Zsh.Visible() ? w.Zsh.Caption() : u"hidden"_s;
  }
};

TEST_F(TavoYZTest, LoadsAsDesignedShowingHydrogensDiagram) {
  engine::shared().WordApp.activeDocument().shapes().addShape(1, 0, 0, 10, 10);
  tavoYZ& w = window();
  EXPECT_EQ(w.WindowMode, 0);
  EXPECT_EQ(w.NuclearCharge, 0);
  EXPECT_EQ(w.NucleusText, QString());
  EXPECT_EQ(w.ElementNames.size(), 104);
  EXPECT_EQ(engine::shared().ShapeCounter, 2);  // the document's one shape, plus one
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_EQ(w.Width(), 9000);
  EXPECT_EQ(w.Height(), 1275);
  EXPECT_TRUE(w.Option4(0).Value());
  EXPECT_FALSE(w.Option4(2).isEnabled());
  EXPECT_TRUE(w.Yzjg.Visible());
  EXPECT_FALSE(w.Frame1.Visible());
  EXPECT_EQ(w.Txz.Text(), u"1"_s);
  EXPECT_EQ(boxes(), u"1||||||"_s);
  EXPECT_EQ(preview(), u"1|-|-|-|-|-|-"_s);
  EXPECT_EQ(nucleus(), u"+1"_s);
  EXPECT_EQ(w.ZF.Caption(), u"氢"_s);
  EXPECT_EQ(w.Text1.Text(), u"1s1"_s);
  EXPECT_EQ(w.Txz1.Text(), u"1"_s);
  EXPECT_TRUE(w.Option1(0).Value());
  EXPECT_TRUE(w.Option2(0).Value());
  EXPECT_TRUE(w.Opti4(0).Value());
  EXPECT_EQ(w.Command1(0).Caption(), u"W"_s);
  EXPECT_EQ(w.Command1(0).toolTip(), u"直接输入到Word文档中"_s);
}

// The tool bar's button and the pop-up menu's item open the window.
TEST_F(TavoYZTest, ToolBarAndMenuShowTheWindow) {
  expectShownByBarAndMenu<tavoYZ>(&shell::Tools::ucButtH5, &shell::hlp::Yzjg);
}

TEST_F(TavoYZTest, LoadWithoutWordLeavesTheCounterAt0) {
  wordProcessor->setState(State::NotRunning);
  tavoYZ& w = window();
  EXPECT_EQ(engine::shared().ShapeCounter, 0);
  EXPECT_EQ(w.ElementNames.size(), 104);
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
}

TEST_F(TavoYZTest, ModesShowTheirPanels) {
  tavoYZ& w = window();
  w.Option4(1).setValue(true);
  EXPECT_EQ(w.WindowMode, 1);
  EXPECT_FALSE(w.Yzjg.Visible());
  EXPECT_TRUE(w.Frame1.Visible());
  // The form options lie over the orbital-diagram options.
  const QObjectList& children = w.Frame1.children();
  EXPECT_GT(children.indexOf(&w.Frame3), children.indexOf(&w.Frame7));
  w.Option4(0).setValue(true);
  EXPECT_EQ(w.WindowMode, 0);
  EXPECT_TRUE(w.Yzjg.Visible());
  EXPECT_FALSE(w.Frame1.Visible());
}

TEST_F(TavoYZTest, ActivationMakesTheWindowTranslucentOnlyWhenSet) {
  tavoYZ& w = window();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 255);
  engine::shared().TransparentWindows = true;
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(desktop.windows.alphaOf(&w), 200);
}

TEST_F(TavoYZTest, DraggingEitherPanelWithTheLeftButtonMovesTheWindow) {
  tavoYZ& w = window();
  Q_EMIT w.Yzjg.MouseMove(2, 0, 0, 0);
  EXPECT_FALSE(desktop.windows.dragging());
  Q_EMIT w.Yzjg.MouseMove(1, 0, 0, 0);
  EXPECT_TRUE(desktop.windows.dragging());
  desktop.windows.finishDrag(QPoint(10, 20));
  Q_EMIT w.Frame1.MouseMove(1, 0, 0, 0);
  EXPECT_TRUE(desktop.windows.dragging());
}

TEST_F(TavoYZTest, CloseButtonUnloadsAndReopeningStartsAfresh) {
  tavoYZ& w = window();
  w.Option4(1).setValue(true);
  w.Txz1.setText(u"26"_s);
  Q_EMIT w.Command1(1).MouseDown(2, 0, 0, 0);  // any button
  settle();
  EXPECT_EQ(shell::find<tavoYZ>(), nullptr);
  tavoYZ& again = window();
  EXPECT_EQ(again.WindowMode, 0);
  EXPECT_EQ(again.Txz1.Text(), u"1"_s);
  EXPECT_EQ(again.Text1.Text(), u"1s1"_s);
  EXPECT_EQ(again.ZF.Caption(), u"氢"_s);
}

TEST_F(TavoYZTest, ScrollBarsStepTheChargeTheTopEndHighest) {
  tavoYZ& w = window();
  w.Show();
  w.VScD.setValue(0);
  EXPECT_EQ(w.Txz.Text(), u"104"_s);
  EXPECT_EQ(w.ZF.Caption(), u"Rf"_s);
  w.VScD.setValue(93);
  EXPECT_EQ(w.Txz.Text(), u"11"_s);
  EXPECT_EQ(w.ZF.Caption(), u"钠"_s);
  EXPECT_EQ(w.focusWidget(), &w.Txz);
  // The configuration panel is hidden in the diagram mode: its charge is stepped all the same.
  w.VScD1.setValue(0);
  EXPECT_EQ(w.Txz1.Text(), u"87"_s);
  w.VScD1.setValue(61);
  EXPECT_EQ(w.Txz1.Text(), u"26"_s);
  EXPECT_EQ(w.Text1.Text(), u"1s22s22p63s23p63d64s2"_s);
  // The diagram panel follows the configuration panel.
  EXPECT_EQ(w.Txz.Text(), u"26"_s);
  EXPECT_EQ(w.ZF.Caption(), u"铁"_s);
}

// The diagram panel after each charge typed, starting from sodium.
TEST_F(TavoYZTest, ChargeFillsNameShellsAndPreview) {
  const struct {
    QString charge;
    QString name;
    QString boxes;
    QString preview;
    QString nucleus;
  } cases[] = {
      {u"11"_s, u"钠"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"+11"_s},
      {u"54"_s, u"氙"_s, u"2|8|18|18|8||"_s, u"2|8|18|18|8|-|-"_s, u"+54"_s},
      {u"46"_s, u"钯"_s, u"2|8|18|18|||"_s, u"2|8|18|18|-|-|-"_s, u"+46"_s},
      {u"104"_s, u"Rf"_s, u"2|8|18|32|32|10|2"_s, u"2|8|18|32|32|10|2"_s, u"+104"_s},
      // Past the shell table: the name changes, the shells stay as sodium left them.
      {u"107"_s, u"Bh"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"+107"_s},
      {u"113"_s, u"钠"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"+113"_s},
      {u"0"_s, u"钠"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"hidden"_s},
      {u"-1"_s, u"钠"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"+-1"_s},
      // Not a charge: only the nucleus shows the text.
      {u"abc"_s, u"钠"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"+abc"_s},
      {u"40000"_s, u"钠"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"+40000"_s},
      // An empty box keeps the charge.
      {QString(), u"钠"_s, u"2|8|1||||"_s, u"2|8|1|-|-|-|-"_s, u"+11"_s},
      {u"5.5"_s, u"碳"_s, u"2|4|||||"_s, u"2|4|-|-|-|-|-"_s, u"+6"_s},
      {u"4.5"_s, u"铍"_s, u"2|2|||||"_s, u"2|2|-|-|-|-|-"_s, u"+4"_s},
      {u" 1e1 "_s, u"氖"_s, u"2|8|||||"_s, u"2|8|-|-|-|-|-"_s, u"+10"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charge.toStdString());
    tavoYZ& w = window();
    w.Txz.setText(u"11"_s);
    w.Txz.setText(c.charge);
    EXPECT_EQ(w.ZF.Caption(), c.name);
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(preview(), c.preview);
    EXPECT_EQ(nucleus(), c.nucleus);
  }
}

TEST_F(TavoYZTest, ShellBoxEditsShowAnyText) {
  tavoYZ& w = window();
  w.Txz.setText(u"11"_s);
  w.Tx3.setText(u"x"_s);
  EXPECT_EQ(preview(), u"2|8|x|-|-|-|-"_s);
  w.Tx2.setText(QString());
  EXPECT_EQ(preview(), u"2|-|x|-|-|-|-"_s);
  EXPECT_EQ(nucleus(), u"+11"_s);
}

// A charge text that is not a number shows on the nucleus only while it stands in the box: a
// later element's shell edits show that element's charge, so its diagram never carries it.
TEST_F(TavoYZTest, AnEarlierNonNumericChargeNeverComesBack) {
  tavoYZ& w = window();
  w.Txz.setText(u"abc"_s);
  w.Tx1.setText(u"2"_s);
  EXPECT_EQ(nucleus(), u"+abc"_s);
  w.Txz.setText(u"11"_s);
  w.Tx3.setText(u"2"_s);
  EXPECT_EQ(nucleus(), u"+11"_s);
  w.Txz.setText(u"abc"_s);
  w.Txz.setText(QString());
  w.Tx3.setText(u"1"_s);
  EXPECT_EQ(nucleus(), u"+11"_s);
}

TEST_F(TavoYZTest, ConfigurationFollowsChargeAndForm) {
  tavoYZ& w = window();
  w.Txz1.setText(u"24"_s);
  EXPECT_EQ(w.Text1.Text(), u"1s22s22p63s23p63d54s1"_s);
  w.Option1(1).setValue(true);
  EXPECT_EQ(w.Text1.Text(), u"[Ar]3d54s1"_s);
  w.Option1(2).setValue(true);
  EXPECT_EQ(w.Text1.Text(), u"3d54s1"_s);
  // A charge without a configuration leaves the text, also on a change of form.
  w.Txz1.setText(u"95"_s);
  EXPECT_EQ(w.Text1.Text(), u"3d54s1"_s);
  EXPECT_EQ(w.ZF.Caption(), u"镅"_s);
  w.Option1(0).setValue(true);
  EXPECT_EQ(w.Text1.Text(), u"3d54s1"_s);
  // Blanks around a plain number count; other ways of writing it do not, though the diagram
  // panel, which converts numerically, follows.
  w.Txz1.setText(u" 5 "_s);
  EXPECT_EQ(w.Text1.Text(), u"1s22s22p1"_s);
  EXPECT_EQ(w.Txz.Text(), u" 5 "_s);
  w.Txz1.setText(u"7.0"_s);
  EXPECT_EQ(w.Text1.Text(), u"1s22s22p1"_s);
  EXPECT_EQ(w.ZF.Caption(), u"氮"_s);
  w.Txz1.setText(u"88"_s);
  w.Option1(1).setValue(true);
  EXPECT_EQ(w.Text1.Text(), u"[Rn]7s2"_s);
}

}  // namespace
}  // namespace atoms
