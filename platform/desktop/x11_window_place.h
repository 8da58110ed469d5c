#pragma once

class QWidget;

namespace desktop {

// Qt can hold a wrong screen place for a window it has just shown under a window manager that
// frames its windows. The manager takes the window into a frame that still stands at (0, 0) and
// places the frame a moment later; Qt, asking the server where the window stands in that
// moment, keeps (0, 0), and a manager that puts the frame where the program asked tells it
// nothing more, since from its side nothing moved. Qt then maps the window's points to the wrong
// screen pixels: its drop-down lists open away from their boxes, and screen points worked out
// from the window's own (where one of its controls stands, what lies under the cursor) miss it.
//
// Each time the top-level window is shown, once it is first on the screen (the manager has
// placed it by then), this tells Qt the window's place as the server has it, by the message a
// manager sends when it moves a window. Off X it does nothing.
void confirmPlaceWhenShown(QWidget& window);

// Whether a window manager has taken the screen over: it owns the screen's manager selection,
// which a manager takes once it is ready to frame and place windows. False off X.
bool x11ScreenManaged();

}  // namespace desktop
