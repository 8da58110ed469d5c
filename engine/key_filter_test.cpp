/*
 * Types key sequences into a fake text box and checks what the key filter makes of them. Each
 * table row gives a starting text, the keys and the expected outcome. The one test body sends each
 * key through the filter and then through the insertion step, so edits made by either end up in
 * the same box. The filter remembers its last change in the shared state, so the keys of a row
 * build on each other, while the fixture keeps rows apart.
 */
#include "engine/key_filter.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/fake_text_box.h"
#include "engine/shared_state.h"
#include "platform/desktop/cp936.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// A text box written with its caret shown as "|".
struct FakeChemBox : FakeTextBox {
  // The index of the bar equals the number of characters before it, so it serves as the caret once
  // the bar is removed: "7|5" becomes the text "75" with the caret at 1. A string without a bar
  // would give a caret of -1.
  explicit FakeChemBox(const QString& shown)
      : FakeTextBox(QString(shown).remove(u'|'), int(shown.indexOf(u'|'))) {}
  // Inserts the bar into a copy, so the box keeps its own text. Only the start of a selection
  // shows, not its length.
  QString shown() const { return QString(text()).insert(selStart(), u'|'); }
};

// Keys as typed: "⎋" is Esc and "↵" Enter.
int codeOf(QChar key) {
  // Both control keys need a visible sign here, because the rows write their keys as plain
  // strings.
  if (key == u'⎋') return 27;
  if (key == u'↵') return 13;
  // The filter works on code page 936 codes, not Unicode, so a full-width "（" must be converted
  // before it goes in.
  return desktop::cp936Code(key.unicode());
}

// One row of the table. The outcome is checked twice, as box text and as returned code, because a
// key the filter handled by editing the box and a key it swallowed both return 0.
struct KeyCase {
  const char* name;
  bool autoUpperCase;
  QString before;  // the box, "|" at the caret
  QString keys;    // typed one after the other into the box
  QString after;
  // Here 0 means that nothing is left to insert, and 27 that Esc was used up or had nothing to
  // undo. After an undone case change it is the restored key, 'A' for "CA⎋".
  int returned;  // what the filter returned for the last key
};

// GoogleTest finds this overload by argument type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Resets the whole shared state on both sides of a row. Without that, a remembered key or doubled
// letter could reach the next row, and its Esc would undo a change made in another box.
class KeyFilterTest : public ::testing::TestWithParam<KeyCase> {
 protected:
  KeyFilterTest() { shared() = SharedState{}; }
  ~KeyFilterTest() override { shared() = SharedState{}; }
};

// Each key goes through the filter, and the box then inserts what came back.
TEST_P(KeyFilterTest, TypesIntoTheBox) {
  const KeyCase& c = GetParam();
  // Must come after the fixture's reset, which would otherwise overwrite it, and before the first
  // key.
  shared().AutoUpperCase = c.autoUpperCase;
  FakeChemBox box(c.before);
  // Matches no expected code in the table, so a row without keys would fail.
  int returned = -1;
  for (const QChar key : c.keys) {
    // The filter has to run before the insertion, since it may select the character that the
    // returned key is to overwrite. In "CA⎋" the A goes in as "a"; Esc then selects that "a" and
    // returns 'A', and the insertion types it over the selection.
    returned = FilterChemKey(box, codeOf(key));
    InsertFilteredKey(box, returned, codeOf(key), key);
  }
  // The bar is part of the compared string, so a caret in the wrong place fails just like wrong
  // text.
  EXPECT_EQ(box.shown(), c.after);
  EXPECT_EQ(returned, c.returned);
}

constexpr bool kCaps = true;
constexpr bool kNoCaps = false;

