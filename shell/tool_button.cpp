/*
 * Dresses the picture buttons of the tool bar and its hover panels, and opens windows by their
 * registered name.
 */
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
  // The width is read only after the move has set it: at 15 twips a pixel, 390 twips make 26
  // pixels, so the icon is drawn at 20.
  button.setPicture(toolIcon(icon, button.width() - 2 * kToolButtonPictureMargin));
}

bool showWindow(const QString& name) {
  forms::Form* window = forms::registry().touch(name);
  // Callers such as Tools::ucButtH2_MouseDown skip their follow-up work on false.
  if (!window) return false;
  window->Show(forms::Form::vbModeless);
  return true;
}

}  // namespace shell
