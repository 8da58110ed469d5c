#pragma once

#include <QPointer>

#include "controls/uc_butt_h.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"

namespace examtools {

// The status window of the long exam commands: one line of progress, then the command's
// report, over a grey frame; "×" closes it. It stays on top and stays open after a command has
// finished, until the user closes it; the next command reuses it.
class information : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "information";

  information();

  forms::Frame Frame2{this};  // spans the whole window, behind the other frame
  forms::Frame Frame1{this};
  forms::Label Label1{&Frame1};
  controls::ucButtH Command1{&Frame1};

  // Sets the label and paints it at once, while the command still runs.
  void report(const QString& text);

 protected:
  void Form_Load() override;
};

// The status window, loaded (hidden) when it is not.
information* statusWindow();
// Shows the status window without taking the focus from the word processor. The user may close
// it while a command lets the message loop run: commands hold it by a QPointer.
information* showStatusWindow();
// Unloads the status window when it is loaded.
void unloadStatusWindow();

}  // namespace examtools
