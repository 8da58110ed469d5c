#include "input/tavo_tj.h"

#include <QApplication>
#include <QTest>

#include "engine/shared_state.h"
#include "input/input_fixture.h"
#include "shell/hlp.h"
#include "shell/tools.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace input {
namespace tavo_tj_test {

class TavoTJTest : public InputTest {
 protected:
  tavoTJ& window() {
    tavoTJ* w = shell::touch<tavoTJ>();
    EXPECT_NE(w, nullptr);
    return *w;
  }

  // The word processor attached, the shared template loaded, and `shapes` floating shapes in
  // its document.
  void attachWord(int shapes = 0) {
    installTemplate(u"tavo.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.WordApp = wordProcessor->running();
    s.WordApp.addIns().add(s.TemplatePath);
    for (int i = 0; i < shapes; ++i) {
      s.WordApp.activeDocument().shapes().addTextbox(1, 10.0 * i, 0, 20, 20);
    }
  }

  // Which of the three sign pictures shows: "D", "N", "Y" or "".
  static QString picture(const tavoTJ& w) {
    return QString(w.imgD.Visible() ? u"D"_s : u""_s) + (w.imgN.Visible() ? u"N"_s : u""_s) +
           (w.imgY.Visible() ? u"Y"_s : u""_s);
  }

  static void pick(forms::ComboBox& combo, const QString& item) {
    for (int i = 0; i < combo.ListCount(); ++i) {
      if (combo.List(i) == item) combo.setListIndex(i);
    }
  }
};

// Loading starts the shape counter from the document's shapes once, empties both boxes
// (undoing what choosing the first upper item appended, whose preview shows the equals sign)
// and selects the equals sign.
TEST_F(TavoTJTest, LoadStartsEmptyWithTheEqualsSign) {
  attachWord(5);
  tavoTJ& w = window();
  EXPECT_EQ(engine::shared().ShapeCounter, 6);
  EXPECT_EQ(w.Text1.Text(), QString());
  EXPECT_EQ(w.Text2.Text(), QString());
  EXPECT_EQ(w.Combo1.Text(), u"H2SO4(浓)"_s);
  EXPECT_EQ(w.Combo2.Text(), u"H2SO4(浓)"_s);
  EXPECT_EQ(w.Combo1.ListCount(), 21);
  EXPECT_EQ(w.Combo2.ListCount(), 19);
  EXPECT_EQ(w.Combo1.List(19), u"充电"_s);
  EXPECT_EQ(w.Combo2.List(17), u"放电"_s);
  EXPECT_TRUE(w.optH1.Value());
  EXPECT_EQ(picture(w), u"D"_s);
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  w.Unload();
  settle();

  engine::shared().ShapeCounter = 40;
  window();
  EXPECT_EQ(engine::shared().ShapeCounter, 40);
}

// Without a word processor the counter stays 0 and the window opens all the same.
TEST_F(TavoTJTest, LoadWithoutWordLeavesTheCounter) {
  tavoTJ& w = window();
  EXPECT_EQ(engine::shared().ShapeCounter, 0);
  EXPECT_TRUE(w.optH1.Value());
}

// Picked items go at the end of their box, whatever the caret; the previews follow the boxes.
TEST_F(TavoTJTest, PickedItemsAreAppendedAndPreviewed) {
  tavoTJ& w = window();
  w.Text2.setText(u"x"_s);
  w.Text2.setSelStart(0);
  pick(w.Combo2, u"170℃"_s);
  pick(w.Combo2, u"△"_s);
  EXPECT_EQ(w.Text2.Text(), u"x170℃△"_s);
  pick(w.Combo1, u"MnO2"_s);
  pick(w.Combo1, u"MnO2"_s);
  EXPECT_EQ(w.Text1.Text(), u"MnO2MnO2"_s);
  EXPECT_EQ(w.Label1.Caption(), u"MnO2MnO2"_s);
  EXPECT_EQ(w.Label2.Caption(), u"x170℃△"_s);
  // Typing in the lower list's own field appends nothing.
  w.Combo2.setText(u"自己的"_s);
  EXPECT_EQ(w.Text2.Text(), u"x170℃△"_s);
}

// The sign picture follows the option while the upper box holds text, and a changed box
// otherwise; emptying the boxes leaves the last picture.
TEST_F(TavoTJTest, SignPictureFollowsTheOptionsAndTheBoxes) {
  tavoTJ& w = window();
  w.optH3.setValue(true);
  EXPECT_EQ(picture(w), u"D"_s);  // the upper box is empty: the picture stays
  w.Text2.setText(u"△"_s);
  EXPECT_EQ(picture(w), u"Y"_s);
  w.optH1.setValue(true);  // the upper box is empty: the arrow stays
  EXPECT_EQ(picture(w), u"Y"_s);
  w.Text1.setText(u"高温"_s);
  EXPECT_EQ(picture(w), u"D"_s);
  w.optH2.setValue(true);
  EXPECT_EQ(picture(w), u"N"_s);
  Q_EMIT w.ucButtH2.MouseDown(1, 0, 1, 1);
  EXPECT_EQ(w.Text1.Text(), QString());
  EXPECT_EQ(w.Text2.Text(), QString());
  EXPECT_EQ(w.Label1.Caption(), QString());
  EXPECT_EQ(w.Label2.Caption(), QString());
  EXPECT_EQ(picture(w), u"N"_s);
}

// The box's keys go through the chemistry key filter: "=" becomes the full-width sign.
TEST_F(TavoTJTest, TypedKeysAreFiltered) {
  tavoTJ& w = window();
  w.Show();
  QTest::keyClicks(&w.Text1, u"a=b"_s);
  EXPECT_EQ(w.Text1.Text(), u"a＝b"_s);
}

// The condition goes into the input line at its caret in place of its selection, texts as
// typed, with the sign of the chosen option.
TEST_F(TavoTJTest, ConditionGoesIntoTheInputLine) {
  const struct Case {
    const char* name;
    QString upper, lower;
    forms::OptionButton tavoTJ::*option;
    QString line;
  } cases[] = {
      {"reversible", u"催化剂"_s, u"△"_s, &tavoTJ::optH2, u"2SO2+O2[催化剂＜＞△]2SO3"_s},
      {"equals, empty", QString(), QString(), &tavoTJ::optH1, u"2SO2+O2[＝＝]2SO3"_s},
      {"arrow, blanks kept", u" 高温 "_s, QString(), &tavoTJ::optH3, u"2SO2+O2[ 高温 ＝＞]2SO3"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tavoTJ& w = window();
    w.Text1.setText(c.upper);
    w.Text2.setText(c.lower);
    (w.*c.option).setValue(true);
    forms::TextBox& line = input().Text1;
    line.setText(u"2SO2+O2→2SO3"_s);
    line.setSelStart(7);
    line.setSelLength(1);
    Q_EMIT w.Command2.MouseDown(2, 0, 1, 1);
    EXPECT_EQ(line.Text(), c.line);
    EXPECT_EQ(line.SelStart(), c.line.indexOf(u"2SO3"_s));
    EXPECT_TRUE(input().isVisible());
    EXPECT_EQ(shell::find<tavoTJ>(), &w);
    EXPECT_EQ(w.Text1.Text(), c.upper);
  }
}

// The input line is created when it is not open.
TEST_F(TavoTJTest, ConditionOpensTheInputWindow) {
  tavoTJ& w = window();
  w.Text1.setText(u"点燃"_s);
  Q_EMIT w.Command2.MouseDown(1, 0, 1, 1);
  ASSERT_NE(shell::find<TAVO>(), nullptr);
  EXPECT_TRUE(shell::find<TAVO>()->isVisible());
  EXPECT_EQ(shell::find<TAVO>()->Text1.Text(), u"[点燃＝＝]"_s);
}

// The check box and the setting are one: each activation reads the setting, a click writes it.
TEST_F(TavoTJTest, PictureSettingRoundTrip) {
  tavoTJ& w = window();
  w.Show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  settle();
  EXPECT_EQ(w.Check1.Value(), 1);
  EXPECT_TRUE(engine::shared().ConditionAsPicture);

  w.Check1.setValue(0);
  EXPECT_EQ(stored(u"fytj_IL"_s), u"False"_s);
  EXPECT_FALSE(engine::shared().ConditionAsPicture);
  w.Check1.setValue(1);
  EXPECT_EQ(stored(u"fytj_IL"_s), u"True"_s);
  EXPECT_TRUE(engine::shared().ConditionAsPicture);

  // Turned off elsewhere, it shows at the next activation.
  store(u"fytj_IL"_s, u"False"_s);
  QApplication::setActiveWindow(&input());
  input().Show();
  input().activateWindow();
  settle();
  QApplication::setActiveWindow(&w);
  w.activateWindow();
  settle();
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_FALSE(engine::shared().ConditionAsPicture);
}

// "W" writes the sign into the document; the window stays with its texts.
TEST_F(TavoTJTest, WriteButtonWritesTheSignAndStays) {
  attachWord();
  tavoTJ& w = window();
  w.Text1.setText(u"MnO2"_s);
  w.Text2.setText(u"△"_s);
  w.optH3.setValue(true);
  engine::shared().ConditionAsPicture = false;
  Q_EMIT w.Command1.Click();
  const QString dump = wordProcessor->dump(wordProcessor->running().activeDocument());
  EXPECT_TRUE(dump.contains(u"⟪drawing"_s)) << dump.toStdString();
  EXPECT_TRUE(dump.contains(u"[line"_s)) << dump.toStdString();
  EXPECT_EQ(engine::shared().ShapeCounter, 4);
  EXPECT_EQ(shell::find<tavoTJ>(), &w);
}

// A failed write is reported and the window stays open with the user's conditions.
TEST_F(TavoTJTest, FailedWriteKeepsTheWindowAndItsTexts) {
  attachWord();
  tavoTJ& w = window();
  wordProcessor->running().activeDocument().close(word::wdDoNotSaveChanges);
  w.Text1.setText(u"催化剂"_s);
  w.Text2.setText(u"加热"_s);
  Q_EMIT w.Command1.Click();
  settle();
  EXPECT_EQ(desktop.messageBoxes.shown.size(), 1u);
  ASSERT_EQ(shell::find<tavoTJ>(), &w);
  EXPECT_EQ(w.Text1.Text(), u"催化剂"_s);
  EXPECT_EQ(w.Text2.Text(), u"加热"_s);
}

// The tool bar's button and the menu item show the window; its frame drags it, "×" and a
// double-click close it.
TEST_F(TavoTJTest, ShownByTheToolBarAndTheMenuClosedByItsButtons) {
  shell::Tools* bar = shell::touch<shell::Tools>();
  ASSERT_NE(bar, nullptr);
  Q_EMIT bar->ucButtH4.MouseDown(1, 0, 1, 1);
  ASSERT_NE(shell::find<tavoTJ>(), nullptr);
  EXPECT_TRUE(shell::find<tavoTJ>()->isVisible());
  // Held down with the left button, the frame drags the window; another button does not.
  Q_EMIT shell::find<tavoTJ>()->Fytj.MouseMove(2, 0, 1, 1);
  EXPECT_FALSE(desktop.windows.dragging());
  Q_EMIT shell::find<tavoTJ>()->Fytj.MouseMove(1, 0, 1, 1);
  EXPECT_TRUE(desktop.windows.dragging());
  desktop.windows.finishDrag(QPoint(5, 5));
  Q_EMIT shell::find<tavoTJ>()->ucButtH1.MouseDown(2, 0, 1, 1);
  settle();
  EXPECT_EQ(shell::find<tavoTJ>(), nullptr);

  shell::hlp* menu = shell::touch<shell::hlp>();
  ASSERT_NE(menu, nullptr);
  menu->TjJg->trigger();
  ASSERT_NE(shell::find<tavoTJ>(), nullptr);
  EXPECT_TRUE(shell::find<tavoTJ>()->isVisible());
  Q_EMIT shell::find<tavoTJ>()->Fytj.DblClick();
  settle();
  EXPECT_EQ(shell::find<tavoTJ>(), nullptr);
}

}  // namespace tavo_tj_test
}  // namespace input
