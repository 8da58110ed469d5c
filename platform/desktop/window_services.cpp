#include "platform/desktop/window_services.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace desktop {

namespace {

// Follows one move or sizing of a window by the mouse and reports its end. When the window
// manager runs it (a system move or resize) it is over at the first mouse event that finds no
// button held; where there is none the window follows the cursor itself, through `follow`,
// until the button is released.
class PointerTracker : public QObject {
 public:
  PointerTracker(QWidget* window, bool systemRuns, std::function<void(QPoint cursor)> follow,
                 std::function<void()> finished)
      : QObject(window),
        window_(window),
        systemRuns_(systemRuns),
        follow_(std::move(follow)),
        finished_(std::move(finished)) {
    window->installEventFilter(this);
    if (!systemRuns) {
      window->grabMouse();
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
        if (!systemRuns_) {
          follow_(QCursor::pos());
          return true;
        }
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
          finish();
        }
        return false;
      case QEvent::MouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::Enter:
        if (event->type() != QEvent::Enter || QGuiApplication::mouseButtons() == Qt::NoButton) {
          finish();
        }
        return false;
      default:
        return false;
    }
  }

 private:
  void finish() {
    window_->removeEventFilter(this);
    if (!systemRuns_) {
      window_->releaseMouse();
    }
    auto done = std::move(finished_);
    deleteLater();
    if (done) {
      done();
    }
  }

  QPointer<QWidget> window_;
  bool systemRuns_;
  std::function<void(QPoint)> follow_;
  std::function<void()> finished_;
};

}  // namespace

void QtWindowServices::setTopMost(QWidget* window) {
  const bool wasVisible = window->isVisible();
  window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (wasVisible) {
    window->show();  // changing window flags hides the window
  }
}

void QtWindowServices::setTranslucent(QWidget* window, int alpha) {
  window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

void QtWindowServices::dragWindow(QWidget* window, std::function<void()> moveFinished) {
  QWidget* topLevel = window->window();
  QWindow* handle = topLevel->windowHandle();
  const bool systemMove = handle && handle->startSystemMove();
  const QPoint grabOffset = QCursor::pos() - topLevel->frameGeometry().topLeft();
  new PointerTracker(
      topLevel, systemMove,
      [topLevel, grabOffset](QPoint cursor) { topLevel->move(cursor - grabOffset); },
      std::move(moveFinished));
}

void QtWindowServices::resizeWindow(QWidget* window, WindowEdge edge,
                                    std::function<void()> resizeFinished) {
  QWidget* topLevel = window->window();
  QWindow* handle = topLevel->windowHandle();
  const bool systemResize =
      handle && handle->startSystemResize(edge == WindowEdge::Left ? Qt::LeftEdge : Qt::RightEdge);
  // Where the pulled edge stands from the cursor, and the edge that stays.
  const QRect start = topLevel->geometry();
  const int grabOffset =
      QCursor::pos().x() - (edge == WindowEdge::Left ? start.left() : start.right());
  auto follow = [topLevel, edge, start, grabOffset](QPoint cursor) {
    const int pulled = cursor.x() - grabOffset;
    QRect bounds = start;
    if (edge == WindowEdge::Left) {
      bounds.setLeft(std::min(pulled, start.right() - topLevel->minimumWidth()));
    } else {
      bounds.setRight(std::max(pulled, start.left() + topLevel->minimumWidth()));
    }
    topLevel->setGeometry(bounds);
  };
  new PointerTracker(topLevel, systemResize, std::move(follow), std::move(resizeFinished));
}

}  // namespace desktop
