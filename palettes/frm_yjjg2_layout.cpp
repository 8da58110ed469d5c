// Where everything of the building-block palette stands, and its drawn faces and cursors.

#include <QPainter>
#include <QPainterPath>

#include "engine/entry_preview.h"
#include "engine/shared_state.h"
#include "palettes/frm_yjjg2.h"
#include "shell/tool_icons.h"
#include "shell/windows.h"

namespace palettes {
namespace {

// Form sizes are in twips. At 15 twips to the pixel the palette is 768 by 226 pixels.
constexpr int kBlocksWidth = 11520;
constexpr int kBlocksHeight = 3390;
// The three colour bytes are equal here and in the white below, so the order of red and blue in a
// ColorRef makes no difference.
constexpr forms::ColorRef kBlocksGrey = 0xE0E0E0;
constexpr forms::ColorRef kBlocksWhite = 0xFFFFFF;
// Room kept free round a picture within its cell.
constexpr int kCellMarginTwips = 30;

// A 32 x 32 monochrome pointer: an arrow with a small sign of what it picks beside it.
QCursor drawnCursor(bool glyph, QPoint hotSpot) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Without smoothing the edges stay pure black or white against the transparent ground, as a
  // monochrome pointer needs.
  p.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath arrow;
  // The outline is built from the hot spot, so the arrow's tip is the point that clicks, whatever
  // hot spot the caller passes.
  const QPointF tip = hotSpot;
  arrow.moveTo(tip);
  arrow.lineTo(tip + QPointF(0, 15));
  arrow.lineTo(tip + QPointF(4, 11));
  arrow.lineTo(tip + QPointF(7, 17));
  arrow.lineTo(tip + QPointF(9, 16));
  arrow.lineTo(tip + QPointF(6, 10));
  arrow.lineTo(tip + QPointF(11, 10));
  arrow.closeSubpath();
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  p.drawPath(arrow);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  if (glyph) {
    p.drawRect(16, 17, 12, 12);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRect(16, 17, 13, 13), Qt::AlignCenter, QStringLiteral("A"));
  } else {
    QPolygonF hexagon;
    // The corners lie 6 pixels from (23, 23), starting at 30 degrees and 60 degrees apart. For k =
    // 1 the angle is 90 degrees and the corner is (23, 29), so the ring stands on a point.
    for (int k = 0; k < 6; ++k) {
      const double a = M_PI / 3 * k + M_PI / 6;
      hexagon << QPointF(23 + 6 * std::cos(a), 23 + 6 * std::sin(a));
    }
    p.drawPolygon(hexagon);
  }
  return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

// The take-out face: a group with its bond, and an arrow out of the palette.
controls::ButtonPicture takeOutFace(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The face is drawn on a grid of 20 units and scaled to the size asked for, pen widths included.
  // For 19 pixels the scale is 0.95.
  const double s = pixels / 20.0;
  p.scale(s, s);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawLine(QPointF(2, 7), QPointF(6, 7));
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(7);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(6, 2, 12, 9), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("R"));
  p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 1.6));
  p.drawLine(QPointF(5, 16), QPointF(15, 16));
  p.drawLine(QPointF(12, 13), QPointF(15, 16));
  p.drawLine(QPointF(12, 19), QPointF(15, 16));
  return {image, controls::ButtonPicture::Bitmap};
}

void blank(forms::Frame& frame, forms::ColorRef back, bool border = false) {
  frame.setBorderStyle(border ? forms::Frame::kFixedSingle : forms::Frame::kNoBorder);
  frame.setCaption(QString());
  frame.setBackColor(back);
}

// Captions and tips hold Chinese text and must be read as UTF-8. An empty caption is passed for
// the buttons that get a picture as their face afterwards.
void styleButton(controls::ucButtH& button, int left, int top, int width, int height,
                 const char* caption, const char* tip) {
  shell::moveTwips(button, left, top, width, height);
  button.setCaption(QString::fromUtf8(caption));
  button.setToolTip(QString::fromUtf8(tip));
  button.setButtonStyle(6);
  button.setBackColor(0xC0C0C0);
  button.setShowFocusRect(false);
}

}  // namespace

// placePictures comes last because it ends by raising the group input over the cells it has just
// made. The pictures themselves are not loaded here; drawPictures does that page by page.
frmYJjg2::frmYJjg2()
    : PaletteWindow({kFormName,
                     {QStringLiteral("YjJ_hid"), /*storeOnClick=*/true, /*cancelKeys=*/false},
                     /*returnTwips=*/10,
                     /*translucent=*/true}) {
  setCaption(QStringLiteral("积木窗口"));
  Move(0, 0, kBlocksWidth, kBlocksHeight);
  placeBar();
  placePages();
  placeGroupInput();
  placePictures();
}

