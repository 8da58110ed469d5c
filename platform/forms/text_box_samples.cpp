/*
 * Builds a panel of text boxes in various looks and states. The boxes are children of the panel,
 * which deletes them with itself; the panel belongs to the given parent, or to the caller when
 * that is null.
 */
#include "platform/forms/text_box_samples.h"

#include "platform/forms/text_box.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeTextBoxSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  // At 15 twips a pixel this is 360 by 180 pixels.
  panel->resize(twipsToPixelsX(5400), twipsToPixelsY(2700));

  auto* upper = new TextBox(panel);
  upper->Move(180, 180, 1875, 345);
  upper->setText(u"H2SO4(浓)"_s);

  auto* selected = new TextBox(panel);
  selected->Move(180, 660, 1875, 345);
  selected->setText(u"催化剂、高温"_s);
  selected->setSelStart(0);
  // Must follow setSelStart, which drops any selection. Three units from 0 select the first three
  // characters.
  selected->setSelLength(3);

  // Element boxes of an electron-dot formula: centred, bold, two characters at most.
  const QStringList symbols = {u"Na"_s, u"Cl"_s};
  int left = 180;
  for (const QString& symbol : symbols) {
    auto* element = new TextBox(panel);
    element->Move(left, 1200, 360, 360);
    element->setFontName(u"Times New Roman"_s);
    element->setFontSize(12);
    element->setFontBold(true);
    element->setAlignment(2);
    // Binds typing and pasting only; setText below would take a longer symbol.
    element->setMaxLength(2);
    element->setText(symbol);
    // A 360-wide box and a gap of 120 put the second at 660.
    left += 480;
  }

  auto* flat = new TextBox(panel);
  flat->Move(2400, 180, 2700, 345);
  flat->setAppearance(0);
  flat->setText(u"输入框样式:H2O"_s);

  auto* locked = new TextBox(panel);
  locked->Move(2400, 660, 660, 300);
  locked->setLocked(true);
  locked->setBackColor(0xE0E0E0);
  locked->setText(u"1.5"_s);

  auto* charge = new TextBox(panel);
  charge->Move(3240, 660, 315, 270);
  charge->setAlignment(2);
  charge->setText(u"2＋"_s);

  // A cell of a ring editor: no border, grey, bold.
  auto* cell = new TextBox(panel);
  cell->Move(2400, 1200, 315, 255);
  cell->setBorderStyle(0);
  cell->setBackColor(0xC0C0C0);
  cell->setFontName(u"Times New Roman"_s);
  cell->setFontSize(10.5);
  cell->setFontBold(true);
  cell->setAlignment(2);
  cell->setText(u"C"_s);

  auto* empty = new TextBox(panel);
  empty->Move(180, 1800, 4900, 345);
  empty->setToolTipText(u"图文资源名称"_s);
  return panel;
}

}  // namespace forms
