#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

// Application.RecentFiles: Count, Maximum, and items with Name, Path, Open.
Variant recentFilesObject(const std::shared_ptr<model::Application>& app);
// Application.Dialogs: the file-open dialog (wdDialogFileOpen) and its Show.
Variant dialogsObject(const std::shared_ptr<model::Application>& app);

}  // namespace word
