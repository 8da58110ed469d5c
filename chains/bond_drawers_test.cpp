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

// Every drawer moves its glyph against the label box and reads the glyph's place back with its
// own shifts, whole points halves to even; north keeps bondLeft.
TEST_F(BondDrawersTest, PlacesTheGlyphAndReadsItBack) {
  const struct {
    Direction d;
    int order;
    int boxLeft, boxTop, boxWidth;
    const char16_t* entry;
    double left, top;
    int bondLeft, bondTop;
  } cases[] = {
      {N, 2, 100, 200, 20, u"lxh1", 97, 193.5, -1, 187},
      {N, 1, 100, 200, 20, u"dxh1", 97, 194, -1, 187},  // 187.2
      {N, 3, 100, 200, 20, u"sxh1", 99, 192.7, -1, 184},
      {NE, 1, 100, 200, 20, u"dxh2", 115.5, 196.5, 110, 202},
      {NE, 3, 100, 200, 20, u"sxh2", 116, 196, 117, 195},
      {E, 3, 100, 200, 20, u"sxh3", 120, 204.2, 120, 204},
      {E, 1, 100, 200, 20, u"dxh3", 119.8, 204.6, 120, 205},
      {SE, 1, 38, 200, 20, u"dxh4", 50, 214.7, 50, 211},  // 49.5 gives 50
      {SE, 1, 39, 200, 20, u"dxh4", 51, 214.7, 50, 211},  // 50.5 gives 50
      {SE, 2, 100, 200, 20, u"lxh4", 112, 214.5, 110, 212},
      {S, 2, 100, 200, 20, u"lxh1", 97, 213.3, 97, 215},
      {SW, 1, 100, 200, 20, u"dxh2", 86.5, 214.5, 87, 213},
      {W, 3, 100, 200, 20, u"sxh3", 89, 204.2, 89, 204},
      {NW, 2, 100, 200, 20, u"lxh4", 83, 196, 87, 200},
      {NW, 3, 100, 200, 20, u"sxh4", 89.5, 197, 88, 194},
  };
  for (const auto& c : cases) {
    const QString entry = QString::fromUtf16(c.entry);
    s = ChainWindowState{};
    s.boxLeft = c.boxLeft;
    s.boxTop = c.boxTop;
    s.boxWidth = c.boxWidth;
    s.boxHeight = 13;
    s.bondLeft = -1;
    const int counter = engine::shared().ShapeCounter;
    EXPECT_EQ(bondEntry(c.d, c.order), entry);
    const QString name = DrawBond(c.d, c.order, s);
    const word::Shape glyph = shape(name);
    EXPECT_TRUE(name.endsWith(QString::number(counter))) << name.toStdString();
    EXPECT_EQ(engine::shared().ShapeCounter, counter + 1);
    EXPECT_FLOAT_EQ(float(glyph.left()), float(c.left)) << entry.toStdString() << c.d;
    EXPECT_FLOAT_EQ(float(glyph.top()), float(c.top)) << entry.toStdString() << c.d;
    EXPECT_EQ(s.bondLeft, c.bondLeft) << entry.toStdString() << c.d;
    EXPECT_EQ(s.bondTop, c.bondTop) << entry.toStdString() << c.d;
    EXPECT_EQ(s.bondWidth, engine::WholePoints(glyph.width()));
    EXPECT_EQ(s.bondHeight, engine::WholePoints(glyph.height()));
  }
}

// Order 0 draws nothing and changes nothing; a missing entry stops at the insertion with the
// word processor's missing-member error, leaving the counter and the variables as they were.
TEST_F(BondDrawersTest, NoBondAndMissingEntry) {
  s.bondLeft = 1;
  s.bondTop = 2;
  s.bondWidth = 3;
  s.bondHeight = 4;
  EXPECT_EQ(DrawBond(E, 0, s), QString());
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().ShapeCounter, 5);

  QString source = QString::fromUtf16(kChainFixture);
  source.remove(u"entry sxh4\nshape sxh4 0 0 12 10\n"_s);
  useTemplate(source);
  try {
    DrawBond(SE, 3, s);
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
