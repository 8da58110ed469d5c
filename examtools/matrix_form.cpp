/*
 * Runs the small dialog that asks for a matrix's column count and spacings and wraps the Word
 * selection in an EQ field built from them. showMatrixForm opens a fresh dialog and hands it the
 * Word application before showing it; the convert button builds the code with matrixFieldCode, and
 * a Word error brings up the matrix hint picture instead.
 */
#include "examtools/matrix_form.h"

#include <QLocale>
#include <QPainter>

#include "examtools/formula_commands.h"
#include "examtools/tooltip_form.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/twips.h"
#include "platform/word/base/automation_error.h"
#include "shell/windows.h"

namespace examtools {
namespace {

constexpr int kLightGrey = 0xC0C0C0;

int tx(int pixels) { return forms::pixelsToTwipsX(pixels); }
int ty(int pixels) { return forms::pixelsToTwipsY(pixels); }

// The leading number of a text as the dialog counts it: blanks skipped, digits with at most
// one full stop; 0 when there is none.
double leadingNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  qsizetype end = 0;
  bool stop = false;
  while (end < trimmed.size()) {
    const QChar c = trimmed[end];
    if (c == QLatin1Char('.') && !stop) {
      stop = true;
    } else if (!c.isDigit() || c.unicode() > '9') {
      // isDigit() also accepts digits of other scripts, such as full-width ones; the comparison
      // with '9' ends the number there.
      break;
    }
    ++end;
  }
  return trimmed.left(end).toDouble();
}

// Writes as few digits as identify the value, so 3.0 becomes 3 and 2.50 becomes 2.5 in the field
// code.
QString shortest(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QImage buttonPicture(const QString& caption, int width) {
  QImage image(width, 21, QImage::Format_RGB888);
  image.fill(QColor(0xD4, 0xD0, 0xC8));
  QPainter p(&image);
  // White on the top and left edges and dark grey on the bottom and right make the picture look
  // like a raised button.
  p.setPen(Qt::white);
  p.drawLine(0, 0, width - 1, 0);
  p.drawLine(0, 0, 0, 20);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.drawLine(0, 20, width - 1, 20);
  p.drawLine(width - 1, 0, width - 1, 20);
  QFont font(QStringLiteral("SimSun"));
  font.setPointSizeF(9);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, width, 21), Qt::AlignCenter, caption);
  return image;
}

// Changes the key through the reference: digits, backspace (8) and the full stop pass, and others
// become 0. A second full stop also passes here and is dealt with by leadingNumber.
void digitsOnly(int& keyAscii) {
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == '.') return;
  keyAscii = 0;
}

}  // namespace

// Row spacing comes before column spacing, and both are strings, so swapped arguments would go
// unnoticed. The initial texts 3, 2 and 2 give EQ \a\co3\vs2\hs2().
QString matrixFieldCode(const QString& columns, const QString& rowSpacing,
                        const QString& columnSpacing) {
  return QStringLiteral(R"(EQ \a\co)") + shortest(leadingNumber(columns)) +
         QStringLiteral(R"(\vs)") + shortest(leadingNumber(rowSpacing)) + QStringLiteral(R"(\hs)") +
         shortest(leadingNumber(columnSpacing)) + QStringLiteral("()");
}

MatrixForm::MatrixForm() {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setCaption(QStringLiteral("数学公式—矩阵"));
  Move(0, 0, tx(275), ty(66));
  // Freezes the size that Move has just set, so it has to come after it.
  setFixedSize(size());
  Frame1.setBorderStyle(forms::Frame::kNoBorder);
  // The frame starts 6 pixels above the window and is 72 high, which brings its lower edge to the
  // window's 66.
  Frame1.Move(0, ty(-6), tx(275), ty(72));
  Frame1.setBackColor(kLightGrey);
  const auto box = [](forms::Label& label, const QString& caption, int labelLeft,
                      forms::TextBox& text, int textLeft) {
    label.setCaption(caption);
    label.setBackStyle(forms::Label::kTransparent);
    label.setAutoSize(true);
    label.Move(tx(labelLeft), ty(19));
    text.Move(tx(textLeft), ty(16), tx(26), ty(18));
  };
  box(Label1, QStringLiteral("列数:"), 32, Text1, 61);
  box(Label2, QStringLiteral("列间距:"), 96, Text2, 138);
  box(Label3, QStringLiteral("行间距:"), 171, Text3, 213);
  Text1.setText(QStringLiteral("3"));
  Text2.setText(QStringLiteral("2"));
  Text3.setText(QStringLiteral("2"));
  setTabOrder(&Text1, &Text2);
  setTabOrder(&Text2, &Text3);
  for (auto [line, y, colour] :
       {std::tuple{&Line1White, 38, 0xFFFFFF}, std::tuple{&Line1Dark, 39, 0x808080}}) {
    line->setBackStyle(forms::Label::kOpaque);
    line->setBackColor(colour);
    line->Move(tx(17), ty(y), tx(240), ty(1));
  }
  Image1.Move(tx(82), ty(45));
  Image1.setPicture(buttonPicture(QStringLiteral("转换"), 59));
  Image2.Move(tx(142), ty(45));
  Image2.setPicture(buttonPicture(QStringLiteral("退出"), 58));
  shell::centreOnScreen(*this);

  for (forms::TextBox* text : {&Text1, &Text2, &Text3})
    connect(text, &forms::TextBox::KeyPress, this, [](int& keyAscii) { digitsOnly(keyAscii); });
  connect(&Image1, &forms::Image::Click, this, &MatrixForm::Image1_Click);
  connect(&Image2, &forms::Image::Click, this, &MatrixForm::Image2_Click);
}

void MatrixForm::Form_Load() { desktop::windows().setTopMost(this); }

void MatrixForm::Image1_Click() {
  Hide();
  try {
    // Text3 holds the row spacing and Text2 the column spacing, so they are passed in the opposite
    // order to that on the dialog.
    WrapSelectionInEqField(word_, matrixFieldCode(Text1.Text(), Text3.Text(), Text2.Text()),
                           CaretMove::OneLeft);
  } catch (const word::AutomationError&) {
    ShowFormulaHint(matrixHintTitle(), kMatrixHintPicture);
  }
  // Reached after success and after a caught Word error alike, so the hidden dialog does not stay
  // loaded.
  Unload();
}

void showMatrixForm(const word::Application& app) {
  forms::FormRegistry& windows = forms::registry();
  // Each opening starts from the initial texts.
  if (forms::Form* open = windows.find(QString::fromLatin1(MatrixForm::kFormName))) open->Unload();
  auto* dialog = windows.touch<MatrixForm>(QString::fromLatin1(MatrixForm::kFormName));
  if (!dialog) return;
  dialog->setWord(app);
  dialog->Show();
}

}  // namespace examtools
