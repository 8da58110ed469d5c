// Where everything of the resource library stands.

#include "platform/desktop/sys_color.h"
#include "platform/forms/form_registry.h"
#include "resources/alias_box.h"
#include "resources/frm_yqwo.h"
#include "shell/windows.h"

namespace resources {
namespace {

// Gives the library window its fixed geometry, captions and signal wiring, all in twips and all
// before the window is first shown. The constructor runs the three placing methods in turn, adds
// the tile of index 0 and centres the window. Button presses arrive as MouseDown signals and go on
// to handlers that take no mouse arguments, while tiles pass on their index and the mouse button.
// makeTile serves one index at a time and returns the tile hidden, so showing it is left to the
// caller.
constexpr int kWindowWidth = 11265;
constexpr int kWindowHeight = 6090;
constexpr forms::ColorRef kPanelGrey = 0xE0E0E0;
constexpr forms::ColorRef kWhite = 0xFFFFFF;

void bare(forms::Frame& frame, forms::ColorRef back) {
  frame.setBorderStyle(forms::Frame::kNoBorder);
  frame.setCaption(QString());
  frame.setBackColor(back);
}

void styleButton(controls::ucButtH& button, const QString& caption, const QString& tip) {
  button.setCaption(caption);
  button.setToolTip(tip);
  button.setButtonStyle(6);
  button.setBackColor(0xC0C0C0);
  button.setShowFocusRect(false);
}

}  // namespace

frmYQWo::frmYQWo()
    : PaletteWindow({kFormName,
                     {QStringLiteral("YQhid"), /*storeOnClick=*/false, /*cancelKeys=*/false},
                     /*returnTwips=*/20,
                     /*translucent=*/true}) {
  setCaption(QStringLiteral("自定义资源库"));
  Move(0, 0, kWindowWidth, kWindowHeight);
  placeControls();
  placeStrip();
  placePanels();
  // Slot 0 is a placeholder that stays hidden and unwired, so real tiles count from 1 and a press
  // with an index below 1 is refused.
  tiles_.push_back(makeTile(0));
  // Centring comes last because it needs the size set by Move above; the position 0, 0 given there
  // does not last.
  shell::centreOnScreen(*this);
}

frmYQWo::~frmYQWo() = default;

// The index is a tile size, and a value that is neither large nor medium falls through to the
// small button.
controls::ucButtH& frmYQWo::Command1(int index) {
  if (index == kLargeTiles) return Command1_2;
  if (index == kMediumTiles) return Command1_1;
  return Command1_0;
}

void frmYQWo::placeControls() {
  bare(Frame3, kPanelGrey);
  // Reaches 15 twips, one pixel, past the window on the right (11280 against 11265) and at the
  // bottom (6195 - 90 = 6105 against 6090), so no edge shows.
  Frame3.Move(0, -90, 11280, 6195);
  bare(Frame00, kPanelGrey);
  Frame00.Move(210, 270, 10830, 5295);
  bare(BCPbox0, kWhite);
  BCPbox0.Move(30, 30, 10770, 5245);
  bare(Picture2, kWhite);
  // The canvas is taller than the part that shows and scrolls by moving up: a bar value of 1005
  // puts its top at -1005. Its width of 10515 and the bar's 255 fill the 10770 of the box.
  Picture2.Move(0, 0, 10515, kViewportTwips + kCanvasExtraTwips);
  ScrollBar1.Move(10515, 0, 255, 5250);
  ScrollBar1.setEnabled(false);

  Picture1.setBorderStyle(forms::Frame::kNoBorder);
  Picture1.setCaption(QString());
  Picture1.Move(210, 195, 2910, 5265);
  // The tree starts closed and shares its left edge of 210 with Frame00. Opening it moves Frame00
  // to 3150, just past the tree's right edge at 3120, and widens the window.
  Picture1.hide();
  tvwTR.Move(15, 15, 2820, 5190);
  tvwTR.setToolTipText(QStringLiteral("选中项目后按下Del键可删除此项目。"));

  // A move over the background drags the window if a button is held, and also clears the hover
  // mark, because a tile gets no signal here when the cursor leaves it.
  const auto dragOver = [this](forms::Frame& frame) {
    connect(&frame, &forms::Frame::MouseMove, this, [this](int button, int, float, float) {
      dragByFrame(button);
      hoverReset();
    });
  };
  dragOver(Frame3);
  dragOver(Picture2);
  // Both signals run the same handler, so the canvas follows the bar whichever of the two it
  // sends.
  const auto scroll = [this] { ScrollBar1_Change(); };
  connect(&ScrollBar1, &forms::ScrollBar::Change, this, scroll);
  connect(&ScrollBar1, &forms::ScrollBar::Scroll, this, scroll);
  connect(&tvwTR, &forms::TreeView::NodeClick, this, &frmYQWo::tvwTR_NodeClick);
  connect(&tvwTR, &forms::TreeView::KeyDown, this,
          [this](int& keyCode, int) { tvwTR_KeyDown(keyCode); });
}

void frmYQWo::placeStrip() {
  bare(Frame1, kPanelGrey);
  Frame1.Move(180, 5610, 10710, 525);
  Frame1.setToolTipText(QStringLiteral(
      "按下鼠标左键选中图形，移动鼠标至所需位置，点击左键后即可插入图形至相应位置。"));
  connect(&Frame1, &forms::Frame::MouseMove, this, [this](int button, int, float, float) {
    dragByFrame(button);
    hoverReset();
  });

  shell::moveTwips(ucButtH3, 30, 90, 930, 330);
  styleButton(ucButtH3, QStringLiteral("资源列表"), QString());
  ucButtH3.setMode(1);
  ucButtH3.setValue(true);
  Combo2.Move(1065, 105, 1665, 300);
  Combo2.setStyle(forms::ComboBox::kDropDownList);
  Combo2.setToolTipText(QStringLiteral("资源类别"));
  ComboBox1.Move(2835, 105, 1260, 300);
  ComboBox1.setStyle(forms::ComboBox::kDropDownCombo);

  const struct {
    controls::ucButtH* button;
    int left, top;
    const char* caption;
    const char* tip;
  } buttons[] = {{&ucButtons_H5, 4200, 60, "增", "将Word文档中选定内容增加为一个新的图文资源"},
                 {&ucButtons_H1, 4668, 60, "删", "删除选定的图文资源（选定时请用鼠标右键）"},
                 {&ucButtH1, 5136, 60, "改", "资源修改"},
                 {&ucButtons_H2, 5604, 60, "？", "帮助"},
                 {&ucButtons_H3, 6075, 60, "×", ""},
                 {&Command1_2, 6630, 75, "大", "大图标"},
                 {&Command1_1, 7050, 75, "中", "中等图标"},
                 {&Command1_0, 7485, 75, "小", "小图标"}};
  for (const auto& b : buttons) {
    shell::moveTwips(*b.button, b.left, b.top, 390, 390);
    // The table holds narrow literals with Chinese text, so they must be decoded as UTF-8; this
    // file has to stay saved in that encoding.
    styleButton(*b.button, QString::fromUtf8(b.caption), QString::fromUtf8(b.tip));
  }
  // The editor takes the library's place once it is built.
  ucButtH1.setEnabled(forms::registry().isBuilt(QStringLiteral("Fho")));

  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.Move(8025, 165, 915, 180);
  Label2.setBackStyle(forms::Label::kTransparent);
  Label2.Move(9030, 165, 1080, 180);
  // The label carries the resource count, whose length varies, so the width given by Move is only
  // a start.
  Label2.setAutoSize(true);

  // The handler pointer is captured by value because the connection outlives this call. The mouse
  // button is dropped, so a right press on these buttons acts like a left one.
  const auto onPress = [this](controls::ucButtH& button, void (frmYQWo::*handler)()) {
    connect(&button, &controls::ucButtH::MouseDown, this,
            [this, handler](int, int, float, float) { (this->*handler)(); });
  };
  onPress(ucButtH3, &frmYQWo::ucButtH3_MouseDown);
  onPress(ucButtons_H5, &frmYQWo::ucButtons_H5_MouseDown);
  onPress(ucButtons_H1, &frmYQWo::ucButtons_H1_MouseDown);
  onPress(ucButtH1, &frmYQWo::ucButtH1_MouseDown);
  onPress(ucButtons_H2, &frmYQWo::ucButtons_H2_MouseDown);
  onPress(ucButtons_H3, &frmYQWo::ucButtons_H3_MouseDown);
  // k is both the button's index and the tile size handed to the handler, and it is copied into
  // each connection.
  for (int k = 0; k < 3; ++k) {
    connect(&Command1(k), &controls::ucButtH::MouseDown, this,
            [this, k](int, int, float, float) { Command1_MouseDown(k); });
  }
  // Tiles load on Change, so setting the text from code reloads them just as a choice by the user
  // does.
  connect(&Combo2, &forms::ComboBox::Change, this, &frmYQWo::LoadCategoryTiles);
  connect(&Combo2, &forms::ComboBox::Click, this, &frmYQWo::Combo2_Click);
}

// Frame5 is an overlay that holds two panels on the same spot, Frame4 for a new resource and
// Frame2 for a new category. Whoever opens it must show one and hide the other. Each panel leaves
// a margin of 60: 5220 - 120 = 5100 wide and 3570 - 120 = 3450 high.
void frmYQWo::placePanels() {
  Frame5.setBorderStyle(forms::Frame::kFixedSingle);
  Frame5.setCaption(QString());
  Frame5.setBackColor(kPanelGrey);
  Frame5.Move(3090, 1065, 5220, 3570);
  Frame5.hide();
  bare(Frame4, kPanelGrey);
  Frame4.Move(60, 60, 5100, 3450);
  placeCreationPanel();
  bare(Frame2, kPanelGrey);
  Frame2.Move(60, 60, 5100, 3450);
  Label3.setCaption(QStringLiteral("资源分类名称:"));
  Label3.setBackStyle(forms::Label::kTransparent);
  Label3.Move(300, 1200, 1500, 300);
  Text1.Move(1800, 1140, 2800, 360);
  shell::moveTwips(ucButtH4, 1800, 2100, 900, 390);
  styleButton(ucButtH4, QStringLiteral("新增"), QString());
  shell::moveTwips(ucButtH5, 3000, 2100, 900, 390);
  styleButton(ucButtH5, QStringLiteral("退出"), QString());
  connect(&ucButtH4, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtH4_MouseDown(); });
  // Both leave buttons hide the whole overlay, whichever panel is in it; what was typed stays in
  // the boxes.
  for (controls::ucButtH* leave : {&ucButtH5, &ucButtH7}) {
    connect(leave, &controls::ucButtH::MouseDown, this,
            [this](int, int, float, float) { Frame5.hide(); });
  }

