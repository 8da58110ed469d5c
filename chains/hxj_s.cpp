#include "chains/hxj_s.h"

#include <QMouseEvent>

#include "platform/forms/text_fit.h"
#include "shell/windows.h"

namespace chains {
namespace {

constexpr forms::ColorRef kCellColor = 0xE0E0E0;
// The group's text size, and the smallest it is made to keep a long group whole in the box.
constexpr double kTextSize = 10.5;
constexpr double kSmallestTextSize = 6;

struct TogglePlace {
  const char* variant;
  int left, top, width, height;
};
// By direction, north first, clockwise.
constexpr TogglePlace kToggles[8] = {
    {"ucLabelHXJ001", 375, 15, 225, 225},  {"ucLabelHXJ004", 720, 30, 225, 225},
    {"ucLabelHXJ003", 750, 315, 225, 195}, {"ucLabelHXJ002", 720, 585, 225, 225},
    {"ucLabelHXJ001", 375, 600, 225, 225}, {"ucLabelHXJ004", 15, 585, 225, 225},
    {"ucLabelHXJ003", -15, 315, 225, 195}, {"ucLabelHXJ002", 15, 30, 225, 225},
};

}  // namespace

HxjS::HxjS(QWidget* parent) : forms::Control<QWidget>(parent) {
  setBackColor(kCellColor);
  setAutoFillBackground(true);
  Move(0, 0, 945, 750);

  Frame17.setBorderStyle(forms::Frame::kNoBorder);
  Frame17.setCaption(QString());
  Frame17.setBackColor(kCellColor);
  Frame17.Move(-15, -45, 990, 810);

  Text11.Move(225, 240, 525, 360);
  Text11.setFontName(QStringLiteral("Times New Roman"));
  Text11.setFontSize(kTextSize);
  Text11.setFontBold(false);
  Text11.setAlignment(2);
  connect(&Text11, &forms::TextBox::Change, this, &HxjS::Text11_Change);
  connect(&Text11, &QLineEdit::textChanged, this, &HxjS::fitText);
  connect(&Text11, &forms::TextBox::KeyPress, this,
          [this](int& key) { key = keyFilter_(keys_, key); });

  for (int k = 0; k < 8; ++k) {
    const TogglePlace& p = kToggles[k];
    const controls::BondVariant* variant =
        controls::findBondVariant(QString::fromLatin1(p.variant));
    Q_ASSERT(variant);
    toggles_[std::size_t(k)] = std::make_unique<controls::BondToggle>(*variant, &Frame17);
    shell::moveTwips(*toggles_[std::size_t(k)], p.left, p.top, p.width, p.height);
    connect(toggles_[std::size_t(k)].get(), &controls::BondToggle::BondClicked, this,
            [this, k] { Toggle_BondClicked(k); });
  }
  // The text box is the cell's first stop for the focus.
  setFocusProxy(&Text11);
}

void HxjS::Cletxt(const QString& txt) { Text11.setText(txt); }

void HxjS::setVisible(bool visible) {
  forms::Control<QWidget>::setVisible(visible);
  if (!visible) reset();
}

void HxjS::mousePressEvent(QMouseEvent* event) { event->accept(); }
void HxjS::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void HxjS::Text11_Change() {
  txtS_ = Text11.Text();
  Text11.setToolTipText(txtS_);
}

void HxjS::fitText() {
  // The box sits between the bonds to the west and to the east and cannot grow: a group longer
  // than it ("COOH", "CH2OH") is shown smaller rather than cut.
  forms::fitTextSize(Text11, kTextSize, kSmallestTextSize);
}

void HxjS::Toggle_BondClicked(int k) {
  aa_[std::size_t(k)] = ucLabelHXJ0(k).strNa();
  Q_EMIT CellChanged();
}

void HxjS::reset() {
  aa_.fill(0);
  Text11.setText(QString());
  for (auto& toggle : toggles_) toggle->Fr();
}

}  // namespace chains
