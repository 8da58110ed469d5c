// Where everything of the model palette stands.

#include <QPainter>
#include <algorithm>

#include "engine/entry_preview.h"
#include "engine/shared_state.h"
#include "palettes/c60.h"
#include "palettes/model_items.h"
#include "shell/windows.h"

namespace palettes {
namespace {

constexpr int kModelWindowWidth = 9150;
constexpr int kModelWindowHeight = 4080;
constexpr forms::ColorRef kModelBarGrey = 0xE0E0E0;
constexpr forms::ColorRef kModelViewGrey = 0xC0C0C0;
constexpr forms::ColorRef kModelLineSilver = 0xC0C0C0;
constexpr forms::ColorRef kModelWhite = 0xFFFFFF;
constexpr int kModelStripWidth = 8280;
constexpr int kModelStripHeight = 16500;
constexpr int kModelLineTwips = 15;
// Room kept free round each picture within its cell.
constexpr int kModelCellMargin = 60;

}  // namespace

C60::C60()
    : PaletteWindow({kFormName,
                     {QStringLiteral("JTJGhid"), /*storeOnClick=*/false, /*cancelKeys=*/true},
                     /*returnTwips=*/10,
                     /*translucent=*/true}) {
  setCaption(QStringLiteral("晶体模型"));
  Move(0, 0, kModelWindowWidth, kModelWindowHeight);
  placeFrames();
  placePictures();
  placeButtons();
  // Frameless, it would lie over the word processor's title bar and menus at the screen's
  // corner; it opens where the other palettes do.
  shell::centreOnScreen(*this);
}

C60::~C60() = default;

void C60::placeFrames() {
  const auto bare = [](forms::Frame& frame, forms::ColorRef back) {
    frame.setBorderStyle(forms::Frame::kNoBorder);
    frame.setCaption(QString());
    frame.setBackColor(back);
  };
  bare(Frame1, kModelBarGrey);
  Frame1.Move(0, -90, 9155, 4175);
  Label3.setCaption(QString());
  Label3.setBackStyle(forms::Label::kTransparent);
  Label3.Move(225, 330, 8685, 3450);
  bare(Frame2, kModelViewGrey);
  Frame2.Move(300, 405, 8535, 3315);
  bare(Frame3, kModelWhite);
  Frame3.Move(15, kStripFirstTop, kModelStripWidth, kModelStripHeight);
  bare(Frame4, kModelWhite);
  Frame4.Move(0, -90, 8535, 3420);
  Frame4.setVisible(false);

  VScroll1.Move(8280, 15, 240, 3300);
  VScroll1.setMin(kScrollMin);
  VScroll1.setMax(kScrollMax);
  VScroll1.setLargeChange(3315);
  VScroll1.setSmallChange(1);
  VScroll1.setValue(kScrollMin);
  VScroll1.raise();
  connect(&VScroll1, &forms::ScrollBar::Scroll, this, &C60::VScroll1_Scroll);
  connect(&VScroll1, &forms::ScrollBar::Change, this, &C60::VScroll1_Change);
  // The bar passes the focus on at once, so that no key scrolls the strip past the arithmetic.
  connect(&VScroll1, &forms::ScrollBar::GotFocus, this, [this] { ucButtH2(0).setFocus(); });

  // The silver lines between the strip's cells.
  const auto line = [&](int left, int top, int width, int height) {
    auto label = std::make_unique<forms::Label>(&Frame3);
    label->setBackStyle(forms::Label::kOpaque);
    label->setBackColor(kModelLineSilver);
    label->Move(left, top, width, height);
    lines_.push_back(std::move(label));
  };
  for (const int top : models::stripRowLines()) line(0, top, kModelStripWidth, kModelLineTwips);
  for (const int left : models::stripColumnLines())
    line(left, 0, kModelLineTwips, kModelStripHeight);

  for (forms::Frame* frame : {&Frame1, &Frame3}) {
    connect(frame, &forms::Frame::MouseMove, this, [this](int button, int, float, float) {
      clearHover(pictureList_);
      dragByFrame(button);
    });
  }
}

void C60::placeButtons() {
  const char* const captions[] = {"模型库   ", "线图库    ", "基模库    ", "关闭窗口    "};
  const int lefts[] = {300, 1305, 4095, 7350};
  const int widths[] = {1005, 1005, 1005, 1485};
  for (int k = 0; k < 4; ++k) {
    auto button = std::make_unique<controls::ucButtH>(&Frame1);
    shell::moveTwips(*button, lefts[k], 3795, widths[k], 330);
    button->setCaption(QString::fromUtf8(captions[k]));
    button->setButtonStyle(6);
    button->setBackColor(kModelViewGrey);
    button->setShowFocusRect(false);
    connect(button.get(), &controls::ucButtH::MouseDown, this,
            [this, k](int, int, float, float) { ucButtH2_MouseDown(k); });
    buttons_.push_back(std::move(button));
  }
  buttons_[2]->setToolTip(QStringLiteral("包含构成各类模型及电子云的图形基模"));
  ComboBox1.Move(2715, 3810, 1260, 300);
  ComboBox1.setStyle(forms::ComboBox::kDropDownCombo);
}

// Each picture stands in its cell, two side by side where a cell holds a pair; its drawing is
// fitted in when the palette loads.
void C60::placePictures() {
  pictures_.resize(models::kModelCount);
  const auto place = [&](int index, QWidget* parent, int left, int top, int width, int height) {
    auto image = std::make_unique<forms::Image>(parent);
    image->setStretch(true);
    image->Move(left + kModelCellMargin, top + kModelCellMargin, width - 2 * kModelCellMargin,
                height - 2 * kModelCellMargin);
    image->setToolTipText(models::toolTip(index));
    pictures_[index] = std::move(image);
  };

  std::vector<int> tops = {0};
  for (const int line : models::stripRowLines()) tops.push_back(line + kModelLineTwips);
  tops.push_back(kModelStripHeight);
  std::vector<int> lefts = {0};
  for (const int line : models::stripColumnLines()) lefts.push_back(line + kModelLineTwips);
  lefts.push_back(kModelStripWidth - 255);  // the scroll bar covers the strip's right edge
  for (const models::StripCell& cell : models::stripCells()) {
    const int left = lefts[cell.column];
    const int width = lefts[cell.column + 1] - left - kModelLineTwips;
    const int top = tops[cell.row];
    const int height = tops[cell.row + 1] - top - kModelLineTwips;
    const int n = int(cell.pictures.size());
    for (int k = 0; k < n; ++k)
      place(cell.pictures[k], &Frame3, left + k * width / n, top, width / n, height);
  }

  for (const models::ShapeRow& row : models::shapeRows()) {
    const int columns = int(row.columns.size());
    const int width = 8280 / columns;
    for (int c = 0; c < columns; ++c) {
      const std::vector<int>& stack = row.columns[c];
      const int n = int(stack.size());
      for (int k = 0; k < n; ++k)
        place(stack[k], &Frame4, 120 + c * width, row.top + k * row.height / n, width,
              row.height / n);
    }
  }

  for (int i = 0; i < models::kModelCount; ++i) {
    pictureList_.push_back(pictures_[i].get());
    connect(pictures_[i].get(), &forms::Image::MouseDown, this,
            [this, i](int, int, float, float) { Image1_MouseDown(i); });
    connect(pictures_[i].get(), &forms::Image::MouseMove, this,
            [this, i](int button, int, float, float) { hoverOver(pictureList_, i, button); });
  }
}

// Each picture shows its entry at its own size, or smaller to fit its place, in the middle of
// its place; a picture whose entry its template lacks stays blank.
void C60::drawPictures() {
  const engine::SharedState& s = engine::shared();
  for (int i = 0; i < models::kModelCount; ++i) {
    forms::Image& image = Image1(i);
    const QString templatePath = models::fromUserTemplate(i) ? s.UserTemplatePath : s.TemplatePath;
    const QImage picture = engine::EntryPreview(templatePath, models::entryName(i));
    if (picture.isNull()) continue;
    const QRect cell = image.geometry();
    QSize fitted = picture.size();
    if (fitted.width() > cell.width() || fitted.height() > cell.height())
      fitted.scale(cell.size(), Qt::KeepAspectRatio);
    image.setPicture(picture);
    image.setGeometry(QRect(QPoint(cell.left() + (cell.width() - fitted.width()) / 2,
                                   cell.top() + (cell.height() - fitted.height()) / 2),
                            fitted));
  }
}

}  // namespace palettes
