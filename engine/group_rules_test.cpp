/*
 * Checks the bracket, superscript and subscript groups and the half-width conversion against dumps
 * of the document they write. Each table row gives a write mode, a stacked index setting, an input
 * and the dump expected in an empty document. Two parameterised tests run over each row: one
 * writes at the end of the document, the other in front of a character already there, with its
 * expected dump derived from the same row. A new row is therefore checked in both places.
 */
#include "engine/group_rules.h"

#include <QRegularExpression>

#include "engine/rule_test_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// `dump` has to end in a quoted run, because WithTail() edits or extends the end of the string.
struct GroupCase {
  const char* name;
  WriteMode mode;
  int stackedIndexMode;
  QString input;
  QString dump;  // written at the end of an empty document
};

// GoogleTest finds this overload by argument lookup and shows the row's name on failure instead of
// the struct's raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// The dump of a document that holds "尾" after what `dump` shows: it joins
// the last run when that run has the default format.
QString WithTail(const QString& dump) {
  // Matches a closing brace followed directly by one quoted run at the very end: `{sub}"aq"`
  // matches, while a last `"x"` that stands after a space does not.
  static const QRegularExpression formattedLastRun(u"\\}\"[^\"]*\"$"_s);
  if (dump.contains(formattedLastRun)) return dump + u" \"尾\""_s;
  // Drops the closing quote and puts the tail inside the last run, so `"x"` becomes `"x尾"`.
  return dump.left(dump.size() - 1) + u"尾\""_s;
}

class GroupRuleTest : public ChemRuleTest, public ::testing::WithParamInterface<GroupCase> {
 protected:
  // Set in the constructor so that the setting is in place before the test body writes anything.
  GroupRuleTest() { shared().StackedIndexMode = GetParam().stackedIndexMode; }
};

TEST_P(GroupRuleTest, AtTheEndOfTheDocument) {
  EXPECT_EQ(write(GetParam().mode, GetParam().input), GetParam().dump);
  // Input that forms no group has to pass silently too: it is typed, with no prompt.
  EXPECT_TRUE(prompts().empty());
}

// With text after the caret the construct goes in before it, and nothing of
// that text is moved over or removed.
TEST_P(GroupRuleTest, InTheMiddleOfAParagraph) {
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"尾"_s);
  // One step back puts the caret in front of the tail, so the construct is written with text after
  // it.
  sel.moveLeft(word::wdCharacter, 1);
  EXPECT_EQ(write(GetParam().mode, GetParam().input), WithTail(GetParam().dump));
}

// The array field around its two elements, and the text after it.
const QString kArrayOpen = u"⟨{font=Times new Roman}\"EQ \\\\a\\\\ar\\\\co1\\\\vs0\\\\hs0(\" "_s;
// Includes the "x" that follows the bracket, so it fits only inputs that end in "]x".
const QString kArrayClose = u"{font=Times new Roman}\")\"⟩ {font=Times new Roman}\"x\""_s;

// The slash is looked for before the comma: "[x,y/ｚ]" is a fraction with "x,y" on top, and its "ｚ"
// stays full-width. Nothing before the slash makes a radical, while nothing after it leaves the
// brackets as typed text.
INSTANTIATE_TEST_SUITE_P(
    Fields, GroupRuleTest,
    ::testing::Values(GroupCase{"Fraction", kLine, 0, u"[1/2]x"_s, u"⟨\"EQ \\\\F(1,2)\"⟩ \"x\""_s},
                      GroupCase{"FractionInTextMode", kText, 0, u"[1/2]x"_s,
                                u"⟨\"EQ \\\\F(1,2)\"⟩ \"x\""_s},
                      // The last slash splits; what the user typed stays as typed.
                      GroupCase{"FractionSplitsAtTheLastSlash", kLine, 0, u"[a/b/c]x"_s,
                                u"⟨\"EQ \\\\F(a/b,c)\"⟩ \"x\""_s},
                      GroupCase{"FractionBeforePair", kLine, 0, u"[x,y/ｚ]x"_s,
                                u"⟨\"EQ \\\\F(x,y,ｚ)\"⟩ \"x\""_s},
                      GroupCase{"Radical", kLine, 0, u"[/3]x"_s, u"⟨\"EQ \\\\R(,3)\"⟩ \"x\""_s},
                      GroupCase{"NoDenominatorIsNoField", kText, 0, u"[3/]x"_s, u"\"[3/]x\""_s}));

