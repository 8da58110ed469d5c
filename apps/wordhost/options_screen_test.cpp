// The user's name set in the options of the 文件 menu, with keys at a teacher's pace: what the
// teacher then types with changes tracked is recorded under that name, and the next run of the
// word processor knows it.
#include <QApplication>
#include <QTimer>
#include <functional>

#include "apps/wordhost/paper_window_screen_test.h"
#include "apps/wordhost/user_name.h"
#include "platform/settings/settings_store.h"
#include "platform/word/api/revision_api.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

using OptionsOnScreenTest = PaperWindowOnScreenTest;

TEST_F(OptionsOnScreenTest, TheNameSetInTheOptionsIsOnATrackedInsertion) {
  if (const QString why = unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  settings::relocateUserStore(dir_.filePath(u"config"_s));
  ASSERT_NO_FATAL_FAILURE(showPaperOf(u"1．氧气是一种无色无味的气体。"_s));
  const QString name = u"Wang Li"_s;  // xdotool types Latin letters as keys do
  ASSERT_NE(f.app.userName(), name);

  // 文件 → 选项; once the dialog has the keyboard, the name typed over the one there and OK.
  // Then tracking on, and a word typed at the end of the paper.
  std::function<void()> typeName = [&] {
    const QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isActiveWindow()) {
      QTimer::singleShot(50, typeName);
      return;
    }
    desktop::runXdotool({u"type"_s, u"--delay"_s, u"35"_s, name});
    desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, u"Return"_s});
  };
  QTimer::singleShot(50, typeName);
  ASSERT_NO_FATAL_FAILURE(
      desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, u"alt+f"_s, u"t"_s}));
  ASSERT_TRUE(desktop::pumpUntil([&] { return f.app.userName() == name; }))
      << f.app.userName().toStdString();
  window_->activateWindow();
  window_->view()->setFocus();
  ASSERT_TRUE(desktop::pumpUntil([&] { return window_->view()->hasFocus(); }));
  const int length = story().length();
  ASSERT_NO_FATAL_FAILURE(
      desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, u"ctrl+shift+e"_s, u"ctrl+End"_s,
                           u"type"_s, u"--delay"_s, u"35"_s, u"O2"_s}));
  ASSERT_TRUE(desktop::pumpUntil([&] { return story().length() == length + 2; }));
  const word::Revisions revisions = f.app.activeDocument().revisions();
  ASSERT_EQ(revisions.count(), 1);
  EXPECT_EQ(revisions.item(1).type(), word::wdRevisionInsert);
  EXPECT_EQ(revisions.item(1).range().text(), u"O2"_s);
  EXPECT_EQ(revisions.item(1).author(), name);

  // The next run starts with it.
  word::model::Application next;
  loadUserName(next, settings::userStore());
  EXPECT_EQ(next.userName(), name);
}

}  // namespace
}  // namespace wordhost
