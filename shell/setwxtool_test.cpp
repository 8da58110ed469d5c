#include "shell/setwxtool.h"

#include <QTest>
#include <optional>

#include "engine/program_settings.h"
#include "platform/settings/settings_store.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell::setwxtool_test {

constexpr desktop::ColorRef kGreen = 0x8000;
constexpr desktop::ColorRef kBlue = 0xFF0000;
constexpr desktop::ColorRef kRed = 0x0000FF;

// The word processor running with one empty document, nothing stored.
class SetwxtoolTest : public ShellTest {
 protected:
  SetwxtoolTest() { engine::shared().WordApp = wordProcessor->running(); }

  static word::Application app() { return engine::shared().WordApp; }
  static bool wordShowsHiddenText() { return app().activeWindow().view().showHiddenText(); }

  // The dialog as exam command 1 brings it up.
  Setwxtool& open() {
    Setwxtool* dialog = touch<Setwxtool>();
    EXPECT_NE(dialog, nullptr);
    dialog->Show(forms::Form::vbModeless);
    return *dialog;
  }
  void close(Setwxtool& dialog) {
    dialog.Unload();
    settle();
  }
  static void click(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(5, control.height() / 2));
  }
  static void clearSettings() { settings::userStore().remove(u"Corvane"_s, u"VOK"_s); }
};

