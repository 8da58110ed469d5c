#pragma once

#include <functional>

class QWidget;

namespace desktop {

// The side edges of a window the user can pull.
enum class WindowEdge { Left, Right };

// Window behaviour of the tool windows: staying on top, translucency, and dragging or sizing a
// borderless window by any part of it.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // Keeps the window above ordinary windows; its place, size and visibility stay as they are.
  virtual void setTopMost(QWidget* window) = 0;
  // Alpha 0 (invisible) to 255 (opaque) for the whole window.
  virtual void setTranslucent(QWidget* window, int alpha) = 0;
  // Lets the user move the window with the mouse button that is held now, as a drag by the
  // caption would; moveFinished runs once when the button is released, with the window at its
  // new place (code that remembers positions saves them there).
  virtual void dragWindow(QWidget* window, std::function<void()> moveFinished) = 0;
  // Lets the user pull one side edge of the window with the mouse button that is held now, as
  // the window system sizes a framed window by that edge; the other edge stays where it is.
  // resizeFinished runs once when the button is released, with the window at its new size.
  virtual void resizeWindow(QWidget* window, WindowEdge edge,
                            std::function<void()> resizeFinished) = 0;
};

class QtWindowServices : public WindowServices {
 public:
  void setTopMost(QWidget* window) override;
  void setTranslucent(QWidget* window, int alpha) override;
  void dragWindow(QWidget* window, std::function<void()> moveFinished) override;
  void resizeWindow(QWidget* window, WindowEdge edge,
                    std::function<void()> resizeFinished) override;
};

}  // namespace desktop
