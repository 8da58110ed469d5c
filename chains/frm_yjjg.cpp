/*
 * Builds and runs the window in which a chain is assembled from atom cells. The constructor
 * creates the cells inside the lattice frame and places panels, buttons and options around them. A
 * change in a cell goes through HxjS_CellChanged to the show and hide rules, which reach the cells
 * through WindowCells and record used cells in the shared ChainWindowState. That state lives
 * outside the window and outlasts it. The insert button passes the window to the configured
 * insertion, which sets the inserting flag that the button handlers, the double-click and
 * closeEvent check.
 */
#include "chains/frm_yjjg.h"

#include <QCloseEvent>

#include "chains/cell_change.h"
#include "chains/help_picture.h"
#include "chains/insert_options.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "shell/tool_button.h"
#include "shell/tool_icons.h"
#include "shell/windows.h"

namespace chains {
namespace {

constexpr forms::ColorRef kWindowColor = 0xE0E0E0;
constexpr forms::ColorRef kBandColor = 0xC0C0C0;
// Sizes and positions given to the forms controls are in twips, not pixels.
constexpr int kExpandedWidth = 8835;
constexpr int kExpandedHeight = 2565;
constexpr int kCompactSide = 560;
constexpr int kLatticeWidth = 8850;
constexpr int kLatticeHeight = 4110;
constexpr int kCompactLatticeWidth = 570;
constexpr int kCompactLatticeHeight = 1350;
constexpr int kCellWidth = 990;
constexpr int kCellHeight = 765;
constexpr int kFirstCellLeft = 570;
constexpr int kFirstCellTop = 210;
// The lattice frame's top by scroll value: rows 1-3, 2-4 or 3-5 in view.
constexpr int kLatticeTops[] = {-90, -780, -1550};
constexpr int kLeftButton = 1;

// The corner button's caption doubles as the window's state: the click handler compares it with
// kExpanded to decide whether to shrink or expand.
const QString kExpanded = QStringLiteral("┏ ");
const QString kCompact = QStringLiteral("┛ ");

QFont buttonFont(const QString& name, bool bold) {
  QFont font(name);
  font.setPointSizeF(9);
  font.setBold(bold);
  return font;
}

// The window's cells for the show and hide rules.
class WindowCells : public LatticeCells {
 public:
  explicit WindowCells(frmYJjg& window) : window_(window) {}

  int bond(int number, Direction direction) const override {
    return window_.Cell(number).aa(direction);
  }
  bool isShown(int number) const override { return window_.Cell(number).Visible(); }
  void show(int number) override { window_.Cell(number).setVisible(true); }
  void hide(int number) override { window_.Cell(number).setVisible(false); }
  // A cell whose window is not on the screen cannot take the focus; it is shown all the same.
  void focus(int number) override {
    try {
      window_.Cell(number).SetFocus();
    } catch (const forms::ControlError&) {
    }
  }

 private:
  frmYJjg& window_;
};

}  // namespace

// WindowCells only stores the reference here, since the cells do not exist until placeLattice has
// run. That call also has to come before placePanels, which raises the panels above the cells.
frmYJjg::frmYJjg() : lattice_(std::make_unique<WindowCells>(*this)) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("链状结构"));
  setBackColor(kWindowColor);
  setAutoFillBackground(true);
  Move(0, 0, kExpandedWidth, kExpandedHeight);
  placeLattice();
  placePanels();
  placeButtons();
  placeOptions();
  shell::centreOnScreen(*this);
}

frmYJjg::~frmYJjg() = default;