TEST_F(SetwxtoolTest, LoadShowsTheStoredMarkingAndHiddenAnswerChoice) {
  struct Case {
    const char* name;
    QStringList stored;  // key, value, key, value ...
    bool wordShowedHiddenText;
    bool answersVisible;  // Option4 rather than Option3
    desktop::ColorRef label1, label4, label5, label6;
    bool wordShowsHiddenText;
  };
  const Case cases[] = {
      {"fresh", {}, false, false, kGreen, kGreen, kBlue, kRed, false},
      // Selecting the option makes the word processor show hidden text.
      {"answers visible",
       {u"Hidshow"_s, u"True"_s},
       false,
       true,
       kGreen,
       kGreen,
       kBlue,
       kRed,
       true},
      // Hidden answers: the form's own choice, and the word processor is left as it is.
      {"answers hidden",
       {u"Hidshow"_s, u"False"_s},
       true,
       false,
       kGreen,
       kGreen,
       kBlue,
       kRed,
       true},
      {"not a Boolean",
       {u"Hidshow"_s, u"perhaps"_s},
       false,
       false,
       kGreen,
       kGreen,
       kBlue,
       kRed,
       false},
      {"stored colours",
       {u"TkColor"_s, u"255"_s, u"TkColorH1"_s, u"65280"_s, u"TkColorH2"_s, u"0"_s, u"TkColorH3"_s,
        u"16777215"_s},
       false,
       false,
       kRed,
       0x00FF00,
       0,
       0xFFFFFF,
       false},
      {"colours that are no numbers",
       {u"TkColor"_s, u"blue"_s, u"TkColorH1"_s, u""_s, u"TkColorH3"_s, u"&HFF00&"_s},
       false,
       false,
       kGreen,
       kGreen,
       kBlue,
       0xFF00,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearSettings();
    for (qsizetype i = 0; i + 1 < c.stored.size(); i += 2)
      engine::saveVok(c.stored[i], c.stored[i + 1]);
    app().activeWindow().view().setShowHiddenText(c.wordShowedHiddenText);
    Setwxtool& dialog = open();
    EXPECT_EQ(dialog.Caption(), u"设置窗口"_s);
    EXPECT_TRUE(desktop.windows.isTopMost(&dialog));
    EXPECT_TRUE(dialog.Option1.Value());
    EXPECT_EQ(dialog.Option3.Value(), !c.answersVisible);
    EXPECT_EQ(dialog.Option4.Value(), c.answersVisible);
    EXPECT_EQ(dialog.Label1.BackColor(), c.label1);
    EXPECT_EQ(dialog.Label4.BackColor(), c.label4);
    EXPECT_EQ(dialog.Label5.BackColor(), c.label5);
    EXPECT_EQ(dialog.Label6.BackColor(), c.label6);
    EXPECT_EQ(wordShowsHiddenText(), c.wordShowsHiddenText);
    close(dialog);
  }
}

// The marking colour comes from the colour dialog, which opens on the colour shown; black is
// refused with a message and green taken instead; a cancelled dialog changes and writes nothing.
TEST_F(SetwxtoolTest, MarkingColourIsPickedInTheColourDialog) {
  struct Case {
    const char* name;
    std::optional<desktop::ColorRef> answer;  // none: cancelled
    desktop::ColorRef shown;
    QString stored;  // empty: nothing written
    bool refused;
  };
  const Case cases[] = {
      {"blue", kBlue, kBlue, u"16711680"_s, false},
      {"a mixed colour", 0x336699, 0x336699, u"3368601"_s, false},
      {"black", 0, kGreen, u"32768"_s, true},
      {"cancelled", std::nullopt, kRed, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearSettings();
    engine::saveVok(u"TkColorH1"_s, u"65280"_s);
    engine::shared().AnswerColor = kRed;
    Setwxtool& dialog = open();
    dialog.Label1.setBackColor(kRed);  // as if stored before
    desktop.dialogs.colorAnswers = {c.answer};
    desktop.dialogs.colorRequests.clear();
    desktop.messageBoxes.shown.clear();
    click(dialog.Label1);
    EXPECT_EQ(desktop.dialogs.colorRequests, std::vector<desktop::ColorRef>{kRed});
    EXPECT_EQ(dialog.Label1.BackColor(), c.shown);
    EXPECT_EQ(engine::shared().AnswerColor, c.shown);
    EXPECT_EQ(engine::vokText(u"TkColor"_s), c.stored);
    EXPECT_EQ(engine::vokText(u"TkColorH1"_s), u"65280"_s) << "another colour changed";
    ASSERT_EQ(desktop.messageBoxes.shown.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(desktop.messageBoxes.shown[0].prompt, u"该颜色不适合作为标记颜色！"_s);
      EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Lumo教学-试题工具7.0.0"_s);
    }
    close(dialog);
  }
}

// A compatible-colour swatch takes the colour of the text selected in the word processor. A
// selection of several colours, text in the automatic colour or no document at all leave
// everything as it was.
TEST_F(SetwxtoolTest, CompatibleColoursComeFromTheSelectedText) {
  enum class Selected { OneColour, TwoColours, Automatic, NoDocument };
  struct Case {
    const char* name;
    Selected selected;
    bool taken;
  };
  const Case cases[] = {
      {"one colour", Selected::OneColour, true},
      {"two colours", Selected::TwoColours, false},
      {"automatic colour", Selected::Automatic, false},
      {"no document", Selected::NoDocument, false},
  };
  constexpr desktop::ColorRef kTaken = 0x00AA00;
  for (const Case& c : cases) {
    for (int number = 1; number <= 3; ++number) {
      SCOPED_TRACE(c.name + u" into swatch "_s.toStdString() + std::to_string(number));
      clearSettings();
      engine::shared().AnswerColorH1 = 1;
      engine::shared().AnswerColorH2 = 2;
      engine::shared().AnswerColorH3 = 3;
      while (app().documents().count() > 0) app().activeDocument().close(word::wdDoNotSaveChanges);
      if (c.selected != Selected::NoDocument) {
        app().documents().add();
        const word::Selection sel = app().selection();
        sel.typeText(u"答案AB"_s);
        if (c.selected != Selected::Automatic) {
          sel.setStart(0);
          sel.setEnd(2);
          sel.font().setColor(int(kTaken));
          sel.setStart(2);
          sel.setEnd(4);
          sel.font().setColor(int(c.selected == Selected::TwoColours ? kRed : kTaken));
        }
        sel.setStart(0);
        sel.setEnd(4);
      }
      Setwxtool& dialog = open();
      forms::Label* swatches[] = {&dialog.Label4, &dialog.Label5, &dialog.Label6};
      const desktop::ColorRef before[] = {kGreen, kBlue, kRed};
      const double shared[] = {1, 2, 3};
      click(*swatches[number - 1]);
      const engine::SharedState& s = engine::shared();
      const double sharedAfter[] = {s.AnswerColorH1, s.AnswerColorH2, s.AnswerColorH3};
      for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const bool changed = c.taken && i == number;
        EXPECT_EQ(swatches[i - 1]->BackColor(), changed ? kTaken : before[i - 1]);
        EXPECT_EQ(sharedAfter[i - 1], changed ? double(kTaken) : shared[i - 1]);
        EXPECT_EQ(engine::vokText(u"TkColorH"_s + QString::number(i)),
                  changed ? u"43520"_s : QString());
      }
      close(dialog);
    }
  }
}

// "答案可见但打印时不打印答案" keeps hidden answers visible on screen, "使答案不可见" hides them:
// the choice is stored at once and the word processor shows or hides hidden text; without a
// document the choice is still stored.
TEST_F(SetwxtoolTest, HiddenAnswerChoiceIsStoredAndShownInTheWordProcessor) {
  for (const bool withDocument : {true, false}) {
    SCOPED_TRACE(withDocument ? "with a document" : "without a document");
    clearSettings();
    if (!withDocument) app().activeDocument().close(word::wdDoNotSaveChanges);
    Setwxtool& dialog = open();
    for (const bool visible : {true, false, true}) {
      SCOPED_TRACE(visible);
      click(visible ? static_cast<QWidget&>(dialog.Option4) : dialog.Option3);
      EXPECT_EQ(dialog.Option4.Value(), visible);
      EXPECT_EQ(engine::vokText(u"Hidshow"_s), visible ? u"True"_s : u"False"_s);
      EXPECT_EQ(engine::shared().ShowHiddenAnswers, visible);
      if (withDocument) {
        EXPECT_EQ(wordShowsHiddenText(), visible);
      }
    }
    close(dialog);
  }
}

}  // namespace shell::setwxtool_test
