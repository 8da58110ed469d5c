// Renders one button of every style, shape and state, every style on every shape at rest and
// hovered, every bond toggle in its four orders, the picture tiles, the picture button and the
// frame marker into a PNG, for looking at all the looks at once: gallery [output.png]
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "controls/bond_toggle.h"
#include "controls/frame_marker.h"
#include "controls/pic_but.h"
#include "controls/pic_user.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using controls::ButtonPicture;
using controls::ucButtH;

// A button is 100 by 34, its cell less 5 pixels on each side. renderButton subtracts these 10
// pixels and main adds the offset of 5 when it places the image, so the two must change together.
constexpr int kCellWidth = 110;
constexpr int kCellHeight = 44;
constexpr int kLabelWidth = 70;
constexpr int kHeaderHeight = 20;
constexpr int kToggleZoom = 3;
// Three blocks side by side end at 4 + 3 * 350 = 1054, just inside the sheet's 70 + 9 * 110 = 1060
// pixels. A wider block or a dropped state column would cut off the third toggle.
constexpr int kToggleBlockWidth = 350;
constexpr int kToggleRowHeight = 70;
constexpr int kTogglesPerRow = 3;
constexpr int kTileRowHeight = 230;

// A small bitmap on a magenta background that the button leaves transparent.
ButtonPicture samplePicture() {
  // RGB32 has no alpha, so the magenta has to stay exact. The painter draws without antialiasing,
  // which keeps blended, half-magenta pixels from forming a fringe around the shapes.
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 255));
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 90, 200));
  painter.drawEllipse(2, 2, 12, 12);
  painter.setBrush(QColor(250, 200, 40));
  painter.drawRect(6, 5, 4, 6);
  return {image, ButtonPicture::Bitmap};
}

// Delivers the event synchronously, so the widget has handled it on return and the event can live
// on the stack. `button` is the one that caused the event and `held` those down during it: a plain
// move passes NoButton for both, a left press LeftButton for both.
void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), button, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

// One column of the sheet: the heading and the step that brings a fresh button into that state.
// The fake desktop is passed along because hovering also depends on where the cursor is.
struct State {
  QString name;
  std::function<void(ucButtH*, desktop::FakeDesktop&)> apply;
};

// The list order is the column order, and main takes entries 0 and 1 for its two grids, so new
// states belong after "hover". Each added state widens the sheet by one cell.
QList<State> states() {
  auto hover = [](ucButtH* b, desktop::FakeDesktop& fake) {
    // The cursor is put over the button before the move is sent, so a handler that asks for the
    // widget under the cursor already finds this one.
    fake.cursor.setWidgetUnder(b);
    send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  };
  return {
      {u"normal"_s, [](ucButtH*, desktop::FakeDesktop&) {}},
      {u"hover"_s, hover},
      {u"pressed"_s,
       [hover](ucButtH* b, desktop::FakeDesktop& fake) {
         // A press follows a hover, as with a real mouse. The lambda holds its own copy of
         // `hover`, because it runs long after states() has returned.
         hover(b, fake);
         send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
       }},
      {u"default"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setDisplayAsDefault(true); }},
      {u"checked"_s,
       [](ucButtH* b, desktop::FakeDesktop&) {
         b->setMode(1);
         b->setValue(true);
       }},
      {u"disabled"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setEnabled(false); }},
      {u"gradient"_s,
       [](ucButtH* b, desktop::FakeDesktop&) {
         b->setGradientColor(0xC08040);
         b->setGradientMode(3);
       }},
      {u"picture"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setPicture(samplePicture()); }},
      {u"embossed"_s, [](ucButtH* b, desktop::FakeDesktop&) { b->setCaptionStyle(1); }},
  };
}

// Builds a new desktop, host and button for each cell, so no state carries over to the next. The
// button is declared after its host and therefore destroyed first, which takes it off the host's
// child list before the host deletes its children.
QImage renderButton(int style, int shape, const State& state) {
  desktop::FakeDesktop fake;
  QWidget host;
  host.resize(kCellWidth, kCellHeight);
  ucButtH button(&host);
  button.setGeometry(5, 5, kCellWidth - 10, kCellHeight - 10);
  button.setCaption(u"&Okay"_s);
  button.setButtonStyle(style);
  // Shapes 7 and 8 get the sample picture in every column, not just in "picture", and get it
  // before the shape is set.
  if (shape >= 7) {
    button.setPicture(samplePicture());
  }
  button.setButtonShape(shape);
  host.show();
  state.apply(&button, fake);
  button.Refresh();
  // What the window shows: the button within its window region, the host around it.
  QImage cell(button.size(), QImage::Format_RGB32);
  cell.fill(host.palette().color(QPalette::Window));
  QPainter painter(&cell);
  // An empty mask means that the button has no window region. Clipping to it would hide the whole
  // button, so the image is then drawn unclipped.
  if (!button.mask().isEmpty()) {
    painter.setClipRegion(button.mask());
  }
  painter.drawImage(0, 0, button.shownImage());
  return cell;
}

