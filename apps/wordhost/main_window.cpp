#include "apps/wordhost/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "platform/desktop/file_dialog.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/files/document_files.h"

namespace wordhost {

namespace {

const QString kFilter = QStringLiteral("Word 文档 (*.docx);;所有文件 (*)");
// What opens: every kind of document Word opens, told apart by what it holds.
const QString kOpenFilter =
    QStringLiteral("Word 文档 (*.docx *.docm *.dotx *.dotm *.doc *.dot *.rtf *.xml);;所有文件 (*)");
// Command bars: faces are 16 pixels square; positions and protection flags as programs set them.
constexpr int kFaceSize = 16;
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kBottom = 3;
constexpr int kNoMove = 4;
constexpr int kNoChangeVisible = 8;
constexpr int kFrameMs = 16;  // the longest a change waits to be shown
// A pause this long in a caller's calls ends what it was writing: a line comes in several calls.
constexpr int kCallerPauseMs = 2;

}  // namespace

MainWindow::MainWindow(std::shared_ptr<word::model::Application> app, QWidget* parent)
    : QMainWindow(parent), app_(std::move(app)), view_(new DocumentView(app_, this)) {
  // The add-ins' buttons carry pictures only: their tooltips show whenever the pointer rests on
  // them, whatever window is active (the user often comes from the tool windows of a program
  // beside it), as a tool bar's do.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setCentralWidget(view_);
  // What the paper's protection refused is said in the status bar, made at the first refusal.
  connect(view_, &DocumentView::refused, this,
          [this](const QString& message) { statusBar()->showMessage(message, 8000); });
  buildMenus();
  // A page's width and most of its height, on any screen it opens on.
  const QRect room = screen()->availableGeometry();
  resize(std::min(900, room.width() * 9 / 10), std::min(1000, room.height() * 9 / 10));
  activations_ = app_->activations;
  frame_.setSingleShot(true);
  connect(&frame_, &QTimer::timeout, this, &MainWindow::syncFromModel);
  syncFromModel();
}

bool MainWindow::Shown::operator==(const Shown& o) const {
  const auto& v = view;
  const auto& w = o.view;
  return visible == o.visible && windowState == o.windowState && caption == o.caption &&
         screenUpdating == o.screenUpdating && activations == o.activations &&
         documents == o.documents && document == o.document && revision == o.revision &&
         story == o.story && start == o.start && end == o.end && shapes == o.shapes &&
         bars == o.bars && v.showFieldCodes == w.showFieldCodes &&
         v.showHiddenText == w.showHiddenText && v.showParagraphs == w.showParagraphs &&
         v.zoom == w.zoom;
}

MainWindow::Shown MainWindow::shownNow() const {
  Shown s;
  s.visible = app_->visible;
  s.windowState = app_->windowState;
  s.caption = app_->caption;
  s.screenUpdating = app_->screenUpdating;
  s.activations = app_->activations;
  s.bars = app_->commandBars.revision();
  s.documents = app_->documents().size();
  if (const auto doc = app_->activeDocument()) {
    const auto& sel = doc->selection();
    s.document = doc.get();
    s.revision = doc->revision();
    s.story = &sel.story();
    s.start = sel.start();
    s.end = sel.end();
    s.shapes = sel.shapeRange().size();
    s.view = doc->view();
  }
  return s;
}

void MainWindow::catchUp() {
  if (!(shownNow() == shown_)) syncFromModel();
}

void MainWindow::modelMayHaveChanged() {
  const Shown now = shownNow();
  if (now == shown_) return;
  // The window's state is shown before the caller goes on, so that a caller bringing its own
  // window over this one after restoring it keeps the focus.
  if (now.screenUpdating != shown_.screenUpdating || now.windowState != shown_.windowState ||
      now.visible != shown_.visible) {
    syncFromModel();
  } else if (const int shown = int(sinceShown_.elapsed()); shown >= kFrameMs) {
    // After a quiet spell: shown as soon as the calls already waiting are answered, so that a
    // line is on screen within the frame it was written in.
    if (!frame_.isActive()) frame_.start(0);
  } else {
    // Soon after a showing, the rest of what the caller writes (a busy machine may let the
    // window show a line's first call alone) is shown once the caller pauses, no sooner than
    // half a frame after that showing and within the frame.
    frame_.start(std::clamp(kCallerPauseMs, kFrameMs / 2 - shown, kFrameMs - shown));
  }
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
  // The keys every word processor has, whatever the desktop's own are.
  const auto command = [&](const QString& text, QKeySequence key, QKeySequence::StandardKey also,
                           void (MainWindow::*slot)()) {
    QList<QKeySequence> keys{key};
    for (const QKeySequence& k : QKeySequence::keyBindings(also)) {
      if (!keys.contains(k)) keys << k;
    }
    file->addAction(text, this, slot)->setShortcuts(keys);
  };
  command(QStringLiteral("新建(&N)"), Qt::CTRL | Qt::Key_N, QKeySequence::New,
          &MainWindow::newDocument);
  command(QStringLiteral("打开(&O)..."), Qt::CTRL | Qt::Key_O, QKeySequence::Open,
          &MainWindow::openDocument);
  command(QStringLiteral("保存(&S)"), Qt::CTRL | Qt::Key_S, QKeySequence::Save,
          &MainWindow::saveDocument);
  command(QStringLiteral("另存为(&A)..."), Qt::Key_F12, QKeySequence::SaveAs,
          &MainWindow::saveDocumentAs);
  buildPrintCommands(file);
  command(QStringLiteral("关闭(&C)"), Qt::CTRL | Qt::Key_W, QKeySequence::Close,
          &MainWindow::closeDocument);
  file->addSeparator();
  file->addAction(QStringLiteral("选项(&T)..."), this, &MainWindow::showOptions);
  file->addSeparator();
  file->addAction(QStringLiteral("退出(&X)"), QKeySequence::Quit, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
  edit->addAction(QStringLiteral("撤销(&U)"), Qt::CTRL | Qt::Key_Z, view_, &DocumentView::undo);
  edit->addAction(QStringLiteral("恢复(&R)"), Qt::CTRL | Qt::Key_Y, view_, &DocumentView::redo);
  edit->addSeparator();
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
  buildReviewMenu();
  buildWindowMenu();
}

void MainWindow::buildWindowMenu() {
  QMenu* windows = menuBar()->addMenu(QStringLiteral("窗口(&W)"));
  // The open documents, the active one checked; picking one shows it.
  connect(windows, &QMenu::aboutToShow, this, [this, windows] {
    windows->clear();
    const auto active = app_->activeDocument();
    int n = 0;
    for (const auto& doc : app_->documents()) {
      const QString label = QStringLiteral("&%1 %2").arg(++n).arg(app_->documentName(*doc));
      QAction* item = windows->addAction(label, this, [this, weak = std::weak_ptr(doc)] {
        if (const auto d = weak.lock()) app_->activate(d);
        syncFromModel();
      });
      item->setCheckable(true);
      item->setChecked(doc == active);
    }
    if (n == 0) windows->addAction(QStringLiteral("（无文档）"))->setEnabled(false);
  });
}

void MainWindow::installDialogPrompts() {
  app_->prompts.saveChanges = [this](const word::model::Document& doc) {
    QMessageBox question(QMessageBox::Question, app_->caption,
                         QStringLiteral("是否保存对“%1”的更改？").arg(app_->documentName(doc)),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // Asked while a tool program quits this one, the question must not be hidden behind that
    // program's windows, which stay on top of everything else.
    question.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int answer = question.exec();
    return answer == QMessageBox::Yes  ? word::wdSaveChanges
           : answer == QMessageBox::No ? word::wdDoNotSaveChanges
                                       : word::wdPromptToSaveChanges;
  };
  app_->prompts.saveAsPath = [this](const word::model::Document& doc) {
    // A document with a file starts in that file's folder.
    const QString path = app_->filePath(doc);
    return desktop::askFileName(this, {.title = QStringLiteral("另存为"),
                                       .filter = kFilter,
                                       .fileName = path.isEmpty() ? app_->documentName(doc) : path,
                                       .save = true});
  };
  app_->prompts.openPath = [this] {
    return desktop::askFileName(this, {.title = QStringLiteral("打开"), .filter = kOpenFilter});
  };
  // Told without waiting for an answer: a program opening the document goes
  // on while the user reads.
  app_->prompts.notice = [this](const QString& text) {
    auto* box =
        new QMessageBox(QMessageBox::Information, app_->caption, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("unkeptNotice"));
    box->open();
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

bool MainWindow::quit() {
  return run([this] { word::model::quitApplication(*app_, word::wdPromptToSaveChanges); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!app_->alive() || quit()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || syncing_) return;
  // The user maximised or minimised the window: the model follows.
  const int state = isMinimized()   ? word::wdWindowStateMinimize
                    : isMaximized() ? word::wdWindowStateMaximize
                                    : word::wdWindowStateNormal;
  if (state != app_->windowState) app_->changes.bump();
  app_->windowState = state;
  // The window already shows this state; a caller setting the state it had before must still
  // bring the window back.
  shown_.windowState = app_->windowState;
}

void MainWindow::syncFromModel() {
  frame_.stop();
  sinceShown_.start();
  shown_ = shownNow();
  syncing_ = true;
  const auto doc = app_->activeDocument();
  setWindowTitle(doc ? QStringLiteral("%1 - %2").arg(app_->documentName(*doc), app_->caption)
                     : app_->caption);
  const Qt::WindowStates wanted =
      app_->windowState == word::wdWindowStateMaximize   ? Qt::WindowMaximized
      : app_->windowState == word::wdWindowStateMinimize ? Qt::WindowMinimized
                                                         : Qt::WindowNoState;
  if ((windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != wanted) {
    setWindowState((windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized)) | wanted);
  }
  if (app_->visible != isVisible()) setVisible(app_->visible);
  if (app_->activations != activations_) {  // Application.Activate was called
    activations_ = app_->activations;
    raise();
    activateWindow();
  }
  syncBars();
  view_->refresh();
  followSelection();
  syncing_ = false;
}

void MainWindow::followSelection() {
  // A hidden window follows once it shows, at the size it shows at.
  if (!app_->screenUpdating || !isVisible()) return;
  const Shown& now = shown_;
  const Shown& was = followed_;
  if (now.document == was.document && now.revision == was.revision && now.story == was.story &&
      now.start == was.start && now.end == was.end && now.shapes == was.shapes) {
    return;
  }
  followed_ = now;
  view_->bringSelectionIntoView();
}

void MainWindow::syncBars() {
  if (barsShown_ == app_->commandBars.revision()) return;
  barsShown_ = app_->commandBars.revision();
  // A bar shown stays in the tool bar it stands in, wherever that stands: a program binding its
  // bars again at each document (or a click changing the bar it came from) must not move a
  // button from under the user's pointer. Only bars that come are placed, after the others.
  std::erase_if(toolBars_, [this](const ShownBar& shown) {
    const auto bar = shown.bar.lock();
    if (bar && !bar->deleted && bar->enabled && bar->visible) return false;
    removeToolBar(shown.tools);
    shown.tools->deleteLater();  // a click may have come from it: once its signals are done
    return true;
  });
  QImage blank(kFaceSize, kFaceSize, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  for (const auto& bar : app_->commandBars.all()) {
    if (!bar->enabled || !bar->visible) continue;
    const auto shown = std::find_if(toolBars_.begin(), toolBars_.end(),
                                    [&](const ShownBar& s) { return s.bar.lock() == bar; });
    const Qt::ToolBarArea area = bar->position == kLeft     ? Qt::LeftToolBarArea
                                 : bar->position == kRight  ? Qt::RightToolBarArea
                                 : bar->position == kBottom ? Qt::BottomToolBarArea
                                                            : Qt::TopToolBarArea;
    QToolBar* tools = shown == toolBars_.end() ? nullptr : shown->tools;
    if (!tools) {
      tools = new QToolBar(bar->name, this);
      tools->setObjectName(bar->name);
      tools->setAttribute(Qt::WA_AlwaysShowToolTips);  // a bar floating is a window of its own
      tools->setIconSize(QSize(kFaceSize, kFaceSize));
      // The user hiding it from the tool bars' menu hides the bar.
      connect(tools->toggleViewAction(), &QAction::triggered, this,
              [this, weak = std::weak_ptr(bar)](bool on) {
                if (const auto b = weak.lock(); b && !b->deleted) {
                  b->visible = on;
                  app_->commandBars.changed();
                }
              });
    }
    tools->setMovable(!(bar->protection & kNoMove));
    tools->toggleViewAction()->setEnabled(!(bar->protection & kNoChangeVisible));
    for (QAction* old : tools->actions()) {
      tools->removeAction(old);
      old->deleteLater();
    }
    for (const auto& control : bar->controls) {
      QAction* action = tools->addAction(
          QIcon(QPixmap::fromImage(control->face.isNull() ? blank : control->face)), QString());
      action->setToolTip(control->tooltipText);
      connect(action, &QAction::triggered, this, [this, weak = std::weak_ptr(control)] {
        if (const auto c = weak.lock()) click(c);
      });
      if (QWidget* button = tools->widgetForAction(action)) button->setFixedWidth(control->width);
    }
    if (shown != toolBars_.end() && toolBarArea(tools) == area) continue;
    placeToolBar(tools, area);
    if (shown == toolBars_.end()) toolBars_.push_back({bar, tools});
  }
}

void MainWindow::placeToolBar(QToolBar* tools, Qt::ToolBarArea area) {
  // A bar that would not fit beside the ones of the area's last row starts a row of its own, so
  // that none ends up in a row's overflow, out of sight.
  int filled = 0;
  for (const ShownBar& s : toolBars_) {
    if (s.tools == tools || toolBarArea(s.tools) != area) continue;
    if (toolBarBreak(s.tools)) filled = 0;
    filled += s.tools->sizeHint().width();
  }
  const bool across = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
  if (across && filled > 0 && filled + tools->sizeHint().width() > width()) addToolBarBreak(area);
  addToolBar(area, tools);
  tools->show();  // added to a window already shown, it would stay hidden
}

void MainWindow::click(const std::shared_ptr<word::model::CommandBarControl>& control) {
  if (control->deleted || !app_->alive()) return;
  control->click.raise(control);
  if (!app_->alive()) {  // the click quit the word processor
    close();
    return;
  }
  syncFromModel();
}

}  // namespace wordhost
