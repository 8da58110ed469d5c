/*
 * Checks what counts, charges and operators look like in Word once a formula has been written, by
 * comparing a text dump of the document with the runs expected. ChargeTest sends a text down one
 * of two paths, picked by WriteMode, and hands back the dump. The helpers spell out expected runs
 * in the dump's own notation, and ChargeTableTest takes a row, sets the layout, writes the input
 * and compares. The layout is shared state that the write reads, so a test sets it first. The
 * tests after the tables start with text around the caret or with a changed caret format, which
 * the tables leave out.
 */
#include <gtest/gtest.h>

#include "engine/chem_writer.h"
#include "engine/engine_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// The whole chain, as the windows use it.
class ChargeTest : public EngineTest {
 protected:
  // Attaching in the constructor puts it ahead of the test body, which goes straight to shared().
  // gtest builds a fixture object for each test, so each table row attaches anew.
  ChargeTest() { attachWithSharedTemplate(); }

  // The result is the dump of the whole document, not of this write alone: after a second call in
  // the same test it still holds what the first one wrote, and the expected value has to include
  // it.
  QString write(WriteMode mode, const QString& text) {
    if (mode == kLine) {
      // WriteLineToWord takes no text, so the line has to be typed into tavo before the call.
      tavo.type(text);
      WriteLineToWord();
    } else {
      // Text mode skips tavo and passes the text directly. Its rules differ from line mode's in
      // places, which is why many inputs appear in the tables once per mode.
      WriteChemText(text);
    }
    return dumped();
  }

  word::Selection selection() const { return shared().WordApp.selection(); }
};

// One table row. The rows are filled in by position, so a field added or moved here shifts the
// meaning of each row below.
struct ChargeCase {
  // Shown in gtest's output through PrintTo. It need not be unique across tables: "Script" stands
  // in both ShortEndings and LongEndings, and the table's prefix tells them apart.
  const char* name;
  WriteMode mode;
  // 0 sets count and charge side by side, 1 as two lines in one, 2 as an EQ field. Other values,
  // such as 7 or -1 in the rows below, are expected to come out like 0.
  int stackedIndexMode;  // the "SO42" setting
  // Half-width and full-width signs are different input: "Cu(NH3)42＋" is taken as a bracket
  // ending, "Cu(NH3)42+" is not.
  QString input;
  // Compared as an exact string, so the order of the properties inside the braces and the blanks
  // between runs count too.
  QString dump;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ChargeCase.
// Without it a failing row would be printed as raw bytes, and the rows have no other label than
// their index.
void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.name; }

// The parameter is added here and not in ChargeTest, so that the plain TEST_F tests further down
// can share the fixture without having a parameter.
class ChargeTableTest : public ChargeTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(ChargeTableTest, DumpsAsExpected) {
  const ChargeCase& c = GetParam();
  // Has to come before the write, which picks the layout from it.
  shared().StackedIndexMode = c.stackedIndexMode;
  EXPECT_EQ(write(c.mode, c.input), c.dump);
  // A right dump is not enough: the write must also have finished without putting a message before
  // the user.
  EXPECT_TRUE(prompts().empty());
}

