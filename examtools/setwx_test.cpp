/*
 * Drives the settings dialog against a fake desktop and an in-process document, checking each
 * choice where it ends up: on the control, in the shared engine state, in the user's settings
 * store and in the document window's view. A test prepares stored values, in-memory options or a
 * selection, opens the dialog through the form registry, then calls its handlers directly. Values
 * the dialog shows on opening must be in place before open() is called.
 */
#include "examtools/setwx.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "engine/program_settings.h"
#include "examtools/exam_fixture.h"
#include "platform/forms/text_fit.h"
#include "platform/settings/settings_store.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

class SetwxTest : public ExamTest {
 protected:
  SetwxTest() {
    // The store and the in-memory options both outlive a test, so both are cleared; otherwise one
    // test's choices would be the next one's starting values.
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    addinOptions() = {};
  }
  ~SetwxTest() override { settings::userStore().remove(u"Corvane"_s, u"VOK"_s); }

  // The dialog as the exam toolbar's first button brings it up.
  Setwx& open() {
    // The factory captures the fixture and reads f.app only when the dialog asks for Word, so the
    // dialog must not outlive the test.
    windows.registry().define(QString::fromLatin1(Setwx::kFormName),
                              [this] { return new Setwx([this] { return f.app; }); });
    auto* dialog = forms::registry().touch<Setwx>(QString::fromLatin1(Setwx::kFormName));
    EXPECT_NE(dialog, nullptr);
    dialog->Show();
    return *dialog;
  }
  Setwx* loaded() const {
    // Uses find() rather than touch(), which would create the dialog and so hide that it had been
    // unloaded.
    return dynamic_cast<Setwx*>(forms::registry().find(QString::fromLatin1(Setwx::kFormName)));
  }
  static QString stored(const QString& key) { return engine::vokText(key); }
  bool wordShowsHiddenText() const { return f.doc.activeWindow().view().showHiddenText(); }
};

// The header text, the default or one typed, is shown whole in the box at the dialog's foot.
TEST_F(SetwxTest, TheHeaderTextIsShownWhole) {
  Setwx& dialog = open();
  for (const QString& text : {defaultHeaderText(), u"高三化学期末试题 创建日期："_s}) {
    SCOPED_TRACE(text.toStdString());
    dialog.Text1.setText(text);
    // The font is read after the text is set, so a size changed to fit is the one measured; the
    // lower bound of 7 keeps a long text from passing by shrinking without limit.
    EXPECT_LE(QFontMetricsF(dialog.Text1.font()).horizontalAdvance(text),
              forms::textRoom(dialog.Text1));
    EXPECT_GE(dialog.Text1.FontSize(), 7);
  }
}

TEST_F(SetwxTest, MarkingColourIsRefusedWhenBlackAndKeptOnCancel) {
  Setwx& dialog = open();
  // One answer for each Label1_Click below, in order: red, black, then cancel.
  desktop.dialogs.colorAnswers = {0x0000FF, 0, std::nullopt};
  dialog.Label1_Click();
  EXPECT_EQ(dialog.Label1.BackColor(), 0x0000FFu);
  EXPECT_EQ(engine::shared().AnswerColor, 0x0000FF);
  // Colours are stored as decimal text: 0x0000FF becomes "255" and the green 0x8000 becomes
  // "32768".
  EXPECT_EQ(stored(u"TkColor"_s), u"255"_s);

  // Black: green instead, and the hint panel says why.
  dialog.Label1_Click();
  EXPECT_EQ(dialog.Label1.BackColor(), 0x8000u);
  EXPECT_EQ(stored(u"TkColor"_s), u"32768"_s);
  EXPECT_EQ(dialog.Caption(), u"提示"_s);
  EXPECT_EQ(dialog.Tishi.Caption(), u"该颜色不适合作为标记颜色！"_s);
  EXPECT_TRUE(dialog.Frame5.Visible());
  EXPECT_FALSE(dialog.Frame4.Visible());
  dialog.Command2_Click();
  EXPECT_EQ(dialog.Caption(), u"设置窗口"_s);
  EXPECT_TRUE(dialog.Frame4.Visible());
  EXPECT_FALSE(dialog.Frame5.Visible());

  // Cancel changes nothing.
  dialog.Label1_Click();
  EXPECT_EQ(dialog.Label1.BackColor(), 0x8000u);
  EXPECT_EQ(stored(u"TkColor"_s), u"32768"_s);
  EXPECT_TRUE(dialog.Frame4.Visible());
}