void frmYJjg::placeLattice() {
  Yjjg.setBorderStyle(forms::Frame::kNoBorder);
  Yjjg.setCaption(QString());
  Yjjg.setBackColor(kWindowColor);
  // Index 1 matches the scroll bar's starting value set in placeButtons; change the two together.
  Yjjg.Move(0, kLatticeTops[1], kLatticeWidth, kLatticeHeight);
  Yjjg.setToolTipText(QStringLiteral("双击关闭，按下可拖动窗口"));
  connect(&Yjjg, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });
  connect(&Yjjg, &forms::Frame::DblClick, this, &frmYJjg::Yjjg_DblClick);

  // Number 0 is the spare: it stays hidden and its changes are not listened to. The others get
  // their place from row and column: row 2, column 1 lands at left 570, top 210 + 765 = 975, which
  // the frame's starting top of -780 puts 195 below the window's edge.
  for (int number = 0; number <= kCells; ++number) {
    auto cell = std::make_unique<HxjS>(&Yjjg);
    cell->setObjectName(QString::fromLatin1(cellName(number)));
    if (number == kNoCell) {
      cell->Move(8415, 270, 210, 225);
      cell->setVisible(false);
    } else {
      const Place p = placeOf(number);
      cell->Move(kFirstCellLeft + kCellWidth * (p.column - 1),
                 kFirstCellTop + kCellHeight * (p.row - 1), kCellWidth, kCellHeight);
      cell->setVisible(onMainChain(number));
      connect(cell.get(), &HxjS::CellChanged, this, [this, number] { HxjS_CellChanged(number); });
    }
    cells_[std::size_t(number)] = std::move(cell);
  }
}

void frmYJjg::placePanels() {
  Frame1.Move(780, 1080, 6510, 1995);
  Frame1.setCaption(QStringLiteral("帮助"));
  Frame1.setBackColor(kWindowColor);
  Frame1.setToolTipText(QStringLiteral("点击关闭"));
  Frame1.setVisible(false);
  Image1.setPicture(chainHelpPicture());
  Image1.Move(1515, 330, 3630, 1305);
  connect(&Frame1, &forms::Frame::Click, this, &frmYJjg::Frame1_Click);
  connect(&Frame1, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });
  // The cells are created after this member and would otherwise be stacked over it, as they share
  // the same parent.
  Frame1.raise();

  Frame3.Move(780, 1080, 6510, 1995);
  Frame3.setBorderStyle(forms::Frame::kNoBorder);
  Frame3.setCaption(QString());
  Frame3.setBackColor(kWindowColor);
  Frame3.setVisible(false);
  Label4.Move(600, 420, 5300, 240);
  Label4.setCaption(QStringLiteral("正在处理中..."));
  Label4.setBackStyle(forms::Label::kTransparent);
  ProgressBar1.Move(600, 780, 5300, 300);
  Label3.Move(600, 1260, 5300, 240);
  Label3.setCaption(QStringLiteral("请等待,此间不要进行其它操作."));
  Label3.setBackStyle(forms::Label::kTransparent);
  connect(&Frame3, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });
  // Raised last, so progress also covers an open help panel.
  Frame3.raise();
}

