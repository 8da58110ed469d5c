#include "apps/wordhost/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/word/base/constants.h"
#include "platform/word/files/document_files.h"
#include "platform/word/render/test_document.h"

namespace wordhost {
namespace {

using word::model::HostFixture;
using word::model::PagePoint;
using word::model::SampleDocument;

class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest() : window(f.model) {
    f.model->visible = true;
    window.resize(800, 600);
    window.syncFromModel();
  }

  word::model::Document& doc() const { return *f.model->activeDocument(); }
  void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(window.view(), &event);
  }
  void click(QPoint global, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* viewport = window.view()->viewport();
    const QPointF local = viewport->mapFromGlobal(QPointF(global));
    QMouseEvent event(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, mods);
    QApplication::sendEvent(viewport, &event);
  }
  QPoint screenOf(int pos) {
    const auto at = doc().layoutFor(doc().mainStory()).place(pos);
    return window.view()->globalPixelOf({at.page, QPointF(at.x + 0.5, at.y + 6)});
  }

  HostFixture f;
  MainWindow window;
};

TEST_F(MainWindowTest, FollowsTheApplicationsCaptionVisibilityAndState) {
  f.app.setCaption(QStringLiteral("化学作业"));
  f.app.setWindowState(word::wdWindowStateMaximize);
  window.syncFromModel();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("化学作业"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isMaximized());
  f.app.setWindowState(word::wdWindowStateMinimize);
  window.syncFromModel();
  EXPECT_TRUE(window.isMinimized());
  f.app.setVisible(false);
  window.syncFromModel();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, TypingAndSelectingReachTheModelsSelection) {
  for (const QString& ch : {QStringLiteral("氢"), QStringLiteral("气"), QStringLiteral("H")}) {
    key(0, Qt::NoModifier, ch);
  }
  EXPECT_EQ(f.sel.range().text(), QString());
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢气H\r"));
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f.sel.text(), QStringLiteral("气H"));
  key(0, Qt::NoModifier, QStringLiteral("水"));
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢水\r"));

  // A click puts the insertion point where the character is drawn; a shift
  // click extends the selection to there.
  click(screenOf(1));
  EXPECT_EQ(doc().selection().start(), 1);
  EXPECT_TRUE(doc().selection().collapsed());
  click(screenOf(2), Qt::ShiftModifier);
  EXPECT_EQ(f.sel.text(), QStringLiteral("水"));
}

// Each key is one step: Ctrl+Z takes the last one back, Ctrl+Y does it again.
TEST_F(MainWindowTest, CtrlZUndoesAKeyAndCtrlYRedoesIt) {
  key(0, Qt::NoModifier, QStringLiteral("氢"));
  key(0, Qt::NoModifier, QStringLiteral("H"));
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢\r"));
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢H\r"));
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢\r"));
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢H\r"));
  // The caret stands after what was done again, so typing goes on from there.
  key(0, Qt::NoModifier, QStringLiteral("2"));
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢H2\r"));
}

TEST_F(MainWindowTest, MapsScreenPixelsToPagePointsAtTheZoom) {
  const SampleDocument sample;
  MainWindow other(sample.model);
  sample.model->visible = true;
  other.resize(900, 700);
  other.syncFromModel();
  auto& d = *sample.model->activeDocument();
  d.view().zoom = 150;
  other.view()->refresh();
  const PagePoint at{1, QPointF(120, 200)};
  const auto back = other.view()->pagePointAt(other.view()->globalPixelOf(at));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->page, 1);
  EXPECT_NEAR(back->point.x(), 120, 1);
  EXPECT_NEAR(back->point.y(), 200, 1);
  const auto box = d.shapes.find(sample.group);
  const QRect r = other.view()->screenRect(*box);
  EXPECT_NEAR(r.width(), box->width * 1.5 * 96 / 72, 2);
  EXPECT_NEAR(r.height(), box->height * 1.5 * 96 / 72, 2);
  // Outside every page there is no page point.
  EXPECT_FALSE(other.view()->pagePointAt(other.view()->viewport()->mapToGlobal(QPoint(2, 2))));
}

TEST_F(MainWindowTest, ScrollsAPositionIntoView) {
  for (int i = 0; i < 120; ++i) f.sel.typeText(QStringLiteral("第%1段\r").arg(i));
  window.view()->refresh();
  QScrollBar* bar = window.view()->verticalScrollBar();
  bar->setValue(0);
  const int last = doc().mainStory()->length() - 1;
  window.view()->scrollIntoView(last);
  EXPECT_GT(bar->value(), 0);
  const QPoint shown = window.view()->viewport()->mapFromGlobal(screenOf(last));
  EXPECT_TRUE(window.view()->viewport()->rect().contains(shown));

  bar->setValue(0);
  window.view()->smallScroll(3, 0, 0, 0);
  EXPECT_EQ(bar->value(), 3 * bar->singleStep());
  window.view()->smallScroll(0, 1, 0, 0);
  EXPECT_EQ(bar->value(), 2 * bar->singleStep());
}

TEST_F(MainWindowTest, QuittingAsksAboutUnsavedDocumentsAndCancelKeepsThem) {
  f.sel.typeText(QStringLiteral("未保存"));
  int asked = 0;
  f.model->prompts.saveChanges = [&](const word::model::Document&) {
    ++asked;
    return 1;  // cancel
  };
  EXPECT_FALSE(window.close());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(f.model->documents().size(), 1u);
  EXPECT_TRUE(f.model->alive());

  f.model->prompts.saveChanges = [](const word::model::Document&) {
    return word::wdDoNotSaveChanges;
  };
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(f.model->documents().empty());
  EXPECT_FALSE(f.model->alive());
}

TEST_F(MainWindowTest, SaveAsAndOpenGoThroughThePrompts) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("作业.docx"));
  f.sel.typeText(QStringLiteral("内容"));
  f.model->prompts.saveAsPath = [&](const word::model::Document&) { return path; };
  window.saveDocument();  // a document without a file asks where to save it
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_TRUE(doc().saved());
  window.closeDocument();
  EXPECT_TRUE(f.model->documents().empty());
  EXPECT_EQ(window.view()->renderer(), nullptr);

  f.model->prompts.openPath = [&] { return path; };
  window.openDocument();
  ASSERT_EQ(f.model->documents().size(), 1u);
  EXPECT_EQ(f.model->documentName(doc()), QStringLiteral("作业.docx"));
  EXPECT_EQ(window.view()->renderer()->document(), f.model->activeDocument());
  EXPECT_EQ(window.windowTitle(), f.model->caption);
}

TEST_F(MainWindowTest, TheOpenDialogAnswersDialogsFileOpen) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("练习.docx"));
  f.sel.typeText(QStringLiteral("练习"));
  word::model::saveDocumentAs(*f.model, f.model->activeDocument(), path);
  word::model::closeDocument(*f.model, f.model->activeDocument(), word::wdDoNotSaveChanges);
  window.installDialogPrompts();

  // The user picks the file in the window's open dialog.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(f.app.dialogs(word::wdDialogFileOpen).show(), -1);
  ASSERT_EQ(f.model->documents().size(), 1u);
  EXPECT_EQ(f.model->documentName(doc()), QStringLiteral("练习.docx"));

  // Cancelled, it opens nothing.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(f.app.dialogs(word::wdDialogFileOpen).show(), 0);
  EXPECT_EQ(f.model->documents().size(), 1u);
}

}  // namespace
}  // namespace wordhost
