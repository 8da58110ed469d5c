#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/editing/system_clipboard.h"

namespace word {

// The clipboard as it was when Application.SaveClipboard was called;
// Restore puts it back. Our own programs wrap transfers that borrow the
// clipboard (a cut and a paste inside the document) in it, so that the
// user's clipboard outlives them.
class SavedClipboardObject : public AutomationObject<SavedClipboardObject> {
 public:
  explicit SavedClipboardObject(std::shared_ptr<model::Application> app)
      : AutomationObject(app), saved_(*app) {}
  static const MemberTable<SavedClipboardObject>& members();

 private:
  model::SavedClipboard saved_;
};

}  // namespace word
