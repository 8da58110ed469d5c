#include "input/key_rules.h"

#include <string_view>

#include "input/key_codes.h"
#include "platform/desktop/cp936.h"

namespace input {
namespace {

QString ruleText(std::u16string_view view) {
  return QString::fromUtf16(view.data(), qsizetype(view.size()));
}

int codeOf(char16_t c) { return desktop::cp936Code(c); }

// The look-back text of the rules and the edits made to it.
class LookBack {
 public:
  explicit LookBack(TypingTarget& target)
      : target_(target), onQuery_(!target.SuggestQuery.isEmpty()) {}

  bool onQuery() const { return onQuery_; }

  // The `n` characters, or nothing when there are fewer. The line is read through its
  // selection, which drops what the user had selected: the caret goes to its start.
  QString read(int n) const {
    if (onQuery_)
      return target_.SuggestQuery.size() < n ? QString() : target_.SuggestQuery.right(n);
    engine::ChemTextBox& line = target_.line;
    const int caret = line.selStart();
    // Dropped first, also where too little stands before the caret: the selection is kept at
    // the start of the line as everywhere else.
    line.setSelStart(caret);
    if (caret < n) return {};
    return line.text().mid(caret - n, n);
  }

  // The character just before, read without touching the line's selection.
  QChar peek() const {
    if (onQuery_) return target_.SuggestQuery.back();
    const int caret = target_.line.selStart();
    return caret > 0 ? target_.line.text()[caret - 1] : QChar();
  }

  // Replaces the `n` characters by `replacement`; in the line the caret ends after it.
  RuleEffect replace(int n, const QString& replacement) {
    if (onQuery_) {
      target_.SuggestQuery.chop(n);
      target_.SuggestQuery += replacement;
      return RuleEffect::QueryEdited;
    }
    engine::ChemTextBox& line = target_.line;
    line.setSelStart(line.selStart() - n);
    line.setSelLength(n);
    line.setSelText(replacement);
    return RuleEffect::Consumed;
  }

  // Puts `added` at the end of the query, or at the line's caret in place of a selection.
  RuleEffect add(const QString& added) {
    if (onQuery_) {
      target_.SuggestQuery += added;
      return RuleEffect::QueryEdited;
    }
    target_.line.setSelText(added);
    return RuleEffect::Consumed;
  }

