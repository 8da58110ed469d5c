/*
 * Builds a borderless window for laying out an electron-dot formula, creating its controls in code
 * at fixed twip positions and connecting their signals to handler methods. A handler that edits
 * the formula passes the input to model_ and then copies the result back to the screen through
 * showAtom(), showFormula() or showSize(), so the controls never hold state of their own. Writing
 * to a text box fires its Change signal and re-enters the handler, and comparing texts before
 * writing is what ends that loop. The controls must all exist before the first showFormula().
 */
#include "atoms/dzsi_yj.h"

#include "atoms/electron_dot_writer.h"
#include "engine/key_filter.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "input/line_box.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "shell/windows.h"

namespace atoms {
namespace {

constexpr int kComposerWidth = 8820;
constexpr int kComposerHeight = 2790;
// The height the window really has when expanded; kComposerHeight lasts only until the
// constructor's showFormula() reaches showSize().
constexpr int kExpandedHeight = 2805;
constexpr forms::ColorRef kComposerColor = 0xE0E0E0;
constexpr forms::ColorRef kComposerGrey = 0x808080;
constexpr forms::ColorRef kBracketSetColor = 0x00FF00;

struct Place {
  int left, top, width, height;
};
constexpr Place kAtomFrames[kDotAtoms] = {
    {345, 975, 1260, 1080},  {1605, 975, 1260, 1080}, {2865, 975, 1260, 1080},
    {4125, 975, 1260, 1080}, {5385, 975, 1260, 1080}, {1830, 120, 870, 870},
    {3075, 120, 870, 870},   {4350, 120, 870, 870},   {1800, 2025, 870, 825},
    {3045, 2010, 870, 840},  {4350, 2010, 870, 840},
};
// A mark's top-left corner from the top-left corner of a 360-twip square element box, by place.
constexpr int kMarkOffsets[kMarkPlaces][2] = {{375, 0},    {375, 195}, {180, 390},  {-15, 390},
                                              {-210, 195}, {-210, 0},  {-15, -225}, {180, -225}};
constexpr int kMarkSize = 180;
constexpr int kBoxSide = 360;
// The element box is wider than that square by this much on each side, so that the widest
// symbols ("Mg", "Am") show whole in its bold face; the side marks keep their distance from its
// edges, the top and bottom marks stay centred over it.
constexpr int kBoxGrowth = 75;

// The brackets' numbers: atom n's left one is 2n - 1, its right one 2n, atom 5's right one 0.
int leftBracketIndex(int atom) { return 2 * atom - 1; }
// The remainder only matters for atom 5, where 10 becomes 0. Left numbers 1, 3, 5, 7, 9 and right
// numbers 2, 4, 6, 8, 0 together fill the ten slots of brackets_ without a clash.
int rightBracketIndex(int atom) { return (2 * atom) % 10; }

QFont buttonFont(const QString& name, bool bold) {
  QFont font(name);
  font.setPointSizeF(9);
  font.setBold(bold);
  return font;
}

}  // namespace

// model_ is built on this one object, so a composer opened after another was closed carries on
// from the phases as they stood. Clearing the formula does not reset them either.
MarkPhases DzsiYJ::MarkPhase{};

// The order matters: placeArrows() puts its buttons inside frames made by placeAtoms(),
// showFormula() touches controls from all the place methods, and centring waits until showSize()
// has set the final size.
DzsiYJ::DzsiYJ() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("电子式"));
  Move(0, 0, kComposerWidth, kComposerHeight);
  DzsiF.Move(0, -90, 8825, 2885);
  DzsiF.setBackColor(kComposerColor);
  DzsiF.setToolTipText(QStringLiteral("双击关闭，按下可拖动窗口"));
  connect(&DzsiF, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });
  connect(&DzsiF, &forms::Frame::DblClick, this, &DzsiYJ::DzsiF_DblClick);
  placeAtoms();
  placeArrows();
  placeButtons();
  placePalette();
  showFormula();
  shell::centreOnScreen(*this);
}

// Defined here because the header only forward-declares input::LineBox, and destroying the
// unique_ptrs in symbolKeys_ needs the complete type.
DzsiYJ::~DzsiYJ() = default;

