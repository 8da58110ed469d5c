#include "engine/formula_rules.h"

#include "engine/rule_test_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

struct DumpCase {
  const char* name;
  WriteMode mode;
  QString input;
  QString dump;
};

void PrintTo(const DumpCase& c, std::ostream* os) { *os << c.name; }

class FormulaTest : public ChemRuleTest, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(FormulaTest, DumpsAsExpected) {
  const DumpCase& c = GetParam();
  EXPECT_EQ(write(c.mode, c.input), c.dump);
  EXPECT_TRUE(prompts().empty());
}

constexpr WriteMode kLine = WriteMode::Line;
constexpr WriteMode kText = WriteMode::Text;

INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaTest,
    ::testing::Values(
        DumpCase{"Alkane", kLine, u"通式CnH2n＋2O"_s,
                 u"\"通式C\" {sub}\"n\" \"H\" {sub}\"2n＋2\" \"O\""_s},
        DumpCase{"AlkaneText", kText, u"CnH2n＋2O"_s,
                 u"\"C\" {sub}\"n\" \"H\" {sub}\"2n＋2\" \"O\""_s},
        DumpCase{"LongFormulasOfBothModes", kText, u"CnH2n＋1,CnH2n－2,CnH2n－6"_s,
                 u"\"C\" {sub}\"n\" \"H\" {sub}\"2n＋1\" "
                 u"\",C\" {sub}\"n\" \"H\" {sub}\"2n－2\" "
                 u"\",C\" {sub}\"n\" \"H\" {sub}\"2n－6\""_s},
        DumpCase{"AsciiPlusLeavesTheAlkene", kLine, u"CnH2n+2"_s,
                 u"\"C\" {sub}\"n\" \"H\" {sub}\"2n\" \"＋2\""_s},
        DumpCase{"AlkeneAtTheEnd", kLine, u"xCnH2n"_s, u"\"xC\" {sub}\"n\" \"H\" {sub}\"2n\""_s},
        DumpCase{"CutOffFormulaIsText", kLine, u"CnH2"_s, u"\"CnH2\""_s},
        DumpCase{"CnHmCxHy", kText, u"CnHm CxHy"_s,
                 u"\"C\" {sub}\"n\" \"H\" {sub}\"m\" \" C\" {sub}\"x\" \"H\" {sub}\"y\""_s},
        DumpCase{"MolPowerBothMinus", kLine, u"Jmol－1Jmol-1"_s,
                 u"\"Jmol\" {sup}\"－1\" \"Jmol\" {sup}\"－1\""_s},
        DumpCase{"MolPowerText", kText, u"Jmol-1"_s, u"\"Jmol\" {sup}\"－1\""_s},
        DumpCase{"PowersOfTen", kLine, u"a10－a b10－b"_s,
                 u"\"a10\" {font=Symbol sup}\"\\u{F02D}\" {sup}\"a\" "
                 u"\" b10\" {font=Symbol sup}\"\\u{F02D}\" {sup}\"b\""_s},
        DumpCase{"PowersOfTenText", kText, u"a10－b"_s,
                 u"\"a10\" {font=Symbol sup}\"\\u{F02D}\" {sup}\"b\""_s},
        DumpCase{"PowerWithAsciiMinusIsText", kLine, u"a10-a"_s, u"\"a10－a\""_s},
        DumpCase{"LeadingTenIsACoefficient", kLine, u"10－a"_s, u"\"10－a\""_s},
        DumpCase{"Units", kLine, u"c[M]v(M)Q[E](E)V[V](V)"_s,
                 u"\"cmol/Lvmol/LQkJ/molkJ/molVL/molL/mol\""_s},
        DumpCase{"UnitShortcutsAreCaseSensitive", kLine, u"[m](e)"_s, u"\"[m](e)\""_s},
        DumpCase{"LitrePower", kLine, u"gL－1gL-1"_s,
                 u"\"gL\" {font=Symbol sup}\"\\u{F02D}\" {sup}\"1\" "
                 u"\"gL\" {font=Symbol sup}\"\\u{F02D}\" {sup}\"1\""_s},
        DumpCase{"NoUnitsInTextMode", kText, u"[M](E)[V]L－1L-1"_s, u"\"[M](E)[V]L－1L－1\""_s},
        DumpCase{"Enthalpy", kLine, u"Δ(H)＜[H]"_s, u"\"ΔΔ\" {i}\"H＜\" \"Δ\" {i}\"H\""_s},
        DumpCase{"EnthalpyText", kText, u"a(H)b"_s, u"\"aΔ\" {i}\"Hb\""_s}));

}  // namespace
}  // namespace engine
