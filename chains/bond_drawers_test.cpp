#include "chains/bond_drawers.h"

#include "chains/chain_drawing_fixture.h"
#include "engine/label_box.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

class BondDrawersTest : public ChainDrawingTest {
 protected:
  ChainWindowState s;
};

// Every drawer puts its glyph's middle line (the box shrunk by the glyph margin, corner to
// corner on the diagonals) from the given point of the label box outward, and reads back where
// the line ends and the glyph's size.
TEST_F(BondDrawersTest, PlacesTheLineFromThePointAndReadsItsEnd) {
  const struct {
    Direction d;
    int order;
    const char16_t* entry;  // the fixture's, of known size
    double left, top;
    QPointF end;
  } cases[] = {
      {N, 1, u"dxh1", 105, 198, {106, 201}},   {NE, 1, u"dxh2", 103, 197, {112, 200}},
      {E, 3, u"sxh3", 103, 201.5, {111, 204}}, {SE, 2, u"lxh4", 103, 201, {112, 208}},
      {S, 3, u"sxh1", 104, 201, {106, 208}},   {SW, 1, u"dxh2", 97, 201, {100, 208}},
      {W, 2, u"lxh3", 98, 201.5, {101, 204}},  {NW, 3, u"sxh4", 97, 197, {100, 200}},
  };
  for (const auto& c : cases) {
    const QString entry = QString::fromUtf16(c.entry);
    SCOPED_TRACE(entry.toStdString());
    s = ChainWindowState{};
    s.boxLeft = 100;
    s.boxTop = 200;
    s.boxWidth = 20;
    s.boxHeight = 13;
    const int counter = engine::shared().ShapeCounter;
    EXPECT_EQ(bondEntry(c.d, c.order), entry);
    const QString name = DrawBond(c.d, c.order, QPointF(6, 4), s);
    const word::Shape glyph = shape(name);
    EXPECT_TRUE(name.endsWith(QString::number(counter))) << name.toStdString();
    EXPECT_EQ(engine::shared().ShapeCounter, counter + 1);
    EXPECT_DOUBLE_EQ(glyph.left(), c.left);
    EXPECT_DOUBLE_EQ(glyph.top(), c.top);
    EXPECT_DOUBLE_EQ(s.bondLeft, c.end.x());
    EXPECT_DOUBLE_EQ(s.bondTop, c.end.y());
    EXPECT_DOUBLE_EQ(s.bondWidth, glyph.width());
    EXPECT_DOUBLE_EQ(s.bondHeight, glyph.height());
  }
}

// Order 0 draws nothing and changes nothing; a missing entry stops at the insertion with the
// word processor's missing-member error, leaving the counter and the variables as they were.
TEST_F(BondDrawersTest, NoBondAndMissingEntry) {
  s.bondLeft = 1;
  s.bondTop = 2;
  s.bondWidth = 3;
  s.bondHeight = 4;
  EXPECT_EQ(DrawBond(E, 0, {}, s), QString());
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().ShapeCounter, 5);

  QString source = QString::fromUtf16(kChainFixture);
  source.remove(u"entry sxh4\nshape sxh4 0 0 12 10\n"_s);
  useTemplate(source);
  try {
    DrawBond(SE, 3, {}, s);
    ADD_FAILURE() << "no error";
  } catch (const word::AutomationError& error) {
    EXPECT_EQ(error.number(), 5941);
  }
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().ShapeCounter, 5);
  EXPECT_EQ(s.bondLeft, 1);
  EXPECT_EQ(s.bondTop, 2);
  EXPECT_EQ(s.bondWidth, 3);
  EXPECT_EQ(s.bondHeight, 4);
}

}  // namespace
}  // namespace chains
