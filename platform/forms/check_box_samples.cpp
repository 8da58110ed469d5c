/*
 * Builds a panel with a column of four check boxes, the last one disabled; the panel is a child of
 * the given parent and the boxes are children of the panel.
 */
#include "platform/forms/check_box_samples.h"

#include "platform/forms/check_box.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeCheckBoxSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(twipsToPixelsX(3600), twipsToPixelsY(1800));
  const struct {
    const char16_t* caption;
    int value;
    bool enabled;
  } boxes[] = {
      {u"以后都这样执行", 0, true},
      {u"嵌入式图", 1, true},
      {u"居中对齐", 2, true},
      {u"强化角标（加粗）", 1, false},
  };
  int top = 120;
  for (const auto& b : boxes) {
    auto* box = new CheckBox(panel);
    box->Move(120, top, 3000, 255);
    box->setCaption(QString::fromUtf16(b.caption));
    box->setValue(b.value);
    box->setEnabled(b.enabled);
    // The tops come out at 120, 510, 900 and 1290.
    top += 390;
  }
  return panel;
}

}  // namespace forms
