/*
 * Checks how MsgBox arguments are decoded, how the fake desktop answers message boxes and dialogs,
 * and how file filters are converted. The fake tests create a FakeDesktop first, then call the
 * free functions and read back what it recorded.
 */
#include "platform/desktop/message_box.h"

#include <gtest/gtest.h>

#include "platform/desktop/common_dialogs.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using namespace desktop;

TEST(MessageBoxTest, ButtonSetsTheirAnswersAndWhatEscapeGives) {
  const struct {
    int buttons;
    QList<int> answers;
    int escape;
  } cases[] = {
      {vbOKOnly | vbExclamation, {vbOK}, vbOK},
      {vbOKCancel, {vbOK, vbCancel}, vbCancel},
      {vbAbortRetryIgnore, {vbAbort, vbRetry, vbIgnore}, -1},
      {vbYesNoCancel | vbQuestion, {vbYes, vbNo, vbCancel}, vbCancel},
      {vbYesNo | vbDefaultButton2, {vbYes, vbNo}, -1},
      {vbRetryCancel | vbCritical, {vbRetry, vbCancel}, vbCancel},
      {9, {vbOK}, vbOK},
  };
  // Icon and default-button bits are mixed into some cases to show that they leave the set alone.
  // The 9 is no known set, so it falls back to a single vbOK.
  for (const auto& c : cases) {
    EXPECT_EQ(answersOf(c.buttons), c.answers) << c.buttons;
    EXPECT_EQ(escapeAnswerOf(c.buttons), c.escape) << c.buttons;
  }
}

TEST(MessageBoxTest, TheFakeRecordsEachBoxAndAnswersFromItsScriptThenByDefault) {
  FakeDesktop fake;
  fake.messageBoxes.answers = {vbNo};

  EXPECT_EQ(MsgBox(u"您将重设置"_s, vbYesNo, u"Corvane"_s), vbNo);
  // The script is used up, so the default button answers: index 1 of vbYes, vbNo here, and index
  // 0, vbYes, in the third call.
  EXPECT_EQ(MsgBox(u"second"_s, vbYesNo | vbDefaultButton2, u"Corvane"_s), vbNo);
  EXPECT_EQ(MsgBox(u"third"_s, vbYesNoCancel | vbExclamation, u"T"_s), vbYes);

  ASSERT_EQ(fake.messageBoxes.shown.size(), 3u);
  EXPECT_EQ(fake.messageBoxes.shown[0].prompt, u"您将重设置");
  EXPECT_EQ(fake.messageBoxes.shown[0].title, u"Corvane");
  EXPECT_EQ(iconOf(fake.messageBoxes.shown[2].buttons), vbExclamation);
}

TEST(MessageBoxTest, FakeDialogsAnswerInTurnAndCancelWhenOutOfAnswers) {
  FakeDesktop fake;
  fake.dialogs.colorAnswers = {0x00FF00};
  fake.dialogs.fileAnswers = {u"/tmp/a.txt"_s};

  EXPECT_EQ(dialogs().chooseColor(0x123456), 0x00FF00u);
  EXPECT_EQ(dialogs().chooseColor(0), std::nullopt);
  EXPECT_EQ(dialogs().openFileName(u"(*.*)|*.*"_s, {}), u"/tmp/a.txt");
  EXPECT_EQ(dialogs().openFileName(u"(*.*)|*.*"_s, {}), u"");
  // The request that found no answer left is recorded as well.
  EXPECT_EQ(fake.dialogs.colorRequests, (std::vector<ColorRef>{0x123456, 0}));
}

TEST(MessageBoxTest, FileFiltersConvertToQtSyntax) {
  EXPECT_EQ(qtFileFilter(u"(*.*)|*.*"_s), u"(*.*) (*.*)");
  // Text and pattern alternate between the bars. Semicolons within a pattern become spaces, pairs
  // are joined by two semicolons, and the last text, having no pattern, is dropped.
  EXPECT_EQ(qtFileFilter(u"文本|*.txt;*.ini|All|*.*|dangling"_s), u"文本 (*.txt *.ini);;All (*.*)");
  EXPECT_EQ(qtFileFilter(u""_s), u"");
}

}  // namespace