// Runs as the dump shows them.
QString run(const QString& format, const QString& text) {
  // Text in the default format has no braces at all: run({}, "x") gives "x" in quotes, while
  // run("b", "x") gives {b}"x".
  return (format.isEmpty() ? QString() : u'{' + format + u'}') + u'"' + text + u'"';
}
QString plain(const QString& text) { return run({}, text); }
// An ordinary count, low and bold, with normal spacing. Where a row expects this and not tucked(),
// the digit was not taken as part of an ending that has a charge beside it.
QString count(const QString& text) { return run(u"font=Times new Roman b sub"_s, text); }
QString raised(const QString& text) { return run(u"font=Times new Roman b sup"_s, text); }
const QString kMinus = run(u"font=Symbol b sup"_s, u"\\u{F02D}"_s);
const QString kPlus = run(u"font=Symbol b sup"_s, u"\\u{F02B}"_s);
// Differs from kMinus only by pos=1. Line mode gives this to the minus of a side-by-side ending
// without a charge digit, as in "NO3-"; text mode gives kMinus there, and "SO42-" ends in kMinus
// in both modes.
const QString kRaisedMinus = run(u"font=Symbol b sup pos=1"_s, u"\\u{F02D}"_s);
// Endings side by side: the count pulled in under its symbol.
QString tucked(const QString& text) {
  // The negative spacing is what sets this apart from count(); the charge follows as the next run
  // or runs.
  return run(u"font=Times new Roman b sub spacing=-6"_s, text);
}
QString stacked(const QString& text) {
  // Both lines are one run, upper part first, then a blank, then the count: "SO42-" gives "2－ 4"
  // and "NO3-" gives "－ 3".
  return run(u"font=Times new Roman size=11 b twolines=1"_s, text);
}
// An "EQ \s()" field showing its result: `upper` over the count.
QString field(const QString& upper, const QString& lower) {
  const QString font = u"font=Times new Roman"_s;
  // The formats look crossed but are what the dump holds: the count below is superscript here,
  // while the charge passed in as `upper` is subscript. `upper` comes ready formatted because it
  // can be several runs. The backslash is doubled once for C++ and once more because the dump
  // escapes it.
  return u'⟨' + run(font, u"EQ \\\\s("_s) + u' ' + upper + u' ' +
         run(u"font=Times new Roman b sup"_s, lower) + u' ' + run(font, u")"_s) + u'⟩';
}
// Two runs, since the minus is in Symbol and the comma that ends the upper part is in Times new
// Roman. The single plus of "NH4+" is in Times new Roman as well, so there "+," is one run.
const QString kMinusComma = run(u"font=Symbol b sub"_s, u"\\u{F02D}"_s) + u' ' +
                            run(u"font=Times new Roman b sub"_s, u","_s);
// Neighbouring text of the same format is one run in the dump, whatever calls typed it. "2H2+O2"
// therefore needs plain("＋O") and not plain("＋") followed by plain("O").
QString dump(std::initializer_list<QString> runs) { return QStringList(runs).join(u' '); }

// The format that count() uses, kept as a bare string for the pieces of a field's upper part.
const QString kBoldSub = u"font=Times new Roman b sub"_s;

