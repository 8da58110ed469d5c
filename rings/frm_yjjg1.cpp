/*
 * Runs the ring panel: up to four ring editors share one place in the window, and two option
 * buttons and a check box decide which of them shows. Presets go to the editor shown, clearing
 * goes to all the editors, and InsertRing takes the whole window to write the ring into the
 * document. The constructor builds and places the controls; Form_Load then sets the first choice,
 * size and font. The window has no title bar, so its frames and the fold button also serve to drag
 * it.
 */
#include "rings/frm_yjjg1.h"

#include "chains/insert_options.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "rings/carbon_skeletons.h"
#include "rings/ring_insertion.h"
#include "rings/ring_pictures.h"
#include "shell/tool_button.h"
#include "shell/tool_icons.h"
#include "shell/windows.h"

namespace rings {
namespace frm_yjjg1 {

constexpr forms::ColorRef kWindowColor = 0xE0E0E0;
constexpr forms::ColorRef kBandColor = 0xC0C0C0;
constexpr int kExpandedWidth = 8835;
constexpr int kExpandedHeight = 2565;
constexpr int kCompactSide = 560;
// Less the rise of 780, the frame reaches 2580 twips down the window and so covers its height of
// 2565; folded, 1350 - 780 = 570 covers the 560. A change of the rise needs both frame heights
// changed with it.
constexpr int kFrameWidth = 8850;
constexpr int kFrameHeight = 3360;
constexpr int kCompactFrameWidth = 570;
constexpr int kCompactFrameHeight = 1350;
// The background frame starts this far above the window, so that its caption is never seen;
// its children are placed by window coordinates plus this.
constexpr int kFrameRise = 780;
constexpr int kLeftButton = 1;
// Where the editors stand in the window, and the size of the largest.
constexpr int kEditorsLeft = 1150;
constexpr int kEditorsTop = 230;
constexpr int kEditorsWidth = 2715;
constexpr int kEditorsHeight = 1755;

// These captions are also the record of whether the panel is open: ucButtons_H13_Click compares
// the button's caption with kExpanded, trailing space included.
const QString kExpanded = QStringLiteral("┏ ");
const QString kCompact = QStringLiteral("┛ ");

QFont buttonFont(const QString& name, bool bold, double size = 9) {
  QFont font(name);
  font.setPointSizeF(size);
  font.setBold(bold);
  return font;
}

}  // namespace frm_yjjg1

frmYJjg1::frmYJjg1() {
  using namespace frm_yjjg1;
  // Without a system frame there is nothing to drag or close the window by; the mouse handlers of
  // Yjjg connected below take over both.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("环状结构"));
  setBackColor(kWindowColor);
  setAutoFillBackground(true);
  Move(0, 0, kExpandedWidth, kExpandedHeight);

  Yjjg.setBorderStyle(forms::Frame::kNoBorder);
  Yjjg.setCaption(QString());
  Yjjg.setBackColor(kWindowColor);
  Yjjg.Move(0, -kFrameRise, kFrameWidth, kFrameHeight);
  Yjjg.setToolTipText(QStringLiteral("双击关闭，按下可拖动窗口"));
  connect(&Yjjg, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });
  connect(&Yjjg, &forms::Frame::DblClick, this, &frmYJjg1::Yjjg_DblClick);

  // makeRingEditor may give an empty slot, which is stored all the same so that editor n stays at
  // index n - 1. Users of a slot therefore test it first. An editor as high as the largest, 1755,
  // gets no centring offset and stands at 780 + 230 = 1010 in the frame.
  for (int number = 1; number <= 4; ++number) {
    RingEditorSlot slot = makeRingEditor(number, &Yjjg);
    if (slot) {
      slot.control->setObjectName(QStringLiteral("UCtr0%1").arg(number));
      // Each editor in the middle of the editors' place.
      const int width = forms::pixelsToTwipsX(slot.control->width());
      const int height = forms::pixelsToTwipsY(slot.control->height());
      shell::moveTwips(*slot.control, kEditorsLeft + (kEditorsWidth - width) / 2,
                       kFrameRise + kEditorsTop + (kEditorsHeight - height) / 2, width, height);
    }
    editors_[std::size_t(number - 1)] = slot;
  }
  // Comes after the loop because it asks for editors 3 and 4 to decide whether Check1 can be
  // chosen.
  placeChoices();
  placePresets();
  placeButtons();
  placeOptions();
  shell::centreOnScreen(*this);
}