TEST_F(SetwxTest, CompatibleColoursComeFromTheSelectedAnswer) {
  Setwx& dialog = open();
  f.sel.typeText(u"ab"_s);
  f.doc.range(0, 1).font().setColor(word::kBlue);
  f.doc.range(1, 2).font().setColor(word::kRed);
  // Only the "a" is selected, so the selection has a single colour, blue.
  f.doc.range(0, 1).select();
  dialog.Label6_Click();
  EXPECT_EQ(dialog.Label6.BackColor(), desktop::ColorRef(word::kBlue));
  EXPECT_EQ(engine::shared().AnswerColorH3, word::kBlue);
  EXPECT_EQ(stored(u"TkColorH3"_s), QString::number(word::kBlue));

  // Two colours at once: nothing taken, the hint, the swatch in its fallback colour.
  f.doc.range(0, 2).select();
  dialog.Label4_Click();
  EXPECT_EQ(dialog.Label4.BackColor(), 0x8000u);
  // Unlike a refused black marking colour, whose green replacement is stored, the fallback here
  // appears on the swatch only.
  EXPECT_EQ(stored(u"TkColorH1"_s), u""_s);
  EXPECT_EQ(dialog.Tishi.Caption(), u"或该颜色不适合作为标记颜色！"_s);
  EXPECT_TRUE(dialog.Frame5.Visible());
}

TEST_F(SetwxTest, FontReaderShowsTheSelectionsFeatures) {
  Setwx& dialog = open();
  f.sel.typeText(u"ab"_s);
  const word::Font font = f.doc.range(0, 2).font();
  font.setName(u"黑体"_s);
  font.setSize(12);
  font.setBold(true);
  font.setUnderline(1);
  font.setColor(word::kRed);
  f.doc.range(0, 2).select();
  dialog.Command1_Click();
  EXPECT_EQ(dialog.Label2.Caption(), u"字体:黑体"_s);
  EXPECT_EQ(dialog.Label3.Caption(), u"字号:12"_s);
  EXPECT_EQ(dialog.Label10.BackColor(), desktop::ColorRef(word::kRed));
  EXPECT_EQ(dialog.Label11.Caption(), u"其它特征:加粗 下划线"_s);
  // Reading the selection's red only displays it; the marking colour is not stored.
  EXPECT_EQ(stored(u"TkColor"_s), u""_s);
}

TEST_F(SetwxTest, HiddenAnswerChoiceIsStoredAndShownAtOnce) {
  settings::userStore().save(u"Corvane"_s, u"VOK"_s, u"Hidshow"_s, u"True"_s);
  Setwx& dialog = open();
  EXPECT_TRUE(dialog.Option4.Value());
  EXPECT_TRUE(engine::shared().ShowHiddenAnswers);
  EXPECT_TRUE(wordShowsHiddenText());
  // Setting the value is enough to run the option's handler, so no _Click call follows.
  dialog.Option3.setValue(true);
  EXPECT_EQ(stored(u"Hidshow"_s), u"False"_s);
  EXPECT_FALSE(engine::shared().ShowHiddenAnswers);
  EXPECT_FALSE(wordShowsHiddenText());
}

TEST_F(SetwxTest, OkStoresTheOptionsAndHeaderCancelStoresNothing) {
  // Set in memory only, with nothing stored, so the ticked Check1 below shows that the boxes are
  // filled from addinOptions().
  addinOptions().StartWithWord = 1;
  settings::userStore().save(u"Corvane"_s, u"VOK"_s, u"ym_c"_s, u"旧页眉"_s);
  Setwx& dialog = open();
  EXPECT_EQ(dialog.Check1.Value(), 1);
  EXPECT_EQ(dialog.Check4.Value(), 0);
  EXPECT_EQ(dialog.Text1.Text(), defaultHeaderText());
  dialog.Check5.setValue(1);
  dialog.Text1.setText(u"新页眉"_s);
  dialog.Command4_Click();
  EXPECT_EQ(loaded(), nullptr);
  EXPECT_EQ(stored(u"Load_ym"_s), u""_s);
  EXPECT_EQ(stored(u"ym_c"_s), u"旧页眉"_s);

  // Cancel unloaded the first dialog, so this is a new one: Check5 is back at 0, while Check1 is
  // still 1 from memory and is stored as "1" by OK.
  Setwx& again = open();
  again.Check4.setValue(1);
  again.Text1.setText(u"新页眉"_s);
  again.Command3_Click();
  EXPECT_EQ(loaded(), nullptr);
  EXPECT_EQ(stored(u"Load_hx"_s), u"1"_s);
  EXPECT_EQ(stored(u"Load_mb"_s), u"1"_s);
  EXPECT_EQ(stored(u"Load_ym"_s), u"0"_s);
  EXPECT_EQ(stored(u"ym_c"_s), u"新页眉"_s);
  EXPECT_EQ(addinOptions().LoadTemplatesWithWord, 1);
}

}  // namespace
}  // namespace examtools
