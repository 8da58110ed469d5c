/*
 * Shows a command's text under the title all exam messages share.
 */
#include "examtools/exam_host.h"

#include "platform/desktop/desktop.h"

namespace examtools {

void showExamMessage(const QString& text) { desktop::MsgBox(text, desktop::vbOKOnly, examTitle()); }

}  // namespace examtools
