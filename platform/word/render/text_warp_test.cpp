#include "platform/word/render/text_warp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "platform/word/render/shape_render.h"
#include "platform/word/text/story.h"

namespace word::model {
namespace {

constexpr QRectF kArtBox(10, 10, 300, 100);

using Preset = TextWarp::Preset;

TextWarp givenWarp(Preset preset, std::optional<double> adj = {}) { return {preset, {adj, {}}}; }

// A WordArt shape over kArtBox, its text bold and without a colour of its own, no line, no fill.
Shape artShape(const TextWarp& warp) {
  Shape s;
  s.left = kArtBox.left();
  s.top = kArtBox.top();
  s.width = kArtBox.width();
  s.height = kArtBox.height();
  s.line.visible = false;
  s.fill.visible = false;
  s.textFrame.marginLeft = s.textFrame.marginRight = 0;
  s.textFrame.marginTop = s.textFrame.marginBottom = 0;
  s.warp = warp;
  s.text = std::make_shared<Story>(std::make_shared<StoryContext>());
  CharFormat bold;
  bold.bold = true;
  bold.size = 20;
  s.text->insert(0, u"HIGH MEADOW", s.text->formats().intern(bold));
  return s;
}

QImage paintArt(const Shape& s) {
  QImage image(320, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  paintShape(p, s);
  return image;
}

bool inkedAt(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The darkest ink of the column `u` across the box: a letter's inside, not its smoothed edge.
QColor colourAt(const QImage& image, double u) {
  QColor darkest(Qt::white);
  const int x = int(kArtBox.left() + u * kArtBox.width());
  for (int dx = -3; dx <= 3; ++dx) {
    for (int y = int(kArtBox.top()); y < kArtBox.bottom(); ++y) {
      const QColor c = image.pixelColor(x + dx, y);
      if (c.lightness() < darkest.lightness()) darkest = c;
    }
  }
  return darkest;
}

// How many pixels of the picture are near pure green.
int greenPixels(const QImage& image) {
  int green = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      green += c.green() > 200 && c.red() < 60 && c.blue() < 60;
    }
  }
  return green;
}

// A gradient from red on the left to blue on the right.
Gradient redToBlue() {
  Gradient g;
  g.stops = {{0, 0x0000FF, 0, 1, 0}, {1, 0xFF0000, 0, 1, 0}};
  g.angle = 0;
  g.color = 0xFF0000;
  return g;
}

// The ink of a picture, asked about bands of the box: `u0`..`u1` across it or `v0`..`v1` down it.
struct WarpInk {
  QImage image;
  // The bounds of the ink within `area`.
  QRect in(const QRect& area) const {
    QRect ink;
    for (int y = std::max(0, area.top()); y <= area.bottom() && y < image.height(); ++y) {
      for (int x = std::max(0, area.left()); x <= area.right() && x < image.width(); ++x) {
        if (inkedAt(image, x, y)) ink |= QRect(x, y, 1, 1);
      }
    }
    return ink;
  }
  // The highest and lowest ink in the columns of that band, as fractions of the box's height.
  std::pair<double, double> rows(double u0, double u1) const {
    const int x0 = int(kArtBox.left() + u0 * kArtBox.width());
    const int x1 = int(std::ceil(kArtBox.left() + u1 * kArtBox.width()));
    const QRect ink = in(QRect(QPoint(x0, 0), QPoint(x1 - 1, image.height() - 1)));
    return {(ink.top() - kArtBox.top()) / kArtBox.height(),
            (ink.bottom() + 1 - kArtBox.top()) / kArtBox.height()};
  }
  double top(double u0, double u1) const { return rows(u0, u1).first; }
  double bottom(double u0, double u1) const { return rows(u0, u1).second; }
  double height(double u0, double u1) const { return bottom(u0, u1) - top(u0, u1); }
  // The bounds of the ink in the rows of that band.
  QRect across(double v0, double v1) const {
    const int y0 = int(kArtBox.top() + v0 * kArtBox.height());
    const int y1 = int(std::ceil(kArtBox.top() + v1 * kArtBox.height()));
    return in(QRect(QPoint(0, y0), QPoint(image.width() - 1, y1 - 1)));
  }
  // How wide the ink of the rows of that band spans, as a fraction of the box's width.
  double span(double v0, double v1) const { return across(v0, v1).width() / kArtBox.width(); }
  QRect all() const { return in(image.rect()); }
};

// Each preset lays its text into the box as its warp shapes it: the band the letters fill rises,
// falls, swells or narrows where the warp says, and no ink leaves the box.
TEST(TextWarpTest, EachPresetShapesItsTextInsideTheBox) {
  struct Case {
    Preset preset;
    std::function<void(const WarpInk&)> check;
  };
  const double kEnds = 0.1;  // the band of columns at either end
  const auto left = [&](const WarpInk& i, auto f) { return (i.*f)(0.0, kEnds); };
  const auto right = [&](const WarpInk& i, auto f) { return (i.*f)(1 - kEnds, 1.0); };
  const auto middle = [&](const WarpInk& i, auto f) { return (i.*f)(0.45, 0.55); };
  const auto fills = [](const WarpInk& i) {
    EXPECT_GE(i.all().width(), 0.9 * kArtBox.width());
    EXPECT_GE(i.all().height(), 0.9 * kArtBox.height());
  };
  const std::vector<Case> cases = {
      {Preset::Plain, fills},
      {Preset::ArchUp,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.15);
         EXPECT_LT(middle(i, &WarpInk::top), right(i, &WarpInk::top) - 0.15);
         EXPECT_LT(i.all().bottom(), kArtBox.center().y() + 5);  // the upper half of the ellipse
       }},
      {Preset::ArchDown,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom) + 0.15);
         EXPECT_GT(i.all().top(), kArtBox.center().y() - 5);
       }},
      {Preset::Circle,
       [&](const WarpInk& i) {
         // All round: along the top, down both sides and along the bottom.
         EXPECT_LT(middle(i, &WarpInk::top), 0.05);
         EXPECT_GT(middle(i, &WarpInk::bottom), 0.95);
         EXPECT_GT(i.span(0.45, 0.55), 0.95);
       }},
      {Preset::Wave1, [&](const WarpInk& i) { EXPECT_LT(i.top(0.2, 0.3), i.top(0.7, 0.8) - 0.1); }},
      {Preset::Wave2, [&](const WarpInk& i) { EXPECT_GT(i.top(0.2, 0.3), i.top(0.7, 0.8) + 0.1); }},
      {Preset::DoubleWave1,
       [&](const WarpInk& i) {
         EXPECT_LT(i.top(0.1, 0.15), i.top(0.35, 0.4) - 0.05);
         EXPECT_LT(i.top(0.6, 0.65), i.top(0.85, 0.9) - 0.05);
       }},
      {Preset::Inflate,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::height), left(i, &WarpInk::height) + 0.2);
         EXPECT_GT(middle(i, &WarpInk::height), right(i, &WarpInk::height) + 0.2);
       }},
      {Preset::Deflate,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::height), left(i, &WarpInk::height) - 0.2);
         EXPECT_LT(middle(i, &WarpInk::height), right(i, &WarpInk::height) - 0.2);
       }},
      {Preset::SlantUp,
       [&](const WarpInk& i) {
         EXPECT_LT(right(i, &WarpInk::top), left(i, &WarpInk::top) - 0.3);
         EXPECT_LT(right(i, &WarpInk::bottom), left(i, &WarpInk::bottom) - 0.3);
       }},
      {Preset::SlantDown,
       [&](const WarpInk& i) { EXPECT_GT(right(i, &WarpInk::top), left(i, &WarpInk::top) + 0.3); }},
      {Preset::Triangle,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.25);
         EXPECT_NEAR(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom), 0.1);
       }},
      {Preset::TriangleInverted,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::bottom), right(i, &WarpInk::bottom) + 0.25);
         EXPECT_NEAR(middle(i, &WarpInk::top), right(i, &WarpInk::top), 0.1);
       }},
      {Preset::Chevron,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.15);
         EXPECT_LT(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom) - 0.15);
       }},
      {Preset::ChevronInverted,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::top), left(i, &WarpInk::top) + 0.15);
         EXPECT_GT(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom) + 0.15);
       }},
      {Preset::CanUp,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::top), left(i, &WarpInk::top) + 0.07);
       }},
      {Preset::CanDown,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.07);
       }},
      {Preset::FadeUp,
       [&](const WarpInk& i) { EXPECT_LT(i.span(0.0, 0.2), i.span(0.8, 1.0) - 0.15); }},
      {Preset::FadeDown,
       [&](const WarpInk& i) { EXPECT_GT(i.span(0.0, 0.2), i.span(0.8, 1.0) + 0.15); }},
      {Preset::FadeLeft,
       [&](const WarpInk& i) {
         EXPECT_LT(left(i, &WarpInk::height), right(i, &WarpInk::height) - 0.15);
       }},
      {Preset::FadeRight,
       [&](const WarpInk& i) {
         EXPECT_GT(left(i, &WarpInk::height), right(i, &WarpInk::height) + 0.15);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.preset));
    const WarpInk ink{paintArt(artShape(givenWarp(c.preset)))};
    const QRect all = ink.all();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_TRUE(kArtBox.adjusted(-1, -1, 1, 1).contains(QRectF(all)))
        << all.x() << "," << all.y() << " " << all.width() << "x" << all.height();
    c.check(ink);
  }
}

