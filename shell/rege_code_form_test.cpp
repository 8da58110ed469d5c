/*
 * Checks the closing window's text and picture, then steps fake timers in 100 ms ticks to see when
 * and how the program ends.
 */
#include "shell/rege_code_form.h"

#include "shell/program_loop.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell::rege_code_form_test {

class RegeCodeFormTest : public ShellTest {};

TEST_F(RegeCodeFormTest, SaysTheProgramIsClosingAndEndsItOnTheSecondTick) {
  RegeCodeForm* closing = touch<RegeCodeForm>();
  ASSERT_NE(closing, nullptr);
  closing->Show(forms::Form::vbModeless);
  EXPECT_EQ(closing->Label1.Caption(), u"Corvane正在关闭中..."_s);
  EXPECT_FALSE(closing->Image1.Picture().isNull());
  EXPECT_EQ(closing->Image1.parentWidget(), &closing->Frame1);
  EXPECT_TRUE(closing->isVisible());

  const ProgramEnd end = tickUntilProgramEnds(desktop.timers);
  // A 1 here would mean the first tick was not skipped, a 0 that five ticks passed without an end.
  EXPECT_EQ(end.ticks, 2);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_TRUE(forms.registry().loadedNames().isEmpty());
}

}  // namespace shell::rege_code_form_test
