#pragma once

#include <QString>
#include <QWidget>

#include "platform/forms/form_registry.h"
#include "platform/forms/twips.h"

namespace shell {

// The loaded window of class T, created and loaded first when it is not; nothing when the
// program is ending or the window unloaded itself while loading.
template <class T>
T* touch() {
  return forms::registry().touch<T>(QString::fromLatin1(T::kFormName));
}

// The loaded window of class T, or nothing: never creates one.
template <class T>
T* find() {
  return dynamic_cast<T*>(forms::registry().find(QString::fromLatin1(T::kFormName)));
}

// Places a widget that is not a stock control (the program's own buttons) in twips.
inline void moveTwips(QWidget& widget, int left, int top, int width, int height) {
  widget.setGeometry(forms::twipsToPixelsX(left), forms::twipsToPixelsY(top),
                     forms::twipsToPixelsX(width), forms::twipsToPixelsY(height));
}
inline int topTwips(const QWidget& widget) { return forms::pixelsToTwipsY(widget.y()); }
inline void setTopTwips(QWidget& widget, int top) {
  widget.move(widget.x(), forms::twipsToPixelsY(top));
}

// Ends the program: every window goes at once, without its unload handling, and the event loop
// returns.
void EndProgram();

// Puts a window in the middle of the screen.
void centreOnScreen(QWidget& window);

// Lets a window just shown appear on screen (the window system maps it a moment later) before
// the caller blocks the event loop; waits half a second at most.
void paintNow(QWidget& window);

}  // namespace shell
