#include "chains/uc_tx1.h"

#include <QFontMetricsF>

namespace chains {
namespace uc_tx1 {

constexpr double kFontSize = 10.5;
// Below this a letter is no longer read at a glance; a longer text scrolls as a box does.
constexpr double kSmallestFontSize = 6;

}  // namespace uc_tx1

ucTx1::ucTx1(QWidget* parent) : forms::Control<QWidget>(parent) {
  Move(0, 0, 315, 210);
  Text1.Move(0, -30, 315, 255);
  Text1.setBorderStyle(0);
  Text1.setBackColor(0xC0C0C0);
  Text1.setFontName(QStringLiteral("Times New Roman"));
  Text1.setFontSize(uc_tx1::kFontSize);
  Text1.setFontBold(true);
  Text1.setAlignment(2);
  // The design text, shown before the change handler is connected: txtS stays empty until the
  // text first changes.
  Text1.setText(QStringLiteral("C"));
  connect(&Text1, &forms::TextBox::Change, this, &ucTx1::Text1_Change);
  connect(&Text1, &forms::TextBox::KeyPress, this,
          [this](int& key) { key = keyFilter_(keys_, key); });
  setFocusProxy(&Text1);
}

void ucTx1::Text1_Change() {
  txtS_ = Text1.Text();
  Text1.setToolTipText(txtS_);
  fitText();
}

void ucTx1::fitText() {
  QFont font = Text1.font();
  font.setPointSizeF(uc_tx1::kFontSize);
  // The line box keeps 2 pixels clear on either side of its text.
  const QMargins margins = Text1.textMargins();
  const double room = Text1.contentsRect().width() - margins.left() - margins.right() - 4;
  const QString text = Text1.text();
  while (font.pointSizeF() > uc_tx1::kSmallestFontSize &&
         QFontMetricsF(font).horizontalAdvance(text) > room)
    font.setPointSizeF(std::max(uc_tx1::kSmallestFontSize, font.pointSizeF() - 0.5));
  if (font != Text1.font()) Text1.setFont(font);
}

}  // namespace chains
