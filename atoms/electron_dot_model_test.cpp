#include "atoms/electron_dot_model.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kMiddle = 4;

// The eight marks of an atom in one text, "-" for an empty one.
QString marksOf(const ElectronDotModel& m, int atom) {
  QString all;
  for (int k = 1; k <= kMarkPlaces; ++k) {
    const QString mark = m.Mark(atom, k);
    all += mark.isEmpty() ? u"-"_s : mark;
  }
  return all;
}

class ElectronDotModelTest : public ::testing::Test {
 protected:
  MarkPhases phases{};
  ElectronDotModel m{phases};

  // Types the symbol one character at a time, as the box reports each change.
  void type(int atom, const QString& symbol) {
    for (qsizetype i = 1; i <= symbol.size(); ++i) m.SetElement(atom, symbol.left(i));
  }
};

TEST(MarkNumberTest, MarksAreNumberedAsTheirNamesSort) {
  const struct {
    int atom, place, number;
  } cases[] = {{10, 1, 1}, {11, 1, 2}, {11, 8, 9}, {10, 2, 10}, {10, 8, 16},
               {1, 1, 17}, {1, 8, 24}, {2, 1, 25}, {9, 8, 88}};
  for (const auto& c : cases) EXPECT_EQ(MarkNumber(c.atom, c.place), c.number) << c.atom;
  // Every mark has a number of its own.
  std::array<int, kMarkCount + 1> seen{};
  for (int atom = 1; atom <= kDotAtoms; ++atom) {
    for (int k = 1; k <= kMarkPlaces; ++k) ++seen.at(MarkNumber(atom, k));
  }
  for (int n = 1; n <= kMarkCount; ++n) EXPECT_EQ(seen[n], 1) << n;
}

// Each press and the mark and phase after it, from a fresh window.
TEST_F(ElectronDotModelTest, MarkPhaseCycle) {
  const struct {
    int button;
    QString mark;
    bool phase;
  } presses[] = {
      {kLeft, u"·"_s, true},      {kLeft, u"＊"_s, false},   {kLeft, u"·"_s, true},
      {kRight, QString(), true},  {kLeft, u"＊"_s, false},   {kMiddle, u"＊"_s, false},
      {kRight, QString(), false}, {kMiddle, u"＊"_s, false}, {kLeft, u"·"_s, true},
  };
  int i = 0;
  for (const auto& p : presses) {
    m.ToggleMark(p.button, 3, 5);
    EXPECT_EQ(m.Mark(3, 5), p.mark) << "press " << i;
    EXPECT_EQ(phases[MarkNumber(3, 5)], p.phase) << "press " << i;
    ++i;
  }
  // Only that mark's phase moved.
  int turned = 0;
  for (bool phase : phases) turned += phase;
  EXPECT_EQ(turned, 1);
}

// A mark the rule filled has not moved its phase: its first click shows a dot again.
TEST_F(ElectronDotModelTest, RuleFilledMarksKeepTheirPhase) {
  type(1, u"Cl"_s);
  m.ToggleMark(kLeft, 1, 1);
  EXPECT_EQ(m.Mark(1, 1), u"·"_s);
  m.ToggleMark(kLeft, 1, 1);
  EXPECT_EQ(m.Mark(1, 1), u"＊"_s);
}

// The marks and the charge box after a symbol is put into a row atom and an extra atom whose
// marks were all crosses before.
TEST(ElementRuleTest, MarksAndChargeBoxBySymbol) {
  const struct {
    QString symbol;
    QString rowMarks;
    bool chargeShown;
    QString extraMarks;
  } cases[] = {
      {u"O"_s, u"········"_s, false, u"········"_s},
      {u"Cl"_s, u"········"_s, false, u"········"_s},
      {u"Na"_s, u"--------"_s, true, u"--------"_s},
      {u"K"_s, u"--------"_s, true, u"--------"_s},
      {u"na"_s, u"＊＊＊＊＊＊＊＊"_s, false, u"＊＊＊＊＊＊＊＊"_s},
      {u"H"_s, u"＊＊＊＊＊＊＊＊"_s, false, u"＊＊＊＊＊＊＊＊"_s},
      {u"Fe"_s, u"＊＊＊＊＊＊＊＊"_s, false, u"＊＊＊＊＊＊＊＊"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol.toStdString());
    MarkPhases p{};
    ElectronDotModel m(p);
    for (int atom : {2, 7}) {
      for (int k = 1; k <= kMarkPlaces; ++k) {
        m.ToggleMark(kLeft, atom, k);
        m.ToggleMark(kLeft, atom, k);
      }
    }
    m.ShowCharge(2);
    m.SetCharge(2, u"2"_s);
    m.SetElement(2, c.symbol);
    m.SetElement(7, c.symbol);
    EXPECT_EQ(marksOf(m, 2), c.rowMarks);
    EXPECT_EQ(m.ChargeShown(2), c.chargeShown);
    // A symbol that hides the charge box empties it; one that shows it keeps it.
    EXPECT_EQ(m.Charge(2), c.chargeShown ? u"2"_s : QString());
    EXPECT_EQ(marksOf(m, 7), c.extraMarks);
  }
}

