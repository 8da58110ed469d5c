#pragma once

#include <QString>
#include <QWidget>

#include "platform/forms/control.h"

class QEventLoop;

namespace forms {

class FormRegistry;

// A window of the program. The registry creates it on first touch and runs Form_Load before
// the toucher sees it; it lives until it unloads itself (or the user closes it), and the next
// touch makes a fresh one with its design values. Form_Activate runs each time it becomes the
// active window.
class Form : public Control<QWidget> {
  Q_OBJECT

 public:
  enum ShowStyle { vbModeless = 0, vbModal = 1 };

  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // The registry's name of the window; empty for one made outside a registry.
  QString Name() const { return name_; }
  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& caption) { setWindowTitle(caption); }

  // Shows the window. Modal, it blocks the rest of the program and returns once the window is
  // hidden or unloaded.
  void Show(int style = vbModeless);
  void Hide();
  // Runs Form_Unload, takes the window out of its registry at once and destroys it once
  // control is back in the event loop: safe from the window's own handlers.
  void Unload();

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Unload() {}

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  friend class FormRegistry;

  void endModalLoop();

  FormRegistry* registry_ = nullptr;
  QString name_;
  QEventLoop* modalLoop_ = nullptr;
  bool unloading_ = false;
};

}  // namespace forms
