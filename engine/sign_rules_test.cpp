#include "engine/sign_rules.h"

#include "engine/rule_test_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

constexpr WriteMode kLine = WriteMode::Line;
constexpr WriteMode kText = WriteMode::Text;

// A sign typed between "a" and "b", written once with the shipped templates
// and once with templates that lack every entry.
struct SignCase {
  const char* name;
  WriteMode mode;
  QString shortcut;
  QString dump;  // with the shipped templates
  int baseline;  // the paragraph's base-line alignment afterwards
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

int baseline() { return shared().WordApp.selection().paragraphs().baseLineAlignment(); }

class SignTest : public ChemRuleTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(SignTest, InsertsTheEntry) {
  const SignCase& c = GetParam();
  EXPECT_EQ(write(c.mode, u"a"_s + c.shortcut + u"b"_s), c.dump);
  EXPECT_EQ(baseline(), c.baseline);
  EXPECT_TRUE(prompts().empty());
}

class MissingSignTest : public ChemRuleTest, public ::testing::WithParamInterface<SignCase> {
 protected:
  MissingSignTest() : ChemRuleTest(Templates::Empty) {}
};

// Line mode marks the place of the sign; text mode hands the failure to the
// shared recovery. Either way the shortcut is consumed.
TEST_P(MissingSignTest, ReportsTheMissingEntry) {
  const SignCase& c = GetParam();
  const QString dump = write(c.mode, u"a"_s + c.shortcut + u"b"_s);
  EXPECT_EQ(prompts().size(), 1u);
  EXPECT_TRUE(dump.endsWith(c.mode == kLine ? u"\"a  （┉）  b\""_s : u"\"ab\""_s))
      << dump.toStdString();
  // The alignment that follows the insertion is still made.
  EXPECT_EQ(baseline(), c.baseline);
}

// The entries of the shipped templates as the dump shows them.
const QString kEqualsUser = u"⟪drawing 28.5x12 [shape \"s\" 0,0 24x8]⟫"_s;
const QString kEquals = u"⟪drawing 40.5x12 [shape \"s\" 0,0 36x8]⟫"_s;
const QString kArrow = u"⟪drawing 40.5x4.5 [line \"l\" 0,4 36x0]⟫"_s;
const QString kReversible = u"⟪drawing 40.5x13.5 [shape \"s\" 0,0 36x9]⟫"_s;
const QString kHeating =
    u"⟪drawing 40.5x18 [textbox \"t\" 13.5,0 12x9 {{size=7}\"△\"}] [shape \"s\" 0,6 36x8]⟫"_s;
const QString kCatalyst =
    u"⟪drawing 44.25x26.25 [textbox \"t1\" 8.5,0 30x10 {{size=7}\"催化剂\"}] "
    u"[shape \"s\" 0,6.5 40x8] [textbox \"t2\" 15.5,13 12x9 {{size=7}\"△\"}]⟫"_s;
const QString kCatalystReversible =
    u"⟪drawing 44.25x27 [textbox \"t1\" 8.5,0 30x10 {{size=7}\"催化剂\"}] "
    u"[shape \"s\" 0,6.5 40x9] [textbox \"t2\" 15.5,13.5 12x9 {{size=7}\"△\"}]⟫"_s;
const QString kOrganicArrow = u"⟪drawing 52.5x4.5 [line \"l\" 0,4 48x0]⟫"_s;

// A sign between "a" and "b", in a paragraph centred on its base line.
QString centred(const QString& sign) { return u"¶{base=1} \"a\" "_s + sign + u" \"b\""_s; }
QString onBaseLine(const QString& sign) { return u"\"a\" "_s + sign + u" \"b\""_s; }

const SignCase kSigns[] = {
    {"EqualsLine", kLine, u"＝＝"_s, centred(kEqualsUser), 1},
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
    {"Enthalpy", kLine, u"[H]"_s, u"\"aΔ\" {i}\"Hb\""_s, 4},
    {"EnthalpyText", kText, u"(H)"_s, u"\"aΔ\" {i}\"Hb\""_s, 4},
};

INSTANTIATE_TEST_SUITE_P(Signs, SignTest, ::testing::ValuesIn(kSigns));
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

INSTANTIATE_TEST_SUITE_P(
    Signs, SignTextTest,
    ::testing::Values(
        TextCase{"ThirdEqualsGoesOn", kLine, u"＝＝＝"_s,
                 u"¶{base=1} "_s + kEqualsUser + u" \"＝\""_s},
        TextCase{"LowerCaseCondition", kLine, u"(jr)(Jr)"_s, u"\"(jr)(Jr)\""_s},
        TextCase{"FullWidthBrackets", kLine, u"（JR）"_s, u"\"（JR）\""_s},
        TextCase{"CutOffCondition", kLine, u"a(JR"_s, u"\"a(JR\""_s},
        TextCase{"HyphenArrowIsNoArrow", kLine, u"->"_s, u"\"－>\""_s},
        TextCase{"Electron", kLine, u"2e-"_s, u"\"2e\" {font=Symbol sup}\"\\u{F02D}\""_s},
        TextCase{"ElectronFullWidth", kLine, u"xe－"_s, u"\"xe\" {font=Symbol sup}\"\\u{F02D}\""_s},
        TextCase{"ElectronAtTheStart", kLine, u"e-"_s, u"\"e\" {font=Symbol sup}\"\\u{F02D}\""_s},
        TextCase{"IronIsNoElectron", kLine, u"Fe-"_s, u"\"Fe－\""_s},
        TextCase{"NoElectronInTextMode", kText, u"e-"_s, u"\"e－\""_s}));

}  // namespace
}  // namespace engine
