#include "platform/forms/option_button.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

// The stock option button puts its caption three pixels after the circle. Captions are laid out
// for that: with the wider gap of Qt's styles a caption runs up to the next option's circle and
// seems to belong to it.
class StockCaptionGap : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* stockCaptionGap() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new StockCaptionGap;  // forwards to the application's style, whichever it is
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

OptionButton::OptionButton(QWidget* parent) : Control<QRadioButton>(parent) {
  QWidget::setStyle(stockCaptionGap());
  // The group is kept here: Qt's own exclusivity would refuse to clear the set option by code.
  setAutoExclusive(false);
  connect(this, &QAbstractButton::clicked, this, &OptionButton::raiseClick);
}

void OptionButton::setValue(bool value) {
  if (value == isChecked()) return;
  if (!value) {
    setChecked(false);
    return;
  }
  select();
  raiseClick();
}

void OptionButton::setStyle(int style) {
  if (style != 0 && style != 1) throw ControlError(380);
  style_ = style;
  update();
}

void OptionButton::nextCheckState() { select(); }

void OptionButton::select() {
  if (QWidget* container = parentWidget()) {
    const auto group = container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    for (OptionButton* other : group)
      if (other != this) other->setChecked(false);
  }
  setChecked(true);
}

void OptionButton::raiseClick() {
  if (inClick_) return;
  QPointer<OptionButton> alive(this);
  inClick_ = true;
  Q_EMIT Click();
  if (alive) inClick_ = false;
}

bool OptionButton::hitButton(const QPoint& pos) const {
  return style_ == 1 ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

void OptionButton::paintEvent(QPaintEvent* event) {
  if (style_ == 0) {
    QRadioButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  option.initFrom(this);
  option.text = text();
  option.state |=
      isChecked() || isDown() ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
  painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace forms