void DzsiYJ::placeAtoms() {
  for (int atom = 1; atom <= kDotAtoms; ++atom) {
    const Place& p = kAtomFrames[atom - 1];
    auto frame = std::make_unique<forms::Frame>(&DzsiF);
    frame->setBorderStyle(0);
    frame->setCaption(QString());
    frame->setBackColor(kComposerColor);
    frame->Move(p.left, p.top, p.width, p.height);
    auto box = std::make_unique<forms::TextBox>(frame.get());
    box->setFontName(QStringLiteral("Times New Roman"));
    box->setFontSize(12);
    box->setFontBold(true);
    box->setAlignment(2);
    box->setMaxLength(2);
    const int boxWidth = kBoxSide + 2 * kBoxGrowth;
    if (atom <= kRowAtoms) {
      // The box starts kBoxGrowth further left to stay centred as it widens: 450 - 75 = 375, and
      // 375 + 510 / 2 = 630, half of the row frame's 1260.
      box->Move(450 - kBoxGrowth, 345, boxWidth, kBoxSide);
    } else {
      box->Move(248 - kBoxGrowth, 240, boxWidth, kBoxSide);
      frame->setToolTipText(QStringLiteral("右键取消"));
      connect(frame.get(), &forms::Frame::MouseDown, this,
              [this, atom](int button, int, float, float) { ExtraFrame_MouseDown(atom, button); });
    }
    connect(box.get(), &forms::TextBox::Change, this, [this, atom] { txtDZ_Change(atom); });
    connect(box.get(), &forms::TextBox::KeyPress, this,
            [this, atom](int& key) { txtDZ_KeyPress(atom, key); });
    symbolKeys_[atom - 1] = std::make_unique<input::LineBox>(*box);
    // The frame and box must be stored before placeMarks() and placeRowControls(), which fetch
    // them through AtomFrame() and txtDZ(). Moving the pointers leaves the controls where they
    // are, so the connections and the LineBox's reference stay good. frames_ is declared before
    // the arrays of child controls and so destroyed after them; a frame that went first would
    // delete children the other arrays still own.
    frames_[atom - 1] = std::move(frame);
    symbols_[atom - 1] = std::move(box);
    placeMarks(atom);
    if (atom <= kRowAtoms) placeRowControls(atom);
  }
}

void DzsiYJ::placeMarks(int atom) {
  const forms::TextBox& box = txtDZ(atom);
  // kMarkOffsets counts from the 360-twip square, so the growth is added back to find the square's
  // left edge inside the wider box.
  const int squareLeft = box.Left() + kBoxGrowth;
  for (int place = 1; place <= kMarkPlaces; ++place) {
    auto mark = std::make_unique<forms::Label>(&AtomFrame(atom));
    const int x = kMarkOffsets[place - 1][0];
    // Marks wholly right of the square move right, those wholly left of it move left, and the rest
    // stay. Place 1 has x = 375, at least 360, and shifts by 75; place 5 has -210 + 180 = -30 and
    // shifts by -75; place 3 has x = 180 and does not shift.
    const int sideShift = x >= kBoxSide ? kBoxGrowth : x + kMarkSize <= 0 ? -kBoxGrowth : 0;
    mark->Move(squareLeft + x + sideShift, box.Top() + kMarkOffsets[place - 1][1], kMarkSize,
               kMarkSize);
    mark->setFontName(QStringLiteral("宋体"));
    mark->setFontSize(7.5);
    mark->setAlignment(forms::Label::kCenter);
    mark->setBackStyle(forms::Label::kTransparent);
    if (atom <= kRowAtoms)
      mark->setToolTipText(QStringLiteral("连续单击在·与×间转换，右键单击清除"));
    connect(mark.get(), &forms::Label::MouseDown, this,
            [this, atom, place](int button, int, float, float) {
              Mark_MouseDown(button, atom, place);
            });
    marks_[atom - 1][place - 1] = std::move(mark);
  }
}

