#pragma once

#include <QString>
#include <vector>

#include "controls/uc_butt_h.h"
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

namespace shell {

// The start dialog: which document to work on, a new one, one chosen in the word processor's
// open dialog, the one it shows, or one of its recent files. Two settings can make it act at
// load: a new document at once, or the most recent file at once. Its confirmation brings up the
// tool bar, records where the program lives for the add-in, and does the chosen action.
class startD : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "startD";

  startD();

  forms::Frame Frame1{this};  // before the controls it holds, which go first
  forms::ControlArray<forms::OptionButton> Option;
  forms::OptionButton Option2{&Frame1};
  forms::OptionButton Option1{&Frame1};
  forms::CheckBox Check1{&Frame1};
  controls::ucButtH Command1{this};
  forms::Label Label1{this};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  // The confirmation is the dialog's only way out: closed otherwise, it would leave the program
  // running with no window at all.
  void closeEvent(QCloseEvent* event) override;

 private:
  void openMostRecentAtLoad();
  void keepSize();
  void Option_Click(int index);
  void Option1_Click();
  void Option2_Click();
  void Check1_Click();
  void Command1_Click();

  // A recent file as the word processor listed it at load.
  struct ListedFile {
    QString folder;
    QString name;
  };
  // The file behind each option of the list, element i at i - 1. A choice opens the file the
  // user saw: by confirmation the word processor's own list may have been trimmed to the
  // configured count (at activation) or reordered by files opened meanwhile.
  std::vector<ListedFile> listed_;
};

}  // namespace shell
