/*
 * Lays out six-state samples as one panel of combo boxes in two rows. A local helper creates,
 * styles, places and fills a box; the builder then gives the box the state it should show. The
 * boxes are children of the panel, and the panel is a child of the caller's parent, so Qt deletes
 * them with it.
 */
#include "platform/forms/combo_box_samples.h"

#include "platform/forms/combo_box.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

ComboBox* comboOf(QWidget* panel, int style, const QStringList& items, int left, int top) {
  auto* combo = new ComboBox(panel);
  combo->setStyle(style);
  combo->Move(left, top, 1800, 300);
  for (const QString& item : items) combo->AddItem(item);
  return combo;
}

}  // namespace

QWidget* makeComboBoxSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  // Pixels here, twips in the calls below. At 15 twips a pixel the last column ends at (4050 +
  // 1800) / 15 = 390 and the lower row at (750 + 300) / 15 = 70.
  panel->resize(460, 90);
  const QStringList conditions = {u"H2SO4(浓)"_s, u"H2SO4(稀)"_s,  u"MnO2"_s, u"催化剂"_s,
                                  u"高温"_s,      u"高温、高压"_s, u"170℃"_s, u"△"_s};
  const QStringList hideModes = {u"取消隐藏"_s, u"隐藏至左侧"_s, u"隐藏至上面"_s};

  comboOf(panel, ComboBox::kDropDownList, conditions, 150, 150)->setListIndex(0);
  comboOf(panel, ComboBox::kDropDownList, hideModes, 2100, 150);
  comboOf(panel, ComboBox::kDropDownCombo, conditions, 4050, 150)->setText(u"Pt、加热"_s);

  auto* search = comboOf(panel, ComboBox::kDropDownCombo, {u"S烧杯"_s, u"Q启普发生器"_s}, 150, 750);
  search->setText(u" 查找"_s);
  auto* disabled = comboOf(panel, ComboBox::kDropDownList, hideModes, 2100, 750);
  disabled->setListIndex(1);
  disabled->setEnabled(false);
  return panel;
}

}  // namespace forms