// Several rows depend on the order of the filter's expansions: "GMl" gives "g/mL" only because
// "GM" is tried before "M", which would leave "GmL". Others run through two expansions: in "Moll"
// the first l turns "Mo" into "mol", and the second turns its "ol" into "ol/L". With automatic
// capitals, "ll" becomes "l" but "oo" stays "OO", since o and c are exempt from doubling. Row
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    KeyFilter, KeyFilterTest,
    ::testing::Values(
        // Signs and punctuation.
        KeyCase{"FullStop", kNoCaps, u"a|"_s, u"."_s, u"a．|"_s, 0},
        KeyCase{"DecimalPointAfterADigit", kNoCaps, u"7|"_s, u".."_s, u"7.|"_s, 0},
        KeyCase{"FullStopTwiceAfterALetter", kNoCaps, u"a|"_s, u".."_s, u"a。|"_s, 0},
        KeyCase{"FullStopTwiceAtTheStart", kNoCaps, u"|"_s, u".."_s, u"。|"_s, 0},
        KeyCase{"CommaTwice", kNoCaps, u"|"_s, u",,"_s, u"、|"_s, 0},
        KeyCase{"SemicolonTwice", kNoCaps, u"|"_s, u";;"_s, u"、|"_s, 0},
        KeyCase{"ColonTwice", kNoCaps, u"|"_s, u"::"_s, u"∶|"_s, 0},
        KeyCase{"SingleSigns", kNoCaps, u"|"_s, u",;:-\\="_s, u"，；：－＋＝|"_s, 0},
        KeyCase{"ElectronCharge", kNoCaps, u"|"_s, u"E-"_s, u"e－|"_s, 0},
        KeyCase{"SwallowedKeys", kNoCaps, u"a|"_s, u"↵<>"_s, u"a|"_s, 0},
        // Units at the end of the text.
        KeyCase{"GramPerMillilitre", kNoCaps, u"|"_s, u"GMl"_s, u"g/mL|"_s, 0},
        KeyCase{"GramPerMole", kNoCaps, u"|"_s, u"GMo"_s, u"g/mol|"_s, 0},
        KeyCase{"LitrePerMole", kNoCaps, u"|"_s, u"LMo"_s, u"L/mol|"_s, 0},
        KeyCase{"Density", kNoCaps, u"|"_s, u"GCm"_s, u"g/cm^(-3)|"_s, 0},
        KeyCase{"Mole", kNoCaps, u"|"_s, u"Mol"_s, u"mol|"_s, 0},
        KeyCase{"MolePerLitre", kNoCaps, u"|"_s, u"Moll"_s, u"mol/L|"_s, 0},
        KeyCase{"RatePerSecond", kNoCaps, u"|"_s, u"Mols"_s, u"mol/(L·s)|"_s, 0},
        KeyCase{"RatePerMinute", kNoCaps, u"|"_s, u"Molm"_s, u"mol/(L·min)|"_s, 0},
        KeyCase{"Millilitre", kNoCaps, u"|"_s, u"Ml"_s, u"mL|"_s, 0},
        KeyCase{"GramPerLitre", kNoCaps, u"|"_s, u"Gl"_s, u"g/L|"_s, 0},
        KeyCase{"KilojoulePerMole", kNoCaps, u"|"_s, u"Kjm"_s, u"kJ/mol|"_s, 0},
        KeyCase{"KilogramPerMole", kNoCaps, u"|"_s, u"Kgm"_s, u"kg/mol|"_s, 0},
        // Units in the middle of the text: the caret stays after the unit.
        KeyCase{"GramPerMoleMidText", kNoCaps, u"GM|xyz"_s, u"o"_s, u"g/mol|xyz"_s, 0},
        KeyCase{"RatePerMinuteMidText", kNoCaps, u"mol|＝"_s, u"m"_s, u"mol/(L·min)|＝"_s, 0},
        KeyCase{"GramPerLitreMidText", kNoCaps, u"G|l"_s, u"l"_s, u"g/L|l"_s, 0},
        KeyCase{"LitrePerMoleMidText", kNoCaps, u"LM|x"_s, u"o"_s, u"L/mol|x"_s, 0},
        KeyCase{"RatePerSecondMidText", kNoCaps, u"mol|x"_s, u"s"_s, u"mol/(L·s)|x"_s, 0},
        KeyCase{"DensityMidText", kNoCaps, u"GC|xx"_s, u"m"_s, u"g/cm^(-3)|xx"_s, 0},
        KeyCase{"KilojoulePerMoleMidText", kNoCaps, u"kJ|x"_s, u"m"_s, u"kJ/mol|x"_s, 0},
        KeyCase{"KilogramPerMoleMidText", kNoCaps, u"kg|x"_s, u"M"_s, u"kg/mol|x"_s, 0},
        // Signs and letters in the middle of the text.
        KeyCase{"DecimalPointMidText", kNoCaps, u"7|5"_s, u".."_s, u"7.|5"_s, 0},
        KeyCase{"CommaTwiceMidText", kNoCaps, u"a|b"_s, u",,"_s, u"a、|b"_s, 0},
        KeyCase{"ElectronChargeMidText", kNoCaps, u"2|＋"_s, u"E-"_s, u"2e－|＋"_s, 0},
        KeyCase{"SecondLetterMidText", kNoCaps, u"|O4"_s, u"NA"_s, u"Na|O4"_s, 'a'},
        KeyCase{"EscMidText", kNoCaps, u"|O4"_s, u"NA⎋"_s, u"NA|O4"_s, 'A'},
        KeyCase{"DoubledCapitalMidText", kNoCaps, u"x|2"_s, u"SS"_s, u"xs|2"_s, 0},
        KeyCase{"EscRestoresTheDoubleMidText", kNoCaps, u"x|2"_s, u"SS⎋"_s, u"xSS|2"_s, 27},
        KeyCase{"CarbonMidText", kNoCaps, u"|3"_s, u"cH"_s, u"CH|3"_s, 0},
        // Too little text before the caret for the look-back: nothing matches.
        KeyCase{"NoLookBehindTheStart", kNoCaps, u"|ol"_s, u"l"_s, u"l|ol"_s, 'l'},
        KeyCase{"TooShortForTwo", kNoCaps, u"l|GM"_s, u"o"_s, u"lo|GM"_s, 'o'},
        // Element symbols and capitals.
        KeyCase{"SecondLetterLowered", kNoCaps, u"|"_s, u"CA"_s, u"Ca|"_s, 'a'},
        KeyCase{"EscRestoresTheCapital", kNoCaps, u"|"_s, u"CA⎋"_s, u"CA|"_s, 'A'},
        KeyCase{"DoubledCapital", kNoCaps, u"|"_s, u"SS"_s, u"s|"_s, 0},
        KeyCase{"EscRestoresTheDouble", kNoCaps, u"|"_s, u"SS⎋"_s, u"SS|"_s, 27},
        KeyCase{"CarbonAndHydrogen", kNoCaps, u"|"_s, u"cH"_s, u"CH|"_s, 0},
        KeyCase{"Cyanide", kNoCaps, u"|"_s, u"cN"_s, u"CN|"_s, 0},
        KeyCase{"ZeroAfterCobaltsC", kNoCaps, u"|"_s, u"C0"_s, u"Co|"_s, 'o'},
        KeyCase{"EscWithNothingToUndo", kNoCaps, u"a|"_s, u"⎋"_s, u"a|"_s, 27},
        KeyCase{"AutoCapitals", kCaps, u"|"_s, u"na"_s, u"Na|"_s, 'a'},
        KeyCase{"AutoCapitalsDouble", kCaps, u"|"_s, u"ll"_s, u"l|"_s, 0},
        KeyCase{"AutoCapitalsEsc", kCaps, u"|"_s, u"ll⎋"_s, u"LL|"_s, 27},
        KeyCase{"AutoCapitalsCO", kCaps, u"|"_s, u"co"_s, u"CO|"_s, 'O'},
        KeyCase{"AutoCapitalsOO", kCaps, u"|"_s, u"oo"_s, u"OO|"_s, 'O'},
        KeyCase{"AutoCapitalsZero", kCaps, u"|"_s, u"c0"_s, u"Co|"_s, 'o'},
        KeyCase{"AutoCapitalsEscRestoresTheKey", kCaps, u"|"_s, u"a⎋"_s, u"a|"_s, 'a'},
        KeyCase{"FullWidthPassesThrough", kNoCaps, u"a|"_s, u"（"_s, u"a（|"_s,
                desktop::cp936Code(U'（')}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
