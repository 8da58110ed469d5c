#include "engine/wiring.h"
#include "platform/desktop/desktop.h"
#include "platform/pictures/picture_files.h"
#include "refdata/dt_ny.h"

using namespace Qt::StringLiterals;

namespace refdata {

void DTny::showPicturePanel() {
  Frame3.setVisible(true);
  Frame3.raise();
}

void DTny::selectPicture() {
  Shape1.Move(imgBox.Left() - 5, imgBox.Top() - 5, imgBox.Width() + 5, imgBox.Height() + 5);
  Shape1.raise();
  Shape1.setVisible(true);
}

void DTny::CopyPicture() {
  desktop::clipboard().clear();
  desktop::clipboard().setPicture(imgBox.PictureData());
}

void DTny::PastePicture() { imgBox.setPicture(desktop::clipboard().picture()); }

void DTny::SavePictureFile() {
  // The picture is written as it is stored, never converted: a kind the list does not name
  // (the shipped pictures are PNG) leads it, so that the file gets the extension its bytes
  // call for.
  QString filter = u"wmf文件|*.wmf|emf文件|*.emf|bmp文件|*.bmp|所有文件|*.*"_s;
  const pictures::PictureKind kind = imgBox.PictureData().kind();
  if (kind == pictures::PictureKind::Png) filter.prepend(u"png文件|*.png|"_s);
  if (kind == pictures::PictureKind::Jpeg) filter.prepend(u"jpg文件|*.jpg|"_s);
  if (kind == pictures::PictureKind::Gif) filter.prepend(u"gif文件|*.gif|"_s);
  if (kind == pictures::PictureKind::Ico) filter.prepend(u"ico文件|*.ico|"_s);
  const QString name = desktop::dialogs().saveFileName(filter, u"保存图片"_s, CDialogFileName);
  if (name.isEmpty()) return;
  CDialogFileName = name;
  const pictures::Picture picture = imgBox.PictureData();
  if (picture.isEmpty()) {
    desktop::MsgBox(u"图片框中没有图片可以保存。"_s, 0, QString::fromUtf8(kTitle));
    return;
  }
  try {
    pictures::SavePicture(picture, name);
  } catch (const pictures::PictureError& error) {
    desktop::MsgBox(error.description(), 0, QString::fromUtf8(kTitle));
  }
}

void DTny::LoadPictureFile() {
  // The stored pictures are PNG, so the dialog offers that kind as well.
  const QString name = desktop::dialogs().openFileName(
      u"图片文件|*.wmf;*.emf;*.bmp;*.ico;*.jpg;*.gif;*.jpeg;*.png"_s, u"打开图片"_s);
  // A cancelled dialog leaves the picture as it was.
  if (name.isEmpty()) return;
  CDialogFileName = name;
  try {
    Image1.setPicture(pictures::LoadPicture(name));
  } catch (const pictures::PictureError& error) {
    desktop::MsgBox(error.description(), 0, QString::fromUtf8(kTitle));
  }
}

void DTny::CopyToDocument() {
  // The text goes into the document as the display reads it, one paragraph a line, in the
  // document's own format; nothing of it stays on the clipboard.
  desktop::clipboard().clear();
  QString text = RTB.Text();
  text.replace(u"\r\n"_s, u"\r"_s);
  try {
    if (engine::wiring().registry && !text.isEmpty())
      engine::wiring().registry->getRunning().selection().typeText(text);
  } catch (const std::exception&) {
    // No word processor, no document: nothing is written.
  }
  desktop::clipboard().clear();
}

}  // namespace refdata
