#pragma once

#include <QPointF>

class QMouseEvent;

// The windows lay out their controls in twips; the screen in force (desktop::screen()) says how
// many make a pixel in each direction.
namespace forms {

int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);
int pixelsToTwipsX(int pixels);
int pixelsToTwipsY(int pixels);

// A mouse event as the handlers see it: the button (1 left, 2 right, 4 middle; for a move, the
// buttons held), the modifier mask (1 Shift, 2 Ctrl, 4 Alt) and the place in twips from the
// control's top-left corner.
struct MouseArgs {
  int button = 0;
  int shift = 0;
  float x = 0;
  float y = 0;
};

MouseArgs mouseArgsOf(const QMouseEvent& event);
// The same for a point in pixels of the control, with the buttons and modifiers given.
MouseArgs mouseArgsAt(QPointF pixels, int button, int shift);

}  // namespace forms
