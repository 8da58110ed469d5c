#include "chains/cell_layout.h"

#include <QRandomGenerator>
#include <algorithm>

#include "chains/chain_drawing_fixture.h"
#include "engine/label_box.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

class CellLayoutTest : public ChainDrawingTest {
 protected:
  void text(int cell, const QString& t) { st.text[std::size_t(cell)] = t; }
  void bond(int cell, Direction d, int order = 1) { st.bonds[std::size_t(cell)][d - 1] = order; }

  // Lays the cells out in that order, as the insertion does, and returns what was drawn.
  QStringList layOut(std::initializer_list<int> cells) { return layOut(QList<int>(cells)); }
  QStringList layOut(const QList<int>& cells) {
    for (auto& name : state.cellShapes) name.clear();
    engine::AnchorShape();
    CellLayout layout(st, state);
    for (int cell : cells) DrawCellByName(layout, QString::fromLatin1(cellName(cell)));
    engine::DeleteAnchorShape();
    return layout.shapes();
  }
  word::Shape label(int cell) const { return shape(state.cellShapes[std::size_t(cell)]); }
  // A shape's place against the first label's.
  QPointF at(const word::Shape& s, int origin) const {
    return {s.left() - label(origin).left(), s.top() - label(origin).top()};
  }

  ChainStructure st;
  ChainWindowState state;
};

TEST_F(CellLayoutTest, LoneCellIsOneNamedLabel) {
  text(1, u"CH3"_s);
  const QStringList drawn = layOut({1});
  ASSERT_EQ(drawn.size(), 1);
  EXPECT_EQ(state.cellShapes[1], drawn[0]);
  EXPECT_TRUE(drawn[0].endsWith(u"5"_s));
  EXPECT_EQ(engine::shared().ShapeCounter, 6);
  EXPECT_EQ(shapes().count(), 1);
  EXPECT_FLOAT_EQ(float(label(1).height()), 13);
}

// C east to O: the glyph from C's box, O's label at the glyph's right end on C's top. O's own
// call draws nothing more; so does a bond that both cells hold: it is one bond, drawn once.
TEST_F(CellLayoutTest, PairIsLabelBondLabel) {
  text(1, u"C"_s);
  text(2, u"O"_s);
  bond(1, E);
  for (const bool mutual : {false, true}) {
    if (mutual) bond(2, W);
    for (int n = shapes().count(); n > 0; --n) shapes().item(n).remove();
    const QStringList drawn = layOut({1, 2});
    ASSERT_EQ(drawn.size(), 3) << mutual;
    EXPECT_EQ(drawn[2], state.cellShapes[2]);
    const word::Shape glyph = shape(drawn[1]);
    EXPECT_FLOAT_EQ(float(label(2).left()), float(std::nearbyint(glyph.left()) + 11));
    EXPECT_EQ(label(2).top(), label(1).top());
  }
}

// A bond to the lattice's edge or to a cell with no text stands alone; a cell with no text
// draws nothing, whatever bonds it holds.
TEST_F(CellLayoutTest, BondsWithoutFarLabel) {
  text(7, u"C"_s);
  bond(7, E);
  bond(7, S);  // cell 22, no text
  bond(22, W, 2);
  EXPECT_EQ(layOut({7, 22}).size(), 3);
  EXPECT_TRUE(state.cellShapes[22].isEmpty());
}

// North and south labels stand on the box's left edge; one whose text begins with a capital H
// ends 7 right of it instead. Their tops come from the glyph: width up, height down.
TEST_F(CellLayoutTest, NorthAndSouthLabels) {
  const struct {
    Direction d;
    const char16_t* text;
    double left;  // against the box's left edge, for labels 10 wide
  } cases[] = {{N, u"OH", 0}, {N, u"HO", -3}, {S, u"h2O", 0}, {S, u"H", -3}};
  for (const auto& c : cases) {
    st = ChainStructure{};
    for (int n = shapes().count(); n > 0; --n) shapes().item(n).remove();
    text(4, u"C"_s);
    bond(4, c.d, 2);
    const int far = neighbourOf(4, c.d);
    text(far, QString::fromUtf16(c.text));
    const QStringList drawn = layOut({4});
    ASSERT_EQ(drawn.size(), 3);
    const word::Shape glyph = shape(drawn[1]);
    EXPECT_FLOAT_EQ(float(at(label(far), 4).x()), float(c.left)) << c.d;
    const int bondTop = engine::WholePoints(glyph.top() + (c.d == N ? -6.5 : 1.5));
    const double top = c.d == N ? bondTop - engine::WholePoints(glyph.width()) + 2
                                : bondTop + engine::WholePoints(glyph.height()) - 3;
    EXPECT_FLOAT_EQ(float(label(far).top()), float(top)) << c.d;
  }
}

