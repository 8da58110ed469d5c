#include "platform/word/render/text_warp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/word/render/shape_render.h"
#include "platform/word/text/story.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

constexpr QRectF kArtBox(10, 10, 300, 100);

// A warp as a file gives it: its preset and, where given, its first adjust value.
std::shared_ptr<const KeptXml> givenWarp(const QString& preset, const QString& adj = {}) {
  KeptXml warp;
  warp.name = QStringLiteral("prstTxWarp");
  warp.attributes = {{{}, QStringLiteral("prst"), preset}};
  KeptXml list;
  list.name = QStringLiteral("avLst");
  if (!adj.isEmpty()) {
    KeptXml guide;
    guide.name = QStringLiteral("gd");
    guide.attributes = {{{}, QStringLiteral("name"), QStringLiteral("adj")},
                        {{}, QStringLiteral("fmla"), QStringLiteral("val ") + adj}};
    list.children.push_back(guide);
  }
  warp.children.push_back(list);
  return std::make_shared<const KeptXml>(std::move(warp));
}

// A WordArt shape over kArtBox, its text bold and without a colour of its own, no line, no fill.
Shape artShape(const std::shared_ptr<const KeptXml>& warp) {
  Shape s;
  s.left = kArtBox.left();
  s.top = kArtBox.top();
  s.width = kArtBox.width();
  s.height = kArtBox.height();
  s.line.visible = false;
  s.fill.visible = false;
  s.textFrame.marginLeft = s.textFrame.marginRight = 0;
  s.textFrame.marginTop = s.textFrame.marginBottom = 0;
  s.textWarp = warp;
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
  // How wide the ink of the rows of that band spans, as a fraction of the box's width.
  double span(double v0, double v1) const {
    const int y0 = int(kArtBox.top() + v0 * kArtBox.height());
    const int y1 = int(std::ceil(kArtBox.top() + v1 * kArtBox.height()));
    return in(QRect(QPoint(0, y0), QPoint(image.width() - 1, y1 - 1))).width() / kArtBox.width();
  }
  QRect all() const { return in(image.rect()); }
};

