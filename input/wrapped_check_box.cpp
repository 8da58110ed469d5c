/*
 * Paints the check box in two parts: the style draws just the indicator, and the caption is drawn
 * apart from it so that it can wrap at any character.
 */
#include "input/wrapped_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace input {

void WrappedCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
  option.text.clear();
  // Subtracting the indicator's own y makes its top exactly the centring offset: a 14-pixel
  // indicator in a 40-pixel box starts at 13.
  option.rect = indicator.translated(0, (height() - indicator.height()) / 2 - indicator.y());
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
  const int textLeft = option.rect.right() + 4;
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(QRect(textLeft, 0, width() - textLeft, height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, text());
}

}  // namespace input
