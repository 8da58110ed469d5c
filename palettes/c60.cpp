#include "palettes/c60.h"

#include "palettes/model_items.h"

namespace palettes {
namespace {

// The change event's move falls this many twips short of the value's change: a page-up of 3315
// moves the strip 3340 twips.
constexpr int kChangeSlack = 25;

}  // namespace

void C60::Form_Load() {
  LastScrollValue = 0;
  loadPaletteSteps();
  drawPictures();
}

void C60::Image1_MouseDown(int index) {
  drop::DropRequest item;
  item.entry = models::entryName(index);
  const QPointF offset = models::dropOffset(index);
  item.offsetX = offset.x();
  item.offsetY = offset.y();
  item.thinLine = models::thinLined(index);
  item.userTemplate = models::fromUserTemplate(index);
  const forms::Image& picture = Image1(index);
  item.preview = picture.Picture();
  // A drawing the template lacks still gets a preview the size of its picture, so that the drop
  // window can be seen, clicked and ended.
  if (item.preview.isNull()) {
    item.preview = QImage(picture.size(), QImage::Format_ARGB32);
    item.preview.fill(Qt::white);
  }
  item.wrapsSquare = true;
  // The drop window is 10 twips narrower and shorter than its preview.
  DropHandOff(item, {.maximizesWord = true, .dropWindowLessTwips = 10});
}

void C60::ucButtH2_MouseDown(int index) {
  VScroll1.setVisible(true);
  switch (index) {
    case 0:
      VScroll1.setValue(kScrollMin);
      setStripTop(kStripFirstTop);
      Frame4.setVisible(false);
      break;
    case 1:
      VScroll1.setValue(kLineDrawingsValue);
      setStripTop(kLineDrawingsTop);
      Frame4.setVisible(false);
      break;
    case 2:
      VScroll1.setVisible(false);
      Frame4.setVisible(true);
      Frame4.raise();
      break;
    case 3:
      Unload();
      break;
    default:
      break;
  }
}

void C60::VScroll1_Scroll() { followScrollBar(0); }

void C60::VScroll1_Change() { followScrollBar(kChangeSlack); }

void C60::followScrollBar(int slack) {
  const int value = VScroll1.Value();
  const int d = value - LastScrollValue - slack;
  setStripTop(stripTop_ - d);
  LastScrollValue = value;
  if (value == kScrollMin) setStripTop(kStripFirstTop);
}

void C60::setStripTop(int twips) {
  stripTop_ = twips;
  Frame3.Move(Frame3.Left(), twips);
}

}  // namespace palettes
