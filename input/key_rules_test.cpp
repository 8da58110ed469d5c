/*
 * Runs the key rules over tables of cases and compares what they leave behind, such as the line
 * with its caret, the pending query, the key and the returned effect. Each case builds a fresh
 * Target, which owns the line and query that the rule edits through the TypingTarget made from it.
 * A query that is not empty moves the look-back from the line to the query, so many rules are
 * tried in both places.
 */
#include "input/key_rules.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/qstring_printer.h"
#include "input/line_notation.h"
#include "platform/desktop/cp936.h"

namespace input {
namespace {

// A line, or a pending query, for the rules to work on.
struct Target {
  explicit Target(const char16_t* lineNotation, const char16_t* pending = u"")
      : line(lineFrom(QString::fromUtf16(lineNotation))), query(QString::fromUtf16(pending)) {}
  // The result refers to this object's `line` and `query`, so edits made by a rule show up here,
  // and the Target must outlive it. The callback does nothing.
  TypingTarget target() {
    return {line, query, false, [](const QString&) {}};
  }
  engine::FakeTextBox line;
  QString query;
};

// Takes the first code only and needs at least one key, since front() of an empty vector is
// undefined.
int code(const char16_t* key) { return keyCodesOf(QString::fromUtf16(key)).front(); }

TEST(KeyRulesTest, CharacterRules) {
  using enum RuleEffect;
  // The selection rows show two ways of editing. Ctrl+P adds its letter without looking back, so ρ
  // takes the place of the selected b in a‹b›. A comma first reads one character back, which drops
  // the selection, so a‹bc› becomes a，|bc with the text kept.
  const struct {
    const char* name;
    const char16_t* line;
    // When this is not empty the rules look back here and leave the line alone. Tab is the
    // exception: it tests and edits the line even with a query pending, which stays as it was.
    const char16_t* query;
    const char16_t* key;
    const char16_t* lineAfter;
    const char16_t* queryAfter;
    const char16_t* keyAfter;  // empty: used up
    RuleEffect effect;
  } cases[] = {
      {"Tab in an empty line", u"|", u"", u"⇥", u"┫|", u"", u"", Consumed},
      {"Tab in blanks", u"  ‹ ›", u"", u"⇥", u"  ┫|", u"", u"", Consumed},
      {"Tab in blanks with a query", u" |", u"ab", u"⇥", u" ┫|", u"ab", u"", Consumed},
      {"Tab after text", u"a |", u"", u"⇥", u"a |", u"", u"⇥", Pass},
      {"Ctrl+P", u"a‹b›", u"", u"\x10", u"aρ|", u"", u"", Consumed},
      {"Ctrl+U in the query", u"|", u"a", u"\x15", u"|", u"aυ", u"", QueryEdited},
      {"Enter", u"a|", u"", u"↵", u"a|", u"", u"", Consumed},
      {"<", u"a|", u"", u"<", u"a|", u"", u"", Consumed},
      {">", u"a|", u"x", u">", u"a|", u"x", u"", Consumed},
      {"+", u"a|", u"", u"+", u"a|", u"", u"＋", Pass},
      {"backslash", u"a|", u"x", u"\\", u"a|", u"x", u"＋", Pass},
      {"=", u"a|", u"", u"=", u"a|", u"", u"＝", Pass},
      {"comma", u"a|", u"", u",", u"a，|", u"", u"", Consumed},
      {"second comma", u"a，|", u"", u",", u"a、|", u"", u"", Consumed},
      {"comma in the query", u"|", u"a", u",", u"|", u"a，", u"", QueryEdited},
      {"second comma in the query", u"b，|", u"a，", u",", u"b，|", u"a、", u"", QueryEdited},
      {"semicolon", u"|", u"", u";", u"；|", u"", u"", Consumed},
      {"second semicolon", u"；|", u"", u";", u"、|", u"", u"", Consumed},
      {"colon", u"|", u"", u":", u"：|", u"", u"", Consumed},
      {"second colon", u"x：|", u"", u":", u"x∶|", u"", u"", Consumed},
      {"full stop", u"a|", u"", u".", u"a．|", u"", u"", Consumed},
      {"decimal point after 9", u"9．|", u"", u".", u"9.|", u"", u"", Consumed},
      {"decimal point after 0", u"0．|", u"", u".", u"0.|", u"", u"", Consumed},
      {"full stop after a letter", u"a．|", u"", u".", u"a。|", u"", u"", Consumed},
      {"full stop at the start", u"．|", u"", u".", u"。|", u"", u"", Consumed},
      {"decimal point in the query", u"|", u"5．", u".", u"|", u"5.", u"", QueryEdited},
      {"full stop in the query", u"|", u"．", u".", u"|", u"。", u"", QueryEdited},
      {"minus", u"a|", u"", u"-", u"a|", u"", u"－", Pass},
      {"exponent", u"1E|", u"", u"-", u"1e－|", u"", u"", Consumed},
      {"exponent in the query", u"|", u"1E", u"-", u"|", u"1e－", u"", QueryEdited},
      {"minus after a query", u"E|", u"1", u"-", u"E|", u"1", u"－", Pass},
      {"a selection is dropped", u"a‹bc›", u"", u",", u"a，|bc", u"", u"", Consumed},
      {"a selection at the start is dropped", u"‹bc›", u"", u",", u"，|bc", u"", u"", Consumed},
      {"a selection at the start before a sign", u"‹bc›", u"", u".", u"．|bc", u"", u"", Consumed},
      {"unit", u"Mo|", u"", u"l", u"mol|", u"", u"", Consumed},
      {"no unit", u"x|", u"", u"l", u"x|", u"", u"l", Pass},
      {"unit in the query", u"|", u"kJ", u"M", u"|", u"kJ·mol^(－1)", u"", QueryEdited},
      {"other keys", u"a|", u"", u"a", u"a|", u"", u"a", Pass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Target t(c.line, c.query);
    TypingTarget target = t.target();
    int key = code(c.key);
    EXPECT_EQ(ApplyCharacterRule(target, key), c.effect);
    EXPECT_EQ(notationOf(t.line), QString::fromUtf16(c.lineAfter));
    EXPECT_EQ(t.query, QString::fromUtf16(c.queryAfter));
    // A used-up key has no code to compare: its keyAfter is empty, and code() must not be called
    // with that.
    if (c.effect == Pass) {
      EXPECT_EQ(key, code(c.keyAfter));
    }
  }
}

// Each unit in either case of its key, in the line and in the query; the first row whose text
// stands there wins.
TEST(KeyRulesTest, UnitRules) {
  // Order matters where one text ends in another: for L after xGM the row GM gives xg·mL^(－1),
  // because it is tried before the row M, which would give xGmL.
  const struct {
    char16_t key;
    const char16_t* before;
    const char16_t* after;
  } units[] = {
      {u'L', u"Mo", u"mol"},
      {u'L', u"ol", u"ol·L^(－1)"},
      {u'L', u"GM", u"g·mL^(－1)"},
      {u'L', u"M", u"mL"},
      {u'L', u"G", u"g·L^(－1)"},
      {u'M', u"ol", u"ol·L^(－1)·min^(－1)"},
      {u'M', u"GC", u"g·cm^(－3)"},
      {u'M', u"kJ", u"kJ·mol^(－1)"},
      {u'M', u"kg", u"kg·mol^(－1)"},
      {u'O', u"GM", u"g·mol^(－1)"},
      {u'O', u"LM", u"L·mol^(－1)"},
      {u'S', u"ol", u"ol·L^(－1)·s^(－1)"},
      {u'J', u"K", u"kJ"},
      {u'G', u"K", u"kg"},
  };
  for (const auto& u : units) {
    for (const QChar key : {QChar(u.key), QChar(u.key).toLower()}) {
      // The leading x shows that only the look-back text is replaced: xMo and L give xmol.
      const QString before = u'x' + QString::fromUtf16(u.before);
      const QString after = u'x' + QString::fromUtf16(u.after);
      SCOPED_TRACE((before + key).toStdString());
      Target inLine(u"");
      // The box is built directly with the caret at the end, replacing the one made from the empty
      // notation before a rule sees it.
      inLine.line = engine::FakeTextBox(before, int(before.size()));
      TypingTarget line = inLine.target();
      int k = key.unicode();
      EXPECT_EQ(ApplyCharacterRule(line, k), RuleEffect::Consumed);
      EXPECT_EQ(notationOf(inLine.line), after + u'|');
      // The line is empty here, so the look-back text can come only from the query.
      Target inQuery(u"|");
      inQuery.query = before;
      TypingTarget query = inQuery.target();
      // The rule takes the key by reference, so the second run starts from the typed key again.
      k = key.unicode();
      EXPECT_EQ(ApplyCharacterRule(query, k), RuleEffect::QueryEdited);
      EXPECT_EQ(inQuery.query, after);
    }
  }
  // Too little before the caret: the key passes and the caret stays.
  Target single(u"o|");
  TypingTarget target = single.target();
  int key = 'L';
  // With one character before the caret the two-letter texts read as nothing, and the one-letter
  // texts M and G differ from o, so no row for L matches.
  EXPECT_EQ(ApplyCharacterRule(target, key), RuleEffect::Pass);
  EXPECT_EQ(key, 'L');
  EXPECT_EQ(notationOf(single.line), QStringLiteral("o|"));
}

// Every capital after every letter: the second letters of element symbols become small, and
// only those.
TEST(KeyRulesTest, ElementSecondLetters) {
  // Repeats the rule table, which is private to key_rules.cpp, so a change to one must be made in
  // the other. The row for A holds C but not D: A after C is expected as a, and A after D stays A.
  const std::map<char16_t, std::u16string_view> table = {
      {u'A', u"CLNGBTRP"},   {u'B', u"RSNGTYPuD"}, {u'C', u"TAS"},     {u'D', u"PCNGM"},
      {u'E', u"BHNFGSTXRC"}, {u'F', u"RC"},        {u'G', u"MAHS"},    {u'H', u"RTB"},
      {u'I', u"LSTNB"},      {u'K', u"B"},         {u'L', u"ACT"},     {u'M', u"PSTACF"},
      {u'N', u"MZISR"},      {u'O', u"M"},         {u'P', u"N"},       {u'R', u"ACBKSZIFPEL"},
      {u'S', u"ACE"},        {u'T', u"PAM"},       {u'U', u"CRAUELP"}, {u'Y', u"D"},
  };
  for (char16_t k = u'A'; k <= u'Z'; ++k) {
    // Small c is left out because before H or N it triggers the CH and CN rule, which sets the key
    // to 0 and is tested separately.
    for (char16_t c : std::u16string_view(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabdefgu")) {
      const auto row = table.find(k);
      // A capital without a row, such as J or Q, is expected to stay a capital after every letter.
      const bool second = row != table.end() && row->second.find(c) != std::u16string_view::npos;
      Target t(u"");
      // The caret stands after the letter; at 0 with no query the rule would pass without looking
      // at the table.
      t.line = engine::FakeTextBox(QString(QChar(c)), 1);
      TypingTarget target = t.target();
      int key = k;
      ApplyElementRule(target, k, key);
      EXPECT_EQ(key, second ? QChar(k).toLower().unicode() : k) << char(c) << char(k);
    }
  }
}

TEST(KeyRulesTest, CarbonAndZeroRules) {
  using enum RuleEffect;
  // For Sc| and H the rule sees c before the caret, replaces it by CH and uses the key up, giving
  // SCH|. The last row keeps its selection because this rule only peeks at the character before
  // it, unlike the rules that read through the selection.
  const struct {
    const char* name;
    const char16_t* line;
    const char16_t* query;
    const char16_t* key;
    const char16_t* lineAfter;
    const char16_t* queryAfter;
    // 0 marks a key that the rule used up.
    int keyAfter;
    RuleEffect effect;
  } cases[] = {
      {"CH", u"Sc|", u"", u"H", u"SCH|", u"", 0, Consumed},
      {"CN", u"c|x", u"", u"N", u"CN|x", u"", 0, Consumed},
      {"CN in the query", u"|", u"Sc", u"N", u"|", u"SCN", 0, QueryEdited},
      {"Co by zero", u"C|", u"", u"0", u"C|", u"", 'o', Pass},
      {"Ho by zero", u"H|", u"", u"0", u"H|", u"", 'o', Pass},
      {"no o after S", u"S|", u"", u"0", u"S|", u"", '0', Pass},
      {"the start of the line", u"|C", u"", u"0", u"|C", u"", '0', Pass},
      {"the start of the line with a query", u"|", u"C", u"0", u"|", u"C", 'o', Pass},
      {"a selection stays", u"M‹x›", u"", u"O", u"M‹x›", u"", 'o', Pass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Target t(c.line, c.query);
    TypingTarget target = t.target();
    int key = code(c.key);
    // `typed` is passed by value, so it keeps the original code while the rule changes `key`
    // through the reference.
    EXPECT_EQ(ApplyElementRule(target, key, key), c.effect);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(notationOf(t.line), QString::fromUtf16(c.lineAfter));
    EXPECT_EQ(t.query, QString::fromUtf16(c.queryAfter));
  }
}

TEST(KeyRulesTest, LetterCaseAndDoubledLetters) {
  using enum RuleEffect;
  // With autoUpperCase, a typed l after L| first becomes L, matches the letter before the caret,
  // and the pair turns into one small l. After x‹L› the same key reads x instead, so it passes as
  // L; the look-back has dropped the selection by then.
  const struct {
    const char* name;
    bool autoUpperCase;
    const char16_t* line;
    const char16_t* query;
    char16_t typed;
    int keyAfter;
    const char16_t* lineAfter;
    const char16_t* queryAfter;
    // The "?" survives where the rule returns before the look-back or works on the query. A
    // doubled letter in the line leaves its capital here, and a differing one leaves it empty.
    const char16_t* lastAutoText;  // from "?" before
    RuleEffect effect;
  } cases[] = {
      {"case kept", false, u"a|", u"", u'b', 'b', u"a|", u"", u"?", Pass},
      {"two small letters stay", false, u"b|", u"", u'b', 'b', u"b|", u"", u"?", Pass},
      {"two capitals", false, u"xS|", u"", u'S', 0, u"xs|", u"", u"S", Consumed},
      {"differing capitals", false, u"S|", u"", u'N', 'N', u"S|", u"", u"", Pass},
      {"O twice stays", false, u"O|", u"", u'O', 'O', u"O|", u"", u"?", Pass},
      {"C twice stays", false, u"C|", u"", u'C', 'C', u"C|", u"", u"?", Pass},
      {"not at the start", false, u"|S", u"", u'S', 'S', u"|S", u"", u"?", Pass},
      {"in the query", false, u"x|", u"NaS", u'S', 0, u"x|", u"Nas", u"?", QueryEdited},
      {"query, differing", false, u"x|", u"Na", u'S', 'S', u"x|", u"Na", u"?", Pass},
      {"inverted small", true, u"|", u"", u'l', 'L', u"|", u"", u"?", Pass},
      {"inverted capital", true, u"|", u"", u'L', 'l', u"|", u"", u"?", Pass},
      {"doubled", true, u"L|", u"", u'l', 0, u"l|", u"", u"L", Consumed},
      {"o twice stays", true, u"O|", u"", u'o', 'O', u"O|", u"", u"?", Pass},
      {"c twice stays", true, u"C|", u"", u'c', 'C', u"C|", u"", u"?", Pass},
      {"capitals not doubled", true, u"l|", u"", u'L', 'l', u"l|", u"", u"?", Pass},
      {"after another letter", true, u"N|", u"", u'l', 'L', u"N|", u"", u"", Pass},
      {"a selection is dropped", true, u"x‹L›", u"", u'l', 'L', u"x|L", u"", u"", Pass},
      {"digits", true, u"2|", u"", u'2', '2', u"2|", u"", u"?", Pass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Target t(c.line, c.query);
    TypingTarget target = t.target();
    QString lastAutoText = QStringLiteral("?");
    // Only `key` has its case inverted; whether a letter may double is decided from the character
    // as typed.
    int key = c.typed;
    EXPECT_EQ(ApplyLetterCase(target, c.typed, key, c.autoUpperCase, lastAutoText), c.effect);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(notationOf(t.line), QString::fromUtf16(c.lineAfter));
    EXPECT_EQ(t.query, QString::fromUtf16(c.queryAfter));
    EXPECT_EQ(lastAutoText, QString::fromUtf16(c.lastAutoText));
  }
}

}  // namespace
}  // namespace input
