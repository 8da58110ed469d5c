/*
 * Runs typed lines through the formula rules and compares the written document, dumped as runs of
 * text with their formatting, against an expected string. Most cases sit in one table that is run
 * twice, once in line mode and once in text mode, since some shortcuts work only in line mode. A
 * second group follows the enthalpy sign further, into the text after it and into the next line,
 * where the sign's italic must not leak.
 */
#include "engine/formula_rules.h"

#include <vector>

#include "engine/rule_test_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// One text written in line mode and in text mode, with what each mode makes
// of it.
struct DumpCase {
  const char* name;
  QString input;
  QString lineDump;
  QString textDump;
};

// A case whose dump is the same in both modes.
DumpCase same(const char* name, const QString& input, const QString& dump) {
  // For rules that act alike in both modes, so that a row with two dumps stands out as one where
  // the mode matters.
  return {name, input, dump, dump};
}

struct ModeCase {
  DumpCase c;
  WriteMode mode;
};

void PrintTo(const ModeCase& m, std::ostream* os) {
  *os << m.c.name << (m.mode == WriteMode::Line ? " (line)" : " (text)");
}

class FormulaTest : public ChemRuleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FormulaTest, DumpsAsExpected) {
  const ModeCase& m = GetParam();
  EXPECT_EQ(write(m.mode, m.c.input), m.mode == WriteMode::Line ? m.c.lineDump : m.c.textDump);
  // Input that no rule converts, such as "CnH2", must stay as text without a message either.
  EXPECT_TRUE(prompts().empty());
}

// The minus glyph is a run of its own because its font differs from the exponent after it. "mol－1"
// types its minus in the text's font, so there "－1" stays one run. Defined before the table, whose
// rows are built from it.
const QString kSymbolMinus = u"{font=Symbol sup}\"\\u{F02D}\""_s;

// Near misses count as much as hits: "CnH2n+2" with an ASCII plus fails the window of 7, so the
// window of 5 takes "CnH2n" and "＋2" follows as plain text.
const DumpCase kCases[] = {
    same("Alkane", u"通式CnH2n＋2O"_s, u"\"通式C\" {sub}\"n\" \"H\" {sub}\"2n＋2\" \"O\""_s),
    same("OtherLongFormulas", u"CnH2n＋1,CnH2n－2,CnH2n－6"_s,
         u"\"C\" {sub}\"n\" \"H\" {sub}\"2n＋1\" "
         u"\",C\" {sub}\"n\" \"H\" {sub}\"2n－2\" "
         u"\",C\" {sub}\"n\" \"H\" {sub}\"2n－6\""_s),
    same("AsciiPlusLeavesTheAlkene", u"CnH2n+2"_s, u"\"C\" {sub}\"n\" \"H\" {sub}\"2n\" \"＋2\""_s),
    same("AlkeneAtTheEnd", u"xCnH2n"_s, u"\"xC\" {sub}\"n\" \"H\" {sub}\"2n\""_s),
    same("CutOffFormulaIsText", u"CnH2"_s, u"\"CnH2\""_s),
    same("CnHmCxHy", u"CnHm CxHy"_s,
         u"\"C\" {sub}\"n\" \"H\" {sub}\"m\" \" C\" {sub}\"x\" \"H\" {sub}\"y\""_s),
    same("MolPowerBothMinus", u"Jmol－1Jmol-1"_s, u"\"Jmol\" {sup}\"－1\" \"Jmol\" {sup}\"－1\""_s),
    same("PowersOfTen", u"a10－a b10－b"_s,
         u"\"a10\" "_s + kSymbolMinus + u" {sup}\"a\" \" b10\" "_s + kSymbolMinus +
             u" {sup}\"b\""_s),
    same("PowerWithAsciiMinusIsText", u"a10-a"_s, u"\"a10－a\""_s),
    same("LeadingTenIsACoefficient", u"10－a"_s, u"\"10－a\""_s),
    {"Units", u"c[M]v(M)Q[E](E)V[V](V)"_s, u"\"cmol/Lvmol/LQkJ/molkJ/molVL/molL/mol\""_s,
     u"\"c[M]v(M)Q[E](E)V[V](V)\""_s},
    same("UnitShortcutsAreCaseSensitive", u"[m](e)"_s, u"\"[m](e)\""_s),
    {"LitrePower", u"gL－1gL-1"_s,
     u"\"gL\" "_s + kSymbolMinus + u" {sup}\"1\" \"gL\" "_s + kSymbolMinus + u" {sup}\"1\""_s,
     u"\"gL－1gL－1\""_s},
    // The sign typed after the italic H states its italic, turned off; the next Δ states none:
    // two runs alike to the eye.
    same("Enthalpy", u"Δ(H)＜[H]"_s, u"\"ΔΔ\" {i}\"H\" \"＜\" \"Δ\" {i}\"H\""_s),
};

