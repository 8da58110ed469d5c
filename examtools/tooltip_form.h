#pragma once

#include <QImage>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace examtools {

// The hint window of the formula commands: a title naming the hint and a picture showing how
// to type the command's input. One window, modeless and on top; a later hint rewrites it.
class ToolTipForm : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "ToolTipForm";

  ToolTipForm();

  forms::Label Label1{this};
  forms::Image Image1{this};

 protected:
  void Form_Load() override;
};

// The number of hint pictures, one per template command and one for the matrix dialog.
constexpr int kHintPictureCount = 17;
constexpr int kMatrixHintPicture = 16;
inline QString matrixHintTitle() { return QStringLiteral("矩阵输入示例"); }

// Hint picture `index` (0 to 16), 326 x 114: the example typed and its result, then how to
// convert it and the notes on its format. A null image for any other index.
QImage hintPicture(int index);

// Shows the hint window with `title` and picture `index`, creating it on the first call.
void ShowFormulaHint(const QString& title, int index);

}  // namespace examtools
