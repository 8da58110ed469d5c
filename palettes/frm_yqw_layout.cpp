// Where everything of the apparatus palette stands.

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "engine/entry_preview.h"
#include "engine/shared_state.h"
#include "palettes/frm_yqw.h"
#include "platform/forms/form_registry.h"
#include "shell/windows.h"

namespace palettes {
namespace {

using apparatus::Page;
using apparatus::Pictures;

constexpr int kWindowWidth = 11280;
constexpr int kWindowHeight = 6090;
constexpr forms::ColorRef kPaletteGrey = 0xE0E0E0;
constexpr forms::ColorRef kSeparatorGrey = 0x808080;
constexpr forms::ColorRef kWhite = 0xFFFFFF;

// A page frame is two rows of four compartments; the dividing lines of the first page of the
// pieces, the others shifted a little.
constexpr int kPageWidth = 10755;
constexpr int kPageHeight = 5325;
constexpr int kRowLine = 2760;
constexpr int kColumnLines[] = {2655, 5430, 8115};
constexpr int kLineTwips = 15;
// The part of a page frame its category frame shows: the page frame sits 90 twips above it.
constexpr int kShownTop = 90;
constexpr int kShownBottom = 5310;
// Room kept free round each picture within its cell.
constexpr int kCellMargin = 45;
// The three-necked flasks, on the second page of the pieces.
constexpr int kFirstFlask = 113;
constexpr int kLastFlask = 141;

struct PageDesign {
  Page page;
  int lineShift;
};
constexpr PageDesign kPages[] = {{Page::basebox0, 0}, {Page::basebox1, 15}, {Page::CTbox0, 30},
                                 {Page::CTbox1, 15},  {Page::CTbox2, 45},   {Page::BCPbox0, 30}};

// The compartments of a page, left to right, then top to bottom, in twips of the page frame.
QRect compartment(int i) {
  const int lefts[] = {0, kColumnLines[0], kColumnLines[1], kColumnLines[2], kPageWidth};
  const int tops[] = {kShownTop, kRowLine, kShownBottom};
  const int row = i / 4;
  const int col = i % 4;
  return QRect(QPoint(lefts[col] + kLineTwips, tops[row] + kLineTwips),
               QPoint(lefts[col + 1] - kLineTwips, tops[row + 1] - kLineTwips));
}

// The page-button arrows: a filled triangle pointing left or right on the bar's grey.
controls::ButtonPicture arrowPicture(bool right) {
  QImage image(18, 18, QImage::Format_ARGB32);
  image.fill(QColor(0xE0, 0xE0, 0xE0));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x30, 0x80));
  const QPolygonF triangle =
      right ? QPolygonF({{5, 3}, {14, 9}, {5, 15}}) : QPolygonF({{13, 3}, {4, 9}, {13, 15}});
  p.drawPolygon(triangle);
  return {image, controls::ButtonPicture::Bitmap};
}

// A picture shrunk to its tile. Averaging would fade lines thinner than a pixel at the tile's
// scale to a faint grey, and the thin pieces (burettes, condenser, thermometer) with them: each
// tile pixel takes the darkest of the pixels it covers instead, so that every line keeps at least
// a one-pixel stroke while filled parts keep their colour.
QImage apparatusTilePicture(const QImage& picture, QSize size) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage tile(size, QImage::Format_ARGB32);
  const auto darkness = [](QRgb p) { return qAlpha(p) * (255 - qGray(p)); };
  for (int ty = 0; ty < size.height(); ++ty) {
    const int y0 = ty * source.height() / size.height();
    const int y1 = std::max(y0 + 1, (ty + 1) * source.height() / size.height());
    for (int tx = 0; tx < size.width(); ++tx) {
      const int x0 = tx * source.width() / size.width();
      const int x1 = std::max(x0 + 1, (tx + 1) * source.width() / size.width());
      QRgb darkest = source.pixel(x0, y0);
      for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = x0; x < x1; ++x)
          if (darkness(row[x]) > darkness(darkest)) darkest = row[x];
      }
      tile.setPixel(tx, ty, darkest);
    }
  }
  return tile;
}

}  // namespace