// An arch's adjust value is where it starts: one starting further round spans less of the box.
TEST(TextWarpTest, AnArchTakesItsAngleFromItsAdjustValue) {
  const WarpInk full{paintArt(artShape(givenWarp(Preset::ArchUp)))};
  const WarpInk short_{paintArt(artShape(givenWarp(Preset::ArchUp, 225)))};  // 225 degrees
  EXPECT_GT(full.all().width(), 0.9 * kArtBox.width());
  EXPECT_LT(short_.all().width(), 0.8 * kArtBox.width());
}

// Letters set along an arch stand evenly along it, however wide the box: on a wide ellipse they
// are not squeezed at its steep ends. Eleven squares in a row, arched over the top of a box three
// times as wide as it is high, stand as far apart along the arc at its ends as at its top.
TEST(TextWarpTest, AlongAnArchTheLettersStandEvenlySpaced) {
  QPainterPath row;
  for (int i = 0; i < 11; ++i) row.addRect(i * 10, 0, 6, 6);
  for (const Preset preset : {Preset::ArchUp, Preset::ArchDown}) {
    SCOPED_TRACE(int(preset));
    const QPainterPath warped = warpText(row, kArtBox, givenWarp(preset), 6);
    const QList<QPolygonF> squares = warped.toSubpathPolygons();
    ASSERT_EQ(squares.size(), 11);
    std::vector<double> gaps;
    for (int i = 1; i < 11; ++i) {
      gaps.push_back(
          QLineF(squares[i - 1].boundingRect().center(), squares[i].boundingRect().center())
              .length());
    }
    const auto [fewest, most] = std::minmax_element(gaps.begin(), gaps.end());
    EXPECT_LT(*most / *fewest, 1.15) << *fewest << " to " << *most;
  }
}