// What a digit or sign becomes depends on its neighbours. In "2H2+O2↑" the first 2 starts the text
// and stays plain, the 2 after H is a count, and the plus before a capital turns into a full-width
// operator. In "S2- ion" the blank after the minus makes 2 a raised charge digit, but in "S2-2e" a
// digit follows, so 2 is a count and the minus a full-width dash. "Fe3+" at the end of the text is
// one raised run "3+"; before a blank it splits into "3" and a Symbol plus.
INSTANTIATE_TEST_SUITE_P(
    Counts, ChargeTableTest,
    ::testing::Values(
        ChargeCase{
            "CountsAndOperator", kLine, 0, u"2H2+O2↑"_s,
            dump({plain(u"2H"_s), count(u"2"_s), plain(u"＋O"_s), count(u"2"_s), plain(u"↑"_s)})},
        ChargeCase{
            "CountsAndOperatorText", kText, 0, u"2H2+O2↑"_s,
            dump({plain(u"2H"_s), count(u"2"_s), plain(u"＋O"_s), count(u"2"_s), plain(u"↑"_s)})},
        ChargeCase{"BothDigitsOfACountAreLow", kLine, 0, u"C12H22"_s,
                   dump({plain(u"C"_s), count(u"12"_s), plain(u"H"_s), count(u"22"_s)})},
        ChargeCase{"NumberAfterABlankIsPlain", kLine, 0, u"pH 12 x"_s, plain(u"pH 12 x"_s)},
        ChargeCase{"NumberAfterABlankIsPlainText", kText, 0, u"pH 12 x"_s, plain(u"pH 12 x"_s)},
        ChargeCase{"DigitAfterAnOperatorIsPlain", kLine, 0, u"Zn+2HCl"_s, plain(u"Zn＋2HCl"_s)},
        ChargeCase{"DigitAfterABraceIsPlainInLineMode", kLine, 0, u"}2x"_s, plain(u"}2x"_s)},
        ChargeCase{"DigitAfterABraceIsACountInTextMode", kText, 0, u"}2x"_s,
                   dump({plain(u"}"_s), count(u"2"_s), plain(u"x"_s)})},
        // "J)", "N)" and "R)" end sign codes such as "(CJ)".
        ChargeCase{"DigitAfterASignCodeEndIsPlain", kText, 0, u"AJ)2x"_s, plain(u"AJ)2x"_s)},
        ChargeCase{"DigitAfterABracketIsACount", kText, 0, u"AK)2x"_s,
                   dump({plain(u"AK)"_s), count(u"2"_s), plain(u"x"_s)})},
        ChargeCase{"ChargesAndOperator", kLine, 0, u"Na+ +Cl- ok"_s,
                   dump({plain(u"Na"_s), kPlus, plain(u" ＋Cl"_s), kMinus, plain(u" ok"_s)})},
        ChargeCase{"ChargesAndOperatorText", kText, 0, u"Na+ +Cl- ok"_s,
                   dump({plain(u"Na"_s), kPlus, plain(u" ＋Cl"_s), kMinus, plain(u" ok"_s)})},
        ChargeCase{"MinusBeforeACapitalIsADash", kLine, 0, u"Cl-Cl"_s, plain(u"Cl－Cl"_s)},
        ChargeCase{"MinusBeforeACapitalIsADashText", kText, 0, u"Cl-Cl"_s, plain(u"Cl－Cl"_s)},
        ChargeCase{"MinusAtTheStartIsADash", kLine, 0, u"-a"_s, plain(u"－a"_s)},
        ChargeCase{"PlusBeforeZeroIsACharge", kLine, 0, u"a+0"_s,
                   dump({plain(u"a"_s), kPlus, plain(u"0"_s)})},
        ChargeCase{"PlusBeforeAQuoteIsAnOperator", kLine, 0, u"x+'y"_s, plain(u"x＋'y"_s)},
        ChargeCase{"PlusAfterAnArrow", kLine, 0, u"CaCO3↓+CO2↑"_s,
                   dump({plain(u"CaCO"_s), count(u"3"_s), plain(u"↓＋CO"_s), count(u"2"_s),
                         plain(u"↑"_s)})},
        ChargeCase{"PlusAfterAnArrowText", kText, 0, u"CaCO3↓+CO2↑"_s,
                   dump({plain(u"CaCO"_s), count(u"3"_s), plain(u"↓＋CO"_s), count(u"2"_s),
                         plain(u"↑"_s)})},
        // Only the end of the text or a closing sign makes "3+" one charge,
        // so nothing can follow it here.
        ChargeCase{"ChargeClosedByTheEnd", kLine, 0, u"Fe3+"_s,
                   dump({plain(u"Fe"_s), raised(u"3+"_s)})},
        ChargeCase{"ChargeClosedByTheEndText", kText, 0, u"Fe3+"_s,
                   dump({plain(u"Fe"_s), raised(u"3+"_s)})},
        // "+]" closes a charge after any digit, "＋]" only after 0 to 3.
        ChargeCase{"ChargeClosedByABracket", kLine, 0, u"Fe5+]x"_s,
                   dump({plain(u"Fe"_s), raised(u"5+"_s), plain(u"]x"_s)})},
        ChargeCase{"ChargeClosedByAFullWidthBracket", kText, 0, u"Fe3＋]x"_s,
                   dump({plain(u"Fe"_s), raised(u"3+"_s), plain(u"]x"_s)})},
        ChargeCase{"HighDigitIsNotClosedByAFullWidthBracket", kLine, 0, u"Fe5＋]x"_s,
                   dump({plain(u"Fe"_s), count(u"5"_s), kPlus, plain(u"]x"_s)})},
        ChargeCase{
            "ChargeClosedByAPlus", kText, 0, u"Fe3++3Cl- x"_s,
            dump({plain(u"Fe"_s), raised(u"3+"_s), plain(u"＋3Cl"_s), kMinus, plain(u" x"_s)})},
        ChargeCase{"ChargeDigitThenPlusGlyph", kLine, 0, u"Fe3+ ion"_s,
                   dump({plain(u"Fe"_s), raised(u"3"_s), kPlus, plain(u" ion"_s)})},
        ChargeCase{"ChargeDigitThenPlusGlyphText", kText, 0, u"Fe3+ ion"_s,
                   dump({plain(u"Fe"_s), raised(u"3"_s), kPlus, plain(u" ion"_s)})},
        ChargeCase{"ChargeBeforeAqueous", kLine, 0, u"Mg2+(aq)"_s,
                   dump({plain(u"Mg"_s), raised(u"2+"_s), plain(u"(aq)"_s)})},
        ChargeCase{"ChargeBeforeAqueousText", kText, 0, u"Mg2+(aq)"_s,
                   dump({plain(u"Mg"_s), raised(u"2+"_s), plain(u"(aq)"_s)})},
        ChargeCase{"PlusBeforeAStateLine", kLine, 0, u"Na+(aq)"_s,
                   dump({plain(u"Na"_s), kPlus, plain(u"(aq)"_s)})},
        ChargeCase{"PlusBeforeAState", kText, 0, u"Na+(aq)"_s,
                   dump({plain(u"Na"_s), kPlus, plain(u"(aq)"_s)})},
        ChargeCase{"ChargeDigitWithMinus", kLine, 0, u"S2- ion"_s,
                   dump({plain(u"S"_s), raised(u"2"_s), kMinus, plain(u" ion"_s)})},
        ChargeCase{"ChargeDigitWithMinusText", kText, 0, u"S2- ion"_s,
                   dump({plain(u"S"_s), raised(u"2"_s), kMinus, plain(u" ion"_s)})},
        ChargeCase{"CountBeforeElectrons", kLine, 0, u"S2-2e"_s,
                   dump({plain(u"S"_s), count(u"2"_s), plain(u"－2e"_s)})}));

