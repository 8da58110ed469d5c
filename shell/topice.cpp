#include "shell/topice.h"

#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/desktop/desktop.h"
#include "shell/topice_pictures.h"

namespace shell {
namespace {

constexpr int kHintWidth = 10665;
constexpr int kHintHeight = 720;
constexpr int kHintTitleHeight = 270;
constexpr int kHintRowTop = 270;
constexpr int kHintRowHeight = 255;
constexpr int kHintAboveInputWindow = 550;
constexpr forms::ColorRef kHintBackColor = 0x80000018;  // the tooltip background

// The strip of the Alt keys: where it starts, its step to the left per tick, how far it runs
// before it starts again from the right, and the places of its second and third pieces.
constexpr int kStripStart = 780;
constexpr int kStripStep = 100;
constexpr int kStripEnd = -29500;
constexpr int kStripRestart = 10200;
constexpr int kImage8AfterImage6 = 9200;
constexpr int kImage7AfterImage8 = 10400;
// The interval the timer has in the window's design, kept when the shared interval is unset.
constexpr int kHintDesignIntervalMs = 100;

}  // namespace

Topice::Topice() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  // Shown and closed while the user types: it never takes the keyboard from the input line,
  // whose keys would otherwise go to this window until the line has the focus back.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setCaption(QStringLiteral("按键提示"));
  setBackColor(kHintBackColor);
  Move(0, 0, kHintWidth, kHintHeight);
  struct Place {
    forms::Image& image;
    int number;
    int top;
    int left;
    int width;
    bool title;
  };
  const Place places[] = {
      {Image1, 1, 0, 3795, 3075, true},          {Image2, 2, kHintRowTop, 3338, 3975, false},
      {Image3, 3, 0, 3765, 3000, true},          {Image4, 4, kHintRowTop, 1425, 7800, false},
      {Image5, 5, 0, 2782, 5100, true},          {Image6, 6, kHintRowTop, kStripStart, 9000, false},
      {Image8, 8, kHintRowTop, 0, 10200, false}, {Image7, 7, kHintRowTop, 0, 10200, false},
  };
  for (const Place& p : places) {
    const int height = p.title ? kHintTitleHeight : kHintRowHeight;
    p.image.setPicture(keyHintPicture(
        p.number, QSize(forms::twipsToPixelsX(p.width), forms::twipsToPixelsY(height))));
    p.image.Move(p.left, p.top);
    // The input window shows the pictures for the held key and hides the other titles.
    p.image.setVisible(p.title);
  }
  placeStrip(kStripStart);
}

void Topice::Form_Load() {
  desktop::windows().setTopMost(this);
  if (const engine::InputWindowPlace* input = engine::wiring().TAVOPlace) {
    const QRect place = input->placeTwips();
    Move(place.left() + place.width() / 2 - Width() / 2, place.top() - kHintAboveInputWindow);
  }
  // An interval of 0 would stop the timer, and with it the check that closes the window when
  // the input window goes.
  const int interval = engine::shared().HintScrollInterval;
  Timer1->start(interval > 0 ? interval : kHintDesignIntervalMs);
}

void Topice::Form_Activate() {
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void Topice::Form_Unload() {
  Timer1->stop();
  engine::shared().HintWindowShown = false;
}

void Topice::Timer1_Timer() {
  int left = stripLeft_;
  if (left <= kStripEnd) left = kStripRestart;
  if (!engine::shared().CtrlAltDown) left -= kStripStep;
  placeStrip(left);
  const engine::InputWindowPlace* input = engine::wiring().TAVOPlace;
  if (!input || !input->isVisible()) Unload();
}

void Topice::placeStrip(int left) {
  stripLeft_ = left;
  Image6.Move(left, Image6.Top());
  Image8.Move(left + kImage8AfterImage6, Image8.Top());
  Image7.Move(left + kImage8AfterImage6 + kImage7AfterImage8, Image7.Top());
}

}  // namespace shell
