#include "chains/uc_tx1.h"

namespace chains {

ucTx1::ucTx1(QWidget* parent) : forms::Control<QWidget>(parent) {
  Move(0, 0, 315, 210);
  Text1.Move(0, -30, 315, 255);
  Text1.setBorderStyle(0);
  Text1.setBackColor(0xC0C0C0);
  Text1.setFontName(QStringLiteral("Times New Roman"));
  Text1.setFontSize(10.5);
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
}

}  // namespace chains