frmYQW::frmYQW()
    : PaletteWindow({kFormName,
                     {QStringLiteral("YQhid"), /*storeOnClick=*/false, /*cancelKeys=*/true},
                     /*returnTwips=*/20,
                     /*translucent=*/true}) {
  setCaption(QStringLiteral("化学仪器"));
  Move(0, 0, kWindowWidth, kWindowHeight);
  placeFrames();
  placePictures();
  placeBar();
  IMflag.hide();
  IMflag.raise();
  shell::centreOnScreen(*this);
}

frmYQW::~frmYQW() = default;

forms::Frame& frmYQW::pageFrame(Page page) {
  switch (page) {
    case Page::basebox0:
      return basebox0;
    case Page::basebox1:
      return basebox1;
    case Page::CTbox0:
      return CTbox0;
    case Page::CTbox1:
      return CTbox1;
    case Page::CTbox2:
      return CTbox2;
    case Page::BCPbox0:
      return BCPbox0;
  }
  return basebox0;
}

forms::Frame& frmYQW::categoryFrame(int category) {
  if (category == 1) return 成套仪器;
  if (category == 2) return 半成品;
  return 基本仪器;
}

void frmYQW::placeFrames() {
  const auto bare = [](forms::Frame& frame, forms::ColorRef back) {
    frame.setBorderStyle(forms::Frame::kNoBorder);
    frame.setCaption(QString());
    frame.setBackColor(back);
  };
  bare(Frame3, kPaletteGrey);
  Frame3.Move(0, -90, kWindowWidth, 6180);
  connect(&Frame3, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragByFrame(button); });

  基本仪器.setObjectName(QStringLiteral("基本仪器"));
  成套仪器.setObjectName(QStringLiteral("成套仪器"));
  半成品.setObjectName(QStringLiteral("半成品"));
  for (int category = 0; category < 3; ++category) {
    forms::Frame& frame = categoryFrame(category);
    bare(frame, category == 2 ? forms::kSysWindow : kWhite);
    frame.Move(255, 240, 10740, 5220);
  }
  for (const PageDesign& design : kPages) {
    forms::Frame& page = pageFrame(design.page);
    bare(page, kWhite);
    page.Move(0, -90, kPageWidth, kPageHeight);
    addSeparators(page, design.lineShift);
  }
  // Every frame is shown at first; the stacking decides what is seen: the pieces before the
  // components before the set-ups, and in each category its first page in front.
  成套仪器.raise();
  半成品.raise();
  基本仪器.raise();
  for (forms::Frame* first : {&basebox0, &CTbox0, &BCPbox0}) first->raise();

  Label6.setCaption(QStringLiteral("右图仪器不能进行旋转和镜像"));
  Label6.setBackStyle(forms::Label::kTransparent);
  Label6.Move(3405, 3495, 1365, 420);
}

void frmYQW::addSeparators(forms::Frame& page, int shift) {
  const auto line = [&](int left, int top, int width, int height) {
    auto label = std::make_unique<forms::Label>(&page);
    label->setBackStyle(forms::Label::kOpaque);
    label->setBackColor(kSeparatorGrey);
    label->Move(left, top, width, height);
    separators_.push_back(std::move(label));
  };
  line(0, kRowLine + shift, kPageWidth, kLineTwips);
  line(kColumnLines[0] + shift, 105, kLineTwips, 5215);
  line(kColumnLines[1] + shift, 105, kLineTwips, 5215);
  line(kColumnLines[2] + shift, 90, kLineTwips, 5215);
}

