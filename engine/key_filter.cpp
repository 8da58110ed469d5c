#include "engine/key_filter.h"

#include <optional>

#include "engine/shared_state.h"
#include "platform/desktop/cp936.h"

namespace engine {
namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kBackspace = 8;

bool isLower(int key) { return key >= 'a' && key <= 'z'; }
bool isUpper(int key) { return key >= 'A' && key <= 'Z'; }

// The `n` characters before the caret; empty when there are fewer.
QString before(const ChemTextBox& box, int n) {
  const int caret = box.selStart();
  return caret < n ? QString() : box.text().mid(caret - n, n);
}

// Replaces the `n` characters before the caret; the caret ends after the
// replacement.
void replaceBefore(ChemTextBox& box, int n, const QString& replacement) {
  const int caret = box.selStart();
  box.setSelStart(caret - n);
  box.setSelLength(n);
  box.setSelText(replacement);
}

struct Expansion {
  const char16_t* before;
  const char16_t* replacement;
};

// The first expansion whose text stands before the caret replaces it.
bool expand(ChemTextBox& box, std::initializer_list<Expansion> expansions) {
  for (const Expansion& e : expansions) {
    const QStringView text(e.before);
    if (before(box, int(text.size())) != text) continue;
    replaceBefore(box, int(text.size()), QString::fromUtf16(e.replacement));
    return true;
  }
  return false;
}

// A punctuation key types its full-width form; typed twice, some turn into
// another sign.
int punctuation(ChemTextBox& box, QChar fullWidth, std::initializer_list<Expansion> second) {
  if (!expand(box, second)) box.setSelText(fullWidth);
  return 0;
}

// A "．" typed twice is a decimal point after a digit and a full stop elsewhere.
int fullStop(ChemTextBox& box) {
  if (before(box, 1) != u"．") return punctuation(box, u'．', {});
  const QString digit = before(box, 2).left(1);
  const bool afterDigit = !digit.isEmpty() && digit[0] >= u'0' && digit[0] <= u'9';
  replaceBefore(box, 1, afterDigit ? QStringLiteral(".") : QStringLiteral("。"));
  return 0;
}

// Signs, punctuation and unit texts. Returns the key the later stages work on.
int signsAndUnits(ChemTextBox& box, int key) {
  switch (key) {
    case kEnter:
    case '<':
    case '>':
      return 0;
    case '\\':
      box.setSelText(QStringLiteral("＋"));
      return 0;
    case '=':
      box.setSelText(QStringLiteral("＝"));
      return 0;
    case '.':
      return fullStop(box);
    case ',':
      return punctuation(box, u'，', {{u"，", u"、"}});
    case ';':
      return punctuation(box, u'；', {{u"；", u"、"}});
    case ':':
      return punctuation(box, u'：', {{u"：", u"∶"}});
    case '-':
      return punctuation(box, u'－', {{u"E", u"e－"}});
    case 'l':
    case 'L':
      return expand(box, {{u"Mo", u"mol"},
                          {u"ol", u"ol/L"},
                          {u"GM", u"g/mL"},
                          {u"M", u"mL"},
                          {u"G", u"g/L"}})
                 ? 0
                 : key;
    case 'o':
    case 'O':
      return expand(box, {{u"GM", u"g/mol"}, {u"LM", u"L/mol"}}) ? 0 : key;
    case 's':
    case 'S':
      return expand(box, {{u"ol", u"ol/(L·s)"}}) ? 0 : key;
    case 'j':
    case 'J':
      return expand(box, {{u"K", u"kJ"}}) ? 0 : key;
    case 'g':
    case 'G':
      return expand(box, {{u"K", u"kg"}}) ? 0 : key;
    case 'm':
    case 'M':
      return expand(box, {{u"ol", u"ol/(L·min)"},
                          {u"GC", u"g/cm^(-3)"},
                          {u"kJ", u"kJ/mol"},
                          {u"kg", u"kg/mol"}})
                 ? 0
                 : key;
    default:
      return key;
  }
}

// Esc puts back what the last key changed: a doubled capital, or the key as
// it was typed. Nothing when there is nothing to put back; at the start of
// the box the memory is dropped and nothing changes.
std::optional<int> undo(ChemTextBox& box) {
  SharedState& s = shared();
  if (s.LastAutoText.isEmpty() && s.LastAutoKey == 0) return std::nullopt;
  const QString doubled = s.LastAutoText.repeated(2);
  const int typed = s.LastAutoKey;
  s.LastAutoText.clear();
  s.LastAutoKey = 0;
  if (box.selStart() == 0) return kEsc;
  if (!doubled.isEmpty()) {
    replaceBefore(box, 1, doubled);
    return kEsc;
  }
  // The box types the key back over the character it became.
  box.setSelStart(box.selStart() - 1);
  box.setSelLength(1);
  return typed;
}

// A capital typed twice (or, with automatic capitals, a letter typed twice)
// is one lower-case letter: "SS" gives "s".
int doubledLetter(ChemTextBox& box, int key) {
  const QString s = QString(QChar(key));
  if (key != 0 && before(box, 1) == s) {
    replaceBefore(box, 1, s.toLower());
    shared().LastAutoText = s.toUpper();
    return 0;
  }
  shared().LastAutoText.clear();
  return key;
}

// Letters after which a capital is the second letter of an element symbol.
struct SecondLetter {
  char16_t key;
  const char16_t* after;
};
constexpr SecondLetter kSecondLetters[] = {
    {u'A', u"CLNGBTRP"},   {u'B', u"RSNGTYPuD"}, {u'C', u"TAS"},     {u'D', u"PCNGM"},
    {u'E', u"BHNFGSTXRC"}, {u'F', u"RC"},        {u'G', u"MAHS"},    {u'H', u"RTB"},
    {u'I', u"LSTNB"},      {u'K', u"B"},         {u'L', u"ACT"},     {u'M', u"PSTACF"},
    {u'N', u"MZISRu"},     {u'O', u"M"},         {u'P', u"N"},       {u'R', u"ACBKSZIFPEL"},
    {u'S', u"ACE"},        {u'T', u"PAM"},       {u'U', u"CRAUELP"}, {u'Y', u"D"},
};

// A capital typed right after the first letter of an element symbol is its
// second letter, in lower case.
int elementCase(ChemTextBox& box, int typed, int key) {
  const QString previous = before(box, 1);
  if (previous.isEmpty()) return key;
  const QChar c = previous[0];
  for (const SecondLetter& l : kSecondLetters) {
    if (key == l.key && QStringView(l.after).contains(c)) return QChar(l.key).toLower().unicode();
  }
  // A "c" before H or N is the carbon of CH and CN.
  if (c == u'c' && (key == 'H' || key == 'N')) {
    replaceBefore(box, 1, QStringLiteral("C") + QChar(key));
    return 0;
  }
  // A zero typed after C, N, P or H was meant as the letter of Co, No, Po, Ho.
  if (typed == '0' && QStringView(u"CNPH").contains(c)) return 'o';
  return key;
}

}  // namespace