// Inputs settled by more than the nearest character. "Sn4+ x" keeps "4+" as one raised run
// although a blank follows, where "Fe3+ ion" is split in two, and the full-width plus of "Pb4＋"
// comes out half-width. The plus of "NaOH+" stays an operator. Text mode also turns "HO+x" round,
// so the dump has OH for an input of HO. "CH3+" is an ending with a tucked count in line mode, but
// in text mode its 3 is raised like a charge digit.
INSTANTIATE_TEST_SUITE_P(
    LookAheads, ChargeTableTest,
    ::testing::Values(
        ChargeCase{"HydrogenIon", kLine, 0, u"H+(s)"_s,
                   dump({plain(u"H"_s), kPlus, plain(u"(s)"_s)})},
        // Text mode has no hydrogen-ion rule: before "(s" the plus is an operator.
        ChargeCase{"HydrogenIonText", kText, 0, u"H+(s)"_s, plain(u"H＋(s)"_s)},
        ChargeCase{"HydrogenIonAqueous", kLine, 0, u"H+(aq)"_s,
                   dump({plain(u"H"_s), kPlus, plain(u"(aq)"_s)})},
        // Text mode reaches the same plus through the state-symbol rule.
        ChargeCase{"HydrogenIonAqueousText", kText, 0, u"H+(aq)"_s,
                   dump({plain(u"H"_s), kPlus, plain(u"(aq)"_s)})},
        ChargeCase{"HydroxidePlusIsAnOperator", kLine, 0, u"NaOH+HCl"_s, plain(u"NaOH＋HCl"_s)},
        ChargeCase{"HydroxidePlusReversed", kText, 0, u"HO+x"_s, plain(u"OH＋x"_s)},
        ChargeCase{"OHPlus", kLine, 0, u"OH+ x"_s, plain(u"OH＋ x"_s)},
        ChargeCase{"BracketCount", kLine, 0, u"Fe(SCN)3 x"_s,
                   dump({plain(u"Fe(SCN)"_s), count(u"3"_s), plain(u" x"_s)})},
        ChargeCase{"BracketCountText", kText, 0, u"K3Fe(CN)6 x"_s,
                   dump({plain(u"K"_s), count(u"3"_s), plain(u"Fe(CN)"_s), count(u"6"_s),
                         plain(u" x"_s)})},
        ChargeCase{"Water", kLine, 0, u"H2O(l)"_s,
                   dump({plain(u"H"_s), count(u"2"_s), plain(u"O(l)"_s)})},
        ChargeCase{"WaterText", kText, 0, u"H2O(l)"_s,
                   dump({plain(u"H"_s), count(u"2"_s), plain(u"O(l)"_s)})},
        ChargeCase{"TetravalentIon", kLine, 0, u"Sn4+ x"_s,
                   dump({plain(u"Sn"_s), raised(u"4+"_s), plain(u" x"_s)})},
        ChargeCase{"TetravalentIonFullWidth", kText, 0, u"Pb4＋ x"_s,
                   dump({plain(u"Pb"_s), raised(u"4+"_s), plain(u" x"_s)})},
        // Always side by side, whatever the setting.
        ChargeCase{"MethylCation", kLine, 1, u"CH3+ x"_s,
                   dump({plain(u"CH"_s), tucked(u"3"_s),
                         run(u"font=Times new Roman b sup pos=1"_s, u"+"_s), plain(u" x"_s)})},
        ChargeCase{"MethylCationText", kText, 0, u"CH3+ x"_s,
                   dump({plain(u"CH"_s), raised(u"3"_s), kPlus, plain(u" x"_s)})}));