frmYJjg1::~frmYJjg1() = default;

void frmYJjg1::placeChoices() {
  using namespace frm_yjjg1;
  const struct {
    QAbstractButton* button;
    int top;
    const char* caption;
  } choices[] = {{&Option1, 720, "杂环"}, {&Option2, 1000, "立环"}, {&Check1, 1280, "横放"}};
  for (const auto& c : choices) {
    shell::moveTwips(*c.button, 150, kFrameRise + c.top, 900, 240);
    c.button->setText(QString::fromUtf8(c.caption));
  }
  for (forms::OptionButton* o : {&Option1, &Option2}) {
    o->setBackColor(kWindowColor);
    connect(o, &forms::OptionButton::Click, this, &frmYJjg1::Option_Click);
  }
  Check1.setBackColor(kWindowColor);
  connect(&Check1, &forms::CheckBox::Click, this, &frmYJjg1::Option_Click);
  // The horizontal editors come with their own work; until then "横放" cannot be chosen.
  Check1.setEnabled(bool(UCtr(3)) && bool(UCtr(4)));

  // The help ends at 90 + 7380 = 7470 twips, left of the button columns that begin at 7650, so the
  // "?" button that closes it again stays within reach.
  Frame1.Move(90, kFrameRise + 60, 7380, 2400);
  Frame1.setCaption(QStringLiteral("帮助"));
  Frame1.setBackColor(kWindowColor);
  Frame1.setToolTipText(QStringLiteral("点击关闭"));
  Frame1.setVisible(false);
  Image2.setPicture(ringHelpPicture(1));
  Image2.Move(150, 330, 3540, 1560);
  Image3.setPicture(ringHelpPicture(2));
  Image3.Move(3750, 330, 3540, 1560);
  connect(&Frame1, &forms::Frame::Click, this, &frmYJjg1::Frame1_Click);
  connect(&Frame1, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });
}

void frmYJjg1::placePresets() {
  using namespace frm_yjjg1;
  Frame3.Move(4100, kFrameRise + 150, 2400, 1950);
  Frame3.setCaption(QStringLiteral("常用结构"));
  Frame3.setBackColor(kWindowColor);
  connect(&Frame3, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });
  // Four buttons a row: the last, i = 10, falls in column 2 of row 2, at 150 + 2 * 560 = 1270 and
  // 300 + 2 * 540 = 1380. The same i picks the picture from kCarbonSkeletons and is later passed
  // to the editor's preset, so the order of that table matters here.
  for (int i = 0; i < 11; ++i) {
    // Frame3 is the parent and deletes the button; presets_ keeps only the pointer.
    auto* b = new controls::ucButtH(&Frame3);
    b->setObjectName(QStringLiteral("ucButtH2_%1").arg(i));
    shell::moveTwips(*b, 150 + (i % 4) * 560, 300 + (i / 4) * 540, 375, 375);
    b->setButtonStyle(6);
    b->setBackColor(kWindowColor);
    b->setShowFocusRect(false);
    b->setPictureSize(3);
    b->setPicture({skeletonPicture(kCarbonSkeletons[std::size_t(i)], b->width() - 4),
                   controls::ButtonPicture::Icon});
    connect(b, &controls::ucButtH::MouseDown, this,
            [this, i](int, int, float, float) { ucButtH2_MouseDown(i); });
    presets_[std::size_t(i)] = b;
  }
  // The help overlaps the presets' frame, so it is raised once that is filled, to lie on top when
  // shown.
  Frame1.raise();
}