int FilterChemKey(ChemTextBox& box, int key) {
  SharedState& s = shared();
  if (key == kEsc) {
    if (const std::optional<int> undone = undo(box)) return *undone;
  }
  int result = signsAndUnits(box, key);
  if (key != kEsc) s.LastAutoKey = result;

  const bool afterText = box.selStart() > 0;
  if (s.AutoUpperCase) {
    if (isLower(result)) {
      result = QChar(result).toUpper().unicode();
    } else if (isUpper(result)) {
      result = QChar(result).toLower().unicode();
    }
    if (afterText && isLower(key) && key != 'o' && key != 'c') result = doubledLetter(box, result);
  } else if (afterText && isUpper(key) && key != 'O' && key != 'C') {
    result = doubledLetter(box, result);
  }
  return elementCase(box, key, result);
}

void InsertFilteredKey(ChemTextBox& box, int key, int typedKey, const QString& typedText) {
  if (key == kBackspace) {
    if (box.selText().isEmpty()) {
      const int caret = box.selStart();
      if (caret == 0) return;
      box.setSelStart(caret - 1);
      box.setSelLength(1);
    }
    box.setSelText(QString());
  } else if (key >= 32) {
    box.setSelText(key == typedKey && !typedText.isEmpty() ? typedText
                                                           : desktop::fromCp936Code(key));
  }
}

}  // namespace engine