void frmYJjg::placeButtons() {
  for (forms::Frame* band : {&Picture2, &Picture1}) {
    band->setBorderStyle(forms::Frame::kNoBorder);
    band->setCaption(QString());
    band->setBackColor(kBandColor);
  }
  Picture2.Move(-30, -20, 9210, 30);
  Picture1.Move(-30, 2550, 9210, 105);

  shell::moveTwips(ucButtons_H13, 35, 30, 495, 495);
  ucButtons_H13.setButtonStyle(7);
  ucButtons_H13.setBackColor(kBandColor);
  ucButtons_H13.setShowFocusRect(false);
  // Large enough for the corner sign to read as one.
  QFont corner = buttonFont(QStringLiteral("宋体"), true);
  corner.setPointSizeF(14);
  ucButtons_H13.setFont(corner);
  ucButtons_H13.setCaption(kExpanded);
  ucButtons_H13.setToolTip(QStringLiteral("收缩为小图标"));
  // This button acts on Click, while the buttons in the table below act on MouseDown with any
  // mouse button. Pressing and moving here drags the window instead.
  connect(&ucButtons_H13, &controls::ucButtH::Click, this, &frmYJjg::ucButtons_H13_Click);
  connect(&ucButtons_H13, &controls::ucButtH::MouseMove, this,
          [this](int button, int, float, float) { dragOnLeftButton(button); });

  VScroll1.Move(180, 645, 195, 1635);
  VScroll1.setMin(0);
  VScroll1.setMax(2);
  // Range and value are set before the handler is connected, so building the window does not move
  // the focus.
  VScroll1.setValue(1);
  VScroll1.setLargeChange(1);
  connect(&VScroll1, &forms::ScrollBar::Change, this, &frmYJjg::VScroll1_Change);

  const struct {
    controls::ucButtH* button;
    int left, top;
    const char* caption;
    const char* tip;
    void (frmYJjg::*pressed)();
  } buttons[] = {
      {&ucWord_YJjg, 7650, 90, "W", "输入到Word文档中", &frmYJjg::ucWord_YJjg_MouseDown},
      {&ucButtons_H5, 8100, 90, "清", "全部清空", &frmYJjg::ucButtons_H5_MouseDown},
      {&ucButtons_H2, 7650, 555, "", "环状结构『输入式』窗口", &frmYJjg::ucButtons_H2_MouseDown},
      {&ucButtH2, 8100, 555, "", "有机结构『积木式』窗口", &frmYJjg::ucButtH2_MouseDown},
      {&ucButtH1, 7650, 1005, "?", "帮助", &frmYJjg::ucButtH1_MouseDown},
      {&ucButtons_H1, 8100, 1005, "× ", "退出", &frmYJjg::ucButtons_H1_MouseDown},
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
    // The handler pointer is copied into the lambda because the table is gone once this method
    // returns. The inserting check here covers all six buttons, so their handlers do not repeat
    // it.
    connect(b.button, &controls::ucButtH::MouseDown, this,
            [this, pressed = b.pressed](int, int, float, float) {
              if (!inserting_) (this->*pressed)();
            });
  }
  // These exceptions have to follow the loop, which sets the same properties on every button in
  // the table.
  ucWord_YJjg.setButtonStyle(7);
  ucWord_YJjg.setForeColor(0x0000FF);
  ucWord_YJjg.setFont(buttonFont(QStringLiteral("Times New Roman"), true));
  ucButtons_H1.setForeColor(0xFFFFFF);
  ucButtons_H1.setBackColor(0x808080);
  // Nothing writes the structure yet while no writer is set.
  ucWord_YJjg.setEnabled(bool(chainInsertion()));

  // The switch buttons: a picture each; greyed while their window is not built.
  const struct {
    controls::ucButtH* button;
    const char* icon;
    const char* window;
  } switches[] = {{&ucButtons_H2, "ring", "frmYJjg1"}, {&ucButtH2, "blocks", "frmYJjg2"}};
  for (const auto& s : switches) {
    s.button->setPictureSize(3);
    // The picture size comes from the button's width, so the button must already have been placed
    // by the loop above.
    s.button->setPicture(shell::toolIcon(QString::fromLatin1(s.icon), s.button->width() - 10));
    s.button->setEnabled(forms::registry().isBuilt(QString::fromLatin1(s.window)));
  }
}

void frmYJjg::placeOptions() {
  PlaceInsertOptions({Frame2, Check1, Label1, Label2, Combo2, Combo1}, kWindowColor, false);
  // A value is only ever chosen from the list.
  for (forms::ComboBox* list : {&Combo1, &Combo2})
    connect(list, &forms::ComboBox::KeyPress, this, [](int& key) { key = 0; });
}

void frmYJjg::Form_Load() {
  desktop::windows().setTopMost(this);
  // Continues numbering after the shapes already in the document: with 12 shapes the counter
  // becomes 13, while one already started, say at 40, is kept.
  engine::InitShapeCounter();
  // Two separate try blocks, so that a refused font name does not keep the size from being set.
  try {
    Combo2.setText(QStringLiteral("Arial"));
  } catch (const forms::ControlError&) {
  }
  try {
    Combo1.setText(QStringLiteral("10.5"));
  } catch (const forms::ControlError&) {
  }
}

