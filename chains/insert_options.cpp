/*
 * Positions, captions and colours a caller's set of panel controls in one pass, then fills the two
 * drop-down lists. It works through the references in InsertOptionControls and keeps nothing
 * between calls. The lists are not cleared before AddItem, so call it once per panel.
 */
#include "chains/insert_options.h"

namespace chains {

void PlaceInsertOptions(const InsertOptionControls& c, forms::ColorRef back, bool sizeTyped) {
  c.frame.Move(7575, 1530, 1170, 900);
  c.frame.setBorderStyle(forms::Frame::kNoBorder);
  c.frame.setCaption(QString());
  c.frame.setBackColor(back);

  c.embedded.Move(-45, 45, 1125, 180);
  c.embedded.setCaption(QStringLiteral("嵌入式图"));
  c.embedded.setToolTipText(
      QStringLiteral("以嵌入式图形插入，在Word图形中可进行缩放而不影响相互间的结构关系。"));
  c.embedded.setBackColor(back);
  c.embedded.setValue(1);

  c.fontCaption.Move(0, 345, 450, 180);
  c.fontCaption.setCaption(QStringLiteral("字体:"));
  c.fontCaption.setBackStyle(forms::Label::kTransparent);
  c.sizeCaption.Move(0, 660, 450, 180);
  c.sizeCaption.setCaption(QStringLiteral("字号:"));
  c.sizeCaption.setBackStyle(forms::Label::kTransparent);

  c.fonts.setStyle(forms::ComboBox::kDropDownList);
  c.fonts.Move(465, 300, 615, c.fonts.Height());
  // Two names are Chinese, so these go through fromUtf8; the sizes below are plain ASCII.
  for (const char* font : {"Times New Roman", "Arial", "Arial Narrow", "宋体", "黑体"})
    c.fonts.AddItem(QString::fromUtf8(font));
  // With `sizeTyped` the box can hold text outside the seven sizes, so whoever reads it must cope
  // with other input.
  c.sizes.setStyle(sizeTyped ? forms::ComboBox::kDropDownCombo : forms::ComboBox::kDropDownList);
  c.sizes.Move(465, 600, 615, c.sizes.Height());
  for (const char* size : {"13", "12", "11", "10.5", "10", "9", "8"})
    c.sizes.AddItem(QString::fromLatin1(size));
  for (forms::ComboBox* list : {&c.sizes, &c.fonts}) {
    // The lists are narrow: a small arrow leaves their text room.
    list->setFontSize(8);
    list->setStyleSheet(
        QStringLiteral("QComboBox { padding-left: 2px; }"
                       "QComboBox::drop-down { width: 12px; }"));
  }
}

}  // namespace chains
