#pragma once

#include <QtGlobal>
#include <memory>

#include "drop/placed_drawings.h"
#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"

namespace drop {

// The drop window: a small translucent preview that hangs at the mouse pointer. Each left
// click inserts one copy of the palette's entry (or builds a base line) and moves it so that
// its top-left corner lands under the preview's top-left corner; keys work on the shape
// inserted last; a right click ends the drop and shows the calling palette again.
class shapeDr : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "shapeDr";
  // The thread's keyboard layout while a drop window is open: Chinese (PRC) keys, no input
  // method.
  static constexpr quint32 kDropKeyboardLayout = 0x08040804;

  shapeDr();

  forms::Image Image1{this};
  std::unique_ptr<desktop::Timer> Timer1;
  // The drawings of this drop wrap square (shipped figures) or keep their entry's wrap.
  bool WrapsSquare = false;

  // The window's state outlives the window: the next drop's keys act on the previous current
  // shape until its first click.
  inline static QString CurrentShapeName;
  inline static quint32 SavedKeyboardLayout = 0;
  inline static int ShapeScreenLeft = 0;
  inline static int ShapeScreenTop = 0;
  inline static int ShapeScreenWidth = 0;
  inline static int ShapeScreenHeight = 0;
  inline static int LastArrowEnd = 0;  // 1 begin, 2 end, 0 none yet
  // What this drop placed or its keys acted on, let go where it stands when the drop ends.
  inline static PlacedDrawings Placed;

  void Timer1_Timer();
  void Image1_MouseDown(int button, int shift);
  void Form_KeyDown(int keyCode, int shift);

  // Sizes the preview to its picture's natural size times `zoomPercent` / 100 and the window to
  // the preview.
  void sizePreview(int zoomPercent);
  // Ends the drop without showing the caller (Space): resets the drop parameters the end of a
  // drop resets, unloads this window and the key tips, restores the keyboard layout.
  void endBySpace();

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void insertCopy();
  void endByRightClick();
  void endByError(int number);
};

// Shows the key-tip window beside the drop window with its shape-key panel.
void ShowKeyTips();
// Unloads the key-tip window when it is loaded.
void UnloadKeyTips();

// Shows the window that started a drop and hid itself, by its name; nothing for an empty name
// or a window that is not one of the callers.
void ShowDropCaller(const QString& name);

}  // namespace drop