// Endings with one digit and a sign, where the digit is the count and the charge is a bare sign.
// "NO3-" goes through each of the three layouts in both modes. "NaH2-" marks where the modes part:
// line mode tucks the 2 as a count, text mode raises it as the size of the charge.
INSTANTIATE_TEST_SUITE_P(
    ShortEndings, ChargeTableTest,
    ::testing::Values(
        ChargeCase{"Script", kLine, 0, u"NO3-(aq)"_s,
                   dump({plain(u"NO"_s), tucked(u"3"_s), kRaisedMinus, plain(u"(aq)"_s)})},
        ChargeCase{"ScriptText", kText, 0, u"NO3－(aq)"_s,
                   dump({plain(u"NO"_s), tucked(u"3"_s), kMinus, plain(u"(aq)"_s)})},
        ChargeCase{"TwoLines", kLine, 1, u"NO3-(aq)"_s,
                   dump({plain(u"NO"_s), stacked(u"－ 3"_s), plain(u"(aq)"_s)})},
        ChargeCase{"TwoLinesText", kText, 1, u"NO3-(aq)"_s,
                   dump({plain(u"NO"_s), stacked(u"－ 3"_s), plain(u"(aq)"_s)})},
        ChargeCase{"Field", kLine, 2, u"NO3-(aq)"_s,
                   dump({plain(u"NO"_s), field(kMinusComma, u"3"_s), plain(u"(aq)"_s)})},
        ChargeCase{"FieldText", kText, 2, u"NO3-(aq)"_s,
                   dump({plain(u"NO"_s), field(kMinusComma, u"3"_s), plain(u"(aq)"_s)})},
        ChargeCase{"HydrideIsAnEndingInLineMode", kLine, 0, u"NaH2- x"_s,
                   dump({plain(u"NaH"_s), tucked(u"2"_s), kRaisedMinus, plain(u" x"_s)})},
        ChargeCase{"HydrideIsNoEndingInTextMode", kText, 0, u"NaH2- x"_s,
                   dump({plain(u"NaH"_s), raised(u"2"_s), kMinus, plain(u" x"_s)})},
        // A value the options never write is read as side by side.
        ChargeCase{"UnknownLayoutIsScript", kLine, 7, u"NO3- x"_s,
                   dump({plain(u"NO"_s), tucked(u"3"_s), kRaisedMinus, plain(u" x"_s)})},
        ChargeCase{"UnknownLayoutIsScriptText", kText, 3, u"NO3- x"_s,
                   dump({plain(u"NO"_s), tucked(u"3"_s), kMinus, plain(u" x"_s)})}));