void frmYJjg1::placeButtons() {
  using namespace frm_yjjg1;
  // Placed in window coordinates, without the rise. It ends at 35 + 495 = 530 twips, inside the
  // 560 of the folded window, and so remains there to unfold it.
  shell::moveTwips(ucButtons_H13, 35, 30, 495, 495);
  ucButtons_H13.setButtonStyle(7);
  ucButtons_H13.setBackColor(kBandColor);
  ucButtons_H13.setShowFocusRect(false);
  ucButtons_H13.setFont(buttonFont(QStringLiteral("宋体"), true, 14));
  ucButtons_H13.setCaption(kExpanded);
  ucButtons_H13.setToolTip(QStringLiteral("收缩为小图标"));
  connect(&ucButtons_H13, &controls::ucButtH::Click, this, &frmYJjg1::ucButtons_H13_Click);
  connect(&ucButtons_H13, &controls::ucButtH::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });

  // One row per button, with the member function to run. The handlers act on the press, not on the
  // release, and ignore which mouse button was used.
  const struct {
    controls::ucButtH* button;
    int left, top;
    const char* caption;
    const char* tip;
    const char* icon;
    void (frmYJjg1::*pressed)();
  } buttons[] = {
      {&ucWord_YJjg, 7650, 90, "W", "输入到Word文档中", "", &frmYJjg1::ucWord_YJjg_MouseDown},
      {&ucButtons_H5, 8100, 90, "", "全部清空", "clear", &frmYJjg1::ucButtons_H5_MouseDown},
      {&ucButtons_H2, 7650, 555, "", "链状结构『输入式』窗口", "chain",
       &frmYJjg1::ucButtons_H2_MouseDown},
      {&ucButtHqweq, 8100, 555, "", "有机结构『积木式』窗口", "blocks",
       &frmYJjg1::ucButtHqweq_MouseDown},
      {&ucButtH1, 7650, 1005, "?", "帮助", "", &frmYJjg1::ucButtH1_MouseDown},
      {&ucButtons_H1, 8100, 1005, "× ", "退出", "", &frmYJjg1::ucButtons_H1_MouseDown},
  };
  for (const auto& b : buttons) {
    shell::moveTwips(*b.button, b.left, b.top, 480, 480);
    b.button->setCaption(QString::fromUtf8(b.caption));
    b.button->setToolTip(QString::fromUtf8(b.tip));
    b.button->setButtonStyle(6);
    b.button->setButtonShape(4);
    b.button->setCaptionStyle(2);
    b.button->setBackColor(kBandColor);
    b.button->setShowFocusRect(false);
    b.button->setFont(buttonFont(QStringLiteral("宋体"), true));
    // An empty icon name leaves the button with its caption alone.
    if (*b.icon) {
      b.button->setPictureSize(3);
      b.button->setPicture(shell::toolIcon(QString::fromLatin1(b.icon), b.button->width() - 10));
    }
    connect(b.button, &controls::ucButtH::MouseDown, this,
            [this, pressed = b.pressed](int, int, float, float) { (this->*pressed)(); });
  }
  // These settings replace some that the loop gave to every button, so they must follow it.
  ucWord_YJjg.setButtonStyle(7);
  ucWord_YJjg.setForeColor(0x0000FF);
  ucWord_YJjg.setFont(buttonFont(QStringLiteral("Times New Roman"), true));
  ucButtons_H1.setForeColor(0xFFFFFF);
  ucButtons_H1.setBackColor(0x808080);
  // The two buttons that lead to other windows can be pressed only if the registry reports those
  // windows as built.
  ucButtons_H2.setEnabled(forms::registry().isBuilt(QStringLiteral("frmYJjg")));
  ucButtHqweq.setEnabled(forms::registry().isBuilt(QStringLiteral("frmYJjg2")));
}

void frmYJjg1::placeOptions() {
  // A size may also be typed.
  chains::PlaceInsertOptions({Frame2, Check2, Label3, Label4, Combo2, Combo1},
                             frm_yjjg1::kWindowColor, true);
}

void frmYJjg1::Form_Load() {
  desktop::windows().setTopMost(this);
  engine::InitShapeCounter();
  // Option_Click is called outright, so that the right editor shows whether or not setting the
  // value raises a click.
  Option1.setValue(true);
  Option_Click();
  // A value the combo box refuses does not stop the window from loading. Both share one try, so if
  // the size is refused the font is not set either.
  try {
    Combo1.setText(QStringLiteral("10.5"));
    Combo2.setText(QStringLiteral("Arial"));
  } catch (const forms::ControlError&) {
  }
}

