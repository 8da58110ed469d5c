#include "platform/word/render/shape_render.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/word/text/story.h"

namespace word::model {
namespace {

// A shape read from a file made elsewhere may hold any size; its picture is still one the
// program can hold, at least a pixel and never more than the widest drawing within the word
// processor's limits (three times 1584 pt).
TEST(ShapeRenderTest, AShapeOfAnySizeRendersToABoundedPicture) {
  const double kMostPoints = 3 * 1584;
  const double sizes[] = {2222222222.0, 1e300, -5, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double size : sizes) {
    Shape s;
    s.width = size;
    s.height = 10;
    const QSizeF points = pictureSize({&s});
    EXPECT_GE(points.width(), 1 / kPixelsPerPoint) << size;
    EXPECT_LE(points.width(), kMostPoints) << size;
    EXPECT_GE(points.height(), 10) << size;
    EXPECT_LE(points.height(), 20) << size;  // with the line round it
  }
  Shape wide;
  wide.width = 2222222222.0;
  wide.height = 1;
  const QImage picture = renderShapes({&wide});
  EXPECT_EQ(picture.width(), int(std::ceil(kMostPoints * kPixelsPerPoint)));
}

// Whatever a shape paints lies in its ink box, as a repaint of part of a page takes it: thick
// slanted lines with their square ends, arrowheads, a curve swinging out past its vertices, turned
// and mirrored boxes and groups.
TEST(ShapeRenderTest, EverythingAShapePaintsLiesInItsInkBox) {
  const auto line = [](std::vector<QPointF> points, double weight, int segment = 0) {
    auto s = std::make_shared<Shape>();
    s->type = points.size() == 2 && segment == 0 ? kLine : kFreeform;
    s->line.weight = weight;
    for (const QPointF& at : points) s->nodes.push_back({at.x(), at.y(), segment, 0});
    s->fitToContent();
    return s;
  };
  const auto box = [](QRectF frame, double weight, int autoShape, double rotation = 0) {
    auto s = std::make_shared<Shape>();
    s->autoShapeType = autoShape;
    s->left = frame.left();
    s->top = frame.top();
    s->width = frame.width();
    s->height = frame.height();
    s->line.weight = weight;
    s->rotation = rotation;
    return s;
  };
  const auto arrowed = [&](int style, int length, int width) {
    auto s = line({{60, 150}, {200, 60}}, 2);
    s->line.beginArrowheadStyle = s->line.endArrowheadStyle = style;
    s->line.beginArrowheadLength = s->line.endArrowheadLength = length;
    s->line.beginArrowheadWidth = s->line.endArrowheadWidth = width;
    return s;
  };
  const auto group = [](std::vector<std::shared_ptr<Shape>> items, double rotation, bool flip) {
    auto g = std::make_shared<Shape>();
    g->type = kGroup;
    g->rotation = rotation;
    g->flipH = flip;
    for (const auto& item : items) {
      item->parent = g.get();
      g->items.push_back(item);
    }
    g->fitToContent();
    return g;
  };
  const struct {
    const char* what;
    std::shared_ptr<Shape> shape;
  } cases[] = {
      {"thick slanted line", line({{80, 80}, {220, 180}}, 12)},
      {"triangles at both ends", arrowed(2, 3, 3)},
      {"open arrows", arrowed(3, 3, 3)},
      {"ovals at both ends", arrowed(5, 3, 3)},
      {"diamonds at both ends", arrowed(6, 3, 3)},
      {"curve through a square's corners",
       line({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, 2, 1)},
      {"turned thick box", box({100, 100, 120, 60}, 10, kRectangleShape, 30)},
      {"oval", box({100, 100, 120, 60}, 8, kOvalShape)},
      {"turned mirrored group",
       group({arrowed(2, 3, 3), box({150, 150, 60, 30}, 6, kRectangleShape, 20)}, 40, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double scale = 2;
    QImage image(QSize(600, 600), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(scale, scale);
      paintShape(p, *c.shape);
    }
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if (row[x] != qRgb(255, 255, 255)) painted |= QRect(x, y, 1, 1);
      }
    }
    ASSERT_FALSE(painted.isEmpty());
    const QRect ink =
        QTransform::fromScale(scale, scale).mapRect(inkOf(*c.shape, kInkReach)).toAlignedRect();
    EXPECT_TRUE(ink.contains(painted))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
        << "; painted " << painted.x() << "," << painted.y() << " " << painted.width() << "x"
        << painted.height();
  }
}

// A shaded ball is lightest at its spot, up and left of its middle, and takes its fill's colour
// towards the rim.
TEST(ShapeRenderTest, ARadialFillIsLightAtItsSpotAndTheFillsColourAtTheRim) {
  Shape ball;
  ball.autoShapeType = kOvalShape;
  ball.width = 60;
  ball.height = 60;
  ball.line.visible = false;
  ball.fill.color = 0x0000C0;  // red, as BGR
  ball.fill.shade = 0xFFFFFF;
  QImage picture(60, 60, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  paintOutline(p, ball);
  p.end();
  const QColor spot = picture.pixelColor(int(60 * kShadeSpotX), int(60 * kShadeSpotY));
  const QColor rim = picture.pixelColor(52, 45);
  EXPECT_GT(spot.green(), 200);
  EXPECT_GT(rim.red(), 150);
  EXPECT_LT(rim.green(), 90);
  ball.fill.shade = -1;
  picture.fill(Qt::transparent);
  QPainter solid(&picture);
  paintOutline(solid, ball);
  solid.end();
  EXPECT_EQ(picture.pixelColor(30, 30), QColor(0xC0, 0, 0));
}

// A gradient a file gave runs along its angle from its first stop's colour to its last, each
// stop's luminance and transparency applied; once the fill's colour is edited it is plain.
TEST(ShapeRenderTest, AGradientFillRunsAlongItsAngleUntilItsColourIsEdited) {
  Shape box;
  box.width = 100;
  box.height = 40;
  box.line.visible = false;
  Gradient g;
  g.stops = {{0, 0xFF0000, 0, 1, 0}, {1, 0x0000FF, 0, 0.5, 0}};  // blue to a darker red
  g.color = box.fill.color = 0x0000FF;
  const auto paint = [&](double angle, bool scaled) {
    g.angle = angle;
    g.scaled = scaled;
    box.fill.gradient = g;
    QImage picture(100, 40, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    paintOutline(p, box);
    return picture;
  };
  struct Case {
    double angle;
    bool scaled;
    QPoint first, last;  // where the first stop's colour and the last one's show
  };
  for (const Case& c : {Case{0, false, {1, 20}, {98, 20}}, Case{90, false, {50, 1}, {50, 38}},
                        Case{180, false, {98, 20}, {1, 20}}, Case{45, true, {1, 1}, {98, 38}}}) {
    SCOPED_TRACE(c.angle);
    const QImage picture = paint(c.angle, c.scaled);
    const QColor first = picture.pixelColor(c.first), last = picture.pixelColor(c.last);
    EXPECT_GT(first.blue(), 230);
    EXPECT_LT(first.red(), 25);
    EXPECT_NEAR(last.red(), 128, 12);  // the red's lightness halved
    EXPECT_LT(last.blue(), 25);
  }
  // Scaled, a 45 degree gradient runs corner to corner: the other two corners are alike.
  const QImage scaled = paint(45, true);
  EXPECT_NEAR(scaled.pixelColor(98, 1).red(), scaled.pixelColor(1, 38).red(), 8);

  box.fill.color = 0x00FF00;
  QImage plain(100, 40, QImage::Format_ARGB32);
  QPainter p(&plain);
  paintOutline(p, box);
  p.end();
  EXPECT_EQ(plain.pixelColor(1, 20), QColor(0, 0xFF, 0));
  EXPECT_EQ(plain.pixelColor(98, 20), QColor(0, 0xFF, 0));
}

// Where a shape's text is drawn across its lines: from the top of the part of its box that holds
// text (a block arrow's shaft, not its head), in the middle of it or at its bottom, as its frame
// anchors it.
TEST(ShapeRenderTest, AShapesTextStandsWhereItsFrameAnchorsItInTheShapesTextArea) {
  const struct {
    const char* what;
    int autoShape;
    QRectF box;
    TextFrameAnchor anchor;
    double inkMiddle;  // points below the box's top, within 3
    double inkCentre;  // points right of the box's left, within 3
  } cases[] = {
      {"box, top", kRectangleShape, {20, 20, 60, 200}, TextFrameAnchor::Top, 3.6 + 7, 30},
      {"box, middle", kRectangleShape, {20, 20, 60, 200}, TextFrameAnchor::Middle, 100, 30},
      {"box, bottom",
       kRectangleShape,
       {20, 20, 60, 200},
       TextFrameAnchor::Bottom,
       200 - 3.6 - 9,
       30},
      // The shaft is the arrow's middle half, its text reaching half the head's length into it.
      {"arrow, top", kRightArrowShape, {20, 20, 200, 80}, TextFrameAnchor::Top, 20 + 3.6 + 7, 90},
      {"arrow, middle", kRightArrowShape, {20, 20, 200, 80}, TextFrameAnchor::Middle, 40, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shape s;
    s.autoShapeType = c.autoShape;
    s.left = c.box.left();
    s.top = c.box.top();
    s.width = c.box.width();
    s.height = c.box.height();
    s.line.visible = false;
    s.fill.visible = false;
    s.textFrame.anchor = c.anchor;
    s.text = std::make_shared<Story>(std::make_shared<StoryContext>());
    s.text->insert(0, u"氢", FormatTable::kDefault);
    s.text->editParagraphs(0, 1, [](ParagraphFormat& f) { f.alignment = 1; });
    const double scale = 2;
    QImage image(QSize(600, 600), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      p.scale(scale, scale);
      paintShape(p, s);
    }
    QRectF ink;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) ink |= QRectF(x / scale, y / scale, 1, 1);
      }
    }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().y() - c.box.top(), c.inkMiddle, 3);
    EXPECT_NEAR(ink.center().x() - c.box.left(), c.inkCentre, 3);
  }
}

}  // namespace
}  // namespace word::model
