#include "input/formula_completion.h"

#include <initializer_list>
#include <string_view>

#include "input/key_codes.h"
#include "platform/desktop/cp936.h"

namespace input {
namespace {

// Polyatomic groups that take parentheses when a count follows them, searched row by row.
struct GroupRow {
  std::initializer_list<std::u16string_view> groups;
  // The count of a starch-like chain may also be n.
  bool nCount = false;
  // ClO and BrO are only groups after an alkaline-earth metal, and only when the key is no
  // digit: otherwise they may be the start of ClO2 and the like.
  bool afterAlkalineEarth = false;
};

const GroupRow kGroupRows[] = {
    {{u"C17H33COO", u"C17H35COO"}},
    {{u"C6H10O5"}, true},
    {{u"CH3COO", u"C2H3O2", u"CH3CH2"}},
    {{u"Cr2O7", u"H2PO2", u"HSiO4", u"C2H5O"}},
    {{u"ClO", u"BrO"}, false, true},
    {{u"HSO4", u"HSO3", u"HCO3", u"HPO4", u"ClO4", u"ClO3", u"ClO2", u"BrO4", u"BrO3", u"MnO4",
      u"C2O4", u"BrO2", u"SiO3", u"AlO2", u"CrO4", u"SiF6", u"C2N3", u"C2H5", u"SiO4"}},
    {{u"SO4", u"NH4", u"SO3", u"CO3", u"NO3", u"PO4", u"IO3", u"NH2", u"SCN", u"IO4", u"IO2",
      u"CNO", u"CNS", u"NO2", u"NH3", u"CH3", u"CH2"}},
    {{u"OH", u"CN", u"Ac", u"HS", u"IO"}},
};

constexpr std::u16string_view kAlkalineEarths[] = {u"Ca", u"Mg", u"Be", u"Ba", u"Sr"};

// Hydrates and double salts that the first character of the added part completes. With
// `replace` 0 the completion goes in at the caret and Esc gives back the key; otherwise it
// replaces that many characters before the caret and Esc gives back `undo`.
struct CompletionRow {
  std::initializer_list<std::u16string_view> tails;
  char16_t key;  // a letter in capitals; it matches in either case
  std::u16string_view completion;
  int replace = 0;
  std::u16string_view undo = {};
};

const CompletionRow kCompletionRows[] = {
    {{u"NH3"}, u'H', u"·H2O"},
    {{u"KClM"}, u'G', u"·MgCl2·6H2O", 1, u"Mg"},
    {{u"Na2OS"}, u'I', u"·SiO2", 1, u"Si"},
    {{u"3CaOS", u"2CaOS"}, u'I', u"·SiO2", 1, u"Si"},
    {{u"3CaOA"}, u'L', u"·Al2O3", 1, u"Al"},
    {{u"CuSO4", u"K2CO3", u"SnCl4"}, u'5', u"·5H2O"},
    {{u"CaSO4", u"NiCl2", u"SnCl2", u"CoCl2", u"BaCl2", u"CaCl2"}, u'2', u"·2H2O"},
    {{u"MgCl2", u"ZnSO4", u"MgSO4", u"AlCl3", u"NiCl2", u"CaCO3", u"CaCl2", u"CrCl2", u"CoCl2",
      u"FeCl3"},
     u'6',
     u"·6H2O"},
    {{u"BeSO4"}, u'2', u"·2NH3"},
    {{u"CaCl2"}, u'4', u"·4NH3"},
    {{u"CaCl2"}, u'8', u"·8NH3"},
    {{u"BeSO4", u"NiCl2"}, u'4', u"·4H2O"},
    {{u"FeSO4", u"MgSO4", u"ZnSO4", u"NiCl2"}, u'7', u"·7H2O"},
    {{u"Al2O32"}, u'S', u"·2SiO2·2H2O", 1, u"2S"},
    {{u"Na2SO4", u"Na2CO3"}, u'1', u"·10H2O"},
    {{u"2CaSO4", u"Na2CO3", u"Rb2CO3", u"Li2SO4"}, u'H', u"·H2O"},
    {{u"H2C2O4"}, u'2', u"·2H2O"},
    {{u"2LiCO4"}, u'3', u"·3H2O"},
    {{u"Na2S2O3"}, u'5', u"·5H2O"},
    {{u"K2SO4Al"}, u'2', u"·Al2(SO4)3·24H2O", 2, u"Al2"},
    {{u"CaCO3Mg"}, u'C', u"·MgCO3", 2, u"MgC"},
    {{u"Ba(OH)28"}, u'H', u"·8H2O", 1, u"8H"},
    {{u"Mg(NO3)26"}, u'H', u"·6H2O", 1, u"6H"},
    {{u"Cu(NO3)23"}, u'H', u"·3H2O", 1, u"3H"},
    {{u"KAl(SO4)21"}, u'2', u"·12H2O", 1, u"12"},
    {{u"Ca(ClO4)24"}, u'H', u"·4H2O", 1, u"4H"},
};

QString completionText(std::u16string_view view) {
  return QString::fromUtf16(view.data(), qsizetype(view.size()));
}

// What the rules look at: the pending query, whose caret is its end, or the line before its
// caret.
class Context {
 public:
  explicit Context(const TypingTarget& target)
      : onQuery_(!target.SuggestQuery.isEmpty() || target.SuggestMode),
        text_(onQuery_ ? target.SuggestQuery : target.line.text()),
        caret_(onQuery_ ? int(text_.size()) : target.line.selStart()) {}

