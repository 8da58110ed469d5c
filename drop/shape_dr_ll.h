#pragma once

#include <QString>
#include <memory>

#include "drop/placed_drawings.h"
#include "drop/text_box_drop_attach.h"
#include "drop/text_box_drop_back.h"
#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace word {
class View;
}

namespace drop {

// The text-box placement cursor of the block-diagram palette. It shows the
// text of the next box on a back shape and hangs at the mouse pointer; each
// left click writes one text box with that text where the window's corner is,
// sized by the same-size and sequence rules and attached to a reference box
// when it lands close to one. A right click ends the placement and brings the
// palette back; the keys act on the box just placed.
class shapeDrLL : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "shapeDrLL";

  shapeDrLL();

  BackShape LaBack{this};
  forms::Label LaText{this};
  // Keeps the window at the mouse pointer every millisecond.
  std::unique_ptr<desktop::Timer> Timer1;

  // The box the keys act on: the one placed last, or the copy, group or text
  // effect a key made.
  QString CurrentBoxName;
  // The text being placed, taken from the label at each click.
  QString CurrentBoxText;
  // The thread's keyboard layout when the window loaded, active again at its end.
  quint32 SavedKeyboardLayout = 0;
  int BoxScreenLeft = 0;  // pixels: where the word processor shows the new box
  int BoxScreenTop = 0;
  int BoxScreenWidth = 0;
  int BoxScreenHeight = 0;
  double BoxOffsetX = 0;  // points: from the new box to the window's corner
  double BoxOffsetY = 0;
  // The box new boxes attach to.
  SnapReference Snap;
  // The boxes placed and what the keys acted on, let go where they stand when the placement ends.
  PlacedDrawings Placed;

  // Shows the key-tip window with its text-box panel.
  void ShowTextBoxTips();
  void Timer1_Timer();
  // Button 1 places a box, button 2 ends the placement.
  void Form_MouseDown(int button, int shift, float x, float y);
  void Form_MouseMove(int button, int shift, float x, float y);
  // The keys that act on the current box (shape_dr_ll_keys.cpp).
  void Form_KeyDown(int keyCode, int shift);

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The left click's writing; a failed Word call leaves it by its error.
  void placeBox(const word::View& view);
  // Key M: the cursor's text as a text effect at the window's corner.
  void placeTextEffect();
  // Ends the placement after a failed click and hands the error on.
  void clickFailed(int errorNumber);
  void endPlacement();
  // A notice just under the window that closes by itself.
  void showNotice(const QString& text);
};

}  // namespace drop