// Each page's pictures are spread in index order evenly over its compartments, each picture
// in a cell of a grid that the most crowded compartment needs; a picture is drawn when its
// page is first shown. On the second page of the pieces the note keeps a compartment to itself
// and the three-necked flasks, which the note is about, fill the compartments right of it.
void frmYQW::placePictures() {
  setUps_.resize(apparatus::kSetUpCount);
  pieces_.resize(apparatus::kPieceCount);
  for (const PageDesign& design : kPages) {
    std::vector<std::vector<apparatus::PagePicture>> spread(8);
    const auto spreadOver = [&](const std::vector<apparatus::PagePicture>& pictures,
                                std::initializer_list<int> compartments) {
      const int n = int(pictures.size());
      const int parts = int(compartments.size());
      for (int k = 0; k < n; ++k)
        spread[compartments.begin()[k * parts / n]].push_back(pictures[k]);
    };
    const std::vector<apparatus::PagePicture> on = apparatus::picturesOn(design.page);
    if (design.page == Page::basebox1) {
      std::vector<apparatus::PagePicture> flasks, others;
      for (const apparatus::PagePicture& p : on)
        (p.index >= kFirstFlask && p.index <= kLastFlask ? flasks : others).push_back(p);
      spreadOver(others, {0, 1, 4});
      spreadOver(flasks, {2, 3, 6, 7});
    } else {
      spreadOver(on, {0, 1, 2, 3, 4, 5, 6, 7});
    }
    int most = 1;
    for (const auto& pictures : spread) most = std::max(most, int(pictures.size()));
    const int columns = int(std::ceil(std::sqrt(double(most))));
    const int rows = (most + columns - 1) / columns;
    for (int c = 0; c < 8; ++c) {
      const QRect box = compartment(c);
      const int cellWidth = box.width() / columns;
      const int cellHeight = box.height() / rows;
      for (int slot = 0; slot < int(spread[c].size()); ++slot) {
        const apparatus::PagePicture& p = spread[c][slot];
        auto& slotOf = p.pictures == Pictures::SetUps ? setUps_ : pieces_;
        slotOf[p.index] = std::make_unique<forms::Image>(&pageFrame(design.page));
        forms::Image& image = *slotOf[p.index];
        image.setStretch(true);
        image.Move(box.left() + (slot % columns) * cellWidth + kCellMargin,
                   box.top() + (slot / columns) * cellHeight + kCellMargin,
                   cellWidth - 2 * kCellMargin, cellHeight - 2 * kCellMargin);
        image.setToolTipText(apparatus::toolTip(p.pictures, p.index));
      }
    }
  }
  for (int i = 0; i < apparatus::kSetUpCount; ++i) {
    setUpList_.push_back(setUps_[i].get());
    connect(setUps_[i].get(), &forms::Image::MouseDown, this,
            [this, i](int, int, float, float) { Image1_MouseDown(i); });
    connect(setUps_[i].get(), &forms::Image::MouseMove, this,
            [this, i](int button, int, float, float) { hoverOver(setUpList_, i, button); });
  }
  for (int i = 0; i < apparatus::kPieceCount; ++i) {
    pieceList_.push_back(pieces_[i].get());
    connect(pieces_[i].get(), &forms::Image::MouseDown, this,
            [this, i](int, int, float, float) { Image2_MouseDown(i); });
    connect(pieces_[i].get(), &forms::Image::MouseMove, this,
            [this, i](int button, int, float, float) { hoverOver(pieceList_, i, button); });
  }
}

