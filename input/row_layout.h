#pragma once

namespace input {

// The input window's design, in twips: the places the row's layout starts from.
constexpr int kFrame2Left = 45;
constexpr int kText1Left = 465;
constexpr int kFrame4Width = 5745;

// Where the controls of the input window's row go when the window is `width` twips wide, in
// twips: the background panel and the line take the width less a fixed margin, the picture
// buttons and the right-hand strip follow them, the status strip of the instant scripts is
// centred over the line, and the suggestion row spans the window with its page arrow at its
// right end.
struct RowLayout {
  int frame2Width = 0;
  int text1Width = 0;
  int frame3Left = 0;
  int frameLeftLeft = 0;
  int picture1Width = 0;
  int frame4Left = 0;
  int fcsframeWidth = 0;
  int image1Left = 0;

  bool operator==(const RowLayout&) const = default;
};

RowLayout rowLayoutFor(int width);

}  // namespace input