  bool onQuery() const { return onQuery_; }
  int caret() const { return caret_; }
  // The `n` characters before the caret, which must be there.
  QStringView tail(int n) const { return QStringView(text_).mid(caret_ - n, n); }
  bool tailIs(std::u16string_view s) const {
    const int n = int(s.size());
    return caret_ >= n && tail(n) == QStringView(s.data(), qsizetype(s.size()));
  }
  QChar previous() const { return caret_ > 0 ? text_[caret_ - 1] : QChar(); }

 private:
  bool onQuery_;
  QString text_;
  int caret_;
};

bool isCount(QChar c) { return c > u'1' && c <= u'9'; }

bool isDigitKey(int key) { return key >= '1' && key <= '9'; }

bool groupApplies(const Context& context, const GroupRow& row, std::u16string_view group,
                  int keyAscii) {
  const int length = int(group.size());
  const int before = context.caret();
  if (before <= (row.afterAlkalineEarth ? 5 : length)) return false;
  const QChar count = context.previous();
  if (!isCount(count) && !(row.nCount && count == u'n')) return false;
  if (keyAscii == '-') return false;  // a count followed by "-" is a charge
  if (context.tail(length + 1).left(length) != QStringView(group.data(), qsizetype(length))) {
    return false;
  }
  if (!row.afterAlkalineEarth) return true;
  if (isDigitKey(keyAscii)) return false;
  const QStringView element = context.tail(length + 3).left(2);
  for (std::u16string_view metal : kAlkalineEarths) {
    if (element == QStringView(metal.data(), qsizetype(metal.size()))) return true;
  }
  return false;
}

bool parentheses(TypingTarget& target, const Context& context, CompletionState& state,
                 int keyAscii) {
  for (const GroupRow& row : kGroupRows) {
    for (std::u16string_view groupView : row.groups) {
      if (!groupApplies(context, row, groupView, keyAscii)) continue;
      const QString group = completionText(groupView);
      const int length = int(group.size());
      const QString wrapped = u'(' + group + u')';
      if (context.onQuery()) {
        const QChar count = context.previous();
        QString& query = target.SuggestQuery;
        state.CompletionUndoText = group + count;
        state.CompletionText = wrapped + count;
        query = query.left(query.size() - length - 1) + state.CompletionText;
      } else {
        engine::ChemTextBox& line = target.line;
        line.setSelStart(context.caret() - length - 1);
        line.setSelLength(length);
        state.CompletionUndoText = group;
        state.CompletionText = wrapped;
        line.setSelText(wrapped);
        // Behind the count, where the key goes; Esc applies once the key stands there.
        line.setSelStart(line.selStart() + 1);
        state.CompletionCaret = line.selStart() + 1;
      }
      state.CompletionMode = 1;
      return true;
    }
  }
  return false;
}

bool keyMatches(char16_t rowKey, int keyAscii) {
  return keyAscii < 0x80 && QChar(char16_t(keyAscii)).toUpper() == QChar(rowKey);
}

bool completion(TypingTarget& target, const Context& context, CompletionState& state,
                int keyAscii) {
  for (const CompletionRow& row : kCompletionRows) {
    if (!keyMatches(row.key, keyAscii)) continue;
    bool matched = false;
    for (std::u16string_view tail : row.tails) matched = matched || context.tailIs(tail);
    if (!matched) continue;
    const QString added = completionText(row.completion);
    if (context.onQuery()) {
      QString& query = target.SuggestQuery;
      query = query.left(query.size() - row.replace) + added;
      target.showQuery(query);
    } else {
      engine::ChemTextBox& line = target.line;
      if (row.replace > 0) {
        line.setSelStart(context.caret() - row.replace);
        line.setSelLength(row.replace);
      }
      line.setSelText(added);
      state.CompletionCaret = line.selStart();
    }
    state.CompletionText = added;
    state.CompletionUndoText =
        row.replace > 0 ? completionText(row.undo) : desktop::fromCp936Code(keyAscii);
    state.CompletionMode = 2;
    return true;
  }
  return false;
}

bool aliasBraces(TypingTarget& target, const Context& context, CompletionState& state,
                 const QStringList& aliases) {
  for (int n = 2; n <= 8; ++n) {
    if (context.caret() < n) return false;
    const QString tail = context.tail(n).toString();
    const QString braced = u'{' + tail + u'}';
    if (!aliases.contains(braced)) continue;
    if (context.onQuery()) {
      QString& query = target.SuggestQuery;
      query = query.left(query.size() - n) + braced;
      target.showQuery(query);
    } else {
      engine::ChemTextBox& line = target.line;
      line.setSelStart(context.caret() - n);
      line.setSelLength(n);
      line.setSelText(braced);
      state.CompletionCaret = line.selStart() + 1;
    }
    state.CompletionUndoText = tail;
    state.CompletionText = braced;
    state.CompletionMode = 3;
    return true;
  }
  return false;
}

// Selects `length` characters of the line that end `after` characters before the caret.
void selectBeforeCaret(engine::ChemTextBox& line, int length, int after) {
  line.setSelStart(line.selStart() - after - length);
  line.setSelLength(length);
}

// Takes the last completion back, or puts it back after it was taken back.
int undo(TypingTarget& target, CompletionState& state) {
  const Context context(target);
  const bool due =
      !state.CompletionText.isEmpty() &&
      (context.onQuery() || (context.caret() == state.CompletionCaret && context.caret() > 0));
  if (!due || state.CompletionMode == 0) return kEsc;
  const QString& undoText = state.CompletionUndoText;
  const int completed = int(state.CompletionText.size());
  const bool oneCharacter = undoText.size() == 1;
  int result = 0;
  if (context.onQuery()) {
    QString& query = target.SuggestQuery;
    if (state.CompletionMode == 2) {
      query.chop(completed);
      if (!oneCharacter) query += undoText;
    } else {
      // The completion is followed by one character, the count or the typed key.
      query = query.left(query.size() - completed - 1) + undoText + query.right(1);
    }
    target.showQuery(query);
  } else {
    engine::ChemTextBox& line = target.line;
    switch (state.CompletionMode) {
      case 1:  // followed by the count and the key
      case 3:  // followed by the key
      {
        const int followers = state.CompletionMode == 1 ? 2 : 1;
        selectBeforeCaret(line, completed, followers);
        line.setSelText(undoText);
        line.setSelStart(line.selStart() + followers);
        state.CompletionCaret = line.selStart();
        break;
      }
      default:
        selectBeforeCaret(line, completed, 0);
        if (oneCharacter) {
          // The caller types the key over the selection.
          state.CompletionCaret = line.selStart() + 1;
        } else {
          line.setSelText(undoText);
          state.CompletionCaret = line.selStart();
        }
        break;
    }
  }
  if (state.CompletionMode == 1) result = kEsc;
  if (state.CompletionMode == 2 && oneCharacter) result = desktop::cp936Code(undoText[0].unicode());
  std::swap(state.CompletionUndoText, state.CompletionText);
  return result;
}

}  // namespace

int CompleteFormula(TypingTarget& target, CompletionState& state, const QStringList& aliases,
                    int keyAscii) {
  if (keyAscii == kBackspace) return kBackspace;
  if (keyAscii == kEsc) return undo(target, state);
  state.CompletionUndoText.clear();
  state.CompletionText.clear();
  state.CompletionCaret = 0;
  const Context context(target);
  if (parentheses(target, context, state, keyAscii)) return keyAscii;
  if (completion(target, context, state, keyAscii)) return 0;
  if (aliasBraces(target, context, state, aliases)) return keyAscii;
  return keyAscii;
}

}  // namespace input
