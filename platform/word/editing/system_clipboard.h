#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/word/document/application_model.h"

namespace word::model {

// The clipboard the user shares with other programs. Our own content stays
// whole in the application (Application::clipboard); the system clipboard
// shows other programs its plain text and its picture, together with a mark
// that tells a later paste whether the system clipboard still holds what we
// put there. Without a QGuiApplication (a model with no display) the
// application's content is the whole clipboard.

// Puts `content` on the clipboard.
void putOnClipboard(Application& app, ClipboardContent content);

// What a paste takes: the application's content while the system clipboard
// holds its mark, else what another program left there (its text and its
// picture); empty when the system clipboard holds neither.
ClipboardContent clipboardToPaste(const Application& app);

// Both views of the clipboard as they were, to put back after a transfer
// that borrows the clipboard, so that the user's clipboard survives it.
class SavedClipboard {
 public:
  explicit SavedClipboard(const Application& app);
  void restore(Application& app) const;

 private:
  ClipboardContent content_;
  QByteArray mark_;
  bool ours_ = false;  // the system clipboard held our content: it is put back whole
  std::vector<std::pair<QString, QByteArray>> systemFormats_;
  QVariant systemImage_;
};

}  // namespace word::model
