#pragma once

#include <QFrame>

#include "platform/forms/control.h"
#include "platform/forms/mouse_clicks.h"

namespace forms {

// The stock frame: a container for other controls. Its caption sits in the top edge, the edge
// broken behind it; an empty caption leaves the edge whole. Disabling the frame disables all it
// holds. Option buttons whose parent is the same frame form one group. The back colour starts
// as the button face and the caption as button text.
//
// Events: MouseDown, MouseMove (with or without a button held) and MouseUp with their place
// in twips from the frame's top-left corner; Click when the left button is released over the
// frame it was pressed on; DblClick for a left double click, which takes the place of the
// second press and is followed by MouseUp but by no further Click.
class Frame : public Control<QFrame> {
  Q_OBJECT

 public:
  enum BorderStyles { kNoBorder = 0, kFixedSingle = 1 };

  explicit Frame(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  // 0 none (neither edge nor caption), 1 fixed single: the etched edge. Others raise 380.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  // A new element of a frame array: everything of `from` but its index and its contents.
  void copyPropertiesFrom(const Frame& from);

 Q_SIGNALS:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  int borderStyle_ = kFixedSingle;
  MouseClicks clicks_;
};

}  // namespace forms
