#pragma once

#include <QObject>

#include "platform/word/base/change_count.h"

namespace wordhost {

// Counts what the user does in the word processor's windows as changes (change_count.h): a
// click, a key, a drop may move the selection, edit a document or make another one active
// without any automation call. Installed on the application, it sees each such event before the
// window acts on it. The pointer merely passing over the window changes nothing and is not
// counted, so that callers keep what they fetched meanwhile. (The window state the user sets
// through the desktop is counted where the model takes it, MainWindow::changeEvent.)
class UserActions : public QObject {
 public:
  explicit UserActions(word::ChangeCount& changes) : changes_(changes) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  word::ChangeCount& changes_;
};

}  // namespace wordhost
