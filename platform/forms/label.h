#pragma once

#include <QLabel>

#include "platform/forms/control.h"
#include "platform/forms/mouse_clicks.h"

namespace forms {

// The stock label: a caption drawn from the top of the label, wrapped at its width, with the
// border styles of both label kinds the windows use: the standard label's fixed single border,
// flat or sunken by Appearance, and the forms-package label's special effects (etched, raised,
// sunken, bump). The back colour starts as the button face and the caption as button text.
//
// Events: MouseDown, MouseMove (with or without a button held) and MouseUp with their place
// in twips from the label's top-left corner; Click when the left button is released over the
// label it was pressed on; DblClick for a left double click, which takes the place of the
// second press and is followed by MouseUp but by no further Click.
class Label : public Control<QLabel> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy and a move.

 public:
  enum Alignments { kLeft = 0, kRight = 1, kCenter = 2 };
  enum BackStyles { kTransparent = 0, kOpaque = 1 };
  enum BorderStyles { kNoBorder = 0, kFixedSingle = 1 };
  enum Appearances { kFlat = 0, k3D = 1 };
  enum SpecialEffects { kEffectFlat = 0, kRaised = 1, kSunken = 2, kEtched = 3, kBump = 6 };

  explicit Label(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void setCaption(const QString& caption);
  // 0 left, 1 right, 2 centre; other values raise 380.
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);
  // An auto-sized label takes the size of its caption (its widest line and all its lines,
  // inside the border) whenever the caption, the font or the border changes; its left and top
  // stay.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize);
  // 0 transparent (the container shows through), 1 opaque in BackColor; others raise 380.
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);
  // 0 none, 1 fixed single: flat, a line of the window-frame colour; 3-D, a sunken edge two
  // pixels wide. Others raise 380.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  int Appearance() const { return appearance_; }
  void setAppearance(int appearance);
  // The edge of a label without a fixed single border: 0 none, 1 raised, 2 sunken, 3 etched
  // (a groove), 6 bump, each two pixels wide. Others raise 380.
  int SpecialEffect() const { return specialEffect_; }
  void setSpecialEffect(int effect);

  // A new element of a label array: everything of `from` but its index.
  void copyPropertiesFrom(const Label& from);

 Q_SIGNALS:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int borderWidth() const;
  void drawBorder(QPainter& painter) const;
  void fitToCaption();

  int alignment_ = kLeft;
  bool autoSize_ = false;
  int backStyle_ = kOpaque;
  int borderStyle_ = kNoBorder;
  int appearance_ = k3D;
  int specialEffect_ = kEffectFlat;
  MouseClicks clicks_;
};

}  // namespace forms
