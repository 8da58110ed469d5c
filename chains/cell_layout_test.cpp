#include "chains/cell_layout.h"

#include <QRandomGenerator>
#include <algorithm>

#include "chains/bond_drawers.h"
#include "chains/chain_drawing_fixture.h"
#include "chains/label_ink.h"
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

// C east to O: the glyph from C's box, O's letter at the end of the glyph's line, the label on
// C's top. O's own call draws nothing more; so does a bond that both cells hold: it is one
// bond, drawn once.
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
    const QPointF o = bondPoint(u"O"_s, W, {engine::shared().ChemFontName, 10});
    EXPECT_NEAR(label(2).left() + o.x(), glyph.left() + glyph.width() - kGlyphMargin, 1e-4);
    EXPECT_NEAR(label(2).top(), label(1).top(), 1e-4);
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