// Mostly endings where two digits meet before the sign: the first is the count, the second the
// charge. "SO42-" gives a tucked 4, a raised 2 and the minus, or "2－ 4" on two lines. In
// "Cu(NH3)42＋" the 3 inside the bracket stays an ordinary count and just the 42 after it is an
// ending. "NH4+" and "Ag(NH3)2+" have a count and a bare plus; stacked, that plus is half-width
// even when the input's was full-width.
INSTANTIATE_TEST_SUITE_P(
    LongEndings, ChargeTableTest,
    ::testing::Values(
        ChargeCase{
            "Script", kLine, 0, u"SO42- ion"_s,
            dump({plain(u"SO"_s), tucked(u"4"_s), raised(u"2"_s), kMinus, plain(u" ion"_s)})},
        ChargeCase{
            "ScriptText", kText, 0, u"SO42－ ion"_s,
            dump({plain(u"SO"_s), tucked(u"4"_s), raised(u"2"_s), kMinus, plain(u" ion"_s)})},
        ChargeCase{"TwoLines", kLine, 1, u"SO42- ion"_s,
                   dump({plain(u"SO"_s), stacked(u"2－ 4"_s), plain(u" ion"_s)})},
        ChargeCase{"TwoLinesText", kText, 1, u"SO42- ion"_s,
                   dump({plain(u"SO"_s), stacked(u"2－ 4"_s), plain(u" ion"_s)})},
        ChargeCase{"Field", kLine, 2, u"SO42- ion"_s,
                   dump({plain(u"SO"_s), field(run(kBoldSub, u"2"_s) + u' ' + kMinusComma, u"4"_s),
                         plain(u" ion"_s)})},
        ChargeCase{"FieldText", kText, 2, u"SO42- ion"_s,
                   dump({plain(u"SO"_s), field(run(kBoldSub, u"2"_s) + u' ' + kMinusComma, u"4"_s),
                         plain(u" ion"_s)})},
        ChargeCase{
            "UnknownLayoutIsScript", kText, -1, u"SO42- ion"_s,
            dump({plain(u"SO"_s), tucked(u"4"_s), raised(u"2"_s), kMinus, plain(u" ion"_s)})},
        ChargeCase{"ComplexIon", kLine, 0, u"Cu(NH3)42＋ x"_s,
                   dump({plain(u"Cu(NH"_s), count(u"3"_s), plain(u")"_s), tucked(u"4"_s),
                         raised(u"2"_s), kPlus, plain(u" x"_s)})},
        ChargeCase{"ComplexIonText", kText, 0, u"Cu(NH3)42＋ x"_s,
                   dump({plain(u"Cu(NH"_s), count(u"3"_s), plain(u")"_s), tucked(u"4"_s),
                         raised(u"2"_s), kPlus, plain(u" x"_s)})},
        ChargeCase{"ComplexIonTwoLinesLine", kLine, 1, u"Cu(NH3)42＋ x"_s,
                   dump({plain(u"Cu(NH"_s), count(u"3"_s), plain(u")"_s), stacked(u"2＋ 4"_s),
                         plain(u" x"_s)})},
        ChargeCase{"ComplexIonTwoLines", kText, 1, u"Cu(NH3)42＋ x"_s,
                   dump({plain(u"Cu(NH"_s), count(u"3"_s), plain(u")"_s), stacked(u"2＋ 4"_s),
                         plain(u" x"_s)})},
        ChargeCase{
            "ComplexIonField", kLine, 2, u"Cu(NH3)42＋ x"_s,
            dump({plain(u"Cu(NH"_s), count(u"3"_s), plain(u")"_s),
                  field(run(kBoldSub, u"2"_s) + u' ' + run(u"font=Symbol b sub"_s, u"\\u{F02B}"_s) +
                            u' ' + run(kBoldSub, u","_s),
                        u"4"_s),
                  plain(u" x"_s)})},
        ChargeCase{
            "ComplexIonFieldText", kText, 2, u"Cu(NH3)42＋ x"_s,
            dump({plain(u"Cu(NH"_s), count(u"3"_s), plain(u")"_s),
                  field(run(kBoldSub, u"2"_s) + u' ' + run(u"font=Symbol b sub"_s, u"\\u{F02B}"_s) +
                            u' ' + run(kBoldSub, u","_s),
                        u"4"_s),
                  plain(u" x"_s)})},
        // Only the full-width plus closes a bracket ending; here the digits
        // meet the count rule.
        ChargeCase{"ComplexIonPlainPlus", kLine, 0, u"Cu(NH3)42+ x"_s,
                   dump({plain(u"Cu(NH"_s), count(u"3"_s), plain(u")"_s), count(u"4"_s),
                         raised(u"2"_s), kPlus, plain(u" x"_s)})},
        ChargeCase{"LetterChargeInLineMode", kLine, 0, u"XO8n- x"_s,
                   dump({plain(u"XO"_s), tucked(u"8"_s), raised(u"n"_s), kMinus, plain(u" x"_s)})},
        ChargeCase{"NoLetterChargeInTextMode", kText, 0, u"XO8n- x"_s,
                   dump({plain(u"XO"_s), count(u"8"_s), plain(u"n－ x"_s)})},
        ChargeCase{"Ammonium", kLine, 0, u"NH4+ x"_s,
                   dump({plain(u"NH"_s), tucked(u"4"_s),
                         run(u"font=Times new Roman b sup pos=1"_s, u"+"_s), plain(u" x"_s)})},
        ChargeCase{"AmmoniumText", kText, 0, u"NH4＋ x"_s,
                   dump({plain(u"NH"_s), tucked(u"4"_s), kPlus, plain(u" x"_s)})},
        ChargeCase{"AmmoniumTwoLines", kLine, 1, u"NH4+ x"_s,
                   dump({plain(u"NH"_s), stacked(u"+ 4"_s), plain(u" x"_s)})},
        ChargeCase{"AmmoniumTwoLinesText", kText, 1, u"NH4＋ x"_s,
                   dump({plain(u"NH"_s), stacked(u"+ 4"_s), plain(u" x"_s)})},
        ChargeCase{"AmmoniumFieldLine", kLine, 2, u"NH4＋ x"_s,
                   dump({plain(u"NH"_s), field(run(kBoldSub, u"+,"_s), u"4"_s), plain(u" x"_s)})},
        ChargeCase{"AmmoniumUnknownLayoutIsScript", kLine, 3, u"NH4+ x"_s,
                   dump({plain(u"NH"_s), tucked(u"4"_s),
                         run(u"font=Times new Roman b sup pos=1"_s, u"+"_s), plain(u" x"_s)})},
        ChargeCase{"AmmoniumField", kText, 2, u"NH4+ x"_s,
                   dump({plain(u"NH"_s), field(run(kBoldSub, u"+,"_s), u"4"_s), plain(u" x"_s)})},
        ChargeCase{"SilverAmmine", kLine, 0, u"Ag(NH3)2+ x"_s,
                   dump({plain(u"Ag(NH"_s), count(u"3"_s), plain(u")"_s),
                         run(u"font=Times new Roman b sub spacing=-6 pos=-1"_s, u"2"_s),
                         raised(u"+"_s), plain(u" x"_s)})},
        ChargeCase{"SilverAmmineText", kText, 0, u"Ag(NH3)2+ x"_s,
                   dump({plain(u"Ag(NH"_s), count(u"3"_s), plain(u")"_s), tucked(u"2"_s), kPlus,
                         plain(u" x"_s)})},
        ChargeCase{"SilverAmmineUnknownLayoutIsScript", kText, -2, u"Ag(NH3)2+ x"_s,
                   dump({plain(u"Ag(NH"_s), count(u"3"_s), plain(u")"_s), tucked(u"2"_s), kPlus,
                         plain(u" x"_s)})},
        ChargeCase{"SilverAmmineTwoLinesLine", kLine, 1, u"Ag(NH3)2+ x"_s,
                   dump({plain(u"Ag(NH"_s), count(u"3"_s), plain(u")"_s), stacked(u"+ 2"_s),
                         plain(u" x"_s)})},
        ChargeCase{"SilverAmmineFieldText", kText, 2, u"Ag(NH3)2＋ x"_s,
                   dump({plain(u"Ag(NH"_s), count(u"3"_s), plain(u")"_s),
                         field(run(kBoldSub, u"+,"_s), u"2"_s), plain(u" x"_s)})},
        ChargeCase{"SilverAmmineTwoLines", kText, 1, u"Ag(NH3)2＋ x"_s,
                   dump({plain(u"Ag(NH"_s), count(u"3"_s), plain(u")"_s), stacked(u"+ 2"_s),
                         plain(u" x"_s)})},
        ChargeCase{"SilverAmmineField", kLine, 2, u"Ag(NH3)2+ x"_s,
                   dump({plain(u"Ag(NH"_s), count(u"3"_s), plain(u")"_s),
                         field(run(kBoldSub, u"+,"_s), u"2"_s), plain(u" x"_s)})}));

