// The 文件 menu's printing in the window: 打印 on Ctrl+P, 打印预览 showing the pages as they print,
// 导出为 PDF.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>

#include "apps/wordhost/main_window.h"
#include "platform/desktop/event_pump.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

class PrintMenuTest : public testing::Test {
 protected:
  PrintMenuTest() : window(f.model) {
    f.model->visible = true;
    window.resize(800, 600);
  }
  QAction* command(const QString& text) {
    for (QAction* menu : window.menuBar()->actions()) {
      if (!menu->menu()) continue;
      for (QAction* a : menu->menu()->actions())
        if (a->text() == text) return a;
    }
    return nullptr;
  }

  word::model::HostFixture f;
  MainWindow window;
};

TEST_F(PrintMenuTest, TheFileMenuPrintsPreviewsAndExports) {
  ASSERT_TRUE(command(u"打印(&P)..."_s));
  EXPECT_EQ(command(u"打印(&P)..."_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_TRUE(command(u"打印预览(&V)"_s));
  EXPECT_TRUE(command(u"导出为 PDF(&E)..."_s));
}

// The preview shows the pages as they print: an answer hidden "visible but not printed" takes no
// room there, so the page it would have pushed onto a page of its own is not printed.
TEST_F(PrintMenuTest, ThePreviewShowsThePagesAsTheyPrint) {
  const word::Selection sel = f.app.selection();
  for (int n = 0; n < 30; ++n) sel.typeText(u"第%1题。\r"_s.arg(n + 1));
  sel.typeText(u"第31题的答案："_s);
  sel.font().setHidden(true);
  sel.typeText(u"氧气能支持燃烧。"_s.repeated(300));
  f.doc.activeWindow().view().setShowHiddenText(true);
  window.syncFromModel();
  const int shown =
      f.model->activeDocument()->layoutFor(f.model->activeDocument()->mainStory()).pageCount();
  ASSERT_GE(shown, 2);
  window.previewDocument();
  QPrintPreviewWidget* preview = nullptr;
  ASSERT_TRUE(desktop::pumpUntil([&] {
    const auto* dialog = window.findChild<QPrintPreviewDialog*>();
    preview = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
    return preview && preview->pageCount() > 0;
  }));
  EXPECT_EQ(preview->pageCount(), 1);
  window.findChild<QPrintPreviewDialog*>()->close();
  EXPECT_TRUE(f.model->activeDocument()->view().showHiddenText);
}

}  // namespace
}  // namespace wordhost
