// The add-in's bars in the document window on an X server of its own, clicked at a teacher's
// pace: the protection's copy, a new document the add-in binds its bars to again, leaves every
// bar and button where it stood, in the rows the bars took when they came, though the window
// has grown wide enough since for them to share one.
#include <QDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "apps/quillet/addin/addin_options.h"
#include "apps/quillet/addin/connect.h"
#include "apps/wordhost/paper_window_screen_test.h"
#include "examtools/bh_form.h"
#include "examtools/exam_commands.h"
#include "platform/forms/form_registry.h"
#include "platform/office/addin_host.h"
#include "platform/settings/settings_store.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

class BarsOnScreenTest : public PaperWindowOnScreenTest {
 protected:
  // Where each button of each bar stands on the screen, bar by bar.
  std::map<QString, std::vector<QRect>> buttons() const {
    std::map<QString, std::vector<QRect>> placed;
    for (const QToolBar* bar : window_->findChildren<QToolBar*>()) {
      if (!bar->isVisible()) continue;
      for (QAction* action : bar->actions()) {
        const QWidget* button = bar->widgetForAction(action);
        placed[bar->objectName()].push_back(
            QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
      }
    }
    return placed;
  }
  QPoint centre(const QRect& r) const { return r.center(); }
  void click(QPoint at) {
    ASSERT_NO_FATAL_FAILURE(desktop::runXdotool(
        {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s}));
  }
};

TEST_F(BarsOnScreenTest, TheBarsStayWhereTheyStoodAfterProtection) {
  if (const QString why = unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  settings::relocateUserStore(dir_.filePath(u"config"_s));
  quillet::addInOptions() = quillet::AddInOptions();
  forms::ScopedFormRegistry windows;
  examtools::defineExamWindows(windows.registry());
  const QString paper = dir_.filePath(u"paper.docx"_s);
  {
    const word::Document doc = f.app.documents().add();
    f.app.selection().typeText(u"1．氧气是一种无色无味的气体。"_s);
    doc.saveAs(paper);
    doc.close(word::wdDoNotSaveChanges);
  }
  f.model->comAddIns = {{u"Lumo公式.Connect"_s, u"/opt/corvane/libQuillet.so"_s, u"Lumo教学9.0.0"_s,
                         u"Lumo教学"_s, 3}};
  office::AddInHost host(
      f.model, [](const QString& m) { ADD_FAILURE() << m.toStdString(); },
      [](const word::model::ComAddIn&, QString&) -> std::unique_ptr<office::AddIn> {
        return std::make_unique<quillet::Connect>();
      });
  f.model->ending = [&host] { host.shutdown(); };
  host.connectAtStartup();
  ASSERT_NO_FATAL_FAILURE(showPaper(paper));
  // The bars come while the window is as wordhost opens it; the teacher then widens it.
  window_->resize(900, 900);
  desktop::pumpEvents(50);
  host.startupComplete();
  window_->syncFromModel();
  window_->resize(1500, 900);
  desktop::pumpEvents(200);
  // WORDHOST_SCREENSHOT_DIR names a folder for pictures of the window before and after.
  const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
  if (!look.isEmpty()) window_->grab().save(QDir(look).filePath(u"bars-before.png"_s));
  const auto before = buttons();
  ASSERT_EQ(before.size(), 3u);
  const std::vector<QRect>& exam = before.at(u"Lumo试题"_s);
  ASSERT_EQ(exam.size(), 22u);

  // 保护文档, then 保护 in its dialog.
  ASSERT_NO_FATAL_FAILURE(click(centre(exam[20])));
  examtools::bhForm* dialog = nullptr;
  ASSERT_TRUE(desktop::pumpUntil([&] {
    dialog = dynamic_cast<examtools::bhForm*>(
        windows.registry().find(QString::fromLatin1(examtools::bhForm::kFormName)));
    return dialog && dialog->isVisible();
  }));
  const int documents = f.app.documents().count();
  ASSERT_NO_FATAL_FAILURE(click(dialog->Command1.mapToGlobal(dialog->Command1.rect().center())));
  ASSERT_TRUE(desktop::pumpUntil([&] { return f.app.documents().count() == documents + 1; }));
  window_->syncFromModel();
  desktop::pumpEvents(200);
  if (!look.isEmpty()) window_->grab().save(QDir(look).filePath(u"bars-after.png"_s));
  EXPECT_EQ(buttons(), before);
  host.shutdown();
  f.model->ending = nullptr;
}

}  // namespace
}  // namespace wordhost
