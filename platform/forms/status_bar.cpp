#include "platform/forms/status_bar.h"

#include <QLabel>

#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

QString StatusPanel::Text() const { return label_->text(); }

void StatusPanel::setText(const QString& text) { label_->setText(text); }

StatusBar::StatusBar(QWidget* parent)
    : Control<QStatusBar>(parent), label_(new QLabel(this)), panel_(label_) {
  // The bar sits in a window of fixed size: no grip to resize it by.
  setSizeGripEnabled(false);
  // The panel is inset, as the stock bar draws its panels.
  label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label_->setIndent(2);
  // The window gives the bar its height; the panel fits into it whatever the font.
  label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  addWidget(label_, 1);
}

StatusPanel& StatusBar::Panels(int index) {
  if (index != 1) throw ControlError(35600);
  return panel_;
}

}  // namespace forms