void DzsiYJ::placeRowControls(int atom) {
  forms::Frame& frame = AtomFrame(atom);
  for (const bool left : {true, false}) {
    auto bracket = std::make_unique<forms::Label>(&frame);
    bracket->Move(left ? 38 : 1058, 390, 135, 330);
    bracket->setBackColor(kComposerGrey);
    bracket->setFontName(QStringLiteral("Times New Roman"));
    bracket->setFontSize(10.5);
    bracket->setFontBold(true);
    bracket->setAlignment(forms::Label::kCenter);
    bracket->setToolTipText(QStringLiteral("中括号，右键单击清除括号"));
    connect(bracket.get(), &forms::Label::MouseDown, this,
            [this, atom, left](int button, int, float, float) {
              if (left)
                LeftBracket_MouseDown(atom, button);
              else
                RightBracket_MouseDown(atom, button);
            });
    brackets_[left ? leftBracketIndex(atom) : rightBracketIndex(atom)] = std::move(bracket);
  }
  auto square = std::make_unique<forms::Label>(&frame);
  square->Move(953, 68, 165, 165);
  square->setBackColor(kComposerGrey);
  square->setToolTipText(QStringLiteral("带电荷数"));
  // Label5_Click() takes a zero-based index and adds the one back, unlike the other handlers,
  // which take the atom number.
  connect(square.get(), &forms::Label::Click, this, [this, atom] { Label5_Click(atom - 1); });
  auto charge = std::make_unique<forms::TextBox>(&frame);
  charge->Move(878, 15, 315, 270);
  charge->setAlignment(2);
  charge->setMaxLength(2);
  charge->setToolTipText(QStringLiteral("带电荷数"));
  connect(charge.get(), &forms::TextBox::KeyPress, this,
          [this, atom](int& key) { Text_KeyPress(atom, key); });
  connect(charge.get(), &forms::TextBox::Change, this, [this, atom] { Text_Change(atom); });
  // The box (878 to 1193 across, 15 to 285 down) covers the grey square (953 to 1118, 68 to 233)
  // and has to lie above it; while the box is hidden the square can be clicked.
  charge->raise();
  chargeSquares_[atom - 1] = std::move(square);
  charges_[atom - 1] = std::move(charge);
}

void DzsiYJ::placeArrows() {
  for (int atom = 6; atom <= kDotAtoms; ++atom) {
    const bool upper = atom <= 8;
    // An arrow sits in the frame of the neighbouring row atom because the extra atom's own frame
    // is hidden until the arrow is pressed. Atoms 6 to 8 map to row atoms 2 to 4 by subtracting 4,
    // atoms 9 to 11 to the same three by subtracting 7.
    auto arrow = std::make_unique<controls::ucButtH>(&AtomFrame(upper ? atom - 4 : atom - 7));
    shell::moveTwips(*arrow, upper ? 143 : 848, upper ? 30 : 735, 300, 300);
    arrow->setButtonStyle(4);
    arrow->setBackColor(kComposerColor);
    arrow->setFont(buttonFont(QStringLiteral("宋体"), false));
    arrow->setShowFocusRect(false);
    connect(arrow.get(), &controls::ucButtH::MouseDown, this,
            [this, atom](int, int, float, float) { Arrow_MouseDown(atom); });
    arrows_[atom - 6] = std::move(arrow);
  }
}

