// One undo in a wordhost process takes back one command of the program, whatever its kind and
// however many automation calls it made there.
#include <gtest/gtest.h>

#include <functional>

#include "coords/coords_windows.h"
#include "coords/shape_dr_lll.h"
#include "drop/drop_fixture.h"
#include "engine/chem_writer.h"
#include "engine/shared_state.h"
#include "examtools/answer_commands.h"
#include "examtools/exam_commands.h"
#include "examtools/formula_commands.h"
#include "examtools/paper_protection.h"
#include "examtools/test_paper.h"
#include "platform/word/base/user_command.h"
#include "rings/frm_yjjg1.h"
#include "rings/rings_windows.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

class UndoPerCommandTest : public drop::DropTest {
 protected:
  UndoPerCommandTest() : DropTest(engine::Provider::Wordhost) {
    coords::defineCoordsWindows(forms.registry());
    rings::defineRingsWindows(forms.registry());
    examtools::defineExamWindows(forms.registry());
    engine::SharedState& s = engine::shared();
    s.AnswerColor = 0x8000;
    s.AnswerColorH1 = 0x8000;
    s.AnswerColorH2 = 0xFF0000;
    s.AnswerColorH3 = 255;
  }

  QString dumpOf(const word::Document& doc) const { return wordProcessor->dump(doc); }
};

// A paper typed by the teacher, then each command as a click or key of the program runs it (the
// program's event loop makes every event one command), then one undo in the paper's window.
TEST_F(UndoPerCommandTest, OneUndoTakesBackTheWholeCommand) {
  const struct Case {
    const char* name;
    std::function<void()> select;  // what the teacher selects first, as its own step
    std::function<void()> command;
  } cases[] = {
      {"chemistry line", [] {}, [] { engine::WriteChemText(u"2H2+O2=2H2O"_s); }},
      {"ring", [] {},
       [] {
         auto* w = shell::touch<rings::frmYJjg1>();
         ASSERT_NE(w, nullptr);
         w->Show();
         w->Option2.setValue(true);
         Q_EMIT w->ucButtH2(3).MouseDown(1, 0, 1, 1);
         w->Check2.setValue(0);
         Q_EMIT w->ucWord_YJjg.MouseDown(1, 0, 1, 1);
       }},
      {"coordinate system", [] {},
       [] {
         auto* w = shell::touch<coords::shapeDrLLL>();
         ASSERT_NE(w, nullptr);
         Q_EMIT w->ucButtH1(0).MouseDown(1, 0, 0, 0);
         Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
       }},
      {"drop", [] { engine::shared().DropAutoTextName = u"Y_J04"_s; },
       [this] {
         putWindowAt(dropWindow(), {300, 200});
         click();
       }},
      {"formula",
       [] {
         const word::Selection sel = engine::shared().WordApp.selection();
         sel.typeText(u"a+b"_s);
         sel.moveLeft(word::wdCharacter, 3, word::wdExtend);
       },
       [] {
         examtools::runFormulaCommand(engine::shared().WordApp, 1, examtools::FormulaHost::Program);
       }},
      {"hide answers",
       [] {
         examtools::writePaper(engine::shared().WordApp.selection(),
                               {u"#A（[B]）C（[D]）"_s, u"#E{F}"_s});
       },
       [] { examtools::hideAnswers(engine::shared().WordApp); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const word::Application& app = engine::shared().WordApp;
    const word::Document doc = app.documents().add();
    app.selection().typeText(u"教师写的第一段。"_s);
    app.selection().typeParagraph();
    c.select();
    const QString before = dumpOf(doc);
    {
      const word::UserCommand event;
      c.command();
    }
    drop::pumpEvents(50);
    doc.activate();
    ASSERT_NE(dumpOf(doc), before) << "the command changed nothing";
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(dumpOf(doc), before);
    settle();
    doc.close(word::wdDoNotSaveChanges);
  }
}

// The protection works on the paper and leaves it as it was: one undo there afterwards takes
// back the teacher's last typing, not a watermark; its new document comes out with one undo.
TEST_F(UndoPerCommandTest, AfterProtectionThePapersHistoryIsAsBefore) {
  const word::Application& app = engine::shared().WordApp;
  const word::Document paper = app.documents().add();
  examtools::writePaper(app.selection(), {u"#下列说法正确的是（[B]）"_s, u"A.甲　　B.乙"_s});
  const QString beforeTyping = dumpOf(paper);
  app.selection().endKey(word::wdStory);  // the teacher comes back to the end: typing of its own
  app.selection().typeText(u"教师最后写的字"_s);
  const QString typed = dumpOf(paper);
  {
    const word::UserCommand event;
    ASSERT_TRUE(examtools::ProtectPaper(app, {.text = u"背景文字：我的试题我作主！\r\n"_s,
                                              .font = u"宋体"_s,
                                              .size = 40,
                                              .color = 0xC0C0C0}));
  }
  const word::Document copy = app.activeDocument();
  ASSERT_NE(copy.name(), paper.name());
  EXPECT_EQ(copy.inlineShapes().count(), 1);
  EXPECT_TRUE(copy.undo());
  EXPECT_EQ(copy.inlineShapes().count(), 0);
  EXPECT_FALSE(copy.undo());

  EXPECT_EQ(dumpOf(paper), typed);
  EXPECT_TRUE(paper.undo());
  EXPECT_EQ(dumpOf(paper), beforeTyping);
}

}  // namespace
}  // namespace corvane
