#pragma once

#include <memory>
#include <vector>

#include "drop/drop_start.h"
#include "palettes/edge_auto_hide.h"
#include "palettes/hide_mode.h"
#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"

namespace forms {
class ComboBox;
class Image;
}  // namespace forms

namespace palettes {

// What sets one palette apart from the others in the behaviour they share.
struct PaletteTraits {
  const char* formName;     // the window's name, which the drop window shows again
  HideModeBox hideModeBox;  // how its hide-mode box keeps the mode
  int returnTwips = 10;     // where it comes back to from a screen edge
  bool translucent = true;  // translucent when activated, while the setting asks for it
};

// How one picture array of a palette hands its pictures to the drop window.
struct HandOffStyle {
  bool maximizesWord = true;    // the word processor's window is maximized first
  int dropWindowLessTwips = 0;  // the drop window this much smaller than its preview
};

// A borderless, top-most palette of pictures: a press on a picture hands it to the drop
// window, and the palette gets out of the way by the mode of its hide-mode box: hidden until
// the drop ends, or parked beyond the left or top screen edge until the cursor touches that
// edge beside it. A parked palette is also hidden, since a window manager may pull a window
// moved off-screen back into view.
class PaletteWindow : public forms::Form {
  Q_OBJECT

 public:
  explicit PaletteWindow(const PaletteTraits& traits);
  ~PaletteWindow() override;

  // The edge auto-hide's timer, running from load.
  std::unique_ptr<desktop::Timer> Timer1;
  void Timer1_Timer();

  int PaletteHideMode();
  // Where the palette is, in twips; a parked one reports where it was parked.
  WindowTwips place() const;
  bool parked() const { return parked_; }

  // Hands a picture to the drop window and gets out of the way. When the word processor fails
  // meanwhile, the key tips and the palette unload and the failure goes to the shared
  // recovery; a drop window already shown stays up.
  void DropHandOff(drop::DropRequest item, const HandOffStyle& style);

 protected:
  // The palette's own hide-mode box, which the shared steps fill and read.
  virtual forms::ComboBox& hideModeBox() = 0;

  // The load steps every palette shares: top-most, the hide-mode box filled and set from its
  // setting, the shape counter started (skipped when the word processor cannot be reached),
  // the edge timer started.
  void loadPaletteSteps();
  void Form_Activate() override;

  // The mouse over picture `index` of `pictures`: only it is framed; with the left button held
  // after a press on it, the drop window comes to the cursor.
  static void hoverOver(const std::vector<forms::Image*>& pictures, int index, int button);
  static void clearHover(const std::vector<forms::Image*>& pictures);
  // In modes 1 and 2, parks the palette beyond its screen edge, centred along it; other modes
  // leave it where it is.
  void parkAtEdge(int mode);
  // A move over a drag frame with the left button held moves the window.
  void dragByFrame(int button);

 private:
  void moveTo(const WindowTwips& to);

  PaletteTraits traits_;
  bool parked_ = false;
  WindowTwips parkedPlace_;
};

}  // namespace palettes