void DzsiYJ::placeButtons() {
  // This button must fit in the shrunk window, being the way back from it. DzsiF starts at -90, so
  // the button's top is at 125 - 90 = 35 and its bottom at 530, inside the 560 twips left.
  shell::moveTwips(ucButtons_H13, 35, 125, 495, 495);
  ucButtons_H13.setButtonStyle(7);
  ucButtons_H13.setBackColor(0xC0C0C0);
  ucButtons_H13.setShowFocusRect(false);
  connect(&ucButtons_H13, &controls::ucButtH::Click, this, &DzsiYJ::ucButtons_H13_Click);
  // Shrunk, the window is almost covered by this button, so it has to serve as a drag handle as
  // well as DzsiF.
  connect(&ucButtons_H13, &controls::ucButtH::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });

  Frame12.setBorderStyle(0);
  Frame12.setCaption(QString());
  Frame12.setBackColor(kComposerColor);
  Frame12.Move(6885, 195, 1800, 2550);
  const struct {
    controls::ucButtH* button;
    int left;
    const char* caption;
    const char* tip;
  } buttons[] = {{&ucButtons_H3, 210, "W", "输入到Word文档中"},
                 {&ucButtons_H5, 660, "", "全部清空"},
                 {&ucButtons_H14, 1110, "× ", "退出"}};
  for (const auto& b : buttons) {
    shell::moveTwips(*b.button, b.left, 1575, 480, 480);
    b.button->setCaption(QString::fromUtf8(b.caption));
    b.button->setToolTip(QString::fromUtf8(b.tip));
    b.button->setButtonShape(4);
    b.button->setCaptionStyle(2);
    b.button->setShowFocusRect(false);
  }
  ucButtons_H3.setButtonStyle(7);
  ucButtons_H3.setForeColor(0x0000FF);
  ucButtons_H3.setBackColor(0xC0C0C0);
  ucButtons_H3.setFont(buttonFont(QStringLiteral("Times New Roman"), true));
  ucButtons_H5.setButtonStyle(6);
  ucButtons_H5.setBackColor(0xC0C0C0);
  ucButtons_H14.setButtonStyle(6);
  ucButtons_H14.setForeColor(0xFFFFFF);
  ucButtons_H14.setBackColor(kComposerGrey);
  connect(&ucButtons_H3, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtons_H3_MouseDown(); });
  connect(&ucButtons_H5, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtons_H5_MouseDown(); });
  connect(&ucButtons_H14, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtons_H14_MouseDown(); });
}

void DzsiYJ::Form_Load() {
  desktop::windows().setTopMost(this);
  engine::InitShapeCounter();
}

