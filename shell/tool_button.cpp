#include "shell/tool_button.h"

#include "platform/forms/form_registry.h"
#include "shell/tool_icons.h"
#include "shell/windows.h"

namespace shell {
namespace {

constexpr int kToolButtonFlatUntilHover = 5;
// The picture size index at which the picture fills the button, 3 pixels inside its edge.
constexpr int kToolButtonFillingPicture = 3;
constexpr int kToolButtonPictureMargin = 3;

// The button greys a disabled picture with a raster operation that mixes the picture's bits with
// grey: coloured pixels come out in stray colours, grey ones in greys. The picture in grey tones
// keeps its alpha, so the greyed icon is a clean silhouette.
controls::ButtonPicture toolPictureInGrey(controls::ButtonPicture picture) {
  QImage& image = picture.image;
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(line[x]);
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  return picture;
}

}  // namespace

void setUpToolButton(controls::ucButtH& button, int left, int top, const QString& tip,
                     const QString& icon, bool enabled) {
  moveTwips(button, left, top, kToolButtonTwips, kToolButtonTwips);
  button.setButtonStyle(kToolButtonFlatUntilHover);
  button.setShowFocusRect(false);
  button.setFocusPolicy(Qt::NoFocus);
  button.setToolTip(tip);
  button.setEnabled(enabled);
  button.setPictureSize(kToolButtonFillingPicture);
  const controls::ButtonPicture picture =
      toolIcon(icon, button.width() - 2 * kToolButtonPictureMargin);
  button.setPicture(enabled || picture.isNone() ? picture : toolPictureInGrey(picture));
}

bool showWindow(const QString& name) {
  forms::Form* window = forms::registry().touch(name);
  if (!window) return false;
  window->Show(forms::Form::vbModeless);
  return true;
}

}  // namespace shell