// Each preset lays its text into the box as its warp shapes it: the band the letters fill rises,
// falls, swells or narrows where the warp says, and no ink leaves the box.
TEST(TextWarpTest, EachPresetShapesItsTextInsideTheBox) {
  struct Case {
    QString preset;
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
      {u"textPlain"_s, fills},
      {u"textNoSuchWarp"_s, fills},
      {u"textArchUp"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.15);
         EXPECT_LT(middle(i, &WarpInk::top), right(i, &WarpInk::top) - 0.15);
         EXPECT_LT(i.all().bottom(), kArtBox.center().y() + 5);  // the upper half of the ellipse
       }},
      {u"textArchDown"_s,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom) + 0.15);
         EXPECT_GT(i.all().top(), kArtBox.center().y() - 5);
       }},
      {u"textCircle"_s,
       [&](const WarpInk& i) {
         // All round: along the top, down both sides and along the bottom.
         EXPECT_LT(middle(i, &WarpInk::top), 0.05);
         EXPECT_GT(middle(i, &WarpInk::bottom), 0.95);
         EXPECT_GT(i.span(0.45, 0.55), 0.95);
       }},
      {u"textWave1"_s,
       [&](const WarpInk& i) { EXPECT_LT(i.top(0.2, 0.3), i.top(0.7, 0.8) - 0.1); }},
      {u"textWave2"_s,
       [&](const WarpInk& i) { EXPECT_GT(i.top(0.2, 0.3), i.top(0.7, 0.8) + 0.1); }},
      {u"textDoubleWave1"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(i.top(0.1, 0.15), i.top(0.35, 0.4) - 0.05);
         EXPECT_LT(i.top(0.6, 0.65), i.top(0.85, 0.9) - 0.05);
       }},
      {u"textInflate"_s,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::height), left(i, &WarpInk::height) + 0.2);
         EXPECT_GT(middle(i, &WarpInk::height), right(i, &WarpInk::height) + 0.2);
       }},
      {u"textDeflate"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::height), left(i, &WarpInk::height) - 0.2);
         EXPECT_LT(middle(i, &WarpInk::height), right(i, &WarpInk::height) - 0.2);
       }},
      {u"textSlantUp"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(right(i, &WarpInk::top), left(i, &WarpInk::top) - 0.3);
         EXPECT_LT(right(i, &WarpInk::bottom), left(i, &WarpInk::bottom) - 0.3);
       }},
      {u"textSlantDown"_s,
       [&](const WarpInk& i) { EXPECT_GT(right(i, &WarpInk::top), left(i, &WarpInk::top) + 0.3); }},
      {u"textTriangle"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.25);
         EXPECT_NEAR(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom), 0.1);
       }},
      {u"textTriangleInverted"_s,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::bottom), right(i, &WarpInk::bottom) + 0.25);
         EXPECT_NEAR(middle(i, &WarpInk::top), right(i, &WarpInk::top), 0.1);
       }},
      {u"textChevron"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.15);
         EXPECT_LT(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom) - 0.15);
       }},
      {u"textChevronInverted"_s,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::top), left(i, &WarpInk::top) + 0.15);
         EXPECT_GT(middle(i, &WarpInk::bottom), left(i, &WarpInk::bottom) + 0.15);
       }},
      {u"textCanUp"_s,
       [&](const WarpInk& i) {
         EXPECT_GT(middle(i, &WarpInk::top), left(i, &WarpInk::top) + 0.07);
       }},
      {u"textCanDown"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(middle(i, &WarpInk::top), left(i, &WarpInk::top) - 0.07);
       }},
      {u"textFadeUp"_s,
       [&](const WarpInk& i) { EXPECT_LT(i.span(0.0, 0.2), i.span(0.8, 1.0) - 0.15); }},
      {u"textFadeDown"_s,
       [&](const WarpInk& i) { EXPECT_GT(i.span(0.0, 0.2), i.span(0.8, 1.0) + 0.15); }},
      {u"textFadeLeft"_s,
       [&](const WarpInk& i) {
         EXPECT_LT(left(i, &WarpInk::height), right(i, &WarpInk::height) - 0.15);
       }},
      {u"textFadeRight"_s,
       [&](const WarpInk& i) {
         EXPECT_GT(left(i, &WarpInk::height), right(i, &WarpInk::height) + 0.15);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset.toStdString());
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
  const WarpInk full{paintArt(artShape(givenWarp(u"textArchUp"_s)))};
  const WarpInk short_{
      paintArt(artShape(givenWarp(u"textArchUp"_s, u"13500000"_s)))};  // 225 degrees
  EXPECT_GT(full.all().width(), 0.9 * kArtBox.width());
  EXPECT_LT(short_.all().width(), 0.8 * kArtBox.width());
}

// The letters take their run's colour; where it is automatic, the shape's fill (a gradient runs
// across them as across the box) and its line round them.
TEST(TextWarpTest, TheTextIsFilledWithItsColourOrTheShapesFill) {
  Shape s = artShape(givenWarp(u"textPlain"_s));
  s.fill.color = 0xFF0000;
  s.fill.gradient = redToBlue();
  s.fill.visible = true;
  const QImage gradient = paintArt(s);
  EXPECT_GT(colourAt(gradient, 0.03).red(), 200);
  EXPECT_LT(colourAt(gradient, 0.03).blue(), 60);
  EXPECT_GT(colourAt(gradient, 0.97).blue(), 200);
  EXPECT_LT(colourAt(gradient, 0.97).red(), 60);

  s.line.visible = true;
  s.line.color = 0x00FF00;
  s.line.weight = 2;
  EXPECT_GT(greenPixels(paintArt(s)), 200);

  s.text->editFormat(0, s.text->length() - 1, [](CharFormat& f) { f.color = 0x008000; });
  s.line.visible = false;
  const QImage own = paintArt(s);
  for (const double u : {0.03, 0.97}) {
    const QColor c = colourAt(own, u);
    EXPECT_EQ(c, QColor(0, 0x80, 0)) << u;
  }
}

// The letters' own fill and outline come before the run's colour and the shape's fill and line: a
// gradient runs across the letters, the outline rings them, and letters without a fill show
// only their outline.
TEST(TextWarpTest, TheRunsTextFillAndOutlineDrawTheLetters) {
  Shape s = artShape(givenWarp(u"textPlain"_s));
  s.fill.visible = s.line.visible = true;
  s.fill.color = 0x800000;  // dark blue
  s.line.color = 0x0000FF;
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
