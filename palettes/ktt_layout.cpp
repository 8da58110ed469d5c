// Where everything of the block-diagram tool stands, its pictures and its handlers' wiring.

#include <QPainter>

#include "engine/entry_preview.h"
#include "engine/shared_state.h"
#include "palettes/ktt.h"
#include "palettes/ktt_tables.h"
#include "palettes/picture_fit.h"
#include "shell/windows.h"

namespace palettes {
namespace ktt_layout {

// Twips, like the coordinates given to Move and moveTwips below. Each position counts from the
// corner of the control's own parent frame, so moving a frame carries its contents along.
constexpr int kClientWidth = 8745;
constexpr int kClientHeight = 4005;
constexpr forms::ColorRef kBack = 0xE0E0E0;
constexpr forms::ColorRef kWhite = 0xFFFFFF;
constexpr forms::ColorRef kNoticeRed = 0x0000C0;
constexpr forms::ColorRef kMarkerGrey = 0x404040;
// The two thumbnail sizes are one size in two units: at 15 twips a pixel, 22 pixels are 330 twips.
// Change them together, or the stretched tiles get rescaled and blur.
constexpr int kThumbnailPixels = 22;
constexpr int kThumbnailTwips = 330;
// One thumbnail and a pixel's gap: 330 + 15. The symbol strip uses the same step.
constexpr int kPitch = 345;

void framed(forms::Frame& frame, const QString& caption) {
  frame.setCaption(caption);
  frame.setBackColor(kBack);
}

void bare(forms::Frame& frame) {
  frame.setBorderStyle(forms::Frame::kNoBorder);
  frame.setCaption(QString());
  frame.setBackColor(kBack);
}

void looks(controls::ucButtH& button, const QString& caption, const QString& tip) {
  button.setCaption(caption);
  button.setToolTip(tip);
  button.setButtonStyle(6);
  button.setBackColor(0xC0C0C0);
  button.setShowFocusRect(false);
}

}  // namespace ktt_layout

// The order matters: placeLineHalf and placeStrip create the thumbnails and strip labels that
// connectHandlers dereferences, and centring comes last, once the window has its size. The line
// pictures are still empty afterwards; drawLines fills them.
Ktt::Ktt()
    : PaletteWindow({kFormName,
                     {QStringLiteral("Ktthid"), /*storeOnClick=*/false, /*cancelKeys=*/false},
                     /*returnTwips=*/10,
                     /*translucent=*/false}) {
  setCaption(QStringLiteral("框图推断"));
  setBackColor(ktt_layout::kBack);
  Move(0, 0, ktt_layout::kClientWidth, ktt_layout::kClientHeight);
  ktt_layout::bare(Frame1);
  Frame1.Move(0, 0, ktt_layout::kClientWidth, ktt_layout::kClientHeight);
  placeTextBoxHalf();
  placeLineHalf();
  placeStrip();
  connectHandlers();
  shell::centreOnScreen(*this);
}

// Members are destroyed in reverse order of declaration, so the unique_ptr arrays free their
// pictures and labels before the frames that are their parents. With the arrays declared above the
// frames, a parent would go first and delete children the arrays still own.
Ktt::~Ktt() = default;

// Sets the starting values as well as the places. It runs before connectHandlers, so the values
// set here do not reach the Click handlers. Combo3 and Combo4 get no items here.
void Ktt::placeTextBoxHalf() {
  ktt_layout::framed(Frame2, QStringLiteral("超级文本框"));
  Frame2.Move(180, 240, 4110, 3300);

  ktt_layout::framed(Frame4, QStringLiteral("基本设置"));
  Frame4.Move(120, 240, 1380, 1260);
  Label1.setCaption(QStringLiteral("字号"));
  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.Move(105, 330, 420, 240);
  Combo1.setStyle(forms::ComboBox::kDropDownList);
  for (const char* size : {"5",  "5.5", "6.5", "7.5", "8",  "9",  "10", "10.5", "11", "12", "14",
                           "16", "18",  "20",  "22",  "24", "26", "28", "36",   "48", "72", "96"}) {
    Combo1.AddItem(QString::fromLatin1(size));
  }
  Combo1.Move(480, 270, 825, 300);
  Check1.setCaption(QStringLiteral("不带边框"));
  Check1.Move(120, 660, 1230, 255);
  Check2.setCaption(QStringLiteral("背景透明"));
  Check2.Move(120, 945, 1230, 255);

  ktt_layout::framed(Frame3, QStringLiteral("扩展功能"));
  Frame3.Move(1560, 240, 2430, 1260);
  Check3.setCaption(QStringLiteral("与前一文本框大小相等"));
  Check3.Move(90, 270, 2310, 255);
  // Stays off until KttOptions::enableSameSize turns it on, because the same size needs a previous
  // box to copy.
  Check3.setEnabled(false);
  Label2.setCaption(QStringLiteral("序列"));
  Label2.setBackStyle(forms::Label::kTransparent);
  Label2.Move(105, 630, 420, 240);
  Combo2.setStyle(forms::ComboBox::kDropDownList);
  // The position in this list is the choice number sequenceItems takes, so the items go in
  // unsorted and complete.
  for (const QString& choice : ktt::sequenceChoices()) Combo2.AddItem(choice);
  Combo2.Move(555, 570, 1740, 300);
  Label3.setCaption(QStringLiteral("初值"));
  Label3.setBackStyle(forms::Label::kTransparent);
  Label3.Move(105, 945, 420, 240);
  Combo3.setStyle(forms::ComboBox::kDropDownList);
  Combo3.Move(555, 885, 1740, 300);

  ktt_layout::framed(Frame7, QStringLiteral("自动粘附"));
  Frame7.setToolTipText(QStringLiteral("用以对齐于某一文本框"));
  Frame7.Move(120, 1560, 2190, 1035);
  Option1.setCaption(QStringLiteral("默认粘附"));
  Option1.Move(90, 270, 1020, 255);
  Option1.setValue(true);
  Option2.setCaption(QStringLiteral("中心粘附"));
  Option2.Move(1125, 270, 1020, 255);
  Option3.setCaption(QStringLiteral("不粘附"));
  Option3.Move(90, 630, 1020, 255);
  Combo4.setStyle(forms::ComboBox::kDropDownList);
  Combo4.setToolTipText(QStringLiteral("趋近参数:用于设置粘附时可对齐的范围大小"));
  Combo4.Move(1125, 600, 690, 300);

  ktt_layout::framed(Frame10, QString());
  Frame10.Move(2400, 1560, 1590, 1035);
  Check4.setCaption(QStringLiteral("所有数字角标"));
  Check4.Move(75, 270, 1500, 255);
  Check4.setValue(1);
  Check5.setCaption(QStringLiteral("＋,－作为电荷"));
  Check5.Move(75, 630, 1500, 255);
  Check5.setValue(1);

  // Shape1 draws the outline and background for the text line: Text1 has no border of its own and
  // sits 60 to 75 twips inside it on each side.
  Shape1.Move(135, 2730, 3000, 405);
  Shape1.setBorderStyle(forms::Shape::kSolidBorder);
  Shape1.setBackStyle(forms::Shape::kOpaqueBack);
  Text1.Move(210, 2790, 2865, 285);
  Text1.setFontName(QStringLiteral("Times New Roman"));
  Text1.setBorderStyle(0);
  Text1.setBackColor(ktt_layout::kWhite);
  Text1.setText(QStringLiteral("氧化物"));
  Text1.setToolTipText(
      QStringLiteral("按Ctrl+F1～F10输入:①～⑩，其它常用符号的输入同化学用语输入窗。换行符：|"));
  // Keeps the line above Shape1, whose opaque back would otherwise hide it.
  Text1.raise();
  shell::moveTwips(ucButtH2, 3225, 2730, 390, 405);
  ktt_layout::looks(ucButtH2, QStringLiteral("取"),
                    QStringLiteral("取出文本:点击文档中相应位置即可,取消请按右键或空格键."));
  shell::moveTwips(ucButtH3, 3645, 2730, 390, 405);
  ktt_layout::looks(ucButtH3, QStringLiteral("清"), QStringLiteral("清空内容"));
}

// Builds the palette of lines, the legend below it and the notice that can cover the legend. For
// each line it creates two pictures: a visible thumbnail and a hidden full-size one.
void Ktt::placeLineHalf() {
  ktt_layout::framed(Frame5, QStringLiteral("线图"));
  Frame5.Move(4440, 240, 4110, 3285);
  ktt_layout::framed(Frame8, QStringLiteral("常用线"));
  Frame8.Move(75, 195, 3960, 1365);
  Shape3.setBorderColor(ktt_layout::kMarkerGrey);
  // One pixel up and left of the first thumbnail, which stands at 60, 210, so the marker's edge
  // shows beside it.
  Shape3.Move(45, 195, 345, 345);
  // The slot decides the place and the item decides the array index. Slot 15 holds item 16 and
  // stands in column 4 of row 1, at 60 + 4 * 345 = 1440 and 210 + 345 = 555. lineItemAt must give
  // each item exactly once, or an array element stays null and connectHandlers fails on it.
  for (int slot = 0; slot < ktt::kLineItems; ++slot) {
    const int item = ktt::lineItemAt(slot);
    thumbnails_[item] = std::make_unique<forms::Image>(&Frame8);
    thumbnails_[item]->setStretch(true);
    thumbnails_[item]->Move(60 + ktt_layout::kPitch * (slot % 11),
                            210 + ktt_layout::kPitch * (slot / 11), ktt_layout::kThumbnailTwips,
                            ktt_layout::kThumbnailTwips);
    lines_[item] = std::make_unique<forms::Image>(&Frame1);
    // Full-size pictures are kept as a store: hidden, and placed 200 twips below the window's
    // bottom edge.
    lines_[item]->Move(0, ktt_layout::kClientHeight + 200);
    lines_[item]->setVisible(false);
  }

  ktt_layout::framed(Frame6, QStringLiteral("图例"));
  Frame6.Move(75, 1605, 3960, 1590);
  ktt_layout::bare(Frame9);
  Frame9.Move(150, 225, 3660, 1320);
  Label7.setBackStyle(forms::Label::kOpaque);
  Label7.setBackColor(ktt_layout::kWhite);
  Label7.Move(0, 0, 3640, 1300);
  // The legend picture shares Frame9 with the opaque white Label7 and has to stand above it.
  Image6.raise();

  Frame11.setBorderStyle(forms::Frame::kNoBorder);
  Frame11.setCaption(QString());
  Frame11.setBackColor(ktt_layout::kNoticeRed);
  // Frame5 is the parent here, so the place is that of Frame9 seen from Frame5: 75 + 150 across
  // and 1605 + 225 down, with the same width. Shown, the notice lies over the legend.
  Frame11.Move(225, 1830, 3660, 1140);
  Label4.setBackStyle(forms::Label::kTransparent);
  Label4.setForeColor(ktt_layout::kWhite);
  Label4.setWordWrap(true);
  Label4.setCaption(QStringLiteral("当前正在使用序列功能，若要自行输入，请选择“序列”功能中的“无”"));
  Label4.Move(150, 180, 3360, 780);
  Frame11.setVisible(false);
}

// Places the bottom row from left to right: page button, symbols, hide mode and close button. The
// labels get no captions here.
void Ktt::placeStrip() {
  shell::moveTwips(ucButtH6, 180, 3675, 390, 315);
  ktt_layout::looks(ucButtH6, QStringLiteral("换"), QStringLiteral("连续点击可切换一些常用符号"));
  for (int i = 0; i < ktt::kStripLabels; ++i) {
    strip_[i] = std::make_unique<forms::Label>(&Frame1);
    forms::Label& label = *strip_[i];
    label.setAlignment(2);
    label.setBackStyle(forms::Label::kTransparent);
    label.setFontSize(10.5);
    // The last label starts at 615 + 17 * 345 = 6480 and ends at 6825, short of ComboBox1 at 6930.
    // A longer strip or a wider step would run into it.
    label.Move(615 + ktt_layout::kPitch * i, 3683, 345, 345);
    label.setCursor(Qt::PointingHandCursor);
  }
  ComboBox1.setStyle(forms::ComboBox::kDropDownCombo);
  ComboBox1.Move(6930, 3705, 1260, 300);
  shell::moveTwips(ucButtH1, 8250, 3675, 390, 315);
  ktt_layout::looks(ucButtH1, QStringLiteral("×"), QString());
}

// Needs the thumbnails and strip labels to exist. Indexed controls are connected through lambdas
// that copy their index, since the loop variable is gone by the time a signal arrives.
void Ktt::connectHandlers() {
  // Drops the signal's arguments, so these buttons act on a press of any mouse button.
  const auto onPress = [this](controls::ucButtH& button, void (Ktt::*handler)()) {
    connect(&button, &controls::ucButtH::MouseDown, this,
            [this, handler](int, int, float, float) { (this->*handler)(); });
  };
  onPress(ucButtH1, &Ktt::ucButtH1_MouseDown);
  onPress(ucButtH2, &Ktt::ucButtH2_MouseDown);
  onPress(ucButtH3, &Ktt::ucButtH3_MouseDown);
  onPress(ucButtH6, &Ktt::ucButtH6_MouseDown);
  // The button is passed on here, unlike for the presses, because ucButtH2_MouseMove acts only
  // while button 1 alone is reported.
  connect(&ucButtH2, &controls::ucButtH::MouseMove, this,
          [this](int button, int, float, float) { ucButtH2_MouseMove(button); });
  connect(&Combo1, &forms::ComboBox::Click, this, &Ktt::Combo1_Click);
  connect(&Combo2, &forms::ComboBox::Click, this, &Ktt::Combo2_Click);
  connect(&Combo3, &forms::ComboBox::Click, this, &Ktt::Combo3_Click);
  connect(&Combo4, &forms::ComboBox::Click, this, &Ktt::Combo4_Click);
  connect(&Check1, &forms::CheckBox::Click, this, &Ktt::Check1_Click);
  connect(&Check2, &forms::CheckBox::Click, this, &Ktt::Check2_Click);
  connect(&Check3, &forms::CheckBox::Click, this, &Ktt::Check3_Click);
  connect(&Check4, &forms::CheckBox::Click, this, &Ktt::Check4_Click);
  connect(&Option1, &forms::OptionButton::Click, this, &Ktt::Option1_Click);
  connect(&Option2, &forms::OptionButton::Click, this, &Ktt::Option2_Click);
  connect(&Option3, &forms::OptionButton::Click, this, &Ktt::Option3_Click);
  // Both key handlers take the code by reference, so a change they make can reach the sender. That
  // needs a direct connection; a queued one could not carry the reference back.
  connect(&Text1, &forms::TextBox::KeyDown, this, &Ktt::Text1_KeyDown);
  connect(&Text1, &forms::TextBox::KeyPress, this, &Ktt::Text1_KeyPress);
  for (int i = 0; i < ktt::kStripLabels; ++i) {
    connect(strip_[i].get(), &forms::Label::Click, this, [this, i] { SymBLb_Click(i); });
  }
  for (int i = 0; i < ktt::kLineItems; ++i) {
    connect(thumbnails_[i].get(), &forms::Image::MouseDown, this,
            [this, i](int, int, float, float) { Image2_MouseDown(i); });
    connect(thumbnails_[i].get(), &forms::Image::MouseMove, this,
            [this, i](int button, int, float, float) { Image2_MouseMove(i, button); });
  }
  // Moving over the bare parts of these frames feeds dragByFrame, which gets the button to tell a
  // drag from a plain move.
  for (forms::Frame* frame : {&Frame1, &Frame2, &Frame5, &Frame6, &Frame7}) {
    connect(frame, &forms::Frame::MouseMove, this,
            [this](int button, int, float, float) { dragByFrame(button); });
  }
  // The notice goes as soon as the mouse moves over it, whatever button is held, and uncovers the
  // legend.
  connect(&Frame11, &forms::Frame::MouseMove, this,
          [this](int, int, float, float) { Frame11.setVisible(false); });
}

// Each line as the word processor draws it: full size for the legend and the drop window, and
// shrunk to its thumbnail.
void Ktt::drawLines() {
  const QString path = engine::shared().TemplatePath;
  for (int i = 0; i < ktt::kLineItems; ++i) {
    const QImage picture = engine::EntryPreview(path, ktt::lineEntry(i));
    // Set before the null check, so a failed preview also clears the full-size picture, while the
    // thumbnail keeps what it had.
    Image1(i).setPicture(picture);
    if (picture.isNull()) continue;
    const QImage small = ShrinkToFit(picture, ktt_layout::kThumbnailPixels);
    // A square tile of the thumbnail's exact size keeps Stretch from distorting long, flat lines.
    // It is filled first because a new QImage holds undefined pixels.
    QImage tile(ktt_layout::kThumbnailPixels, ktt_layout::kThumbnailPixels, QImage::Format_ARGB32);
    tile.fill(Qt::white);
    QPainter p(&tile);
    // Centres the line in the tile: a picture 22 by 9 goes 6 pixels down, leaving 7 below.
    p.drawImage((tile.width() - small.width()) / 2, (tile.height() - small.height()) / 2, small);
    // Painting has to end before the tile is handed over and destroyed.
    p.end();
    Image2(i).setPicture(tile);
  }
}

}  // namespace palettes
