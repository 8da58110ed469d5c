#include "platform/forms/form.h"

#include <QCloseEvent>
#include <QEventLoop>

#include "platform/desktop/keyboard_return.h"
#include "platform/desktop/x11_window_place.h"
#include "platform/forms/form_registry.h"

namespace forms {

Form::Form(QWidget* parent) : Control<QWidget>(parent, Qt::Window) {
  setBackColor(kSysButtonFace);
  setForeColor(kSysButtonText);
  setAutoFillBackground(true);
}

Form::~Form() {
  endModalLoop();
  if (registry_) registry_->forget(*this);
}

void Form::Show(int style) {
  if (style != vbModal) {
    show();
    return;
  }
  setWindowModality(Qt::ApplicationModal);
  show();
  if (modalLoop_ || isHidden()) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec();
  modalLoop_ = nullptr;
  setWindowModality(Qt::NonModal);
}

void Form::Hide() { hide(); }

void Form::Unload() {
  if (unloading_) return;
  unloading_ = true;
  Form_Unload();
  if (registry_) registry_->forget(*this);
  registry_ = nullptr;
  hide();
  endModalLoop();
  deleteLater();
}

bool Form::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !unloading_) Form_Activate();
  // Where the window stands decides where its lists open and what a click's point hits.
  if (event->type() == QEvent::Show) {
    desktop::confirmPlaceWhenShown(*this);
    desktop::noteShown(*this);
  }
  return Control<QWidget>::event(event);
}

// The user closing the window unloads it, as the window's own Unload would.
void Form::closeEvent(QCloseEvent* event) {
  event->ignore();
  Unload();
}

void Form::hideEvent(QHideEvent* event) {
  Control<QWidget>::hideEvent(event);
  // Closed or hidden by the program, not minimized: the keyboard goes back where it was.
  if (!event->spontaneous()) desktop::noteHidden(*this);
  endModalLoop();
}

void Form::endModalLoop() {
  if (modalLoop_) modalLoop_->quit();
}

}  // namespace forms