// A flipped WordArt's letters are never mirrored: flipped top to bottom, the arch is turned half
// round and hangs in the box's lower half; flipped sideways, it is drawn as it was.
TEST(TextWarpTest, FlippedTopToBottomItIsTurnedHalfRoundNeverMirrored) {
  for (const Preset preset : {Preset::ArchUp, Preset::SlantUp}) {
    SCOPED_TRACE(int(preset));
    Shape s = artShape(givenWarp(preset));
    const QImage upright = paintArt(s);
    s.flipH = true;
    EXPECT_EQ(paintArt(s), upright);
    s.flipV = true;
    const QImage turned = paintArt(s);
    s.flipH = false;
    EXPECT_EQ(paintArt(s), turned);
    // Turned half round about the box's middle, ink for ink.
    const QRect was = WarpInk{upright}.all(), now = WarpInk{turned}.all();
    const QPoint mirrored = 2 * kArtBox.center().toPoint() - was.bottomRight();
    EXPECT_NEAR(now.left(), mirrored.x(), 2);
    EXPECT_NEAR(now.top(), mirrored.y(), 2);
    EXPECT_NEAR(now.width(), was.width(), 2);
    EXPECT_NEAR(now.height(), was.height(), 2);
  }
  const WarpInk arch{paintArt([] {
    Shape s = artShape(givenWarp(Preset::ArchUp));
    s.flipV = true;
    return s;
  }())};
  EXPECT_GT(arch.all().top(), kArtBox.center().y() - 5);
  EXPECT_GT(arch.bottom(0.45, 0.55), arch.bottom(0.0, 0.1) + 0.15);
}

