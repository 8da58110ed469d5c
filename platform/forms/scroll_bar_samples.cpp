#include "platform/forms/scroll_bar_samples.h"

#include <QLabel>

#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeScrollBarSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(twipsToPixelsX(6000), twipsToPixelsY(2400));

  // A nuclear charge with its spin bar: the top end gives the highest charge.
  auto* charge = new TextBox(panel);
  charge->Move(120, 180, 660, 300);
  charge->setText(u"1"_s);
  auto* spin = new VScrollBar(panel);
  spin->Move(780, 210, 225, 240);
  spin->setMax(103);
  spin->setValue(103);

  // A spacing factor stepped from 20 down.
  auto* factor = new TextBox(panel);
  factor->Move(1200, 180, 600, 300);
  factor->setText(u"1.5"_s);
  factor->setLocked(true);
  factor->setBackColor(0xE0E0E0);
  auto* factorSpin = new VScrollBar(panel);
  factorSpin->Move(1800, 180, 240, 300);
  factorSpin->setMax(20);
  factorSpin->setValue(18);

  // A long strip, part way down.
  auto* strip = new VScrollBar(panel);
  strip->Move(2400, 120, 255, 2100);
  strip->setMin(15);
  strip->setMax(13185);
  strip->setLargeChange(3315);
  strip->setValue(9885);
  auto* stripLabel = new QLabel(u"线图库"_s, panel);
  stripLabel->move(twipsToPixelsX(2760), twipsToPixelsY(1000));

  // A reversed bar: Min 103 at the left end.
  auto* reversed = new HScrollBar(panel);
  reversed->Move(3600, 300, 2160, 255);
  reversed->setMin(103);
  reversed->setMax(0);
  reversed->setSmallChange(1);
  reversed->setLargeChange(10);
  reversed->setValue(80);
  auto* reversedLabel = new QLabel(u"核电荷数 103 → 0"_s, panel);
  reversedLabel->move(twipsToPixelsX(3600), twipsToPixelsY(600));

  auto* disabled = new HScrollBar(panel);
  disabled->Move(3600, 1200, 2160, 255);
  disabled->setMax(2);
  disabled->setValue(1);
  disabled->setEnabled(false);
  auto* disabledLabel = new QLabel(u"不可用"_s, panel);
  disabledLabel->move(twipsToPixelsX(3600), twipsToPixelsY(1500));
  return panel;
}

}  // namespace forms