// The drawing of each picture of the page, at its own size or smaller to fit its cell, in the
// middle of the cell; a picture whose entry the template lacks stays a blank tile.
void frmYQW::drawPictures(Page page) {
  bool& drawn = drawn_[int(page)];
  if (drawn) return;
  drawn = true;
  const QString templatePath = engine::shared().TemplatePath;
  for (const apparatus::PagePicture& p : apparatus::picturesOn(page)) {
    forms::Image& image = p.pictures == Pictures::SetUps ? Image1(p.index) : Image2(p.index);
    const QImage picture =
        engine::EntryPreview(templatePath, apparatus::entryName(p.pictures, p.index));
    if (picture.isNull()) continue;
    const QRect cell = image.geometry();
    QSize fitted = picture.size();
    if (fitted.width() > cell.width() || fitted.height() > cell.height())
      fitted = fitted.scaled(cell.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (fitted == picture.size()) {
      image.setPicture(picture);
    } else {
      image.setPicture(apparatusTilePicture(picture, fitted));
      naturalPictures_[{p.pictures, p.index}] = picture;
    }
    image.setGeometry(QRect(QPoint(cell.left() + (cell.width() - fitted.width()) / 2,
                                   cell.top() + (cell.height() - fitted.height()) / 2),
                            fitted));
  }
}

void frmYQW::placeBar() {
  Frame1.setBorderStyle(forms::Frame::kNoBorder);
  Frame1.setCaption(QString());
  Frame1.setBackColor(kPaletteGrey);
  Frame1.Move(270, 5505, 10710, 525);
  Frame1.setToolTipText(QStringLiteral(
      "按下鼠标左键选中图形，移动鼠标至所需位置，点击左键后即可插入图形至相应位置。"));
  connect(&Frame1, &forms::Frame::MouseMove, this, [this](int button, int, float, float) {
    dragByFrame(button);
    clearHover(setUpList_);
    clearHover(pieceList_);
  });

  ComboBox2.Move(1800, 120, 990, 300);
  ComboBox2.setStyle(forms::ComboBox::kDropDownCombo);
  ComboBox2.setMatchEntry(forms::ComboBox::kMatchFirstLetter);
  ComboBox2.setToolTipText(QStringLiteral(
      "请输入仪器名称第一个拼音字母即可，连续输入可在同名间转换。(仅用基本仪器的查找)"));
  ComboBox1.Move(2835, 120, 1260, 300);
  ComboBox1.setStyle(forms::ComboBox::kDropDownCombo);

  const struct {
    controls::ucButtH* button;
    int left;
    const char* caption;
    const char* tip;
  } buttons[] = {{&ucButtons_H5, 4200, "基", "基本仪器"},
                 {&ucButtons_H1, 4665, "整", "整套仪器"},
                 {&ucButtons_H2, 5130, "积", "积件仪器"},
                 {&ucButtH3, 5595, "自", "自定义资源"},
                 {&ucButtons_H3, 6525, "×", ""}};
  for (const auto& b : buttons) {
    shell::moveTwips(*b.button, b.left, 60, 390, 390);
    b.button->setCaption(QString::fromUtf8(b.caption));
    b.button->setToolTip(QString::fromUtf8(b.tip));
    b.button->setButtonStyle(6);
    b.button->setBackColor(0xC0C0C0);
    b.button->setShowFocusRect(false);
  }
  // The resource library is offered once its window is built.
  ucButtH3.setEnabled(forms::registry().isBuilt(QStringLiteral("frmYQWo")));

  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.Move(7245, 165, 735, 180);
  Label2.setBackStyle(forms::Label::kTransparent);
  Label2.Move(8220, 165, 1080, 180);
  // As wide as its text: "第2页(共3页)" is wider than the place the bar gives it.
  Label2.setAutoSize(true);
  shell::moveTwips(ucButtH2, 9615, 60, 360, 375);
  shell::moveTwips(ucButtH1, 10005, 60, 360, 375);
  ucButtH2.setPicture(arrowPicture(false));
  ucButtH1.setPicture(arrowPicture(true));
  for (controls::ucButtH* page : {&ucButtH2, &ucButtH1}) {
    page->setButtonStyle(6);
    page->setBackColor(kPaletteGrey);
    page->setShowFocusRect(false);
  }

  const auto onPress = [this](controls::ucButtH& button, void (frmYQW::*handler)()) {
    connect(&button, &controls::ucButtH::MouseDown, this,
            [this, handler](int, int, float, float) { (this->*handler)(); });
  };
  onPress(ucButtons_H5, &frmYQW::ucButtons_H5_MouseDown);
  onPress(ucButtons_H1, &frmYQW::ucButtons_H1_MouseDown);
  onPress(ucButtons_H2, &frmYQW::ucButtons_H2_MouseDown);
  onPress(ucButtH3, &frmYQW::ucButtH3_MouseDown);
  onPress(ucButtons_H3, &frmYQW::ucButtons_H3_MouseDown);
  onPress(ucButtH1, &frmYQW::ucButtH1_MouseDown);
  onPress(ucButtH2, &frmYQW::ucButtH2_MouseDown);
  connect(&ComboBox2, &forms::ComboBox::Change, this, &frmYQW::ComboBox2_Change);
}

}  // namespace palettes