// Paints the widget at its own size. The flags leave out the window background, so the light grey
// fill, the same as the sheet's, shows wherever the widget paints nothing.
QImage rendered(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(QColor(0xF0, 0xF0, 0xF0));
  widget.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

// Fast transformation repeats pixels instead of blending them: at zoom 3 each pixel becomes a
// sharp 3 by 3 block, which keeps single-pixel faults visible.
QImage zoomed(const QImage& image, int zoom) {
  return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Each variant with no bond and its single, double and triple bond, three times enlarged.
int drawToggles(QPainter& painter, int top) {
  painter.drawText(4, top + 14, u"bond toggles: no bond, single, double, triple (x3)"_s);
  top += kHeaderHeight;
  const QList<controls::BondVariant>& variants = controls::bondVariants();
  for (qsizetype i = 0; i < variants.size(); ++i) {
    // Blocks fill row by row: variant 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1, at left = 354
    // and 70 pixels below the first row.
    const int left = 4 + int(i % kTogglesPerRow) * kToggleBlockWidth;
    const int blockTop = top + int(i / kTogglesPerRow) * kToggleRowHeight;
    painter.drawText(left, blockTop + 12, variants[i].name);
    controls::BondToggle toggle(variants[i]);
    toggle.Fr();
    int x = left;
    for (int order = 0; order <= 3; ++order) {
      const QImage image = zoomed(rendered(toggle), kToggleZoom);
      painter.drawImage(x, blockTop + 16, image);
      x += image.width() + 12;
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      // The press comes after the drawing, so the first image shows the toggle before any press
      // and each later one shows one press more. The press after the fourth image is not drawn.
      QCoreApplication::sendEvent(&toggle, &press);
    }
  }
  // Rounds up so that a partly filled row counts: 7 variants give (7 + 2) / 3 = 3 rows. main sizes
  // the sheet with the same formula.
  const int rows = int((variants.size() + kTogglesPerRow - 1) / kTogglesPerRow);
  return top + rows * kToggleRowHeight;
}

QImage tilePicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(250, 240, 200));
  QPainter p(&image);
  p.setPen(QPen(QColor(30, 90, 200), 2));
  // The inset leaves room for the 2-pixel pen, so the outline is not cut at the edges. A distorted
  // or cropped ellipse then shows how a tile fitted the picture.
  p.drawEllipse(2, 2, w - 5, h - 5);
  p.drawLine(2, h / 2, w - 3, h / 2);
  return image;
}