void DzsiYJ::Form_Activate() {
  // The setting is read at each activation, so turning it on affects an open composer the next
  // time it is activated.
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void DzsiYJ::dragOnLeftButton(int button) {
  if (button == kLeftButton) desktop::windows().dragWindow(this, {});
}

void DzsiYJ::focus(forms::TextBox& box) {
  // A box whose window is not shown cannot take the focus; it is shown all the same.
  try {
    box.SetFocus();
  } catch (const forms::ControlError&) {
  }
}

void DzsiYJ::showFormula() {
  for (int atom = 1; atom <= kDotAtoms; ++atom) showAtom(atom);
  showSize();
}

void DzsiYJ::showAtom(int atom) {
  // Writing only on a difference ends the recursion through txtDZ_Change() and leaves the caret
  // alone while the user types.
  if (txtDZ(atom).Text() != model_.Element(atom)) txtDZ(atom).setText(model_.Element(atom));
  for (int place = 1; place <= kMarkPlaces; ++place)
    Dzdd(atom, place).setCaption(model_.Mark(atom, place));
  // Extra atoms have no brackets or charge box; going on would index past the end of brackets_ and
  // charges_.
  if (atom > kRowAtoms) {
    AtomFrame(atom).setVisible(model_.ExtraShown(atom));
    Arrow(atom).setCaption(model_.ArrowCaption(atom));
    return;
  }
  for (const bool left : {true, false}) {
    forms::Label& bracket = ZKh(left ? leftBracketIndex(atom) : rightBracketIndex(atom));
    const QString caption = left ? model_.LeftBracket(atom) : model_.RightBracket(atom);
    bracket.setCaption(caption);
    // Once set, a bracket stays green.
    if (!caption.isEmpty()) bracket.setForeColor(kBracketSetColor);
  }
  // This also puts a cleaned charge back: after pasting "x3-" the model holds "3－", the texts
  // differ, the box is rewritten, and the Change this fires finds them equal and stops.
  if (Text(atom).Text() != model_.Charge(atom)) Text(atom).setText(model_.Charge(atom));
  Text(atom).setVisible(model_.ChargeShown(atom));
}

void DzsiYJ::showSize() {
  ucButtons_H13.setCaption(model_.ShrinkCaption());
  if (model_.Shrunk()) {
    setHeight(560);
    setWidth(560);
    DzsiF.setHeight(660);
    DzsiF.setWidth(570);
    ucButtons_H13.setToolTip(QStringLiteral("扩展面板"));
  } else {
    setHeight(kExpandedHeight);
    setWidth(kComposerWidth);
    // With DzsiF's top at -90, 2895 brings its bottom to 2805, exactly kExpandedHeight. Change the
    // two together.
    DzsiF.setHeight(2895);
    DzsiF.setWidth(8835);
    ucButtons_H13.setToolTip(QStringLiteral("收缩为小图标"));
  }
}

// The model decides what the button means: left alternates dot and cross, right empties the mark
// but keeps its phase. From a false phase, left, left, left, right, left gives dot, cross, dot,
// empty, cross.
void DzsiYJ::Mark_MouseDown(int button, int atom, int place) {
  model_.ToggleMark(button, atom, place);
  showAtom(atom);
}

void DzsiYJ::txtDZ_Change(int atom) {
  model_.SetElement(atom, txtDZ(atom).Text());
  // The whole atom is shown again because a new symbol can also change its marks and the
  // visibility of its charge box: "O" brings eight dots, and deleting it removes them.
  showAtom(atom);
}

bool DzsiYJ::typeChargeSign(forms::TextBox& box, int& keyAscii) {
  const QString sign = ChargeSignForKey(keyAscii);
  if (sign.isEmpty()) return false;
  box.setSelText(sign);
  // The sign is already in the box; a zero key keeps the typed character from being entered as
  // well.
  keyAscii = 0;
  return true;
}

void DzsiYJ::txtDZ_KeyPress(int atom, int& keyAscii) {
  // The element filter runs first, so the sign test sees the key as the filter left it.
  keyAscii = engine::FilterChemKey(*symbolKeys_[atom - 1], keyAscii);
  if (atom <= kRowAtoms) typeChargeSign(txtDZ(atom), keyAscii);
}

void DzsiYJ::Text_KeyPress(int atom, int& keyAscii) {
  // A key taken as a sign is already zero and skips the filter; other keys go through
  // ChargeBoxKey(), which turns away letters such as "a".
  if (!typeChargeSign(Text(atom), keyAscii)) keyAscii = ChargeBoxKey(keyAscii);
}

// Whatever reaches the box, typed or pasted, keeps only what a charge may hold.
void DzsiYJ::Text_Change(int atom) {
  model_.SetCharge(atom, Text(atom).Text());
  showAtom(atom);
}

void DzsiYJ::Label5_Click(int index) {
  model_.ShowCharge(index + 1);
  showAtom(index + 1);
  focus(Text(index + 1));
}

void DzsiYJ::LeftBracket_MouseDown(int atom, int button) {
  model_.PressLeftBracket(button, atom);
  showAtom(atom);
}

void DzsiYJ::RightBracket_MouseDown(int atom, int button) {
  const bool charge = model_.PressRightBracket(button, atom);
  showAtom(atom);
  // Focus comes after showAtom(), since the charge box may have been hidden until then.
  // Arrow_MouseDown() keeps the same order for the element box.
  if (charge) focus(Text(atom));
}

void DzsiYJ::Arrow_MouseDown(int atom) {
  const bool shown = model_.PressArrow(atom);
  showAtom(atom);
  if (shown) focus(txtDZ(atom));
}

void DzsiYJ::ExtraFrame_MouseDown(int atom, int button) {
  // Only the right button cancels; a left press on the frame leaves the extra atom and its
  // contents in place.
  if (button != kRightButton) return;
  model_.CancelExtra(atom);
  showAtom(atom);
}

void DzsiYJ::ucButtons_H13_Click() {
  model_.ToggleShrink();
  showSize();
}

void DzsiYJ::ucButtons_H3_MouseDown() { WriteElectronDotFormula(model_); }

void DzsiYJ::ucButtons_H5_MouseDown() {
  model_.ClearAll();
  showFormula();
}

// Hiding keeps the window and its formula for the next showing, whereas the double click's
// Unload() discards both.
void DzsiYJ::ucButtons_H14_MouseDown() { Hide(); }

void DzsiYJ::DzsiF_DblClick() { Unload(); }

}  // namespace atoms