std::vector<ModeCase> inMode(WriteMode mode) {
  std::vector<ModeCase> cases;
  for (const DumpCase& c : kCases) cases.push_back({c, mode});
  return cases;
}

// GoogleTest accepts only letters, digits and underscores here, unique within an instantiation;
// the LineMode and TextMode prefixes keep the two runs of a row apart.
std::string caseName(const ::testing::TestParamInfo<ModeCase>& info) { return info.param.c.name; }

INSTANTIATE_TEST_SUITE_P(LineMode, FormulaTest, ::testing::ValuesIn(inMode(WriteMode::Line)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(TextMode, FormulaTest, ::testing::ValuesIn(inMode(WriteMode::Text)),
                         caseName);

// The entry ends in its italic "H". The value after the sign, and a line
// written after it, come out in the format the line began with.
struct EnthalpyCase {
  const char* name;
  WriteMode mode;
  QString input;
};

void PrintTo(const EnthalpyCase& c, std::ostream* os) { *os << c.name; }

class EnthalpyFormatTest : public ChemRuleTest, public ::testing::WithParamInterface<EnthalpyCase> {
 protected:
  word::Font font() const { return shared().WordApp.selection().font(); }
};

TEST_P(EnthalpyFormatTest, ValueAndNextLineAreNotItalic) {
  const EnthalpyCase& c = GetParam();
  const QString value = u"\"Δ\" {i}\"H\" \"＝－92kJ/mol\""_s;
  EXPECT_EQ(write(c.mode, c.input), value);
  // The second write adds to the same document. "N2" must join the last run, so the closing quote
  // is cut off and put back after it; a changed format would start a new run.
  EXPECT_EQ(write(c.mode, u"N2"_s), value.chopped(1) + u"N2\""_s);
  EXPECT_EQ(font().italic(), word::vbFalse);
}

TEST_P(EnthalpyFormatTest, ValueKeepsTheFormatTheLineBeganWith) {
  const EnthalpyCase& c = GetParam();
  // Set before writing, so that size 14 and italic are the format the rule finds and has to
  // restore after the sign.
  font().setSize(14);
  font().setItalic(true);
  EXPECT_TRUE(write(c.mode, c.input).endsWith(u" {size=14 i}\"＝－92kJ/mol\""_s));
  EXPECT_EQ(font().size(), 14);
  EXPECT_EQ(font().italic(), word::vbTrue);
}

// All rows must give the same value text. "[E]" becomes "kJ/mol" only in line mode, so the text
// mode rows spell the unit out.
INSTANTIATE_TEST_SUITE_P(
    Enthalpy, EnthalpyFormatTest,
    ::testing::Values(EnthalpyCase{"BracketedLine", WriteMode::Line, u"[H]＝－92kJ/mol"_s},
                      EnthalpyCase{"RoundLine", WriteMode::Line, u"(H)＝－92[E]"_s},
                      EnthalpyCase{"BracketedText", WriteMode::Text, u"[H]＝－92kJ/mol"_s},
                      EnthalpyCase{"RoundText", WriteMode::Text, u"(H)＝－92kJ/mol"_s}));

}  // namespace
}  // namespace engine
