#pragma once

#include <QImage>
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/mouse_clicks.h"
#include "platform/pictures/picture.h"

namespace forms {

// The stock image: a picture drawn over its container, which shows through where the picture
// is transparent and wherever there is no picture. Not stretched, the image takes the size of
// its picture whenever the picture is set (its left and top stay) and the picture is drawn at
// its own size from the top-left corner; stretched, the picture is scaled to the image's size.
// Clearing the picture keeps the size. A picture file's picture (a metafile, a bitmap, an
// icon) sizes the image by its natural size in twips instead of its pixels, and is kept whole,
// so that saving it writes the bytes it came in.
//
// Events: MouseDown, MouseMove (with or without a button held) and MouseUp with their place
// in twips from the image's top-left corner; Click when the left button is released over the
// image it was pressed on; DblClick for a left double click, which takes the place of the
// second press and is followed by MouseUp but by no further Click. A disabled image takes no
// mouse input at all: as for any disabled widget, Qt passes presses, moves and releases over
// it on to its container.
class Image : public Control<QWidget> {
  Q_OBJECT

 public:
  explicit Image(QWidget* parent = nullptr);

  QImage Picture() const { return picture_; }
  // An empty image clears the picture.
  void setPicture(const QImage& picture);
  // The empty picture clears it.
  void setPicture(const pictures::Picture& picture);
  // The picture as a file holds it: the one set, or a PNG of an image set; empty when the image
  // holds no picture.
  pictures::Picture PictureData() const;
  bool Stretch() const { return stretch_; }
  // Turning Stretch off gives the image its picture's size again.
  void setStretch(bool stretch);
  // 0 none, 1 fixed single: a thin line of the window-frame colour round the image, over the
  // picture's edge. Others raise 380.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  // A new element of an image array: everything of `from` but its index.
  void copyPropertiesFrom(const Image& from);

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
  void fitToPicture();

  QImage picture_;
  pictures::Picture data_;  // the picture file set, empty when an image was set
  bool stretch_ = false;
  int borderStyle_ = 0;
  MouseClicks clicks_;
};

}  // namespace forms
