#pragma once

#include <memory>

#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"

namespace shell {

// The key-hint window: while Shift, Ctrl or Alt is held in the input window, it shows above
// that window the keys that can be pressed next. The input window shows it, picks the pictures
// for the held key and unloads it once no modifier is held; it also unloads itself when the
// input window is hidden. The list for Alt is a strip of three pictures that scrolls to the left
// and starts again from the right; holding Ctrl as well stops it.
class Topice : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Topice";

  Topice();

  forms::Image Image1{this};
  forms::Image Image2{this};
  forms::Image Image3{this};
  forms::Image Image4{this};
  forms::Image Image5{this};
  forms::Image Image6{this};
  forms::Image Image8{this};
  forms::Image Image7{this};
  // Scrolls the strip; runs at the shared hint scrolling interval.
  std::unique_ptr<desktop::Timer> Timer1;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  void Timer1_Timer();
  // Puts the strip's first piece at `left` (twips) and the others after it.
  void placeStrip(int left);

  // The strip's left in twips: a step of the strip is not a whole number of pixels, so the
  // place is kept here rather than read back from the picture.
  int stripLeft_ = 0;
};

}  // namespace shell
