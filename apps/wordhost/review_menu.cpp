// The 审阅 menu of the main window: changes tracked or not, shown with their marks or as the text
// reads once accepted, gone through one by one, accepted or rejected.
#include <QApplication>
#include <QMenuBar>

#include "apps/wordhost/main_window.h"
#include "platform/word/automation/document_revisions.h"

namespace wordhost {

// Each toggle writes to the active document and then syncs the window. The check marks are read
// back from the document whenever the menu is about to show, so they follow a switch of document.
// setChecked does not emit triggered, so this refresh never writes to the document.
void MainWindow::buildReviewMenu() {
  QMenu* review = menuBar()->addMenu(QStringLiteral("审阅(&R)"));
  QAction* track = review->addAction(QStringLiteral("修订(&T)"));
  track->setObjectName(QStringLiteral("trackRevisions"));
  track->setCheckable(true);
  track->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
  connect(track, &QAction::triggered, this, [this](bool on) {
    // Only the user's wish is stored here; the check mark shows tracking(), which can differ from
    // it.
    if (const auto doc = app_->activeDocument()) doc->context().reviewing.track = on;
    syncFromModel();
  });
  QAction* final = review->addAction(QStringLiteral("显示最终文本(&F)"));
  final->setObjectName(QStringLiteral("showFinal"));
  final->setCheckable(true);
  connect(final, &QAction::triggered, this, [this](bool on) {
    if (const auto doc = app_->activeDocument()) doc->view().showRevisions = !on;
    syncFromModel();
  });
  connect(review, &QMenu::aboutToShow, this, [this, track, final] {
    const auto doc = app_->activeDocument();
    // A paper protected for tracked changes tracks them whatever the user asks.
    track->setChecked(doc && doc->context().reviewing.tracking());
    track->setEnabled(!(doc && doc->context().reviewing.enforced));
    // Checked means the marks are hidden, the inverse of showRevisions; with no document it is
    // unchecked.
    final->setChecked(doc && !doc->view().showRevisions);
  });
  review->addSeparator();
  review->addAction(QStringLiteral("上一处修订(&P)"), this, [this] { goToRevision(false); });
  review->addAction(QStringLiteral("下一处修订(&N)"), this, [this] { goToRevision(true); });
  review->addSeparator();
  const QList<QAction*> settle = {
      review->addAction(QStringLiteral("接受修订(&A)"), this, [this] { actOnRevision(true); }),
      review->addAction(QStringLiteral("拒绝修订(&J)"), this, [this] { actOnRevision(false); }),
      review->addAction(QStringLiteral("接受所有修订(&L)"), this,
                        [this] { actOnAllRevisions(true); }),
      review->addAction(QStringLiteral("拒绝所有修订(&E)"), this,
                        [this] { actOnAllRevisions(false); })};
  // A protected paper's revisions are not the user's to accept or reject.
  connect(review, &QMenu::aboutToShow, this, [this, settle] {
    const auto doc = app_->activeDocument();
    // Without a document these stay enabled, and their handlers return at once.
    for (QAction* a : settle) a->setEnabled(!(doc && word::revisionsSettled(*doc)));
  });
}

// Searches from the current selection in the story that holds it, and selects what it finds. When
// nothing is found it beeps and leaves the selection and wentTo_ as they were.
void MainWindow::goToRevision(bool forward) {
  const auto doc = app_->activeDocument();
  if (!doc) return;
  word::model::Selection& sel = doc->selection();
  const auto& story = sel.span().storyPtr();
  const auto next = word::nextRevision(*doc, *story, sel.start(), sel.end(), forward,
                                       wentTo_ ? &*wentTo_ : nullptr);
  if (!next) {
    QApplication::beep();
    return;
  }
  wentTo_ = next;
  // The selection stops short of the story's last position: in a story of length 50, a revision
  // over 40 to 50 is selected as 40 to 49. wentTo_ keeps the full span.
  sel.select(word::model::TextAnchor(story, next->start, std::min(next->end, story->length() - 1)));
  syncFromModel();
}

void MainWindow::actOnRevision(bool accept) {
  const auto doc = app_->activeDocument();
  if (!doc) return;
  word::model::Selection& sel = doc->selection();
  word::model::Story& story = sel.story();
  const std::vector<word::RevisionSpan> here =
      word::revisionsIn(*doc, story, sel.start(), sel.end());
  // With no revision at the selection nothing is settled; the command only moves to the next one,
  // so the user sees it before deciding.
  if (here.empty()) {
    goToRevision(true);
    return;
  }
  // Taken before the text changes, since settling can shorten the story: from 45, in a story cut
  // to 30, the caret lands at 29.
  const int at = sel.start();
  // A bare caret settles just the first revision found there, a selection all those in its range.
  if (sel.collapsed()) {
    accept ? word::acceptRevision(*doc, story, here.front())
           : word::rejectRevision(*doc, story, here.front());
  } else {
    accept ? word::acceptRevisions(*doc, story, sel.start(), sel.end())
           : word::rejectRevisions(*doc, story, sel.start(), sel.end());
  }
  // Then on to the next one, as a reviewer goes through a paper.
  sel.setRange(std::min(at, story.length() - 1), std::min(at, story.length() - 1));
  goToRevision(true);
}

void MainWindow::actOnAllRevisions(bool accept) {
  const auto doc = app_->activeDocument();
  if (!doc) return;
  // Covers the main story only, wherever the selection is.
  word::model::Story& story = *doc->mainStory();
  accept ? word::acceptRevisions(*doc, story, 0, story.length())
         : word::rejectRevisions(*doc, story, 0, story.length());
  // Old positions may lie past the end of the shortened text, so the caret returns to the start.
  doc->selection().setRange(0, 0);
  syncFromModel();
}

}  // namespace wordhost
