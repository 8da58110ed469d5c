/*
 * Gives picture palettes their shared window behaviour: loading, hover frames, handing a picture
 * to the drop window, and getting out of the way. The hide-mode box is read afresh at each
 * hand-off and each timer tick, so a new choice works at once. Parking and coming back both go
 * through moveTo(), which keeps the parked flag, the stored place and the window's visibility in
 * step.
 */
#include "palettes/palette_window.h"

#include "drop/fcs.h"
#include "drop/shape_dr.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/image.h"

namespace palettes {
namespace {

constexpr int kLeftButton = 1;
constexpr int kTranslucentAlpha = 200;

// Does nothing when no window of that name is loaded.
void unloadByName(const char* name) {
  if (forms::Form* window = forms::registry().find(QString::fromLatin1(name))) window->Unload();
}

}  // namespace

PaletteWindow::PaletteWindow(const PaletteTraits& traits) : traits_(traits) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

PaletteWindow::~PaletteWindow() = default;

int PaletteWindow::PaletteHideMode() { return palettes::PaletteHideMode(hideModeBox()); }

WindowTwips PaletteWindow::place() const {
  if (parked_) return parkedPlace_;
  return {Left(), Top(), Width(), Height()};
}

// The box is filled before the timer starts, because each tick reads the mode from it.
void PaletteWindow::loadPaletteSteps() {
  desktop::windows().setTopMost(this);
  SetUpHideModeBox(hideModeBox(), traits_.hideModeBox);
  engine::step(engine::ignoreError, [] { engine::InitShapeCounter(); });
  Timer1 = desktop::timers().createTimer([this] { Timer1_Timer(); });
  Timer1->start(kEdgeTickMs);
}

void PaletteWindow::Form_Activate() {
  if (traits_.translucent && engine::shared().TransparentWindows)
    desktop::windows().setTranslucent(this, kTranslucentAlpha);
}

void PaletteWindow::Timer1_Timer() {
  const int mode = PaletteHideMode();
  if (mode != kParkLeft && mode != kParkTop) return;
  const desktop::ScreenMetrics& screen = desktop::screen();
  EdgeTick tick;
  tick.mode = mode;
  tick.cursor = desktop::cursor().pos();
  tick.window = place();
  // While parked, the pixel position is worked out from the stored place, to agree with what
  // place() reports.
  tick.frameLeftPixels = parked_ ? parkedPlace_.left / screen.twipsPerPixelX() : x();
  tick.twipsPerPixelX = screen.twipsPerPixelX();
  tick.twipsPerPixelY = screen.twipsPerPixelY();
  tick.returnTwips = traits_.returnTwips;
  const WindowTwips to = EdgeAutoHide(tick);
  // The second condition catches a parked palette that something else has shown: its place is
  // unchanged, but moveTo() must hide it again.
  if (to != tick.window || (parked_ && isVisible())) moveTo(to);
}

void PaletteWindow::moveTo(const WindowTwips& to) {
  // Hidden before it moves away and moved before it shows, so it never flashes on its way.
  if (to.left == kParkTwips || to.top == kParkTwips) {
    parked_ = true;
    parkedPlace_ = to;
    if (isVisible()) Hide();
    Move(to.left, to.top);
    return;
  }
  Move(to.left, to.top);
  // Only a palette that was parked is shown here; an ordinary move leaves visibility alone.
  if (parked_) {
    parked_ = false;
    Show();
  }
}

void PaletteWindow::DropHandOff(drop::DropRequest item, const HandOffStyle& style) {
  engine::SharedState& s = engine::shared();
  try {
    // Cleared before the first call that can fail, so a failed hand-off leaves no earlier caller's
    // name behind.
    s.DropCallerName.clear();
    if (style.maximizesWord) s.WordApp.activeWindow().setWindowState(word::wdWindowStateMaximize);
    const int mode = PaletteHideMode();
    // The caller is named only in the mode that hides until the drop ends. A parked palette
    // returns by its edge, so the drop window must not show it.
    item.callerName =
        mode == kHideWhileDropping ? QString::fromLatin1(traits_.formName) : QString();
    item.windowLessTwips = style.dropWindowLessTwips;
    drop::StartDrop(item);
    // Parking comes after StartDrop(), so a start that fails goes to the handler without moving
    // the palette.
    parkAtEdge(mode);
  } catch (const word::AutomationError& error) {
    unloadByName(drop::fcs::kFormName);
    // A drop window the failure left loaded but not shown goes too; one shown by an earlier
    // hand-off stays up with its drop.
    forms::Form* dropWindow = forms::registry().find(QString::fromLatin1(drop::shapeDr::kFormName));
    if (dropWindow && !dropWindow->isVisible()) dropWindow->Unload();
    // From here on the handler uses only the shared state and the error, no member of this
    // palette.
    Unload();
    // This call can fail as well while the word processor is in trouble; the error is ignored so
    // that the recovery below still runs.
    engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
    engine::HandleWordError(error);
  }
}

void PaletteWindow::parkAtEdge(int mode) {
  const desktop::ScreenMetrics& screen = desktop::screen();
  const WindowTwips now = place();
  if (mode == kParkLeft) {
    // With a screen 15360 twips high and a palette of 6000, the top becomes 4680.
    moveTo({kParkTwips, (screen.screenHeightTwips() - now.height) / 2, now.width, now.height});
  } else if (mode == kParkTop) {
    moveTo({(screen.screenWidthTwips() - now.width) / 2, kParkTwips, now.width, now.height});
  }
}

void PaletteWindow::hoverOver(const std::vector<forms::Image*>& pictures, int index, int button) {
  // An index outside the list simply clears every frame.
  for (int j = 0; j < int(pictures.size()); ++j) pictures[j]->setBorderStyle(j == index ? 1 : 0);
  if (button != kLeftButton) return;
  // Both axes by the vertical factor, as the drop window places itself.
  forms::Form* dropWindow = forms::registry().touch(QString::fromLatin1(drop::shapeDr::kFormName));
  if (!dropWindow) return;
  const QPoint at = desktop::cursor().pos();
  const int tppY = desktop::screen().twipsPerPixelY();
  // At 15 twips per pixel a cursor at (300, 200) puts the window at (4500, 3000) twips.
  dropWindow->Move(at.x() * tppY, at.y() * tppY);
  dropWindow->setVisible(true);
}

void PaletteWindow::clearHover(const std::vector<forms::Image*>& pictures) {
  for (forms::Image* picture : pictures) picture->setBorderStyle(0);
}

void PaletteWindow::dragByFrame(int button) {
  if (button == kLeftButton) desktop::windows().dragWindow(this, {});
}

}  // namespace palettes