// Members go in reverse order of declaration, so the cells and images are deleted before the page
// frames that are their Qt parents. Were the three vectors declared ahead of the frames, the
// frames would delete their children first and the unique_ptrs would delete them again.
frmYJjg2::~frmYJjg2() = default;

// A value outside the four pages falls through to the ring page, so the caller gets a valid frame
// in any case.
forms::Frame& frmYJjg2::pageFrame(blocks::Page page) {
  switch (page) {
    case blocks::Page::Rings:
      return Frame3;
    case blocks::Page::Groups:
      return Frame1;
    case blocks::Page::Symbols1:
      return Fra_number;
    case blocks::Page::Symbols2:
      return Frame4;
  }
  return Frame3;
}

// This must agree with the parents given to the page frames in the class. A page brought to the
// front of its holder is seen only if that holder is in front too.
forms::Frame& frmYJjg2::holderOf(blocks::Page page) {
  return page == blocks::Page::Rings || page == blocks::Page::Groups ? Yjjg : Frame_number;
}

void frmYJjg2::placeBar() {
  blank(Frame5, kBlocksGrey);
  // The ground starts 90 twips above the form and ends at 3405, just past the form's 3390, so it
  // covers the form to its edges. Positions on the bar count from this frame: a top of 330 is 240
  // twips below the form's own top.
  Frame5.Move(0, -90, 11535, 3495);
  connect(&Frame5, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragByFrame(button); });

  tvwTR.Move(180, 330, 2190, 2415);
  tvwTR.setToolTipText(QStringLiteral("选中项目后按下Del键可删除此项目。"));
  connect(&tvwTR, &forms::TreeView::NodeClick, this, [this] { tvwTR_NodeClick(); });

  styleButton(ucButtons_H5, 585, 2880, 390, 390, "增",
              "将Word文档中选定内容增加为一个新的图文资源");
  styleButton(ucButtH8, 1050, 2880, 390, 390, "删", "删除选定的图文资源（选定时请用鼠标右键）");
  styleButton(ucButtH9, 1515, 2880, 390, 390, "？", "帮助");
  for (controls::ucButtH* idle : {&ucButtons_H5, &ucButtH8, &ucButtH9}) idle->setEnabled(false);

  Combo2.Move(2175, 2925, 1665, 300);
  Combo2.setStyle(forms::ComboBox::kDropDownList);
  Combo2.setToolTipText(QStringLiteral("资源类别"));
  connect(&Combo2, &forms::ComboBox::Change, this, &frmYJjg2::Combo2_Change);
  ComboBox3.Move(4200, 2925, 1755, 300);
  ComboBox3.setStyle(forms::ComboBox::kDropDownList);

  styleButton(ucButtH1, 6780, 2880, 390, 390, "", "环状结构『输入式』窗口");
  styleButton(ucButtons_H2, 7260, 2880, 390, 390, "", "链状结构『输入式』窗口");
  styleButton(ucButtons_H1, 7740, 2880, 390, 390, "×", "关闭");
  const struct {
    controls::ucButtH* button;
    const char* icon;
    const char* window;
  } switches[] = {{&ucButtH1, "ring", "frmYJjg1"}, {&ucButtons_H2, "chain", "frmYJjg"}};
  // The buttons must already be placed, since the icon size comes from their width: 390 twips are
  // 26 pixels, which leaves a 16 pixel icon. Whether the target window is built is asked once, at
  // construction.
  for (const auto& s : switches) {
    s.button->setPictureSize(3);
    s.button->setPicture(shell::toolIcon(QString::fromLatin1(s.icon), s.button->width() - 10));
    // Greyed while its window is not built.
    s.button->setEnabled(forms::registry().isBuilt(QString::fromLatin1(s.window)));
  }
  // The signal carries four arguments and the handlers take none, so the lambda drops them. The
  // handlers run at the press, not the release, and for whichever mouse button was pressed.
  const auto onPress = [this](controls::ucButtH& button, void (frmYJjg2::*handler)()) {
    connect(&button, &controls::ucButtH::MouseDown, this,
            [this, handler](int, int, float, float) { (this->*handler)(); });
  };
  onPress(ucButtH1, &frmYJjg2::ucButtH1_MouseDown);
  onPress(ucButtons_H2, &frmYJjg2::ucButtons_H2_MouseDown);
  onPress(ucButtons_H1, &frmYJjg2::ucButtons_H1_MouseDown);

  // Declared before the two holders, this opaque label lies beneath them. It reaches past them on
  // each side, so its border shows as a frame round whichever one is in front.
  Label5.setBackStyle(forms::Label::kOpaque);
  Label5.setBackColor(kBlocksWhite);
  Label5.setBorderStyle(forms::Label::kFixedSingle);
  Label5.Move(2385, 330, 8940, 2415);
}