// With setting 1 the blanks between the texts number the first length minus the second plus one:
// "14" and "6" get two, "x" and "y" one, "x" and "yy" none. "x" and "yyy" would need minus one, so
// they stay as typed. In the array field the comma travels with the second element. A comma also
// wins over a colon, which then is plain text in that element.
INSTANTIATE_TEST_SUITE_P(
    Pairs, GroupRuleTest,
    ::testing::Values(
        GroupCase{"TwoLines", kLine, 1, u"[14,6]x"_s,
                  u"{font=Times new Roman twolines=1}\"14  6\" \"x\""_s},
        GroupCase{"TwoLinesEqualLengths", kText, 1, u"[x,yy]z"_s,
                  u"{font=Times new Roman twolines=1}\"xyy\" \"z\""_s},
        GroupCase{"TwoLinesHalfWidth", kLine, 1, u"[ｘ，ｙ]z"_s,
                  u"{font=Times new Roman twolines=1}\"x y\" \"z\""_s},
        // No blank count can stack these: typed as they stand.
        GroupCase{"TwoLinesImpossible", kLine, 1, u"[x,yyy]z"_s, u"\"[x,yyy]z\""_s},
        GroupCase{"ArrayField", kLine, 0, u"[14,6]x"_s,
                  kArrayOpen +
                      u"{font=Times new Roman sub}\"14\" {font=Times new Roman sup}\",6\" "_s +
                      kArrayClose},
        GroupCase{"ArrayFieldSetting2", kText, 2, u"[a，b]x"_s,
                  kArrayOpen +
                      u"{font=Times new Roman sub}\"a\" {font=Times new Roman sup}\",b\" "_s +
                      kArrayClose},
        // A setting out of range is read as 0: nothing typed is lost.
        GroupCase{"OtherSettingIsTheArrayField", kLine, 7, u"[14,6]x"_s,
                  kArrayOpen +
                      u"{font=Times new Roman sub}\"14\" {font=Times new Roman sup}\",6\" "_s +
                      kArrayClose},
        GroupCase{"OtherSettingEmptyElement", kText, 7, u"[,6]x"_s, u"\"[,6]x\""_s},
        GroupCase{"EmptyFirstElement", kLine, 0, u"[,6]x"_s, u"\"[,6]x\""_s},
        GroupCase{"EmptySecondElement", kLine, 1, u"[14,]x"_s, u"\"[14,]x\""_s},
        GroupCase{"PairBeforeRuby", kLine, 0, u"[a,b：c]x"_s,
                  kArrayOpen +
                      u"{font=Times new Roman sub}\"a\" {font=Times new Roman sup}\",b:c\" "_s +
                      kArrayClose}));

// The ruby is narrowed to half-width, so "ｑ" gives "q". Both sides of the colon must hold text, or
// the input stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Ruby, GroupRuleTest,
    ::testing::Values(GroupCase{"Ruby", kLine, 0, u"[qing：氢]气"_s,
                                u"⟨\"EQ \\\\* jc0 \\\\* \\\"Font:宋体\\\" \\\\* hps16 "
                                u"\\\\o\\\\ad(\\\\s\\\\up 10(qing),氢)\"⟩ \"气\""_s},
                      GroupCase{"RubyInTextMode", kText, 0, u"[ｑ：氢]气"_s,
                                u"⟨\"EQ \\\\* jc0 \\\\* \\\"Font:宋体\\\" \\\\* hps16 "
                                u"\\\\o\\\\ad(\\\\s\\\\up 10(q),氢)\"⟩ \"气\""_s},
                      GroupCase{"EmptyRuby", kLine, 0, u"[：氢]气"_s, u"\"[：氢]气\""_s},
                      GroupCase{"EmptyBase", kLine, 0, u"[qing：]气"_s, u"\"[qing：]气\""_s}));

