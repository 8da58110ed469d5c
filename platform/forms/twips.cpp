/*
 * Converts lengths and mouse positions between pixels and twips, reading the scale from the
 * current screen at each call.
 */
#include "platform/forms/twips.h"

#include <QMouseEvent>

#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/desktop/mouse_buttons.h"

namespace forms {

namespace {

// Whole pixels, rounding half away from zero, as a window placed in twips lands.
int toPixels(int twips, int perPixel) {
  // At 12 twips to a pixel, 18 gives 24 / 12 = 2 and -18 gives -2. Negative values are negated
  // first because integer division drops towards zero: (-18 + 6) / 12 would be -1.
  const int half = perPixel / 2;
  return twips >= 0 ? (twips + half) / perPixel : -((-twips + half) / perPixel);
}

}  // namespace

int twipsToPixelsX(int twips) { return toPixels(twips, desktop::screen().twipsPerPixelX()); }
int twipsToPixelsY(int twips) { return toPixels(twips, desktop::screen().twipsPerPixelY()); }
int pixelsToTwipsX(int pixels) { return pixels * desktop::screen().twipsPerPixelX(); }
int pixelsToTwipsY(int pixels) { return pixels * desktop::screen().twipsPerPixelY(); }

MouseArgs mouseArgsOf(const QMouseEvent& event) {
  const bool move = event.type() == QEvent::MouseMove;
  // Qt reports no single button for a move, so the held buttons are used there.
  const int button =
      move ? desktop::mouseButtonsMask(event.buttons()) : desktop::mouseButtonCode(event.button());
  return mouseArgsAt(event.position(), button, desktop::shiftMaskOf(event.modifiers()));
}

MouseArgs mouseArgsAt(QPointF pixels, int button, int shift) {
  return {button, shift, float(pixels.x() * desktop::screen().twipsPerPixelX()),
          float(pixels.y() * desktop::screen().twipsPerPixelY())};
}

}  // namespace forms