void frmYJjg2::placePages() {
  blank(Yjjg, kBlocksWhite);
  // Both holders stand at the same place and overlap, as do the two pages within each. What the
  // user sees is therefore decided by stacking order, not by position.
  Yjjg.Move(2505, 360, 8730, 2355);
  Yjjg.setToolTipText(QStringLiteral("双击关闭，按下可拖动窗口"));
  blank(Frame_number, kBlocksWhite);
  Frame_number.Move(2505, 360, 8730, 2310);
  blank(Frame3, kBlocksWhite, true);
  Frame3.Move(30, 30, 8625, 2250);
  blank(Frame1, kBlocksWhite, true);
  Frame1.Move(45, 30, 8625, 2250);
  blank(Fra_number, kBlocksWhite, true);
  Fra_number.Move(45, 30, 8625, 2220);
  blank(Frame4, kBlocksWhite, true);
  Frame4.Move(45, 30, 8625, 2220);
  for (forms::Frame* page : {&Frame1, &Frame3, &Frame4, &Yjjg}) {
    connect(page, &forms::Frame::MouseMove, this,
            [this](int button, int, float, float) { Page_MouseMove(button); });
  }
  connect(&Yjjg, &forms::Frame::DblClick, this, &frmYJjg2::Yjjg_DblClick);

  // The cursors wait behind the pages.
  Image5.Move(8055, 1695, 480, 480);
  Image3.Move(8055, 810, 480, 480);
  // The hot spots differ: the block arrow starts at the left edge, the glyph arrow five pixels in.
  Image5.setCursor(drawnCursor(false, {0, 0}));
  Image3.setCursor(drawnCursor(true, {5, 0}));
  // These images are declared after Frame3 and Frame1 in the same holder, so without lowering they
  // would lie on top of the pages.
  Image5.lower();
  Image3.lower();
}

void frmYJjg2::placeGroupInput() {
  // The position is relative to Frame1, and those of the controls below are relative to Frame2, so
  // the whole input moves with this one line.
  Frame2.Move(5925, 270, 2550, 1680);
  Frame2.setCaption(QStringLiteral("直链基的输入"));
  Frame2.setBackColor(kBlocksWhite);
  connect(&Frame2, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragByFrame(button); });
  shell::moveTwips(Zlj, 165, 285, 945, 750);

  Label4.setCaption(QStringLiteral("字体:"));
  Label4.setBackStyle(forms::Label::kTransparent);
  Label4.Move(1185, 435, 450, 180);
  ComboBox1.setStyle(forms::ComboBox::kDropDownList);
  ComboBox1.Move(1665, 375, 780, 300);
  Lab3.setCaption(QStringLiteral("字号:"));
  Lab3.setBackStyle(forms::Label::kTransparent);
  Lab3.Move(1185, 795, 450, 180);
  ComboBox2.setStyle(forms::ComboBox::kDropDownList);
  ComboBox2.Move(1665, 750, 780, 300);
  for (forms::ComboBox* list : {&ComboBox1, &ComboBox2}) {
    list->setFontSize(8);
    // Each list is only 780 twips, or 52 pixels, wide. The small font, narrow padding and 12 pixel
    // arrow leave about 38 pixels for the text.
    list->setStyleSheet(
        QStringLiteral("QComboBox { padding-left: 2px; }"
                       "QComboBox::drop-down { width: 12px; }"));
  }

  Check1.setCaption(QStringLiteral("透明"));
  Check1.setToolTipText(QStringLiteral("不透明时可用于杂环输入元素符号"));
  Check1.setBackColor(kBlocksWhite);
  Check1.Move(240, 1185, 690, 285);

  styleButton(ucButtH7, 1185, 1170, 540, 345, "清空", "");
  styleButton(ucButtH6, 1935, 1155, 375, 375, "", "取出基团");
  ucButtH6.setPictureSize(3);
  // The face is made from the button's width in pixels, so styleButton must have sized it first:
  // 375 twips are 25 pixels, giving a 19 pixel face.
  ucButtH6.setPicture(takeOutFace(ucButtH6.width() - 6));
  connect(&ucButtH7, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtH7_MouseDown(); });
  connect(&ucButtH6, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtH6_MouseDown(); });
  // Unlike the press, the move passes on which button is held, because the handler needs it to
  // tell a drag from a mere hover.
  connect(&ucButtH6, &controls::ucButtH::MouseMove, this,
          [this](int button, int, float, float) { ucButtH6_MouseMove(button); });
}