// South-west and north-west labels differ by a point between the cell a fragment starts from
// and a cell reached through a bond.
TEST_F(CellLayoutTest, PassesDifferOnTheWesternDiagonals) {
  const struct {
    Direction d;
    bool reached;
    double leftShift, topShift;
  } cases[] = {{SW, false, 3, -4}, {SW, true, 4, -4}, {NW, false, 4, 4}, {NW, true, 4, 3}};
  for (const auto& c : cases) {
    st = ChainStructure{};
    for (int n = shapes().count(); n > 0; --n) shapes().item(n).remove();
    text(3, u"C"_s);
    bond(3, c.d);
    if (c.reached) {
      // The fragment starts from 2, and 3 is reached through its bond.
      text(2, u"C"_s);
      bond(2, E);
    }
    const int far = neighbourOf(3, c.d);
    text(far, u"O"_s);
    const QStringList drawn = layOut({3});
    const word::Shape glyph = shape(drawn[c.reached ? 3 : 1]);
    const double shift = c.d == SW ? 0.3 : 3.5;
    const int bondLeft = engine::WholePoints(glyph.left() + shift);
    const int bondTop = engine::WholePoints(glyph.top() + (c.d == SW ? -1.5 : 3.5));
    const double top = c.d == SW ? bondTop + engine::WholePoints(glyph.height()) + c.topShift
                                 : bondTop - engine::WholePoints(glyph.width()) + c.topShift;
    EXPECT_FLOAT_EQ(float(label(far).left()), float(bondLeft - 10 + c.leftShift))
        << c.d << c.reached;
    EXPECT_FLOAT_EQ(float(label(far).top()), float(top)) << c.d << c.reached;
  }
}

// Cell 2's north bond pressed before cell 1's east bond: the drawing is the one of the other
// order, every label on its own and none inside another's box.
TEST_F(CellLayoutTest, PressOrderDoesNotMatter) {
  text(1, u"C"_s);
  text(2, u"C"_s);
  text(13, u"OH"_s);
  bond(2, N);
  bond(1, E);
  QList<QList<QPointF>> drawings;
  for (const QList<int>& order : {QList<int>{2, 1}, QList<int>{1, 2}}) {
    for (int n = shapes().count(); n > 0; --n) shapes().item(n).remove();
    const QStringList drawn = layOut(order);
    ASSERT_EQ(drawn.size(), 5);
    QList<QPointF> places;
    for (const QString& name : drawn) places << at(shape(name), 1);
    drawings << places;
    EXPECT_EQ(shape(state.cellShapes[13]).type(), 17);  // a text box of its own
  }
  EXPECT_EQ(drawings[0], drawings[1]);
}

// Fragments with no bond between them stand apart by their lattice offset.
TEST_F(CellLayoutTest, FragmentsStandByTheirLatticeOffset) {
  text(1, u"C"_s);
  text(5, u"O"_s);
  text(24, u"N"_s);
  bond(5, SW, 0);
  layOut({5, 24, 1});
  EXPECT_EQ(at(label(1), 5), QPointF(-4 * CellLayout::kColumnPitch, 0));
  EXPECT_EQ(at(label(24), 5), QPointF(0, CellLayout::kRowPitch));
}

// Random connected structures, their cells pressed in shuffled orders: every order gives the
// same drawing.
TEST_F(CellLayoutTest, RandomStructuresInShuffledOrders) {
  QRandomGenerator random(47);
  const QString texts[] = {u"C"_s, u"CH3"_s, u"OH"_s, u"HO"_s, u"N"_s, u"CH2"_s, u"O"_s};
  for (int round = 0; round < 20; ++round) {
    st = ChainStructure{};
    QList<int> cells{int(random.bounded(1, kCells + 1))};
    QList<int> pressed;
    const int size = int(random.bounded(2, 9));
    while (cells.size() < size) {
      const int from = cells[int(random.bounded(qsizetype(cells.size())))];
      const Direction d = kDirections[random.bounded(8)];
      const int to = neighbourOf(from, d);
      if (to == kNoCell || cells.contains(to)) continue;
      cells << to;
      const bool own = random.bounded(2) == 0;
      bond(own ? from : to, own ? d : opposite(d), int(random.bounded(1, 4)));
      if (!pressed.contains(own ? from : to)) pressed << (own ? from : to);
    }
    for (int cell : cells) text(cell, texts[random.bounded(7)]);
    QList<QList<QRectF>> drawings;
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
      std::shuffle(pressed.begin(), pressed.end(), random);
      for (int n = shapes().count(); n > 0; --n) shapes().item(n).remove();
      const QStringList drawn = layOut(pressed);
      EXPECT_EQ(drawn.size(), 2 * cells.size() - 1) << round;
      QList<QRectF> places;
      for (const QString& name : drawn) {
        const word::Shape s = shape(name);
        places << QRectF(at(s, *std::min_element(cells.begin(), cells.end())),
                         QSizeF(s.width(), s.height()));
      }
      drawings << places;
    }
    EXPECT_EQ(drawings[0], drawings[1]) << round;
    EXPECT_EQ(drawings[0], drawings[2]) << round;
  }
}

}  // namespace
}  // namespace chains
