/*
 * Builds a panel of labels that shows alignment, borders, effects, transparency, auto-sizing and
 * the disabled look. The helper labelOf makes a label with a common font, a caption and a place in
 * twips, and makeLabelSamples then changes single properties on it. The labels belong to the panel
 * through the Qt parent chain, and the panel is returned to the caller.
 */
#include "platform/forms/label_samples.h"

#include "platform/forms/label.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

Label* labelOf(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
  auto* label = new Label(parent);
  label->setFontName(u"宋体"_s);
  label->setFontSize(9);
  label->setCaption(caption);
  label->Move(left, top, width, height);
  return label;
}

}  // namespace

QWidget* makeLabelSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(560, 250);

  labelOf(panel, u"检索途径:"_s, 150, 150, 1500, 240);
  labelOf(panel, u"第1页(共2页)"_s, 1800, 150, 1500, 240)->setAlignment(Label::kCenter);
  labelOf(panel, u"字号"_s, 3450, 150, 1500, 240)->setAlignment(Label::kRight);

  auto* flat = labelOf(panel, u"图片一"_s, 150, 540, 1500, 300);
  flat->setBorderStyle(Label::kFixedSingle);
  flat->setAppearance(Label::kFlat);
  flat->setBackColor(desktop::kWhite);
  flat->setAlignment(Label::kCenter);
  auto* sunken = labelOf(panel, u"共检索到12种物质."_s, 1800, 540, 2400, 300);
  sunken->setBorderStyle(Label::kFixedSingle);

  const QString symbols = u"℃‰㎡×÷○◇△→←"_s;
  for (int i = 0; i < symbols.size(); ++i) {
    // Steps of 345 twips equal the cell width, so neighbours touch. One UTF-16 unit is taken per
    // cell, which suits these symbols as none needs two.
    auto* cell = labelOf(panel, symbols.mid(i, 1), 150 + 345 * i, 1050, 345, 345);
    cell->setFontSize(9.75);
    cell->setAlignment(Label::kCenter);
    cell->setSpecialEffect(Label::kEtched);
    cell->setBackColor(i == 3 ? 0x00FF00 : kSysWindow);
  }

  auto* preview = new QWidget(panel);
  // Without it a plain child widget would not paint its palette colour behind the transparent
  // label.
  preview->setAutoFillBackground(true);
  QPalette grey = preview->palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  preview->setPalette(grey);
  preview->setGeometry(10, 110, 120, 50);
  auto* upper = labelOf(preview, u"催化剂"_s, 150, 150, 1500, 240);
  upper->setBackStyle(Label::kTransparent);
  upper->setAlignment(Label::kCenter);
  upper->setForeColor(0x404040);
  upper->setFontBold(true);

  auto* run = labelOf(panel, u"CH"_s, 2400, 1650, 60, 240);
  run->setFontName(u"Times New Roman"_s);
  run->setFontSize(10.5);
  run->setBackStyle(Label::kTransparent);
  run->setAutoSize(true);
  // Reads the width after auto-sizing has replaced the 60 twips, so the digit starts where CH
  // ends, with its top 70 twips lower.
  auto* digit = labelOf(panel, u"3"_s, run->Left() + run->Width(), 1720, 75, 180);
  digit->setFontName(u"Times New Roman"_s);
  digit->setFontSize(6.75);
  digit->setBackStyle(Label::kTransparent);
  digit->setAutoSize(true);

  auto* disabled = labelOf(panel, u"上标输入状态"_s, 3600, 1650, 1500, 240);
  disabled->setEnabled(false);
  return panel;
}

}  // namespace forms