// The states passed on the way count: "N" fills and hides, "Na" empties and shows; a Backspace
// back to nothing empties the marks and leaves the charge hidden.
TEST_F(ElectronDotModelTest, TypingPassesThroughEachSymbol) {
  m.SetElement(3, u"N"_s);
  EXPECT_EQ(marksOf(m, 3), u"········"_s);
  EXPECT_FALSE(m.ChargeShown(3));
  m.SetElement(3, u"Na"_s);
  EXPECT_EQ(marksOf(m, 3), u"--------"_s);
  EXPECT_TRUE(m.ChargeShown(3));

  m.SetElement(1, u"O"_s);
  m.SetElement(1, QString());
  EXPECT_EQ(marksOf(m, 1), u"--------"_s);
  EXPECT_FALSE(m.ChargeShown(1));
  m.SetElement(9, u"O"_s);
  m.SetElement(9, QString());
  EXPECT_EQ(marksOf(m, 9), u"--------"_s);
}

TEST(ChargeFilterTest, KeysAndPastedText) {
  const struct {
    int key;
    QString sign;
    int passed;
  } keys[] = {{'2', QString(), '2'}, {'0', QString(), '0'}, {'9', QString(), '9'},
              {8, QString(), 8},     {'+', u"＋"_s, 0},     {'\\', u"＋"_s, 0},
              {'-', u"－"_s, 0},     {'a', QString(), 0},   {13, QString(), 0},
              {9, QString(), 0},     {'.', QString(), 0},   {' ', QString(), 0}};
  for (const auto& k : keys) {
    EXPECT_EQ(ChargeSignForKey(k.key), k.sign) << k.key;
    // A sign is typed by the filter itself; the box then gets no key.
    EXPECT_EQ(k.sign.isEmpty() ? ChargeBoxKey(k.key) : 0, k.passed) << k.key;
  }
  const struct {
    QString pasted, kept;
  } texts[] = {{u"2＋"_s, u"2＋"_s}, {u"3-"_s, u"3－"_s},  {u"x2y+"_s, u"2＋"_s},
               {u"\n1\t"_s, u"1"_s}, {u"２－"_s, u"－"_s}, {u"＊·"_s, QString()}};
  for (const auto& t : texts) EXPECT_EQ(ChargeText(t.pasted), t.kept) << t.pasted.toStdString();
}

TEST_F(ElectronDotModelTest, BracketsAndTheChargeBox) {
  m.SetElement(1, u"Cl"_s);
  EXPECT_TRUE(m.PressRightBracket(kLeft, 1));
  EXPECT_EQ(m.RightBracket(1), u"]"_s);
  EXPECT_TRUE(m.ChargeShown(1));
  m.SetCharge(1, u"－"_s);
  // A right click takes the bracket and the charge away, even for a metal, whose symbol showed
  // the charge box.
  m.PressRightBracket(kRight, 1);
  EXPECT_EQ(m.RightBracket(1), QString());
  EXPECT_FALSE(m.ChargeShown(1));
  EXPECT_EQ(m.Charge(1), QString());
  m.SetElement(2, u"Na"_s);
  m.SetCharge(2, u"＋"_s);
  m.PressRightBracket(kRight, 2);
  EXPECT_FALSE(m.ChargeShown(2));
  EXPECT_EQ(m.Charge(2), QString());
  // The middle button does nothing.
  EXPECT_FALSE(m.PressRightBracket(kMiddle, 3));
  EXPECT_EQ(m.RightBracket(3), QString());
  m.PressLeftBracket(kLeft, 4);
  EXPECT_EQ(m.LeftBracket(4), u"["_s);
  m.PressLeftBracket(kMiddle, 4);
  EXPECT_EQ(m.LeftBracket(4), u"["_s);
  m.PressLeftBracket(kRight, 4);
  EXPECT_EQ(m.LeftBracket(4), QString());
}

