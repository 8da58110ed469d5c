// The signs of the shipped templates as the document window paints them:
// each sign is drawn whole inside its box, its texts are not cut by their
// boxes, and a mark over or under a sign stands close to it.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <optional>

#include "assets/templates/template_source.h"
#include "platform/word/document/autotext.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/text/paragraph_format.h"

namespace word::model {
namespace {

using namespace Qt::StringLiterals;

// What a sign paints on a page rendered at `zoom`, told apart by colour:
// the black strokes of the sign, the green of its texts (the test colours
// them); the blue text round the sign is neither. Measures are in points.
enum class Ink { Strokes, Texts, Any };

class InkProbe {
 public:
  InkProbe(QImage image, int zoom)
      : image_(std::move(image)), scale_(kPixelsPerPoint * zoom / 100) {}

  int count(Ink ink, QRectF points) const {
    const QRect r = pixels(points);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) n += is(ink, x, y);
    }
    return n;
  }
  int countOutside(Ink ink, QRectF points) const {
    const QSizeF page = QSizeF(image_.size()) / scale_;
    return count(ink, QRectF(QPointF(0, 0), page)) - count(ink, points);
  }
  // The top and bottom of the pixel rows that hold a run of strokes at
  // least `length` long: the bars and shafts of a sign, not its barbs.
  std::optional<std::pair<double, double>> strokeRows(QRectF points, double length) const {
    const QRect r = pixels(points);
    std::optional<std::pair<int, int>> found;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      int run = 0;
      int longest = 0;
      for (int x = r.left(); x <= r.right(); ++x) {
        run = is(Ink::Strokes, x, y) ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      if (longest >= length * scale_) found = std::make_pair(found ? found->first : y, y);
    }
    return inPoints(found);
  }
  // The top and bottom of the ink in the rectangle.
  std::optional<std::pair<double, double>> rows(Ink ink, QRectF points) const {
    return extent(ink, points, [](QPoint p) { return p.y(); });
  }
  // The left and right of the ink in the rectangle.
  std::optional<std::pair<double, double>> columns(Ink ink, QRectF points) const {
    return extent(ink, points, [](QPoint p) { return p.x(); });
  }

 private:
  template <typename Axis>
  std::optional<std::pair<double, double>> extent(Ink ink, QRectF points, Axis axis) const {
    const QRect r = pixels(points);
    std::optional<std::pair<int, int>> found;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (!is(ink, x, y)) continue;
        const int at = axis(QPoint(x, y));
        found = found ? std::make_pair(std::min(found->first, at), std::max(found->second, at))
                      : std::make_pair(at, at);
      }
    }
    return inPoints(found);
  }
  std::optional<std::pair<double, double>> inPoints(std::optional<std::pair<int, int>> px) const {
    if (!px) return std::nullopt;
    return std::make_pair(px->first / scale_, (px->second + 1) / scale_);
  }
  bool is(Ink ink, int x, int y) const {
    const QRgb rgb = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
    if (rgb == 0xFFFFFFFF) return false;  // most of a page is paper
    const QColor c = QColor::fromRgba(qUnpremultiply(rgb));
    const bool strokes = qGray(rgb) < 170 && c.hsvSaturation() < 60;
    const bool texts = c.hsvSaturation() >= 100 && std::abs(c.hsvHue() - 120) <= 25;
    return ink == Ink::Strokes ? strokes : ink == Ink::Texts ? texts : strokes || texts;
  }
  QRect pixels(QRectF points) const {
    return QRect(QPoint(int(points.left() * scale_), int(points.top() * scale_)),
                 QPoint(int(std::ceil(points.right() * scale_)) - 1,
                        int(std::ceil(points.bottom() * scale_)) - 1))
        .intersected(image_.rect());
  }
  QImage image_;
  double scale_;
};

struct SignCase {
  const char* entry;
  const char* source;  // the template's source folder
  int baseline;        // the alignment the chemistry writer gives its paragraph
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.entry; }

class SignDrawingTest : public testing::TestWithParam<SignCase> {};

