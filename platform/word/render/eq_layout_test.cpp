/*
 * Checks layoutEq against geometry that can be worked out by hand: each construct of an EQ field
 * code is laid out at 10 points with the fixed measurer. The rows of kCases go through one
 * parameterized test, which compares the texts and the number of strokes before it hands the box
 * to the row's own check. Those checks look items up by their text. Two further tests give single
 * characters of the code a format of their own and look at the size, font, width and baseline that
 * result.
 */
#include "platform/word/render/eq_layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace word::model {
namespace {

using namespace Qt::StringLiterals;

// The text item drawing `text`; fails the test when there is none.
const EqItem& item(const EqBox& box, const QString& text) {
  // The first match wins, so a text drawn twice, like the limits in ProductAndIntegralSigns, is
  // found only at its first place. The result refers into `box`, which has to outlive it.
  for (const EqItem& i : box.items) {
    if (i.kind == EqItem::Text && i.text == text) return i;
  }
  // ADD_FAILURE does not end the test, so a reference still has to be returned; the static item
  // outlives the call and lets the remaining checks run.
  ADD_FAILURE() << "no item " << text.toStdString();
  static const EqItem none;
  return none;
}

// An item holds only where its text starts, so the caller works out `width`: 5 points for each
// half-width character at size 10.
double centre(const EqBox& box, const QString& text, double width) {
  return item(box, text).at.x() + width / 2;
}

QStringList texts(const EqBox& box) {
  QStringList out;
  for (const EqItem& i : box.items) {
    if (i.kind == EqItem::Text) out << i.text;
  }
  return out;
}

int strokes(const EqBox& box) {
  int n = 0;
  for (const EqItem& i : box.items) n += i.kind == EqItem::Stroke;
  return n;
}

QRectF strokeBounds(const EqBox& box) {
  // Uniting with a null rectangle gives the other one, so the origin is not drawn into the bounds.
  // A lone horizontal line has a width, is therefore not null, and keeps its height of 0.
  QRectF r;
  for (const EqItem& i : box.items) {
    if (i.kind == EqItem::Stroke) r |= i.path.boundingRect();
  }
  return r;
}

// At 10 points with the fixed measurer a half-width character is 5 points
// wide, a full-width one 10; text reaches 8 above and 2 below its baseline.
struct EqCase {
  const char* name;
  QString code;
  QStringList texts;
  // Counts stroke items, not the lines in them: a box with four sides is still one.
  int strokes;
  std::function<void(const EqBox&)> check;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside EqCase; a
// failing row is then reported by name.
void PrintTo(const EqCase& c, std::ostream* os) { *os << c.name; }

class EqLayoutTest : public testing::TestWithParam<EqCase> {};

TEST_P(EqLayoutTest, LaysOutTheConstruct) {
  const EqCase& c = GetParam();
  CharFormat f;
  f.size = 10;
  const EqBox box = layoutEq(c.code, f, FixedMeasurer());
  // The order is that of drawing, which can differ from the code's: a sum written with 1,n,k
  // yields its upper limit n before its lower limit 1.
  EXPECT_EQ(texts(box), c.texts);
  EXPECT_EQ(strokes(box), c.strokes);
  EXPECT_GT(box.width, 0);
  c.check(box);
}

const EqCase kCases[] = {
    {"FractionPutsNumeratorOverBarOverDenominator",
     u"EQ \\f(1,22)"_s,
     {"1", "22"},
     1,
     [](const EqBox& b) {
       const double bar = strokeBounds(b).top();
       EXPECT_LT(item(b, "1").at.y(), bar);
       EXPECT_GT(item(b, "22").at.y() - 8, bar);  // the denominator's top is under the bar
       EXPECT_NEAR(centre(b, "1", 5), centre(b, "22", 10), 1e-9);
       EXPECT_GE(strokeBounds(b).width(), 10);
       EXPECT_GT(b.ascent, 8);
       EXPECT_GT(b.descent, 8);
     }},
    {"RadicalPutsASmallDegreeInTheCrook",
     u"EQ \\r(3,x)"_s,
     {"3", "x"},
     1,
     [](const EqBox& b) {
       // A degree is set at 0.6 of the size around it: 10 gives 6.
       EXPECT_DOUBLE_EQ(item(b, "3").format.size, 6);
       EXPECT_DOUBLE_EQ(item(b, "x").format.size, 10);
       EXPECT_LT(item(b, "3").at.y(), 0);
       // The bar runs over the radicand.
       EXPECT_LT(strokeBounds(b).top(), -8);
       EXPECT_GE(strokeBounds(b).right(), item(b, "x").at.x() + 5);
     }},
    {"UpRaisesByPoints",
     u"EQ \\s\\up8(2)"_s,
     {"2"},
     0,
     [](const EqBox& b) {
       EXPECT_DOUBLE_EQ(item(b, "2").at.y(), -8);
       // The text's own 8 above its baseline plus the 8 it is raised by.
       EXPECT_DOUBLE_EQ(b.ascent, 16);
     }},
    {"DoLowersByPoints",
     u"EQ \\s\\do 4(2)"_s,
     {"2"},
     0,
     [](const EqBox& b) { EXPECT_DOUBLE_EQ(item(b, "2").at.y(), 4); }},
    {"StackPutsElementsUnderOneAnother",
     u"EQ \\s(a,b)"_s,
     {"a", "b"},
     0,
     [](const EqBox& b) {
       // The first line's 2 below its baseline and the next one's 8 above: no gap unless one is
       // asked for.
       EXPECT_DOUBLE_EQ(item(b, "b").at.y() - item(b, "a").at.y(), 10);
       EXPECT_DOUBLE_EQ(item(b, "a").at.x(), item(b, "b").at.x());
     }},
    {"ArrayFillsRowsOfColumns",
     u"EQ \\a\\ac\\co2\\vs3\\hs3(1,22,333,4)"_s,
     {"1", "22", "333", "4"},
     0,
     [](const EqBox& b) {
       // Elements fill row by row, so with two columns 1 and 333 share the first, and 22 and 4 the
       // second. The first is 15 wide, from 333, which centres 1 at 7.5.
       EXPECT_NEAR(centre(b, "1", 5), centre(b, "333", 15), 1e-9);
       EXPECT_NEAR(centre(b, "22", 10), centre(b, "4", 5), 1e-9);
       EXPECT_GE(item(b, "22").at.x() - (item(b, "1").at.x() + 5), 3);
       EXPECT_DOUBLE_EQ(item(b, "1").at.y(), item(b, "22").at.y());
       // A line of 10 plus the 3 points of \vs3.
       EXPECT_GE(item(b, "333").at.y() - item(b, "1").at.y(), 13);
     }},
    {"ArrayAlignsRight",
     u"EQ \\a\\ar(1,22)"_s,
     {"1", "22"},
     0,
     [](const EqBox& b) { EXPECT_DOUBLE_EQ(item(b, "1").at.x() + 5, item(b, "22").at.x() + 10); }},
    {"OverlaySpreadsTheNarrowerOne",
     u"EQ \\o\\ad(ab,中文字)"_s,
     {"a", "b", "中文字"},
     0,
     [](const EqBox& b) {
       EXPECT_DOUBLE_EQ(b.width, 30);
       // The narrower text leaves 30 - 10 = 20 points, shared between its two characters as 5 on
       // either side of each: a starts at 5, b at 5 + 5 + 10 = 20. Each character becomes an item
       // of its own for this.
       EXPECT_DOUBLE_EQ(item(b, "a").at.x(), 5);
       EXPECT_DOUBLE_EQ(item(b, "b").at.x(), 20);
     }},
    {"OverlayCentres",
     u"EQ \\o\\ac(a,中)"_s,
     {"a", "中"},
     0,
     [](const EqBox& b) { EXPECT_DOUBLE_EQ(item(b, "a").at.x(), 2.5); }},
    {"PhoneticGuideTakesItsSizeFontAndRaise",
     u"EQ \\* jc0 \\* \"Font:宋体\" \\* hps10 \\o\\ad(\\s\\up 9(pin),拼)"_s,
     {"pin", "拼"},
     0,
     [](const EqBox& b) {
       // hps counts half-points, so hps10 gives size 5, where a half-width character is 2.5 wide
       // and pin 7.5. Over the 10 points below it that leaves 1.25 on each side. jc0 prevails over
       // \ad here, so pin stays one item instead of being spread.
       const EqItem& ruby = item(b, "pin");
       EXPECT_DOUBLE_EQ(ruby.format.size, 5);
       EXPECT_EQ(ruby.format.name, u"宋体"_s);
       EXPECT_DOUBLE_EQ(ruby.at.y(), -9);
       EXPECT_DOUBLE_EQ(ruby.at.x(), (10 - 7.5) / 2);  // jc0 centres it
     }},
    {"BracketsTakeTheirCharacters",
     u"EQ \\b\\lc\\[\\rc\\](x)"_s,
     {"[", "x", "]"},
     0,
     [](const EqBox& b) {
       EXPECT_LT(item(b, "[").at.x(), item(b, "x").at.x());
       EXPECT_GT(item(b, "]").at.x(), item(b, "x").at.x());
     }},
    // An equation system's brace stands alone on the side it is named for.
    {"BraceNamedOnTheLeftOnly",
     u"EQ \\b\\lc\\{(\\a\\al(a+b=1,a-b=2))"_s,
     {"{", "a+b=1", "a-b=2"},
     0,
     [](const EqBox& b) { EXPECT_LT(item(b, "{").at.x(), item(b, "a+b=1").at.x()); }},
    {"BraceNamedOnTheRightOnly",
     u"EQ \\b\\rc\\}(\\a\\al(a+b=1,a-b=2))"_s,
     {"a+b=1", "a-b=2", "}"},
     0,
     [](const EqBox& b) { EXPECT_GE(item(b, "}").at.x(), item(b, "a+b=1").at.x() + 25); }},
    {"BracketsStretchOverTallContent",
     u"EQ \\b\\bc\\{(\\f(1,2))"_s,
     {"{", "1", "2", "}"},
     1,
     [](const EqBox& b) {
       // The brackets are characters stretched upright, not strokes; the one stroke this row
       // counts is the fraction's bar.
       EXPECT_GT(item(b, "{").scaleY, 1.5);
       EXPECT_DOUBLE_EQ(item(b, "}").scaleY, item(b, "{").scaleY);
     }},
    {"BoxDrawsAllFourSides",
     u"EQ \\x(a)"_s,
     {"a"},
     1,
     [](const EqBox& b) {
       const QRectF r = strokeBounds(b);
       EXPECT_LT(r.left(), item(b, "a").at.x());
       EXPECT_GT(r.right(), item(b, "a").at.x() + 5);
       EXPECT_LT(r.top(), -8);
       EXPECT_GT(r.bottom(), 2);
     }},
    {"BoxDrawsTheSidesAskedFor",
     u"EQ \\x\\bo(a)"_s,
     {"a"},
     1,
     [](const EqBox& b) { EXPECT_DOUBLE_EQ(strokeBounds(b).height(), 0); }},
    {"SumPutsLimitsOverAndUnder",
     u"EQ \\i\\su(1,n,k)"_s,
     {"∑", "n", "1", "k"},
     0,
     [](const EqBox& b) {
       const EqItem& sign = item(b, "∑");
       // The right-hand side is the top of the sign: its 8 above the baseline, grown by its
       // vertical scale.
       EXPECT_LT(item(b, "n").at.y(), sign.at.y() - 8 * sign.scaleY);
       EXPECT_GT(item(b, "1").at.y(), sign.at.y());
       EXPECT_GT(item(b, "k").at.x(), sign.at.x());
     }},
    {"ProductAndIntegralSigns",
     u"EQ \\i\\pr(a,b,x)\\i(a,b,x)"_s,
     {"∏", "b", "a", "x", "∫", "b", "a", "x"},
     0,
     [](const EqBox&) {}},
    {"InlineLimitsStandBesideTheSign",
     u"EQ \\i\\in(a,b,x)"_s,
     {"∫", "b", "a", "x"},
     0,
     [](const EqBox& b) {
       EXPECT_GT(item(b, "b").at.x(), item(b, "∫").at.x());
       EXPECT_DOUBLE_EQ(item(b, "a").at.x(), item(b, "b").at.x());
     }},
    // Parentheses an argument opens and closes are its text, a comma between them too.
    {"IntegrandKeepsItsParentheses",
     u"EQ \\i(a,b,f(x)dx)"_s,
     {"∫", "b", "a", "f(x)dx"},
     0,
     [](const EqBox&) {}},
    {"NumeratorKeepsItsParentheses",
     u"EQ \\f(m(NaCl),M(NaCl))"_s,
     {"m(NaCl)", "M(NaCl)"},
     1,
     [](const EqBox&) {}},
    {"RadicandKeepsItsParentheses",
     u"EQ \\r(3,x(y,z)+1)"_s,
     {"3", "x(y,z)+1"},
     1,
     [](const EqBox&) {}},
    {"EscapedCommaIsText", u"EQ \\l(a\\,b,c)"_s, {"a,b", ",", "c"}, 0, [](const EqBox&) {}},
    {"TextAroundConstructsKeepsItsOrder",
     u"EQ x\\s\\up4(2)+1"_s,
     {"x", "2", "+1"},
     0,
     [](const EqBox& b) {
       EXPECT_DOUBLE_EQ(item(b, "2").at.x(), 5);
       // Each piece starts where the one before it ends: x takes 5 and the raised 2 another 5, and
       // the 10 of +1 bring the width to 20.
       EXPECT_DOUBLE_EQ(item(b, "+1").at.x(), 10);
       EXPECT_DOUBLE_EQ(b.width, 20);
     }},
};

INSTANTIATE_TEST_SUITE_P(Eq, EqLayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EqCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name once, so the rows of kCases are named without spaces.
                           return std::string(info.param.name);
                         });

// Characters of the code formatted apart from the field: each keeps its
// own size (relative to the construct's), script and font.
TEST(EqCodeFormatTest, CodeCharactersKeepTheirOwnFormat) {
  struct Case {
    const char* name;
    QString code;
    // Found by its first occurrence in `code`, so it must not occur earlier among the switches: a
    // lone 1 in the array row would match \co1.
    QString formatted;  // the code characters formatted apart
    std::function<void(CharFormat&)> edit;
    QString text;  // the item drawing them
    // With the field at 10, a subscript is drawn at two thirds, 20/3, and a degree given 5 points
    // at 0.6 of that, 3.
    double size;   // drawn at
    // The wider element decides: 14 at 20/3 points is two digits of 10/3 each, and at 6 points two
    // of 3.
    double width;  // of the whole field
    // The field's own name is never set below, so this has to equal CharFormat's default.
    QString font = u"Times New Roman"_s;
  };
  const Case cases[] = {
      {"subscript digits in an array", u"EQ \\a\\ar\\co1\\vs0\\hs0(14,6)"_s, u"14,6"_s,
       [](CharFormat& f) { f.subscript = true; }, u"14"_s, 20.0 / 3, 20.0 / 3},
      {"smaller digits", u"EQ \\s(14,6)"_s, u"14,6"_s, [](CharFormat& f) { f.size = 6; }, u"14"_s,
       6, 6},
      {"smaller degree of a root", u"EQ \\r(3,x)"_s, u"3"_s, [](CharFormat& f) { f.size = 5; },
       u"3"_s, 3, 12.5},
      {"plain code", u"EQ \\s(14,6)"_s, u""_s, [](CharFormat&) {}, u"14"_s, 10, 10},
      {"own font", u"EQ \\s(14,6)"_s, u"6"_s, [](CharFormat& f) { f.name = u"Arial"_s; }, u"6"_s,
       10, 10, u"Arial"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharFormat field;
    field.size = 10;
    // One entry for each UTF-16 unit, "EQ" and the switches included, so that an index into the
    // code is also an index into the formats.
    std::vector<CharFormat> formats(c.code.size(), field);
    if (!c.formatted.isEmpty()) {
      const qsizetype from = c.code.indexOf(c.formatted);
      for (qsizetype i = from; i < from + c.formatted.size(); ++i) c.edit(formats[i]);
    }
    const EqBox box = layoutEq(c.code, field, FixedMeasurer(), formats);
    const EqItem& drawn = item(box, c.text);
    EXPECT_DOUBLE_EQ(drawn.format.size, c.size);
    EXPECT_FALSE(drawn.format.subscript);  // drawn smaller and lower instead
    EXPECT_DOUBLE_EQ(box.width, c.width);
    EXPECT_EQ(drawn.format.name, c.font);
  }
}

// A subscript in the code is set lower than the same text unformatted.
TEST(EqCodeFormatTest, ScriptsInTheCodeMoveOffTheBaseline) {
  CharFormat field;
  field.size = 10;
  const QString code = u"EQ x2"_s;
  std::vector<CharFormat> formats(code.size(), field);
  formats.back().subscript = true;
  const EqBox plain = layoutEq(code, field, FixedMeasurer());
  const EqBox scripted = layoutEq(code, field, FixedMeasurer(), formats);
  // Without formats x2 is a single item; a change of format between the two characters splits it,
  // which is why they are looked up apart below.
  EXPECT_DOUBLE_EQ(item(plain, u"x2"_s).at.y(), 0);
  EXPECT_GT(item(scripted, u"2"_s).at.y(), 1);
  EXPECT_DOUBLE_EQ(item(scripted, u"x"_s).at.y(), 0);
  EXPECT_GT(scripted.descent, plain.descent);
}

}  // namespace
}  // namespace word::model