  Frame6.setBorderStyle(forms::Frame::kFixedSingle);
  Frame6.setCaption(QString());
  Frame6.setBackColor(0xE1FFFF);
  Frame6.Move(1890, 1560, 7050, 2190);
  Frame6.hide();
  Label8.setBackStyle(forms::Label::kTransparent);
  // The help text has paragraphs longer than the label is wide, so it must wrap.
  Label8.setWordWrap(true);
  Label8.Move(120, 120, 6810, 1950);
  connect(&Frame6, &forms::Frame::Click, this, [this] { Frame6.hide(); });
}

void frmYQWo::placeCreationPanel() {
  Frame8.setCaption(QStringLiteral("资源图标"));
  Frame8.Move(60, 60, 1920, 1620);
  Frame8.setToolTipText(QStringLiteral("资源图标 规格:小于或等于1500×1200像素或75×60磅"));
  Image2.setToolTipText(QStringLiteral("默认资源图标"));
  // 1500 by 1200 twips is 75 by 60 points at 20 twips to the point. An icon copied 72 points wide
  // takes 1440 of the 1500.
  Image2.Move(210, 210, 1500, 1200);
  // Holds the captured picture at full size and is never part of the panel's layout; the user sees
  // only the icon in Image2.
  Image3.hide();
  shell::moveTwips(ucButtH2, 90, 1800, 900, 360);
  styleButton(ucButtH2, QStringLiteral("剪切板"), QStringLiteral("来自于剪切板"));
  shell::moveTwips(ucButtH15, 1080, 1800, 900, 360);
  styleButton(ucButtH15, QStringLiteral("文件"), QStringLiteral("来自于文件中"));
  Check1.setCaption(QStringLiteral("居中对齐"));
  Check1.Move(90, 2310, 1800, 300);

  Frame9.setCaption(QStringLiteral("资源信息"));
  Frame9.Move(2100, 60, 2940, 2700);
  // Inputs are kept as plain widgets because the rows mix text boxes with a combo box. Each input
  // sits 240 below its label and is 330 high, so a row takes 570 of the 600 between rows.
  const struct {
    forms::Label* label;
    const char* caption;
    QWidget* input;
    int top;
  } rows[] = {{&Label6, "图文资源名称:", &Text2, 240},
              {&Label7, "创建人:", &Text3, 840},
              {&Label9, "图文资源类别:", &Combo1, 1440},
              {&Label10, "图文资源别名:", &Text4, 2040}};
  for (const auto& r : rows) {
    r.label->setCaption(QString::fromUtf8(r.caption));
    r.label->setBackStyle(forms::Label::kTransparent);
    r.label->Move(120, r.top, 2700, 240);
    shell::moveTwips(*r.input, 120, r.top + 240, 2700, 330);
  }
  Text2.setToolTipText(QStringLiteral("一般识别名称."));
  Text4.setToolTipText(QStringLiteral(
      "用于化学用语输入窗中,可按帮助中所示规则进行名称创建.(仅充许大小写字母和数字)"));
  Combo1.setStyle(forms::ComboBox::kDropDownList);

  shell::moveTwips(ucButtH6, 2100, 2880, 1200, 390);
  styleButton(ucButtH6, QStringLiteral("新增"), QString());
  shell::moveTwips(ucButtH7, 3540, 2880, 1200, 390);
  styleButton(ucButtH7, QStringLiteral("退出"), QString());
  const auto onPress = [this](controls::ucButtH& button, void (frmYQWo::*handler)()) {
    connect(&button, &controls::ucButtH::MouseDown, this,
            [this, handler](int, int, float, float) { (this->*handler)(); });
  };
  onPress(ucButtH2, &frmYQWo::ucButtH2_MouseDown);
  onPress(ucButtH15, &frmYQWo::ucButtH15_MouseDown);
  onPress(ucButtH6, &frmYQWo::ucButtH6_MouseDown);
  connect(&Text4, &forms::TextBox::KeyDown, this, [this](int&, int) {
    AliasBox box{Text4.text(), Text4.cursorPosition()};
    aliasKeyDown(box);
    // The text is written back only if the handler changed it, so a change of the caret alone is
    // not carried over. The caret follows the text because its position counts in the new text.
    if (box.text != Text4.text()) {
      Text4.setText(box.text);
      Text4.setCursorPosition(box.caret);
    }
  });
  connect(&Text4, &forms::TextBox::KeyPress, this, [this](int& keyAscii) {
    // Set on every key press in the alias box, even one that is then refused.
    aliasTouched_ = true;
    AliasBox box{Text4.text(), Text4.cursorPosition()};
    const bool boxHandles = aliasKeyPress(box, keyAscii);
    Text4.setText(box.text);
    Text4.setCursorPosition(box.caret);
    // When aliasKeyPress returns false the key code is zeroed, so that the text box adds nothing
    // to the text just written back.
    if (!boxHandles) keyAscii = 0;
  });
}