// The stacked layouts must leave the document's own text alone wherever the
// caret stands: the guard space they type is all they delete.
TEST_F(ChargeTest, TwoLinesLayoutMidParagraphKeepsTheTextAfterTheCaret) {
  shared().StackedIndexMode = 1;
  selection().typeText(u"前后"_s);
  // Leaves the caret between the two characters, so that 后 stands right where a deletion reaching
  // too far would take it.
  selection().moveLeft(word::wdCharacter, 1);
  // The input stops at its sign, so the stacked run is the last thing written and 后 directly
  // follows it. 后 must also stay without braces, which shows that neither the size nor the
  // two-line format spread to it.
  EXPECT_EQ(write(kLine, u"NO3-"_s), dump({plain(u"前NO"_s), stacked(u"－ 3"_s), plain(u"后"_s)}));
  // Goes on from where the first write left the caret, so the order of the runs also checks that
  // it stood after the first ending and before 后. SO comes out plain, free of the format of the
  // ending before it.
  EXPECT_EQ(write(kText, u"SO42-"_s), dump({plain(u"前NO"_s), stacked(u"－ 3"_s), plain(u"SO"_s),
                                            stacked(u"2－ 4"_s), plain(u"后"_s)}));
}

TEST_F(ChargeTest, FieldLayoutMidParagraphKeepsTheTextAfterTheCaret) {
  shared().StackedIndexMode = 2;
  selection().typeText(u"前后"_s);
  selection().moveLeft(word::wdCharacter, 1);
  // The x shows that the caret has left the field: it stands behind the closing bracket of the
  // field, not inside it. It shares one run with 后, so the two have the same format.
  EXPECT_EQ(write(kLine, u"NH4+x"_s),
            dump({plain(u"前NH"_s), field(run(kBoldSub, u"+,"_s), u"4"_s), plain(u"x后"_s)}));
}

