#pragma once

#include <QString>

#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/word/api/application.h"

namespace examtools {

// The matrix dialog: the number of columns and the two spacings; convert turns the selected,
// comma-separated elements into an EQ array field. Each opening starts from 3, 2 and 2.
class MatrixForm : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "MatrixForm";

  MatrixForm();

  // The word processor the convert acts on.
  void setWord(word::Application app) { word_ = std::move(app); }

  forms::Frame Frame1{this};
  forms::Label Label1{&Frame1};
  forms::TextBox Text1{&Frame1};
  forms::Label Label2{&Frame1};
  forms::TextBox Text2{&Frame1};
  forms::Label Label3{&Frame1};
  forms::TextBox Text3{&Frame1};
  forms::Label Line1White{&Frame1};
  forms::Label Line1Dark{&Frame1};
  forms::Image Image1{&Frame1};
  forms::Image Image2{&Frame1};

  void Image1_Click();
  void Image2_Click() { Unload(); }

 protected:
  void Form_Load() override;

 private:
  word::Application word_;
};

// The array field's code for the three boxes' texts: "EQ \a\co3\vs2\hs2()". Each text counts
// by its leading number, written back shortest and always with a full stop.
QString matrixFieldCode(const QString& columns, const QString& rowSpacing,
                        const QString& columnSpacing);

// Opens a fresh matrix dialog on `app`.
void showMatrixForm(const word::Application& app);

}  // namespace examtools