// A tile of each size for one index, hidden, at its place on the canvas.
frmYQWo::Tile frmYQWo::makeTile(int index) {
  Tile tile;
  // Each widget is owned by the tile and is also a child of the canvas. Tiles must be destroyed
  // before Picture2, since a Qt parent deletes the children it still has.
  tile.small = std::make_unique<controls::picUserSmall>(&Picture2);
  tile.medium = std::make_unique<controls::picUser>(&Picture2);
  tile.large = std::make_unique<controls::picUserLarge>(&Picture2);
  const struct {
    QWidget* widget;
    TileSize size;
  } sizes[] = {{tile.small.get(), kSmallTiles},
               {tile.medium.get(), kMediumTiles},
               {tile.large.get(), kLargeTiles}};
  // The same index has a different corner in each size, so all three are placed now, whichever
  // size is on show.
  for (const auto& s : sizes) {
    const QPoint at = tileCorner(s.size, index);
    const QSize size = tileSize(s.size);
    shell::moveTwips(*s.widget, at.x(), at.y(), size.width(), size.height());
    s.widget->hide();
  }
  if (index == 0) return tile;
  // The three sizes report the same index to the same handlers, which therefore cannot tell which
  // size was touched. The button is passed on because left inserts the resource and right chooses
  // it for deletion.
  const auto wire = [this, index](controls::PictureTile* t) {
    connect(t, &controls::PictureTile::MouseDown, this,
            [this, index](int button, int, float, float) { picUser1_MouseDown(index, button); });
    connect(t, &controls::PictureTile::MouseMove, this,
            [this, index](int button, int, float, float) { picUser1_MouseMove(index, button); });
  };
  wire(tile.small.get());
  wire(tile.medium.get());
  wire(tile.large.get());
  return tile;
}

}  // namespace resources
