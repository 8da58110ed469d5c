#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <type_traits>
#include <utility>

#include "platform/desktop/sys_color.h"
#include "platform/forms/twips.h"

namespace forms {

using desktop::ColorRef;

// System colours the stock controls start with.
constexpr ColorRef kSysWindow = 0x80000005;
constexpr ColorRef kSysWindowText = 0x80000008;
constexpr ColorRef kSysButtonFace = desktop::kSysButtonFace;
constexpr ColorRef kSysButtonText = desktop::kSysButtonText;

// The stock controls raise their events when code changes a value wherever the windows rely on
// it (an option's Value runs its Click, a text box's Text raises Change), as well as on user
// action: a window connects its handlers to the signals and never calls them itself after
// setting a value, or they would run twice.
//
// The members every stock control shares, over the Qt widget that does its work: the place
// and size in twips, the font by name and size, the colours as COLORREF numbers (system
// colours kept as given and drawn as the table says), the tooltip, the tag, and the index of
// the control in its window's control array (-1 outside an array). Visibility and the enabled
// state are the widget's own (setVisible, setEnabled).
template <class Widget>
class Control : public Widget {
 public:
  // Whatever the widget is built from (a parent; an orientation and a parent). Constrained, so
  // it never stands in for the copy constructor a QObject must not have.
  template <class... Args>
  requires std::is_constructible_v<Widget, Args...>
  explicit Control(Args&&... args) : Widget(std::forward<Args>(args)...) {
    applyColor(QPalette::Text, foreColor_);
    applyColor(QPalette::Base, backColor_);
  }

  int Left() const { return pixelsToTwipsX(this->x()); }
  int Top() const { return pixelsToTwipsY(this->y()); }
  int Width() const { return pixelsToTwipsX(this->width()); }
  int Height() const { return pixelsToTwipsY(this->height()); }
  void setLeft(int twips) { Move(twips, Top(), Width(), Height()); }
  void setTop(int twips) { Move(Left(), twips, Width(), Height()); }
  void setWidth(int twips) { Move(Left(), Top(), twips, Height()); }
  void setHeight(int twips) { Move(Left(), Top(), Width(), twips); }
  void Move(int left, int top, int width, int height) {
    this->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), std::max(0, twipsToPixelsX(width)),
                      std::max(0, twipsToPixelsY(height)));
  }
  void Move(int left, int top) { Move(left, top, Width(), Height()); }

  bool Visible() const { return !this->isHidden(); }
  bool Enabled() const { return this->isEnabled(); }

  QString FontName() const { return this->font().family(); }
  void setFontName(const QString& name) {
    QFont f = this->font();
    f.setFamily(name);
    this->setFont(f);
  }
  double FontSize() const { return this->font().pointSizeF(); }
  void setFontSize(double points) {
    if (points <= 0) return;
    QFont f = this->font();
    f.setPointSizeF(points);
    this->setFont(f);
  }
  bool FontBold() const { return this->font().bold(); }
  void setFontBold(bool bold) {
    QFont f = this->font();
    f.setBold(bold);
    this->setFont(f);
  }

  ColorRef ForeColor() const { return foreColor_; }
  void setForeColor(ColorRef color) {
    foreColor_ = color;
    applyColor(QPalette::Text, color);
    applyColor(QPalette::WindowText, color);
    applyColor(QPalette::ButtonText, color);
  }
  ColorRef BackColor() const { return backColor_; }
  void setBackColor(ColorRef color) {
    backColor_ = color;
    applyColor(QPalette::Base, color);
    applyColor(QPalette::Window, color);
    applyColor(QPalette::Button, color);
  }

  QString ToolTipText() const { return this->toolTip(); }
  void setToolTipText(const QString& text) { this->setToolTip(text); }
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  int Index() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // What a newly loaded element of a control array takes from the array's first element:
  // place, size, font, colours, tooltip, tag and enabled state. Its index stays its own.
  void copyControlProperties(const Control& from) {
    this->setGeometry(from.geometry());
    this->setFont(from.font());
    setForeColor(from.foreColor_);
    setBackColor(from.backColor_);
    this->setToolTip(from.toolTip());
    this->setEnabled(from.isEnabled());
    tag_ = from.tag_;
  }

 private:
  // Text of a disabled control is greyed whatever its ForeColor, as on the desktop; its
  // background keeps BackColor.
  void applyColor(QPalette::ColorRole role, ColorRef color) {
    const bool text =
        role == QPalette::Text || role == QPalette::WindowText || role == QPalette::ButtonText;
    QPalette p = this->palette();
    if (text) {
      p.setColor(QPalette::Active, role, desktop::toQColor(color));
      p.setColor(QPalette::Inactive, role, desktop::toQColor(color));
    } else {
      p.setColor(role, desktop::toQColor(color));
    }
    this->setPalette(p);
  }

  ColorRef foreColor_ = kSysWindowText;
  ColorRef backColor_ = kSysWindow;
  QString tag_;
  int index_ = -1;
};

}  // namespace forms
