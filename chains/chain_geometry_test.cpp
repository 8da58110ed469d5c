// Chains drawn with the shipped bond glyphs in the labels' real font: every line of every bond
// meets the ink of both letters it joins, as the word processor sets them.
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "chains/cell_layout.h"
#include "chains/chain_drawing_fixture.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/font_metrics_measurer.h"
#include "platform/word/text/word_fonts.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

namespace m = word::model;

// How far a point stands outside a rectangle (0 on or inside it).
double outside(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}
// A letter's ink box grown to the height of its line's capitals, so that a count lowered
// beside them counts as their column.
QList<QRectF> columns(const QList<QRectF>& inks) {
  double top = 1e9, bottom = -1e9;
  for (const QRectF& r : inks) {
    top = std::min(top, r.top());
    bottom = std::max(bottom, r.bottom());
  }
  QList<QRectF> grown;
  for (const QRectF& r : inks) grown << (r | QRectF(r.left(), top, r.width(), bottom - top));
  return grown;
}
// How deep a point lies inside a rectangle (0 on or outside it).
double inside(QPointF p, const QRectF& r) {
  if (!r.contains(p)) return 0;
  return std::min({p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()});
}

class ChainGeometryTest : public ChainDrawingTest {
 protected:
  ChainGeometryTest() {
    installTemplate(u"tavo.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.WordApp.addIns().add(s.TemplatePath);
    // Label boxes fit their texts with the installed fonts' metrics, as in the word processor.
    document()->measurer = measurer;
  }

  std::shared_ptr<m::Document> document() const { return registry.current()->activeDocument(); }
  std::shared_ptr<m::Shape> model(const QString& name) const {
    return document()->shapes.find(name);
  }

  // The ink box of each letter of a label box, from where the word processor's layout sets
  // the letters and the glyphs' outlines in their fonts.
  QList<QRectF> inkOf(const m::Shape& box) const {
    const double width = m::textBoxWidth(box, *measurer);
    const double tab = m::kDefaultTabStop;
    m::Layout layout(
        box.text,
        [width] {
          return m::LayoutFrame{width, 1e9, 0, 0};
        },
        measurer, &tab);
    QList<QRectF> inks;
    const QPointF origin(box.left + box.textFrame.marginLeft, box.top + box.textFrame.marginTop);
    for (const m::LineBox& line : layout.linesOfPage(1)) {
      for (const m::LineBox::Unit& unit : line.units) {
        const char16_t ch = box.text->charAt(unit.pos);
        if (ch == m::kParagraphMark) continue;
        const m::CharFormat& f = box.text->formatAt(unit.pos);
        QFont font = m::qtFont(f, 100, 72);
        font.setPixelSize(100);
        const double scale = m::drawnSize(f) / 100;
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(m::drawnText(QStringView(&ch, 1)));
        if (ink.isEmpty()) continue;
        inks << QRectF(origin.x() + unit.x + ink.left() * scale,
                       origin.y() + line.baseline + m::baselineShift(f) + ink.top() * scale,
                       ink.width() * scale, ink.height() * scale);
      }
    }
    return inks;
  }

  // The two ends of each line of a bond glyph.
  QList<QLineF> linesOf(const QString& glyph) const {
    QList<QLineF> lines;
    for (const auto& item : model(glyph)->items) {
      if (item->type != m::kLine) continue;
      lines << QLineF(item->nodes[0].x, item->nodes[0].y, item->nodes[1].x, item->nodes[1].y);
    }
    return lines;
  }

  std::shared_ptr<m::FontMetricsMeasurer> measurer = std::make_shared<m::FontMetricsMeasurer>();
  ChainStructure st;
  ChainWindowState state;
};

// A cell with a neighbour in every direction.
int middleCell() {
  for (int cell = 1; cell <= kCells; ++cell) {
    if (std::all_of(kDirections.begin(), kDirections.end(),
                    [cell](Direction d) { return neighbourOf(cell, d) != kNoCell; }))
      return cell;
  }
  return kNoCell;
}

// Every direction, every order a teacher draws between these labels, at two sizes: each end
// of each line lies within half a point of a letter of the label it joins (a lowered count
// counting as high as the capitals beside it), and no deeper than half a point inside any
// letter's ink. Labels bonded east and west share their baseline.
TEST_F(ChainGeometryTest, EveryBondMeetsBothLetters) {
  const struct {
    const char16_t* from;
    const char16_t* to;
    int orders;  // up to single, double or triple
  } cases[] = {
      {u"C", u"C", 3},    {u"C", u"O", 2},    {u"N", u"C", 3},  {u"CH3", u"CH2", 1},
      {u"CH2", u"OH", 1}, {u"HO", u"CH2", 1}, {u"C", u"Cl", 1}, {u"Cl", u"C", 1},
      {u"CH", u"CH", 3},  {u"CH2", u"CH", 2}, {u"O", u"H", 1},  {u"NH2", u"C", 1},
  };
  const int from = middleCell();
  ASSERT_NE(from, kNoCell);
  for (const float size : {10.5f, 12.0f}) {
    engine::shared().ChemFontSize = size;
    for (const auto& c : cases) {
      for (const Direction d : kDirections) {
        for (int order = 1; order <= c.orders; ++order) {
          const QString a = QString::fromUtf16(c.from), b = QString::fromUtf16(c.to);
          SCOPED_TRACE(u"%1 to %2 toward %3, order %4, %5 pt"_s.arg(a, b)
                           .arg(int(d))
                           .arg(order)
                           .arg(size)
                           .toStdString());
          while (shapes().count() > 0) shapes().item(1).remove();
          st = ChainStructure{};
          for (auto& name : state.cellShapes) name.clear();
          const int to = neighbourOf(from, d);
          st.text[std::size_t(from)] = a;
          st.text[std::size_t(to)] = b;
          st.bonds[std::size_t(from)][d - 1] = order;
          engine::AnchorShape();
          CellLayout layout(st, state);
          layout.LayoutCell(from);
          engine::DeleteAnchorShape();
          ASSERT_EQ(layout.shapes().size(), 3);
          const m::Shape& boxA = *model(state.cellShapes[std::size_t(from)]);
          const m::Shape& boxB = *model(state.cellShapes[std::size_t(to)]);
          const QList<QRectF> inks[2] = {inkOf(boxA), inkOf(boxB)};
          const QList<QLineF> lines = linesOf(layout.shapes()[1]);
          ASSERT_EQ(lines.size(), order);
          for (const QLineF& line : lines) {
            for (const QPointF end : {line.p1(), line.p2()}) {
              double near[2] = {1e9, 1e9};
              double deepest = 0;
              for (int k = 0; k < 2; ++k) {
                for (const QRectF& ink : columns(inks[k]))
                  near[k] = std::min(near[k], outside(end, ink));
                for (const QRectF& ink : inks[k]) deepest = std::max(deepest, inside(end, ink));
              }
              EXPECT_LT(std::min(near[0], near[1]), 0.5)
                  << "end " << end.x() << "," << end.y() << " off by " << near[0] << " and "
                  << near[1];
              EXPECT_LT(deepest, 0.5) << "end " << end.x() << "," << end.y();
            }
            // The line runs from one label to the other, not along one.
            const auto label = [&](QPointF p) {
              double best[2] = {1e9, 1e9};
              for (int k = 0; k < 2; ++k)
                for (const QRectF& ink : inks[k]) best[k] = std::min(best[k], outside(p, ink));
              return best[0] <= best[1] ? 0 : 1;
            };
            EXPECT_NE(label(line.p1()), label(line.p2()));
          }
          if (d == E || d == W) {
            EXPECT_NEAR(boxA.top, boxB.top, 0.01);
          }
        }
      }
    }
  }
}

// A vertical bond meets the first letter of a label, or its last when the text begins with a
// capital H: HO above a carbon hangs from its O.
TEST_F(ChainGeometryTest, VerticalBondsMeetTheBondedLetter) {
  const struct {
    Direction d;
    const char16_t* text;
    int letter;
  } cases[] = {{N, u"HO", 1}, {N, u"OH", 0}, {S, u"H2O", 2}, {S, u"h2O", 0}, {N, u"CH3", 0}};
  const int from = middleCell();
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    while (shapes().count() > 0) shapes().item(1).remove();
    st = ChainStructure{};
    for (auto& name : state.cellShapes) name.clear();
    const int to = neighbourOf(from, c.d);
    st.text[std::size_t(from)] = u"C"_s;
    st.text[std::size_t(to)] = QString::fromUtf16(c.text);
    st.bonds[std::size_t(from)][c.d - 1] = 1;
    engine::AnchorShape();
    CellLayout layout(st, state);
    layout.LayoutCell(from);
    engine::DeleteAnchorShape();
    ASSERT_EQ(layout.shapes().size(), 3);
    const QList<QRectF> inks = inkOf(*model(state.cellShapes[std::size_t(to)]));
    const QList<QLineF> lines = linesOf(layout.shapes()[1]);
    ASSERT_EQ(lines.size(), 1);
    ASSERT_GT(inks.size(), c.letter);
    const QRectF& letter = inks[c.letter];
    EXPECT_NEAR(lines[0].x1(), letter.center().x(), 0.5) << letter.left() << " " << letter.right();
  }
}

}  // namespace
}  // namespace chains
