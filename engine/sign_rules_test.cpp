/*
 * Writes short lines through the chemistry rules into a document and compares a text dump of the
 * result. One table of signs serves two suites: with the shipped templates the dump must show the
 * entry, with empty templates it must show how the gap is handled. Two further suites take plain
 * text cases: near misses and electrons, then whole equations run through the full rule list,
 * where digits next to a sign have to be told apart from counts and charges.
 */
#include "engine/sign_rules.h"

#include "engine/chem_rules.h"
#include "engine/rule_test_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// A sign typed between "a" and "b", written once with the shipped templates
// and once with templates that lack every entry.
struct SignRuleCase {
  const char* name;
  WriteMode mode;
  QString shortcut;
  QString dump;  // with the shipped templates
  // 1 where the sign is centred, 4 where the alignment is left alone, as for heating and enthalpy.
  int baseline;  // the paragraph's base-line alignment afterwards
};

// GoogleTest finds this by argument type and prints the case's name in a failure in place of the
// struct's raw bytes.
void PrintTo(const SignRuleCase& c, std::ostream* os) { *os << c.name; }

int baseline() { return shared().WordApp.selection().paragraphs().baseLineAlignment(); }

// The fixture base already brings the test class, so only the parameter interface is added here.
class SignTest : public ChemRuleTest, public ::testing::WithParamInterface<SignRuleCase> {};

TEST_P(SignTest, InsertsTheEntry) {
  const SignRuleCase& c = GetParam();
  EXPECT_EQ(write(c.mode, u"a"_s + c.shortcut + u"b"_s), c.dump);
  EXPECT_EQ(baseline(), c.baseline);
  // A prompt would mean that an entry was not found.
  EXPECT_TRUE(prompts().empty());
}

class MissingSignTest : public ChemRuleTest, public ::testing::WithParamInterface<SignRuleCase> {
 protected:
  // The templates are there but hold no entries, so it is the lookup of the entry that fails.
  MissingSignTest() : ChemRuleTest(Templates::Empty) {}
};

// Line mode marks the place of the sign; text mode hands the failure to the
// shared recovery. Either way the shortcut is consumed.
TEST_P(MissingSignTest, ReportsTheMissingEntry) {
  const SignRuleCase& c = GetParam();
  const QString dump = write(c.mode, u"a"_s + c.shortcut + u"b"_s);
  EXPECT_EQ(prompts().size(), 1u);
  // Only the end is compared, since a centred sign still puts its paragraph mark with the
  // alignment in front of the text.
  EXPECT_TRUE(dump.endsWith(c.mode == kLine ? u"\"a  （┉）  b\""_s : u"\"ab\""_s))
      << dump.toStdString();
  // The alignment that follows the insertion is still made.
  EXPECT_EQ(baseline(), c.baseline);
}

// The entries of the shipped templates as the dump shows them.
const QString kEquals = u"⟪drawing 40.5x12 [shape \"s\" 0,0 36x8]⟫"_s;
// These strings are built at start-up in the order they stand in, so a constant joined from
// others, such as `kPeroxide`, has to stay below them.
const QString kArrow = u"⟪drawing 40.5x4.5 [line \"l\" 0,4 36x0]⟫"_s;
const QString kReversible = u"⟪drawing 40.5x13.5 [shape \"s\" 0,0 36x9]⟫"_s;
// One text box above the sign: the box starts at height 0, the shape at 6.
const QString kHeating =
    u"⟪drawing 40.5x16.5 [textbox \"t\" 13.5,0 12x9 {{size=7}\"△\"}] [shape \"s\" 0,6 36x8]⟫"_s;
// Two text boxes round the sign, from top to bottom: "催化剂" at 0, the shape at 6.5, "△" at 13.
const QString kCatalyst =
    u"⟪drawing 44.25x22.5 [textbox \"t1\" 8.5,0 30x10 {{size=7}\"催化剂\"}] "
    u"[shape \"s\" 0,6.5 40x8] [textbox \"t2\" 15.5,13 12x9 {{size=7}\"△\"}]⟫"_s;
// The reversible shape is 9 high and not 8, and its lower text starts at 13.5 and not 13.
const QString kCatalystReversible =
    u"⟪drawing 44.25x22.5 [textbox \"t1\" 8.5,0 30x10 {{size=7}\"催化剂\"}] "
    u"[shape \"s\" 0,6.5 40x9] [textbox \"t2\" 15.5,13.5 12x9 {{size=7}\"△\"}]⟫"_s;
// A longer shaft than the plain arrow's: 48 against 36.
const QString kOrganicArrow = u"⟪drawing 52.5x4.5 [line \"l\" 0,4 48x0]⟫"_s;