// Whatever an ending switched on, the text after it comes out in the format
// the call began with: here the input window has switched superscript typing
// on and the text is set larger.
class FormatAfterEndingTest : public ChargeTest,
                              public ::testing::WithParamInterface<std::tuple<WriteMode, int>> {};

// Runs once for each pair of mode and layout, six times in all. The lines are written one after
// another into the same document, so each starts in the format that the one before it left, and a
// leak would carry on into the next.
TEST_P(FormatAfterEndingTest, TextAfterTheEndingKeepsTheCallsFormat) {
  const auto [mode, layout] = GetParam();
  shared().StackedIndexMode = layout;
  // Set before the first write, as this is the format to be kept. 14 differs from the size 11 of
  // the two-line layout, so a size left over from there would show.
  selection().font().setSize(14);
  selection().font().setSuperscript(true);
  // Each line has a count, a charge or an ending right before its tail. The tail is the part that
  // must come out in the caller's format, so for "CH3+ x" it begins with the blank and for "Na+,x"
  // with the comma.
  const std::pair<QString, QString> linesAndTails[] = {
      {u"NO3-x"_s, u"x"_s},        {u"SO42-x"_s, u"x"_s},  {u"NH4+x"_s, u"x"_s},
      {u"Ag(NH3)2+x"_s, u"x"_s},   {u"CH3+ x"_s, u" x"_s}, {u"Sn4+x"_s, u"x"_s},
      {u"Cu(NH3)42＋x"_s, u"x"_s}, {u"H2x"_s, u"x"_s},     {u"Na+,x"_s, u",x"_s},
  };
  for (const auto& [line, tail] : linesAndTails) {
    const QString written = write(mode, line);
    // Only the end is compared, since the dump grows with each line. The braces must hold exactly
    // size and sup: a bold, font, spacing or position left over from an ending would add a
    // property and fail the check.
    EXPECT_TRUE(written.endsWith(run(u"size=14 sup"_s, tail))) << written.toStdString();
  }
  // The dump shows the text already written; this checks what the user would type next. Bold is
  // checked because the runs of counts and charges switch it on, though the call began without it.
  EXPECT_EQ(selection().font().size(), 14);
  EXPECT_EQ(selection().font().superscript(), word::vbTrue);
  EXPECT_EQ(selection().font().bold(), word::vbFalse);
}

// The values come in the order of the tuple, mode first, then layout. Settings outside 0 to 2 are
// left to the tables, where they are expected to act like 0.
INSTANTIATE_TEST_SUITE_P(EachModeAndLayout, FormatAfterEndingTest,
                         ::testing::Combine(::testing::Values(kLine, kText),
                                            ::testing::Values(0, 1, 2)));

}  // namespace
}  // namespace engine