// A wave's sideways shift sets its top and bottom lines apart along the box: shifted right, the
// letters' feet start further right and their tops end further left; shifted left, the other way.
TEST(TextWarpTest, AWavesShiftSetsItsTopAndBottomApartAlongTheBox) {
  for (const Preset preset : {Preset::Wave1, Preset::Wave2, Preset::DoubleWave1}) {
    for (const double shift : {-0.1, 0.0, 0.1}) {
      SCOPED_TRACE(testing::Message() << int(preset) << " shifted " << shift);
      // Nearly flat, so that the top rows hold the letters' tops and the bottom rows their feet.
      const WarpInk ink{paintArt(artShape({preset, {0.02, shift}}))};
      const QRect tops = ink.across(0, 0.15), feet = ink.across(0.85, 1);
      const double starts = (feet.left() - tops.left()) / kArtBox.width();
      const double ends = (feet.right() - tops.right()) / kArtBox.width();
      if (shift == 0) {
        EXPECT_NEAR(starts, 0, 0.04);
        EXPECT_NEAR(ends, 0, 0.04);
      } else {
        EXPECT_GT(starts * shift, 0.01);
        EXPECT_GT(ends * shift, 0.01);
      }
    }
  }
}

// The shape's fill and line are its box's, as any shape's; the letters take their run's colour,
// black where it is automatic, never the shape's fill.
TEST(TextWarpTest, TheShapesFillIsItsBoxsAndTheLettersTakeTheirRunsColour) {
  Shape s = artShape(givenWarp(Preset::Plain));
  s.fill.color = 0xFF0000;
  s.fill.gradient = redToBlue();
  s.fill.visible = true;
  s.line.visible = true;
  s.line.color = 0x00FF00;
  s.line.weight = 2;
  s.textFrame.marginTop = s.textFrame.marginBottom = 30;  // the letters in the middle band
  const QImage boxed = paintArt(s);
  // The gradient runs across the box above the letters: its left end red, its right blue.
  const QColor left = boxed.pixelColor(int(kArtBox.left()) + 4, int(kArtBox.top()) + 10);
  const QColor right = boxed.pixelColor(int(kArtBox.right()) - 4, int(kArtBox.top()) + 10);
  EXPECT_GT(left.red(), 200);
  EXPECT_LT(left.blue(), 60);
  EXPECT_GT(right.blue(), 200);
  EXPECT_LT(right.red(), 60);
  EXPECT_GT(greenPixels(boxed), 200);  // the line rings the box
  for (const double u : {0.03, 0.97}) EXPECT_EQ(colourAt(boxed, u), QColor(Qt::black)) << u;

  s.fill.visible = s.line.visible = false;
  s.text->editFormat(0, s.text->length() - 1, [](CharFormat& f) { f.color = 0x008000; });
  const QImage own = paintArt(s);
  for (const double u : {0.03, 0.97}) EXPECT_EQ(colourAt(own, u), QColor(0, 0x80, 0)) << u;
  EXPECT_EQ(greenPixels(own), 0);
}

// The letters' own fill and outline come before the run's colour: a
// gradient runs across the letters, the outline rings them, and letters without a fill show
// only their outline.
TEST(TextWarpTest, TheRunsTextFillAndOutlineDrawTheLetters) {
  Shape s = artShape(givenWarp(Preset::Plain));
  FillFormat fill;
  fill.color = 0xFF0000;
  fill.gradient = redToBlue();
  LineFormat noOutline;
  noOutline.visible = false;
  s.text->editFormat(0, s.text->length() - 1, [&](CharFormat& f) {
    f.color = 0x000080;  // dark red
    f.textFill = fill;
    f.textOutline = noOutline;
  });
  const QImage gradient = paintArt(s);
  EXPECT_GT(colourAt(gradient, 0.03).red(), 200);
  EXPECT_LT(colourAt(gradient, 0.03).blue(), 60);
  EXPECT_GT(colourAt(gradient, 0.97).blue(), 200);
  EXPECT_LT(colourAt(gradient, 0.97).red(), 60);

  s.text->editFormat(0, s.text->length() - 1, [](CharFormat& f) {
    f.textOutline->visible = true;
    f.textOutline->color = 0x00FF00;
    f.textOutline->weight = 2;
  });
  EXPECT_GT(greenPixels(paintArt(s)), 200);

  s.text->editFormat(0, s.text->length() - 1, [](CharFormat& f) { f.textFill->visible = false; });
  const QImage hollow = paintArt(s);
  EXPECT_GT(greenPixels(hollow), 200);
  int filled = 0;
  for (int y = 0; y < hollow.height(); ++y) {
    for (int x = 0; x < hollow.width(); ++x) {
      const QColor c = hollow.pixelColor(x, y);
      filled += c.green() < 100 && c.lightness() < 160;  // neither outline nor paper
    }
  }
  EXPECT_LT(filled, 20);
}

}  // namespace
}  // namespace word::model