// A sign between "a" and "b", in a paragraph centred on its base line.
QString centred(const QString& sign) { return u"¶{base=1} \"a\" "_s + sign + u" \"b\""_s; }
// No paragraph mark in front, because the alignment stays as it was.
QString onBaseLine(const QString& sign) { return u"\"a\" "_s + sign + u" \"b\""_s; }

// Several shortcuts share an entry: "<>", "＜＞" and "(KN)" all give `kReversible`. The enthalpy
// cases give text and no drawing: "Δ" joins the run of the "a" before it, and "H" gets a run of
// its own.
const SignRuleCase kSigns[] = {
    {"EqualsLine", kLine, u"＝＝"_s, centred(kUserEquals), 1},
    {"EqualsText", kText, u"＝＝"_s, centred(kEquals), 1},
    {"ArrowBoxDrawn", kLine, u"─→"_s, centred(kArrow), 1},
    {"ArrowAscii", kText, u"=>"_s, centred(kArrow), 1},
    {"ArrowFullWidth", kLine, u"＝＞"_s, centred(kArrow), 1},
    {"ReversibleAscii", kLine, u"<>"_s, centred(kReversible), 1},
    {"ReversibleFullWidth", kText, u"＜＞"_s, centred(kReversible), 1},
    {"Heating", kLine, u"(JR)"_s, onBaseLine(kHeating), 4},
    {"HeatingBracketed", kText, u"[JR]"_s, onBaseLine(kHeating), 4},
    {"Catalyst", kLine, u"[CJ]"_s, centred(kCatalyst), 1},
    {"ReversibleShortcut", kLine, u"(KN)"_s, centred(kReversible), 1},
    {"CatalystReversible", kText, u"(NJ)"_s, centred(kCatalystReversible), 1},
    {"OrganicArrow", kLine, u"[YJ]"_s, centred(kOrganicArrow), 1},
    {"Enthalpy", kLine, u"[H]"_s, u"\"aΔ\" {i}\"H\" \"b\""_s, 4},
    {"EnthalpyText", kText, u"(H)"_s, u"\"aΔ\" {i}\"H\" \"b\""_s, 4},
};

INSTANTIATE_TEST_SUITE_P(Signs, SignTest, ::testing::ValuesIn(kSigns));
// The same cases again; this suite ignores their `dump` and uses the mode, shortcut and baseline.
INSTANTIATE_TEST_SUITE_P(Signs, MissingSignTest, ::testing::ValuesIn(kSigns));