// A marker after the first "]" belongs to the text that follows, not to the
// bracket before it.
INSTANTIATE_TEST_SUITE_P(
    MarkersAfterTheBracket, GroupRuleTest,
    ::testing::Values(GroupCase{"Comma", kText, 1, u"[M]，x"_s, u"\"[M]，x\""_s},
                      GroupCase{"EmptyBrackets", kText, 0, u"[]a,b"_s, u"\"[]a,b\""_s},
                      GroupCase{"Colon", kLine, 0, u"[a]b：c"_s, u"\"[a]b：c\""_s},
                      GroupCase{"Slash", kLine, 0, u"[a]b/c"_s, u"\"[a]b/c\""_s},
                      GroupCase{"NoClosingBracket", kLine, 0, u"[a,b"_s, u"\"[a,b\""_s}));

// A minus becomes the Symbol glyph only as the first raised character; the one in "^(2-)" becomes
// a full-width "－", and a lowered hyphen stays as it is. The first ")" ends the group, so
// "^(a(b))x" raises "a(b" and leaves ")x" as text. Without a ")" the marker itself is typed in the
// default format.
INSTANTIATE_TEST_SUITE_P(
    Scripts, GroupRuleTest,
    ::testing::Values(
        GroupCase{"Superscript", kLine, 0, u"^(2-)x"_s,
                  u"{sup}\"2－\" {font=Times new Roman}\"x\""_s},
        GroupCase{"SuperscriptLeadingMinus", kLine, 0, u"^(-1)x"_s,
                  u"{font=Symbol sup}\"\\u{F02D}\" {sup}\"1\" {font=Times new Roman}\"x\""_s},
        GroupCase{"SuperscriptFullWidthMinus", kText, 0, u"^(－1)x"_s,
                  u"{font=Symbol sup}\"\\u{F02D}\" {sup}\"1\" {font=Times new Roman}\"x\""_s},
        GroupCase{"SuperscriptEmpty", kLine, 0, u"^()x"_s, u"{font=Times new Roman}\"x\""_s},
        GroupCase{"SuperscriptOpeningUnseen", kLine, 0, u"^x2)y"_s,
                  u"{sup}\"2\" {font=Times new Roman}\"y\""_s},
        GroupCase{"SuperscriptFirstCloseEnds", kText, 0, u"^(a(b))x"_s,
                  u"{sup}\"a(b\" {font=Times new Roman}\")x\""_s},
        GroupCase{"SuperscriptUnclosed", kText, 0, u"^(abc"_s, u"\"^(abc\""_s},
        GroupCase{"Subscript", kLine, 0, u"ˇ(aq)x"_s, u"{sub}\"aq\" {font=Times new Roman}\"x\""_s},
        GroupCase{"SubscriptKeepsHyphen", kText, 0, u"ˇ(2-)x"_s,
                  u"{sub}\"2-\" {font=Times new Roman}\"x\""_s},
        GroupCase{"SubscriptUnclosed", kText, 0, u"ˇ(x"_s, u"\"ˇ(x\""_s}));

// The ideographic space needs its own row here because U+3000 lies outside the block of full-width
// forms, which sit at a fixed distance from ASCII. "氢" shows that other wide characters stay.
TEST(HalfWidthTest, FullWidthFormsOnly) {
  EXPECT_EQ(ToHalfWidth(u"ＡＢｃ１２＋－，：（）　氢"_s), u"ABc12+-,:() 氢"_s);
}

}  // namespace
}  // namespace engine