// The arrow shows and hides its atom and turns; the right-click cancel hides the atom but leaves
// the arrow as it was, so the next press shows the atom again.
TEST_F(ElectronDotModelTest, ArrowButtonAndCancel) {
  const struct {
    int atom;
    QString away, back;
  } arrows[] = {
      {6, u"↑ "_s, u"↓ "_s}, {8, u"↑ "_s, u"↓ "_s}, {9, u"↓ "_s, u"↑ "_s}, {11, u"↓ "_s, u"↑ "_s}};
  for (const auto& a : arrows) {
    SCOPED_TRACE(a.atom);
    EXPECT_FALSE(m.ExtraShown(a.atom));
    EXPECT_EQ(m.ArrowCaption(a.atom), a.away);
    EXPECT_TRUE(m.PressArrow(a.atom));
    EXPECT_EQ(m.ArrowCaption(a.atom), a.back);
    m.SetElement(a.atom, u"H"_s);
    m.ToggleMark(kLeft, a.atom, 3);
    EXPECT_FALSE(m.PressArrow(a.atom));
    EXPECT_FALSE(m.ExtraShown(a.atom));
    EXPECT_EQ(m.ArrowCaption(a.atom), a.away);
    EXPECT_EQ(m.Element(a.atom), QString());
    EXPECT_EQ(marksOf(m, a.atom), u"--------"_s);

    EXPECT_TRUE(m.PressArrow(a.atom));
    m.SetElement(a.atom, u"H"_s);
    m.ToggleMark(kLeft, a.atom, 3);
    m.CancelExtra(a.atom);
    EXPECT_FALSE(m.ExtraShown(a.atom));
    EXPECT_EQ(m.ArrowCaption(a.atom), a.back);
    EXPECT_EQ(m.Element(a.atom), QString());
    EXPECT_EQ(marksOf(m, a.atom), u"--------"_s);
    EXPECT_TRUE(m.PressArrow(a.atom));
    EXPECT_EQ(m.ArrowCaption(a.atom), a.back);
  }
}

TEST_F(ElectronDotModelTest, ClearAllKeepsThePhasesAndTheSize) {
  for (int atom = 1; atom <= kRowAtoms; ++atom) {
    m.SetElement(atom, u"Mg"_s);
    m.ToggleMark(kLeft, atom, 1);
    m.PressLeftBracket(kLeft, atom);
    m.PressRightBracket(kLeft, atom);
    m.SetCharge(atom, u"2＋"_s);
  }
  for (int atom = 6; atom <= kDotAtoms; ++atom) {
    m.PressArrow(atom);
    m.SetElement(atom, u"O"_s);
  }
  // An extra atom with marks and no symbol is emptied too.
  m.SetElement(10, QString());
  m.ToggleMark(kLeft, 10, 2);
  m.ToggleShrink();
  const MarkPhases before = phases;

  m.ClearAll();
  for (int atom = 1; atom <= kDotAtoms; ++atom) {
    EXPECT_EQ(m.Element(atom), QString()) << atom;
    EXPECT_EQ(marksOf(m, atom), u"--------"_s) << atom;
  }
  for (int atom = 1; atom <= kRowAtoms; ++atom) {
    EXPECT_EQ(m.LeftBracket(atom) + m.RightBracket(atom) + m.Charge(atom), QString());
    EXPECT_FALSE(m.ChargeShown(atom));
  }
  for (int atom = 6; atom <= kDotAtoms; ++atom) EXPECT_FALSE(m.ExtraShown(atom));
  EXPECT_EQ(m.ArrowCaption(6), u"↑ "_s);
  EXPECT_EQ(m.ArrowCaption(10), u"↓ "_s);
  EXPECT_EQ(phases, before);
  EXPECT_TRUE(m.Shrunk());
  m.ToggleMark(kLeft, 1, 1);
  EXPECT_EQ(m.Mark(1, 1), u"＊"_s);
}

TEST_F(ElectronDotModelTest, ShrinkAndExpand) {
  EXPECT_FALSE(m.Shrunk());
  EXPECT_EQ(m.ShrinkCaption(), u"┏ "_s);
  m.ToggleShrink();
  EXPECT_EQ(m.ShrinkCaption(), u"┛ "_s);
  m.ToggleShrink();
  EXPECT_EQ(m.ShrinkCaption(), u"┏ "_s);
}

}  // namespace
}  // namespace atoms
