#include "platform/desktop/window_services.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace desktop {

namespace {

// Follows one drag of a window and reports its end. When the window manager moves the window
// (a system move) the drag is over at the first mouse event that finds no button held; where
// there is no system move the window follows the cursor itself until the button is released.
class DragTracker : public QObject {
 public:
  DragTracker(QWidget* window, bool systemMove, std::function<void()> moveFinished)
      : QObject(window),
        window_(window),
        systemMove_(systemMove),
        grabOffset_(QCursor::pos() - window->frameGeometry().topLeft()),
        moveFinished_(std::move(moveFinished)) {
    window->installEventFilter(this);
    if (!systemMove) {
      window->grabMouse();
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
        if (!systemMove_) {
          window_->move(QCursor::pos() - grabOffset_);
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
    if (!systemMove_) {
      window_->releaseMouse();
    }
    auto done = std::move(moveFinished_);
    deleteLater();
    if (done) {
      done();
    }
  }

  QPointer<QWidget> window_;
  bool systemMove_;
  QPoint grabOffset_;
  std::function<void()> moveFinished_;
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
  new DragTracker(topLevel, systemMove, std::move(moveFinished));
}

}  // namespace desktop
