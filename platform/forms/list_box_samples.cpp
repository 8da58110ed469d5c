/*
 * Builds a panel of three list boxes for display. The panel owns the lists, and a given parent
 * owns the panel.
 */
#include "platform/forms/list_box_samples.h"

#include "platform/forms/list_box.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeListBoxSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(520, 200);

  auto* results = new ListBox(panel);
  results->Move(150, 150, 2250, 2400);
  results->setBackColor(0xC0E0FF);
  results->setSorted(true);
  for (const QString& name : {u"硫酸铜"_s, u"硫酸"_s, u"氢氧化钠"_s, u"CuSO4·5H2O"_s, u"氯化钠"_s,
                              u"碳酸氢钠"_s, u"H2SO4"_s, u"乙醇"_s, u"苯酚"_s, u"过氧化氢"_s}) {
    results->AddItem(name);
  }
  // Row 3 is counted in sorted order, not in the order of adding.
  results->setListIndex(3);

  auto* aliases = new ListBox(panel);
  // The next list starts 2400 twips along: 2250 of width plus a gap of 150.
  aliases->Move(2550, 150, 2250, 2400);
  for (const QString& alias : {u"{cat}"_s, u"{gw}"_s, u"{dh}"_s, u"{jr}"_s, u"{MnO2}"_s}) {
    aliases->AddItem(alias);
  }

  auto* disabled = new ListBox(panel);
  disabled->Move(4950, 150, 2250, 2400);
  for (const QString& item : {u"等号"_s, u"可逆"_s, u"箭头"_s}) disabled->AddItem(item);
  disabled->setListIndex(1);
  disabled->setEnabled(false);
  return panel;
}

}  // namespace forms
