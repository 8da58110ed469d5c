#pragma once

#include <QWidget>

#include "chains/cell_key_filter.h"
#include "input/line_box.h"
#include "platform/forms/control.h"
#include "platform/forms/text_box.h"

namespace chains {

// The chemistry text cell of the ring editors: one small text box for a ring atom or a
// substituent. It has no bonds and raises no events; the ring writers read txtS.
class ucTx1 : public forms::Control<QWidget> {
  Q_OBJECT

 public:
  explicit ucTx1(QWidget* parent = nullptr);

  // The text as of the last change of the box; empty until the first one, although a new cell
  // shows "C".
  QString txtS() const { return txtS_; }
  // The most characters typing may bring the text to; 0 for no limit.
  void txtLen(int txtL) { Text1.setMaxLength(txtL); }
  // Sets the text, past the key filter.
  void Deltxt(const QString& txt) { Text1.setText(txt); }

  void setKeyFilter(CellKeyFilter filter) { keyFilter_ = std::move(filter); }

  forms::TextBox Text1{this};

 private:
  void Text1_Change();
  // A text wider than the box is drawn smaller, so that it shows whole from its start ("CH3"
  // must not read "H3"); a short one goes back to the cell's own size.
  void fitText();

  QString txtS_;
  input::LineBox keys_{Text1};
  CellKeyFilter keyFilter_ = chemistryKeyFilter();
};

}  // namespace chains