// The sign stands between blue text, in the middle line of three, its
// texts coloured green: the only black and green on the page are its own.
TEST_P(SignDrawingTest, PaintsTheWholeSignInsideItsBoxWithItsMarksCloseToIt) {
  const SignCase& c = GetParam();
  auto source = templates::parseTemplateFolder(QStringLiteral(TEMPLATE_SOURCE_DIR "/") +
                                               QString::fromUtf8(c.source));
  const auto* entry = source.find(QString::fromUtf8(c.entry));
  ASSERT_TRUE(entry);

  HostFixture f;
  f.sel.font().setColor(0xFF0000);
  f.sel.typeText(u"上一行 Hydrogen"_s);
  f.sel.typeParagraph();
  f.sel.paragraphFormat().setBaseLineAlignment(c.baseline);
  f.sel.typeText(u"CaCO3"_s);
  const int at = f.sel.start();
  f.sel.typeText(u"CaO"_s);
  f.sel.typeParagraph();
  f.sel.typeText(u"下一行 Oxygen"_s);
  // Inserted as the writer inserts it: a copy of the entry.
  auto& doc = f.document();
  insertAutoText(doc, TextAnchor(doc.mainStory(), at, at), *entry);
  ASSERT_EQ(doc.inlineObjects.size(), 1u);
  const InlineObject& object = doc.inlineObjects.begin()->second;
  std::vector<const Shape*> shapes;
  const Shape* sign = nullptr;
  for (const auto& s : object.drawing) {
    shapes.push_back(s.get());
    if (s->text) {
      s->text->editFormat(0, s->text->length(), [](auto& f) { f.color = 0x00A000; });
    } else {
      sign = s.get();
    }
  }
  ASSERT_TRUE(sign);

  DocumentRenderer renderer(f.model->activeDocument());
  // Large enough that the thin strokes of small text are solid ink.
  constexpr int kZoom = 400;
  const InkProbe probe(renderer.renderPage(1, kZoom), kZoom);
  const auto lines = doc.layoutFor(doc.mainStory()).linesOfPage(1);
  ASSERT_EQ(lines.size(), 3u);
  const auto unit = std::find_if(lines[1].units.begin(), lines[1].units.end(),
                                 [&](const auto& u) { return u.pos == at; });
  ASSERT_NE(unit, lines[1].units.end());
  const double bottom = lines[1].baseline + unit->below;
  const QRectF box(unit->x, bottom - object.height, object.width, object.height);
  EXPECT_GE(box.top(), lines[1].top - 0.01);
  EXPECT_LE(box.bottom(), lines[1].top + lines[1].height + 0.01);

  // Nothing of the sign reaches out of its box, into the text beside it or
  // the lines around it.
  EXPECT_EQ(probe.countOutside(Ink::Any, box), 0);

  // Where each member of the drawing stands on the page.
  const QRectF frame = drawingFrame(shapes);
  const double sx = box.width() / frame.width();
  const double sy = box.height() / frame.height();
  const auto onPage = [&](const Shape& s) {
    return QRectF(box.left() + (s.left - frame.left()) * sx, box.top() + (s.top - frame.top()) * sy,
                  s.width * sx, s.height * sy);
  };

  // The strokes of the sign run nearly its full length.
  const auto strokes = probe.strokeRows(box, sign->width * 0.8);
  ASSERT_TRUE(strokes);
  const auto signAcross = probe.columns(Ink::Strokes, box);
  ASSERT_TRUE(signAcross);
  EXPECT_NEAR(signAcross->second - signAcross->first, sign->width, 1.5);

  // Each text over or under the sign is drawn whole, clear of the edges of
  // its box, a point or two off the sign's strokes and centred on them.
  for (const Shape* s : shapes) {
    if (!s->text) continue;
    SCOPED_TRACE(s->name.toStdString());
    const QRectF textBox = onPage(*s);
    const auto text = probe.rows(Ink::Texts, textBox);
    ASSERT_TRUE(text);
    const auto edge = [&](double y) { return QRectF(textBox.left(), y, textBox.width(), 0.25); };
    EXPECT_EQ(probe.count(Ink::Texts, edge(textBox.top())), 0);
    EXPECT_EQ(probe.count(Ink::Texts, edge(textBox.bottom() - 0.25)), 0);
    const double gap = text->first >= strokes->second ? text->first - strokes->second
                                                      : strokes->first - text->second;
    EXPECT_GE(gap, 0.75);
    EXPECT_LE(gap, 2.5);
    const auto across = probe.columns(Ink::Texts, textBox);
    ASSERT_TRUE(across);
    EXPECT_NEAR((across->first + across->second) / 2, (signAcross->first + signAcross->second) / 2,
                1);
  }
}

INSTANTIATE_TEST_SUITE_P(Signs, SignDrawingTest,
                         testing::Values(SignCase{"===", "tavo", kBaselineAlignCenter},
                                         SignCase{"等号", "user", kBaselineAlignCenter},
                                         SignCase{"0-→", "tavo", kBaselineAlignCenter},
                                         SignCase{"可逆号", "tavo", kBaselineAlignCenter},
                                         SignCase{"加热D", "tavo", kBaselineAlignAuto},
                                         SignCase{"催化剂加热", "tavo", kBaselineAlignCenter},
                                         SignCase{"催化剂加热N", "tavo", kBaselineAlignCenter},
                                         SignCase{"有机反应箭号", "tavo", kBaselineAlignCenter},
                                         SignCase{"点燃", "user", kBaselineAlignCenter},
                                         SignCase{"高温", "user", kBaselineAlignCenter},
                                         SignCase{"通电", "user", kBaselineAlignCenter},
                                         SignCase{"放电", "user", kBaselineAlignCenter},
                                         SignCase{"光照", "user", kBaselineAlignCenter},
                                         SignCase{"催化剂", "user", kBaselineAlignCenter},
                                         SignCase{"通电冰晶石", "user", kBaselineAlignCenter},
                                         SignCase{"光照叶绿素", "user", kBaselineAlignCenter},
                                         SignCase{"高温高压催化剂", "user", kBaselineAlignCenter},
                                         SignCase{"浓硫酸加热", "user", kBaselineAlignCenter},
                                         SignCase{"光照箭号", "user", kBaselineAlignCenter},
                                         SignCase{"浓硫酸170℃", "user", kBaselineAlignCenter},
                                         SignCase{"催化剂加热箭号", "user", kBaselineAlignCenter},
                                         SignCase{"铜加热箭号", "user", kBaselineAlignCenter}));

}  // namespace
}  // namespace word::model