// Every cell on its page, white with a single border behind its picture; the pictures are drawn
// when their page is first shown.
void frmYJjg2::placePictures() {
  // One run of cell numbers spans the four pages, while blocks and glyphs are each numbered from
  // 0. A picture's index is therefore not always its cell's number; placeOf gives the right label.
  cells_.resize(blocks::kCellCount);
  for (int i = 0; i < blocks::kCellCount; ++i) {
    const blocks::Cell c = blocks::cell(i);
    cells_[size_t(i)] = std::make_unique<forms::Label>(&pageFrame(c.page));
    forms::Label& cell = *cells_[size_t(i)];
    cell.setBackStyle(forms::Label::kOpaque);
    cell.setBackColor(kBlocksWhite);
    cell.setBorderStyle(forms::Label::kFixedSingle);
    cell.Move(c.box.left(), c.box.top(), c.box.width(), c.box.height());
    // Mouse moves over a bare part of a cell pass through to the page frame, whose handler puts
    // the borders back.
    cell.setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (blocks::Pictures pictures : {blocks::Pictures::Blocks, blocks::Pictures::Glyphs}) {
    auto& images = pictures == blocks::Pictures::Blocks ? blocks_ : glyphs_;
    images.resize(size_t(blocks::countOf(pictures)));
    for (int i = 0; i < blocks::countOf(pictures); ++i) {
      const blocks::Place at = blocks::placeOf(pictures, i);
      // The images are made after the cells on the same parent, so they stack above them. In the
      // other order the opaque white labels would cover the pictures.
      images[size_t(i)] = std::make_unique<forms::Image>(&pageFrame(at.page));
      forms::Image& image = *images[size_t(i)];
      // Stretching makes the picture fill whatever geometry drawPictures works out for the image.
      image.setStretch(true);
      image.Move(at.box.left(), at.box.top(), at.box.width(), at.box.height());
      const bool block = pictures == blocks::Pictures::Blocks;
      // The index and the set are captured by value, since the loop variables are gone by the time
      // a press arrives.
      connect(&image, &forms::Image::MouseDown, this, [this, i, block](int, int, float, float) {
        block ? Image2_MouseDown(i) : Image4_MouseDown(i);
      });
      connect(&image, &forms::Image::MouseMove, this,
              [this, i, block](int button, int, float, float) {
                block ? Image2_MouseMove(i, button) : Image4_MouseMove(i, button);
              });
    }
  }
  // Behind the pages the group input stands in front of its page's cells.
  Frame2.raise();
}

// Each picture at its own size, or smaller to fit its part of the cell, in the middle of it.
void frmYJjg2::drawPictures(blocks::Page page) {
  // The flag is held by reference and set before loading, so each page is tried once in the life
  // of this window, even if some entries give no picture.
  bool& drawn = drawn_[int(page)];
  if (drawn) return;
  drawn = true;
  const QString templatePath = engine::shared().TemplatePath;
  for (blocks::Pictures pictures : {blocks::Pictures::Blocks, blocks::Pictures::Glyphs}) {
    for (int i = 0; i < blocks::countOf(pictures); ++i) {
      const blocks::Place at = blocks::placeOf(pictures, i);
      // Both sets are walked for each page and filtered by place, so nothing here assumes which
      // set a page holds.
      if (at.page != page) continue;
      forms::Image& image = pictures == blocks::Pictures::Blocks ? Image2(i) : Image4(i);
      const QImage picture = engine::EntryPreview(templatePath, blocks::entryName(pictures, i));
      // An entry without a preview leaves its image blank but still at its full box, with its
      // press and move handlers connected.
      if (picture.isNull()) continue;
      // The margin is taken off both sides: a box 600 twips wide leaves 540, or 36 pixels. The
      // result is in pixels within the page frame.
      const QRect room = QRect(forms::twipsToPixelsX(at.box.left() + kCellMarginTwips),
                               forms::twipsToPixelsY(at.box.top() + kCellMarginTwips),
                               forms::twipsToPixelsX(at.box.width() - 2 * kCellMarginTwips),
                               forms::twipsToPixelsY(at.box.height() - 2 * kCellMarginTwips));
      // Pictures are only ever shrunk. In a room of 36 by 36, one of 80 by 40 becomes 36 by 18 and
      // sits 9 pixels down, while one of 20 by 20 keeps its size with 8 pixels free on each side.
      QSize fitted = picture.size();
      if (fitted.width() > room.width() || fitted.height() > room.height())
        fitted.scale(room.size(), Qt::KeepAspectRatio);
      image.setPicture(picture);
      // This replaces the box set in placePictures, so the area that takes a press shrinks to the
      // picture and the rim of the cell belongs to the page.
      image.setGeometry(QRect(QPoint(room.left() + (room.width() - fitted.width()) / 2,
                                     room.top() + (room.height() - fitted.height()) / 2),
                              fitted));
    }
  }
}

}  // namespace palettes