void frmYJjg::Form_Activate() {
  // Translucency is only ever switched on here; clearing the setting does not make an open window
  // opaque again.
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

// Mouse moves arrive with button 0 when nothing is held, so plain hovering does not start a drag.
void frmYJjg::dragOnLeftButton(int button) {
  if (button == kLeftButton) desktop::windows().dragWindow(this, {});
}

void frmYJjg::showRulers() {
  engine::step(engine::ignoreError,
               [] { engine::shared().WordApp.activeWindow().setDisplayRulers(true); });
}

// The clamp keeps the index inside the three tops. At value 2 the frame's top is -1550: row 3
// starts at 210 + 2 * 765 - 1550 = 190 and row 5 ends at 210 + 5 * 765 - 1550 = 2485, within the
// window's height of 2565. Row 3, the main chain, is in view at every value, so cell 1 can always
// take the focus.
void frmYJjg::VScroll1_Change() {
  const int value = std::clamp(VScroll1.Value(), 0, 2);
  Yjjg.setTop(kLatticeTops[value]);
  lattice_->focus(1);
}

void frmYJjg::ucButtH1_MouseDown() { Frame1.setVisible(Frame1.isHidden()); }

void frmYJjg::Frame1_Click() { Frame1.setVisible(false); }

void frmYJjg::ucButtons_H2_MouseDown() {
  // Hidden first, so the two windows are not on the screen together.
  Hide();
  shell::showWindow(QStringLiteral("frmYJjg1"));
}

void frmYJjg::ucButtH2_MouseDown() {
  Hide();
  shell::showWindow(QStringLiteral("frmYJjg2"));
}

// Hides without unloading, so the structure, the options and the scroll position are there when
// the window is shown again.
void frmYJjg::ucButtons_H1_MouseDown() {
  Hide();
  showRulers();
}

// Unlike the exit button this discards the cells and options, though the used-cell list in the
// shared state survives. The check is needed because the double-click does not pass through the
// buttons' gate, and a running insertion still holds a reference to this window. showRulers is
// static and needs nothing from the unloaded window.
void frmYJjg::Yjjg_DblClick() {
  if (inserting_) return;
  Unload();
  showRulers();
}

// Shrinking changes sizes only. The first cells start at left 570 and the frame is cut to a width
// of 570, so no cell shows, yet texts, bonds and the frame's scrolled top are all kept for the way
// back.
void frmYJjg::ucButtons_H13_Click() {
  if (ucButtons_H13.Caption() == kExpanded) {
    setHeight(kCompactSide);
    setWidth(kCompactSide);
    Yjjg.setHeight(kCompactLatticeHeight);
    Yjjg.setWidth(kCompactLatticeWidth);
    ucButtons_H13.setCaption(kCompact);
    ucButtons_H13.setToolTip(QStringLiteral("扩展面板"));
  } else {
    ucButtons_H13.setCaption(kCompact);
    setHeight(kExpandedHeight);
    setWidth(kExpandedWidth);
    Yjjg.setHeight(kLatticeHeight);
    Yjjg.setWidth(kLatticeWidth);
    // Large enough for the corner sign to read as one.
    QFont corner = buttonFont(QStringLiteral("宋体"), true);
    corner.setPointSizeF(14);
    ucButtons_H13.setFont(corner);
    ucButtons_H13.setCaption(kExpanded);
    ucButtons_H13.setToolTip(QStringLiteral("收缩为小图标"));
  }
}

// Clearing a cell this way empties its text and bonds without raising CellChanged, so the show and
// hide rules do not run. The used-cell list and the visibility therefore have to be reset here:
// everything is hidden, then the main chain is shown again. Scroll position and options stay as
// they are.
void frmYJjg::ucButtons_H5_MouseDown() {
  for (int number = 1; number <= kCells; ++number) Cell(number).Cletxt(QString());
  clearUsedCells(chainWindowState());
  for (int number = 1; number <= kCells; ++number) Cell(number).setVisible(false);
  for (int number = 1; number <= kCells; ++number)
    if (onMainChain(number)) Cell(number).setVisible(true);
}

void frmYJjg::ucWord_YJjg_MouseDown() {
  if (const ChainInsertion& insert = chainInsertion()) insert(*this);
}

// The flag stops button presses, the double-click and closing; disabling takes care of the cells,
// the scroll bar and, through Frame2, the options inside it. Yjjg itself must stay enabled,
// because the progress frame is its child and would be disabled with it.
void frmYJjg::setInserting(bool inserting) {
  inserting_ = inserting;
  for (int number = 1; number <= kCells; ++number) Cell(number).setEnabled(!inserting);
  VScroll1.setEnabled(!inserting);
  Frame2.setEnabled(!inserting);
}

void frmYJjg::closeEvent(QCloseEvent* event) {
  // The insertion processes events while it draws, so a close request can arrive in the middle of
  // it, when the writer still uses this window.
  if (inserting_) {
    event->ignore();
    return;
  }
  forms::Form::closeEvent(event);
}

void frmYJjg::HxjS_CellChanged(int number) { CellChanged(*lattice_, chainWindowState(), number); }

}  // namespace chains