// The tiles with badges and pictures of several proportions, the picture button at rest and
// held (x2) and the frame marker.
int drawTiles(QPainter& painter, int top) {
  painter.drawText(4, top + 14,
                   u"tiles: picUser (badges 0, 3, 7, 5), picUserSmall, picUserLarge (wide picture "
                   u"fitted); picBut (x2) and the frame marker"_s);
  top += kHeaderHeight;
  QWidget host;
  host.resize(1200, 400);
  QList<controls::PictureTile*> tiles;
  // The sizes cover a usual 4:3 picture, a very wide one, a tiny square and a very tall one. The
  // badge number also goes into the caption, which tells the tiles apart.
  const struct {
    int badge;
    QSize picture;
  } users[] = {{0, {40, 30}}, {3, {200, 60}}, {7, {16, 16}}, {5, {30, 120}}};
  for (const auto& u : users) {
    auto* tile = new controls::picUser(&host);
    tile->setCaption(u"资源%1"_s.arg(u.badge));
    tile->setPicture(tilePicture(u.picture.width(), u.picture.height()));
    tile->setCaption2(QString::number(u.badge));
    tiles << tile;
  }
  auto* small = new controls::picUserSmall(&host);
  small->setPicture(tilePicture(90, 20));
  tiles << small;
  auto* large = new controls::picUserLarge(&host);
  large->setPicture(tilePicture(240, 80));
  tiles << large;
  host.show();
  int x = 4;
  for (controls::PictureTile* tile : tiles) {
    painter.drawImage(x, top, rendered(*tile));
    x += tile->width() + 10;
  }
  // Made after host.show(), so this button and the marker are not shown with it. That does not
  // matter, since QWidget::render also paints hidden widgets.
  controls::picBut button(&host);
  button.setPicture(tilePicture(23, 22));
  painter.drawImage(x, top, zoomed(rendered(button), 2));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // No release follows, so the second image catches the button while it is held.
  QCoreApplication::sendEvent(&button, &press);
  painter.drawImage(x, top + 50, zoomed(rendered(button), 2));
  controls::UserControl2 marker(&host);
  painter.drawImage(x, top + 100, rendered(marker));
  // A fixed height, not measured from the tiles: whatever is drawn in this row has to fit into 230
  // pixels.
  return top + kTileRowHeight;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QImage::save picks the format from the file's suffix, so a name with an unknown suffix fails
  // and the program returns 1.
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"gallery.png"_s;
  const QList<State> all = states();
  const int styleRows = 8;
  const int shapeRows = 9;
  const int toggleRows =
      int((controls::bondVariants().size() + kTogglesPerRow - 1) / kTogglesPerRow);
  // The eight headers are one each for styles, shapes, toggles and tiles and two for each of the
  // two grids. The cell rows are 8 styles and three times 9 shapes, 35 * 44 = 1540 pixels. A new
  // section must be added here too, as drawing past the edge is silently lost.
  QImage sheet(kLabelWidth + int(all.size()) * kCellWidth,
               kHeaderHeight * 8 + (styleRows + 3 * shapeRows) * kCellHeight +
                   toggleRows * kToggleRowHeight + kTileRowHeight,
               QImage::Format_RGB32);
  sheet.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter painter(&sheet);
  painter.setPen(Qt::black);

  // Neither this nor `row` moves `top`; the caller does. `grid` works on its own copy and returns
  // the new position.
  auto header = [&](int top, const QString& title) {
    painter.drawText(4, top + 14, title);
    for (qsizetype c = 0; c < all.size(); ++c) {
      painter.drawText(kLabelWidth + int(c) * kCellWidth + 5, top + 14, all[c].name);
    }
  };
  auto row = [&](int top, const QString& label, int style, int shape) {
    painter.drawText(4, top + kCellHeight / 2 + 4, label);
    for (qsizetype c = 0; c < all.size(); ++c) {
      painter.drawImage(kLabelWidth + int(c) * kCellWidth + 5, top + 5,
                        renderButton(style, shape, all[c]));
    }
  };
  // Every style on every shape, in one state.
  auto grid = [&](int top, const State& state) {
    painter.drawText(4, top + 14, u"every style on every shape, "_s + state.name);
    top += kHeaderHeight;
    for (int style = 0; style < styleRows; ++style) {
      painter.drawText(kLabelWidth + style * kCellWidth + 5, top + 14, u"style %1"_s.arg(style));
    }
    top += kHeaderHeight;
    for (int shape = 0; shape < shapeRows; ++shape, top += kCellHeight) {
      painter.drawText(4, top + kCellHeight / 2 + 4, u"shape %1"_s.arg(shape));
      for (int style = 0; style < styleRows; ++style) {
        painter.drawImage(kLabelWidth + style * kCellWidth + 5, top + 5,
                          renderButton(style, shape, state));
      }
    }
    // The next free line, 2 * 20 + 9 * 44 = 436 pixels below the start.
    return top;
  };

  int top = 0;
  header(top, u"styles"_s);
  top += kHeaderHeight;
  for (int style = 0; style < styleRows; ++style, top += kCellHeight) {
    row(top, u"style %1"_s.arg(style), style, 0);
  }
  header(top, u"shapes"_s);
  top += kHeaderHeight;
  for (int shape = 0; shape < shapeRows; ++shape, top += kCellHeight) {
    row(top, u"shape %1"_s.arg(shape), 0, shape);
  }
  top = grid(top, all[0]);
  // Entries 0 and 1 are "normal" and "hover", picked by position.
  top = grid(top, all[1]);
  top = drawToggles(painter, top);
  drawTiles(painter, top);
  painter.end();
  return sheet.save(output) ? 0 : 1;
}
