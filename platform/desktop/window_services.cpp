#include "platform/desktop/window_services.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/desktop/x11_pointer.h"

namespace desktop {

namespace {

// How often the X server is asked whether the button of a move the window manager runs is
// still held.
constexpr int kButtonPollMs = 20;

// Follows one move or sizing of a window by the mouse and reports its end. When the window
// manager runs it (a system move or resize) it is over at the first mouse event that finds no
// button held, or on X when the server finds none; where there is none the window follows the
// cursor itself, through `follow`, until the button is released.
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
    } else if (x11ButtonHeld().has_value()) {
      // The manager holds the pointer while it moves the window, so the program may see no
      // release: the server's button state tells when the button is up.
      auto* poll = new QTimer(this);
      connect(poll, &QTimer::timeout, this, [this] {
        if (!x11ButtonHeld().value_or(false)) finish();
      });
      poll->start(kButtonPollMs);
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
    if (over_) return;
    over_ = true;
    window_->removeEventFilter(this);
    if (!systemRuns_) {
      window_->releaseMouse();
    } else {
      // With the button up the move is over. A manager asked to move a moment after a quick
      // click starts once the button is already up and would wait for a release that has gone,
      // the window following the pointer until the next click: it is told the move is over.
      // A manager whose move the release ended has nothing left to end.
      x11CancelSystemMove(*window_);
    }
    auto done = std::move(finished_);
    deleteLater();
    if (done) {
      done();
    }
  }

  QPointer<QWidget> window_;
  bool systemRuns_;
  bool over_ = false;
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
  // A click released before the move could begin moves nothing: a move started now would
  // follow the pointer until the next click.
  if (!x11ButtonHeld().value_or(true)) {
    if (moveFinished) moveFinished();
    return;
  }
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