 private:
  TypingTarget& target_;
  bool onQuery_;
};

// Keys that become a full-width sign.
struct SignRule {
  char16_t key;
  char16_t sign;
};
constexpr SignRule kSignRules[] = {{u'+', u'＋'}, {u'\\', u'＋'}, {u'=', u'＝'}};

// Punctuation typed as its full-width form; typed again right after that form, it turns it
// into `second`.
struct PunctuationRule {
  char16_t key;
  char16_t fullWidth;
  char16_t second;
};
constexpr PunctuationRule kPunctuationRules[] = {
    {u',', u'，', u'、'}, {u';', u'；', u'、'}, {u':', u'：', u'∶'}};

// Control letters that type a Greek letter.
struct GreekRule {
  int key;
  char16_t letter;
};
constexpr GreekRule kGreekRules[] = {{kCtrlP, u'ρ'}, {kCtrlU, u'υ'}};

// Unit abbreviations: for the key (in either case) the first look-back text that stands there,
// in this order, becomes its replacement. A caret and a bracketed text are written raised.
struct UnitRule {
  char16_t key;
  std::u16string_view lookBack;
  std::u16string_view replacement;
};
constexpr UnitRule kUnitRules[] = {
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

// Second letters of element symbols: the capital `key` typed after one of `after` is small.
struct ElementRule {
  char16_t key;
  std::u16string_view after;
};
constexpr ElementRule kElementRules[] = {
    {u'A', u"CLNGBTRP"},   {u'B', u"RSNGTYPuD"}, {u'C', u"TAS"},     {u'D', u"PCNGM"},
    {u'E', u"BHNFGSTXRC"}, {u'F', u"RC"},        {u'G', u"MAHS"},    {u'H', u"RTB"},
    {u'I', u"LSTNB"},      {u'K', u"B"},         {u'L', u"ACT"},     {u'M', u"PSTACF"},
    {u'N', u"MZISR"},      {u'O', u"M"},         {u'P', u"N"},       {u'R', u"ACBKSZIFPEL"},
    {u'S', u"ACE"},        {u'T', u"PAM"},       {u'U', u"CRAUELP"}, {u'Y', u"D"},
};

bool isSmall(int key) { return key >= 'a' && key <= 'z'; }
bool isCapital(int key) { return key >= 'A' && key <= 'Z'; }
int capitalOf(int key) { return isSmall(key) ? key - 'a' + 'A' : key; }
int smallOf(int key) { return isCapital(key) ? key - 'A' + 'a' : key; }

bool hasUnitRules(int key) {
  for (const UnitRule& rule : kUnitRules) {
    if (rule.key == capitalOf(key)) return true;
  }
  return false;
}

RuleEffect unitRule(LookBack& lookBack, int key) {
  for (const UnitRule& rule : kUnitRules) {
    if (rule.key != capitalOf(key)) continue;
    const int n = int(rule.lookBack.size());
    if (lookBack.read(n) == ruleText(rule.lookBack))
      return lookBack.replace(n, ruleText(rule.replacement));
  }
  return RuleEffect::Pass;
}

RuleEffect punctuation(LookBack& lookBack, const PunctuationRule& rule) {
  if (lookBack.read(1) == QChar(rule.fullWidth)) return lookBack.replace(1, QChar(rule.second));
  return lookBack.add(QChar(rule.fullWidth));
}

// "．" typed twice is a decimal point after a digit and a full stop elsewhere.
RuleEffect fullStop(LookBack& lookBack) {
  if (lookBack.read(1) != u"．") return lookBack.add(QStringLiteral("．"));
  const QString two = lookBack.read(2);
  const bool afterDigit = !two.isEmpty() && two[0] >= u'0' && two[0] <= u'9';
  return lookBack.replace(1, afterDigit ? QStringLiteral(".") : QStringLiteral("。"));
}

// Blanks only, as a line that holds nothing yet.
bool blankLine(const QString& line) {
  for (QChar c : line) {
    if (c != u' ') return false;
  }
  return true;
}

}  // namespace

RuleEffect ApplyCharacterRule(TypingTarget& target, int& key) {
  LookBack lookBack(target);
  if (key == kTab) {
    if (!blankLine(target.line.text())) return RuleEffect::Pass;
    target.line.setSelText(QStringLiteral("┫"));
    return RuleEffect::Consumed;
  }
  if (key == kEnter || key == '<' || key == '>') return RuleEffect::Consumed;
  for (const GreekRule& rule : kGreekRules) {
    if (key == rule.key) return lookBack.add(QChar(rule.letter));
  }
  for (const SignRule& rule : kSignRules) {
    if (key == rule.key) {
      key = codeOf(rule.sign);
      return RuleEffect::Pass;
    }
  }
  for (const PunctuationRule& rule : kPunctuationRules) {
    if (key == rule.key) return punctuation(lookBack, rule);
  }
  if (key == '.') return fullStop(lookBack);
  if (key == '-') {
    if (lookBack.read(1) == u"E") return lookBack.replace(1, QStringLiteral("e－"));
    key = codeOf(u'－');
    return RuleEffect::Pass;
  }
  if (hasUnitRules(key)) return unitRule(lookBack, key);
  return RuleEffect::Pass;
}

RuleEffect ApplyLetterCase(TypingTarget& target, int typed, int& key, bool autoUpperCase,
                           QString& lastAutoText) {
  bool doubling;
  if (autoUpperCase) {
    if (isSmall(key)) {
      key = capitalOf(key);
    } else if (isCapital(key)) {
      key = smallOf(key);
    }
    doubling = isSmall(typed) && typed != 'o' && typed != 'c';
  } else {
    doubling = isCapital(typed) && typed != 'O' && typed != 'C';
  }
  if (!doubling || target.line.selStart() == 0) return RuleEffect::Pass;
  LookBack lookBack(target);
  const QString letter = desktop::fromCp936Code(key);
  if (lookBack.read(1) == letter) {
    if (!lookBack.onQuery()) lastAutoText = letter.toUpper();
    const RuleEffect effect = lookBack.replace(1, letter.toLower());
    key = 0;
    return effect;
  }
  if (!lookBack.onQuery()) lastAutoText.clear();
  return RuleEffect::Pass;
}

RuleEffect ApplyElementRule(TypingTarget& target, int typed, int& key) {
  if (target.line.selStart() == 0 && target.SuggestQuery.isEmpty()) return RuleEffect::Pass;
  LookBack lookBack(target);
  const QChar c = lookBack.peek();
  const int k = key;
  for (const ElementRule& rule : kElementRules) {
    if (k == rule.key && rule.after.find(c.unicode()) != std::u16string_view::npos) {
      key = smallOf(k);
    }
    // The carbon of CH and CN was typed small so that it would not take the H or N as its
    // second letter.
    if ((rule.key == u'H' || rule.key == u'N') && c == u'c' && k == rule.key) {
      key = 0;
      return lookBack.replace(1, u'C' + QChar(rule.key));
    }
    if (rule.key == u'O' && typed == '0' && QStringView(u"CNPH").contains(c)) key = 'o';
  }
  return RuleEffect::Pass;
}

}  // namespace input