void frmYJjg1::Form_Activate() {
  // The setting is read at each activation, so turning it on takes effect the next time the window
  // is activated.
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void frmYJjg1::dragOnLeftButton(int button) {
  // Mouse moves also arrive with no button down; only a move reporting exactly the left button
  // starts a drag.
  if (button == frm_yjjg1::kLeftButton) desktop::windows().dragWindow(this, {});
}

// Turns on the rulers of the word processor's active window. The callers have hidden or unloaded
// the panel before this runs.
void frmYJjg1::showRulers() {
  engine::step(engine::ignoreError,
               [] { engine::shared().WordApp.activeWindow().setDisplayRulers(true); });
}

int frmYJjg1::chosenEditor() const {
  return shownEditorNumber(Option2.Value(), Check1.Value() == 1);
}

// Shows the chosen editor and hides the others, skipping empty slots; if the chosen slot is itself
// empty, no editor shows.
void frmYJjg1::Option_Click() {
  const int chosen = chosenEditor();
  for (int number = 1; number <= 4; ++number)
    if (const RingEditorSlot& slot = UCtr(number)) slot.control->setVisible(number == chosen);
}

// Reaches only the editor on show; the hidden ones keep what they hold.
void frmYJjg1::ucButtH2_MouseDown(int index) {
  if (const RingEditorSlot& slot = UCtr(chosenEditor())) slot.editor->preset(index);
}

void frmYJjg1::ucButtons_H5_MouseDown() {
  // The upright carbon ring first, then the hetero ring, the horizontal hetero ring and the
  // horizontal carbon ring.
  for (int number : {1, 2, 4, 3})
    if (const RingEditorSlot& slot = UCtr(number)) slot.editor->clear();
}

void frmYJjg1::ucWord_YJjg_MouseDown() { InsertRing(*this); }

void frmYJjg1::ucButtons_H13_Click() {
  using namespace frm_yjjg1;
  // Only the window and its background frame are resized. The other controls keep their places and
  // are merely cut off by the smaller window, so unfolding needs no new layout. The caption must
  // change in both branches, or the next click would repeat the same one.
  if (ucButtons_H13.Caption() == kExpanded) {
    setWidth(kCompactSide);
    setHeight(kCompactSide);
    Yjjg.setWidth(kCompactFrameWidth);
    Yjjg.setHeight(kCompactFrameHeight);
    ucButtons_H13.setCaption(kCompact);
    ucButtons_H13.setToolTip(QStringLiteral("扩展面板"));
  } else {
    setWidth(kExpandedWidth);
    setHeight(kExpandedHeight);
    Yjjg.setWidth(kFrameWidth);
    Yjjg.setHeight(kFrameHeight);
    ucButtons_H13.setCaption(kExpanded);
    ucButtons_H13.setToolTip(QStringLiteral("收缩为小图标"));
  }
}

void frmYJjg1::ucButtH1_MouseDown() {
  // isHidden tells whether the help itself was hidden, whereas isVisible would also be false if a
  // parent were not showing. It is read once, before the change, and the choices take the opposite
  // state so that they never show together with the help.
  const bool show = Frame1.isHidden();
  Frame1.setVisible(show);
  Option1.setVisible(!show);
  Option2.setVisible(!show);
  Check1.setVisible(!show);
}

// Undoes what the "?" button did: whatever it hides to show the help has to be shown again here as
// well.
void frmYJjg1::Frame1_Click() {
  Frame1.setVisible(false);
  Option1.setVisible(true);
  Option2.setVisible(true);
  Check1.setVisible(true);
}

// A double click unloads the window, while the exit button below only hides it.
void frmYJjg1::Yjjg_DblClick() {
  Unload();
  showRulers();
}

void frmYJjg1::ucButtons_H1_MouseDown() {
  Hide();
  showRulers();
}

// The panel is hidden before the other window opens, so the two do not overlap; unlike leaving the
// panel, this does not touch the rulers.
void frmYJjg1::ucButtons_H2_MouseDown() {
  Hide();
  shell::showWindow(QStringLiteral("frmYJjg"));
}

void frmYJjg1::ucButtHqweq_MouseDown() {
  Hide();
  shell::showWindow(QStringLiteral("frmYJjg2"));
}

}  // namespace rings