struct TextCase {
  const char* name;
  WriteMode mode;
  QString input;
  QString dump;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class SignTextTest : public ChemRuleTest, public ::testing::WithParamInterface<TextCase> {};

// What is just short of a sign, or more than one, and the electron.
TEST_P(SignTextTest, DumpsAsExpected) {
  const TextCase& c = GetParam();
  EXPECT_EQ(write(c.mode, c.input), c.dump);
}

// In "＝＝＝" the first two characters become the sign, and the third, alone in its window, stays
// text. "(JR" is one character short of a shortcut, and neither lower case nor full-width brackets
// match one.
INSTANTIATE_TEST_SUITE_P(
    Signs, SignTextTest,
    ::testing::Values(
        TextCase{"ThirdEqualsGoesOn", kLine, u"＝＝＝"_s,
                 u"¶{base=1} "_s + kUserEquals + u" \"＝\""_s},
        TextCase{"LowerCaseCondition", kLine, u"(jr)(Jr)"_s, u"\"(jr)(Jr)\""_s},
        TextCase{"FullWidthBrackets", kLine, u"（JR）"_s, u"\"（JR）\""_s},
        TextCase{"CutOffCondition", kLine, u"a(JR"_s, u"\"a(JR\""_s},
        TextCase{"HyphenArrowIsNoArrow", kLine, u"->"_s, u"\"－>\""_s},
        TextCase{"Electron", kLine, u"2e-"_s, u"\"2e\" {font=Symbol sup}\"\\u{F02D}\""_s},
        TextCase{"ElectronFullWidth", kLine, u"xe－"_s, u"\"xe\" {font=Symbol sup}\"\\u{F02D}\""_s},
        TextCase{"ElectronAtTheStart", kLine, u"e-"_s, u"\"e\" {font=Symbol sup}\"\\u{F02D}\""_s},
        TextCase{"IronIsNoElectron", kLine, u"Fe-"_s, u"\"Fe－\""_s},
        TextCase{"NoElectronInTextMode", kText, u"e-"_s, u"\"e－\""_s}));

// Whole equations through every rule: digits right after a sign code are a
// coefficient in either bracket form, while the "]" of a complex ion keeps
// the count or charge that follows it.
class CoefficientTest : public ChemRuleTest, public ::testing::WithParamInterface<TextCase> {
 protected:
  // Puts the full list of chemistry rules in the chain, so that the rules for digits and charges
  // work on the same line as the sign rules.
  CoefficientTest() { chain.assign(ChemRules().begin(), ChemRules().end()); }
};

TEST_P(CoefficientTest, DumpsAsExpected) {
  const TextCase& c = GetParam();
  EXPECT_EQ(write(c.mode, c.input), c.dump);
  EXPECT_TRUE(prompts().empty());
}

// A count such as the 2 of "H2": a subscript run of its own.
QString countRun(const QString& digits) {
  return u"{font=Times new Roman b sub}\""_s + digits + u'"';
}
// A charge such as "2+": the same font, raised.
QString raisedRun(const QString& text) { return u"{font=Times new Roman b sup}\""_s + text + u'"'; }

// The "2" right after the sign stays in the plain run "2H" as a coefficient, while the "2" after
// "H" or "O" is set as a count. One result serves both bracket forms and both modes.
const QString kPeroxide = u"¶{base=1} \"2H\" "_s + countRun(u"2"_s) + u" \"O\" "_s +
                          countRun(u"2"_s) + u" "_s + kCatalyst + u" \"2H\" "_s + countRun(u"2"_s) +
                          u" \"O＋O\" "_s + countRun(u"2"_s) + u" \"↑\""_s;
// After "[KN]" the 2 of "2NH3" is plain and its 3 is a subscript.
const QString kAmmonia = u"¶{base=1} \"N\" "_s + countRun(u"2"_s) + u" \"＋3H\" "_s +
                         countRun(u"2"_s) + u" "_s + kReversible + u" \"2NH\" "_s +
                         countRun(u"3"_s);
// "SCN]" is no sign code, so the "2+" behind the bracket is a charge and is raised.
const QString kThiocyanate = u"\"[Co(NH\" "_s + countRun(u"3"_s) + u" \")\" "_s + countRun(u"5"_s) +
                             u" \"SCN]\" "_s + raisedRun(u"2+"_s);

// In "[Fe(CN)6]3- x" the 6 becomes a count, the 3 is raised, the minus becomes a raised Symbol
// glyph, and the space returns to plain text. "[AJ]" looks like a sign code but is none, so the 2
// after it is a count.
INSTANTIATE_TEST_SUITE_P(
    Signs, CoefficientTest,
    ::testing::Values(
        TextCase{"CatalystBracketed", kLine, u"2H2O2[CJ]2H2O+O2↑"_s, kPeroxide},
        TextCase{"CatalystBracketedText", kText, u"2H2O2[CJ]2H2O+O2↑"_s, kPeroxide},
        TextCase{"CatalystRound", kText, u"2H2O2(CJ)2H2O+O2↑"_s, kPeroxide},
        TextCase{"ReversibleBracketed", kLine, u"N2+3H2[KN]2NH3"_s, kAmmonia},
        TextCase{"ReversibleBracketedText", kText, u"N2+3H2[KN]2NH3"_s, kAmmonia},
        TextCase{"HeatingBracketedTwoDigits", kLine, u"x[JR]12y"_s,
                 u"\"x\" "_s + kHeating + u" \"12y\""_s},
        TextCase{"HeatingBracketedText", kText, u"x[JR]3y"_s,
                 u"\"x\" "_s + kHeating + u" \"3y\""_s},
        TextCase{"CatalystReversibleBracketed", kText, u"x[NJ]2y"_s,
                 u"¶{base=1} \"x\" "_s + kCatalystReversible + u" \"2y\""_s},
        TextCase{"OrganicArrowBracketed", kLine, u"x[YJ]2y"_s,
                 u"¶{base=1} \"x\" "_s + kOrganicArrow + u" \"2y\""_s},
        TextCase{"ComplexIonCharge", kLine, u"[Fe(CN)6]3- x"_s,
                 u"\"[Fe(CN)\" "_s + countRun(u"6"_s) + u" \"]\" "_s + raisedRun(u"3"_s) +
                     u" {font=Symbol b sup}\"\\u{F02D}\" \" x\""_s},
        TextCase{"ComplexIonEndingInASignLetter", kLine, u"[Co(NH3)5SCN]2+"_s, kThiocyanate},
        TextCase{"ComplexIonEndingInASignLetterText", kText, u"[Co(NH3)5SCN]2+"_s, kThiocyanate},
        TextCase{"NoSignCodeInTheBrackets", kText, u"[AJ]2x"_s,
                 u"\"[AJ]\" "_s + countRun(u"2"_s) + u" \"x\""_s}));

}  // namespace
}  // namespace engine
