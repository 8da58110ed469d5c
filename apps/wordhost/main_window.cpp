#include "apps/wordhost/main_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/files/document_files.h"

namespace wordhost {

namespace {

const QString kFilter = QStringLiteral("Word 文档 (*.docx);;所有文件 (*)");

}  // namespace

MainWindow::MainWindow(std::shared_ptr<word::model::Application> app, QWidget* parent)
    : QMainWindow(parent), app_(std::move(app)), view_(new DocumentView(app_, this)) {
  setCentralWidget(view_);
  buildMenus();
  resize(900, 1000);
  syncFromModel();
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
  file->addAction(QStringLiteral("新建(&N)"), QKeySequence::New, this, &MainWindow::newDocument);
  file->addAction(QStringLiteral("打开(&O)..."), QKeySequence::Open, this,
                  &MainWindow::openDocument);
  file->addAction(QStringLiteral("保存(&S)"), QKeySequence::Save, this, &MainWindow::saveDocument);
  file->addAction(QStringLiteral("另存为(&A)..."), QKeySequence::SaveAs, this,
                  &MainWindow::saveDocumentAs);
  file->addAction(QStringLiteral("关闭(&C)"), QKeySequence::Close, this,
                  &MainWindow::closeDocument);
  file->addSeparator();
  file->addAction(QStringLiteral("退出(&X)"), QKeySequence::Quit, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
  edit->addAction(QStringLiteral("剪切(&T)"), QKeySequence::Cut, view_, &DocumentView::cut);
  edit->addAction(QStringLiteral("复制(&C)"), QKeySequence::Copy, view_, &DocumentView::copy);
  edit->addAction(QStringLiteral("粘贴(&P)"), QKeySequence::Paste, view_, &DocumentView::paste);

  QMenu* view = menuBar()->addMenu(QStringLiteral("视图(&V)"));
  const auto zoomBy = [this](int factor) {
    if (const auto doc = app_->activeDocument()) {
      doc->view().zoom = std::clamp(factor == 0 ? 100 : doc->view().zoom + factor, 10, 500);
      view_->refresh();
    }
  };
  view->addAction(QStringLiteral("放大"), QKeySequence::ZoomIn, this, [=] { zoomBy(10); });
  view->addAction(QStringLiteral("缩小"), QKeySequence::ZoomOut, this, [=] { zoomBy(-10); });
  view->addAction(QStringLiteral("100%"), this, [=] { zoomBy(0); });
  QAction* hidden = view->addAction(QStringLiteral("显示隐藏文字"));
  hidden->setCheckable(true);
  connect(hidden, &QAction::triggered, this, [this](bool on) {
    if (const auto doc = app_->activeDocument()) doc->view().showHiddenText = on;
    view_->refresh();
  });
  connect(view, &QMenu::aboutToShow, this, [this, hidden] {
    const auto doc = app_->activeDocument();
    hidden->setChecked(doc && doc->view().showHiddenText);
  });
}

void MainWindow::installDialogPrompts() {
  app_->prompts.saveChanges = [this](const word::model::Document& doc) {
    const auto answer = QMessageBox::question(
        this, app_->caption, QStringLiteral("是否保存对“%1”的更改？").arg(app_->documentName(doc)),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes  ? word::wdSaveChanges
           : answer == QMessageBox::No ? word::wdDoNotSaveChanges
                                       : word::wdPromptToSaveChanges;
  };
  app_->prompts.saveAsPath = [this](const word::model::Document& doc) {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("另存为"),
                                                      app_->documentName(doc), kFilter);
    return path;
  };
  app_->prompts.openPath = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("打开"), {}, kFilter);
  };
}

bool MainWindow::run(const std::function<void()>& command) {
  // The questions are watched while the command runs: a failure that comes
  // of the user's cancelling one is no failure to report.
  bool cancelled = false;
  const word::model::UserPrompts prompts = app_->prompts;
  app_->prompts.saveChanges = [&](const word::model::Document& doc) {
    const int answer = prompts.saveChanges ? prompts.saveChanges(doc) : 1;
    cancelled |= answer != word::wdSaveChanges && answer != word::wdDoNotSaveChanges;
    return answer;
  };
  app_->prompts.saveAsPath = [&](const word::model::Document& doc) {
    const QString path = prompts.saveAsPath ? prompts.saveAsPath(doc) : QString();
    cancelled |= path.isEmpty();
    return path;
  };
  app_->prompts.openPath = [&] {
    const QString path = prompts.openPath ? prompts.openPath() : QString();
    cancelled |= path.isEmpty();
    return path;
  };
  bool done = true;
  try {
    command();
  } catch (const word::AutomationError& e) {
    app_->prompts = prompts;
    if (!cancelled) QMessageBox::warning(this, app_->caption, e.description());
    done = false;
  }
  app_->prompts = prompts;
  syncFromModel();
  return done;
}

void MainWindow::newDocument() {
  run([this] { app_->addDocument(); });
}

void MainWindow::openDocument() {
  run([this] {
    const QString path = app_->prompts.openPath ? app_->prompts.openPath() : QString();
    if (!path.isEmpty()) word::model::openDocument(*app_, path);
  });
}

void MainWindow::saveDocument() {
  if (const auto doc = app_->activeDocument()) run([&] { word::model::saveDocument(*app_, doc); });
}

void MainWindow::saveDocumentAs() {
  const auto doc = app_->activeDocument();
  if (!doc) return;
  run([&] {
    const QString path = app_->prompts.saveAsPath ? app_->prompts.saveAsPath(*doc) : QString();
    if (!path.isEmpty()) word::model::saveDocumentAs(*app_, doc, path);
  });
}

void MainWindow::closeDocument() {
  if (const auto doc = app_->activeDocument()) {
    run([&] { word::model::closeDocument(*app_, doc, word::wdPromptToSaveChanges); });
  }
}

bool MainWindow::closeAllDocuments() {
  return run([this] {
    for (const auto& doc : std::vector(app_->documents())) {
      word::model::closeDocument(*app_, doc, word::wdPromptToSaveChanges);
    }
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!app_->alive() || closeAllDocuments()) {
    app_->kill();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || syncing_) return;
  // The user maximised or minimised the window: the model follows.
  app_->windowState = isMinimized()   ? word::wdWindowStateMinimize
                      : isMaximized() ? word::wdWindowStateMaximize
                                      : word::wdWindowStateNormal;
}

void MainWindow::syncFromModel() {
  syncing_ = true;
  setWindowTitle(app_->caption);
  const Qt::WindowStates wanted =
      app_->windowState == word::wdWindowStateMaximize   ? Qt::WindowMaximized
      : app_->windowState == word::wdWindowStateMinimize ? Qt::WindowMinimized
                                                         : Qt::WindowNoState;
  if ((windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != wanted) {
    setWindowState((windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized)) | wanted);
  }
  if (app_->visible != isVisible()) setVisible(app_->visible);
  view_->refresh();
  syncing_ = false;
}

}  // namespace wordhost
