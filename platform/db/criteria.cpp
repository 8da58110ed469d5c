/*
 * Turns a find criterion such as "ID=5" into a column, an operator and a value, then tests a row's
 * text against it. parseCriterion() answers nothing for text it cannot read. meets() takes one of
 * three ways: numbers, a pattern, or the whole text. The two text ways both compare through
 * folded(), so "=" and "like" agree about case.
 */
#include "platform/db/criteria.h"

#include <vector>

namespace db {
namespace {

// Latin letters (full-width and accented ones too) compare without case;
// every other character as it is.
char16_t folded(char16_t c) {
  const QChar ch(c);
  // Other scripts keep their case: Cyrillic "Д" and "д" stay different.
  return ch.script() == QChar::Script_Latin ? ch.toCaseFolded().unicode() : c;
}

bool isBlank(QChar c) { return c.isSpace(); }

// One element of a "like" pattern.
struct Token {
  enum class Kind { Star, Any, Digit, Set, Literal };
  Kind kind = Kind::Literal;
  char16_t literal = 0;
  bool negated = false;                            // of a set
  std::vector<std::pair<char16_t, char16_t>> set;  // ranges, single characters as (c, c)
};

std::vector<Token> tokens(QStringView pattern) {
  std::vector<Token> out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i].unicode();
    Token t;
    if (c == u'*') {
      // A run of stars means the same as one, so a single token is kept.
      if (!out.empty() && out.back().kind == Token::Kind::Star) continue;
      t.kind = Token::Kind::Star;
    } else if (c == u'?') {
      t.kind = Token::Kind::Any;
    } else if (c == u'#') {
      t.kind = Token::Kind::Digit;
    } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i + 1) {
      const qsizetype close = pattern.indexOf(u']', i + 1);
      QStringView inside = pattern.mid(i + 1, close - i - 1);
      t.kind = Token::Kind::Set;
      // A lone "!" is a member of the set, not a negation: "[!]" matches an exclamation mark.
      if (inside.startsWith(u'!') && inside.size() > 1) {
        t.negated = true;
        inside = inside.mid(1);
      }
      for (qsizetype k = 0; k < inside.size(); ++k) {
        const char16_t from = folded(inside[k].unicode());
        // A dash makes a range only with a character on both sides: "[0-9x]" gives (0, 9) and (x,
        // x), while "[a-]" gives "a" and the dash itself.
        if (k + 2 < inside.size() && inside[k + 1] == u'-') {
          t.set.emplace_back(from, folded(inside[k + 2].unicode()));
          k += 2;
        } else {
          t.set.emplace_back(from, from);
        }
      }
      // The loop's own step then moves past the bracket.
      i = close;
    } else {
      t.literal = folded(c);
    }
    out.push_back(std::move(t));
  }
  return out;
}

bool matchesOne(const Token& t, char16_t c) {
  switch (t.kind) {
    case Token::Kind::Any:
      return true;
    case Token::Kind::Digit:
      return c >= u'0' && c <= u'9';
    case Token::Kind::Set: {
      const char16_t f = folded(c);
      bool in = false;
      for (const auto& [from, to] : t.set) in = in || (f >= from && f <= to);
      // Negation flips the result: with "[!x]", "x" is in the set and fails, "y" is not and
      // passes.
      return in != t.negated;
    }
    case Token::Kind::Literal:
      return folded(c) == t.literal;
    // A star covers a varying number of characters, so likeMatches() deals with it before asking
    // here.
    case Token::Kind::Star:
      break;
  }
  return false;
}

// Where the operator of a criterion stands, and where it ends: the first
// "=" or blank-surrounded "like" before the value's quote.
struct Operator {
  Criterion::Op op;
  qsizetype at;
  qsizetype end;
};

// Takes only the text before the quote, so an "=" or "like" inside the value is not mistaken for
// the operator. A column named "unlike" is passed over, because its "like" has no blank or bracket
// in front.
std::optional<Operator> findOperator(QStringView head) {
  std::optional<Operator> found;
  if (const qsizetype eq = head.indexOf(u'='); eq >= 0)
    found = Operator{Criterion::Op::Equals, eq, eq + 1};
  for (qsizetype at = head.indexOf(u"like", 0, Qt::CaseInsensitive); at >= 0;
       at = head.indexOf(u"like", at + 1, Qt::CaseInsensitive)) {
    const qsizetype end = at + 4;
    const bool before = at > 0 && (isBlank(head[at - 1]) || head[at - 1] == u']');
    const bool after = end == head.size() || isBlank(head[end]);
    if (!before || !after) continue;
    // The leftmost operator wins; later occurrences of "like" stand further right, so the search
    // can stop.
    if (!found || at < found->at) found = Operator{Criterion::Op::Like, at, end};
    break;
  }
  return found;
}

}  // namespace

std::optional<Criterion> parseCriterion(QStringView text) {
  const qsizetype quote = text.indexOf(u'\'');
  const auto op = findOperator(quote < 0 ? text : text.left(quote));
  if (!op) return std::nullopt;
  Criterion c;
  c.op = op->op;
  QStringView column = text.left(op->at).trimmed();
  if (column.size() >= 2 && column.startsWith(u'[') && column.endsWith(u']'))
    column = column.mid(1, column.size() - 2);
  if (column.isEmpty()) return std::nullopt;
  c.column = column.toString();
  const QStringView rest = text.mid(op->end).trimmed();
  if (rest.startsWith(u'\'')) {
    // From the first quote to the last: quotes inside are the value's own.
    if (rest.size() < 2 || !rest.endsWith(u'\'')) return std::nullopt;
    // "zyname ='it's'" gives the value "it's". The size check above is needed because a single
    // quote mark both starts and ends the text.
    c.value = rest.mid(1, rest.size() - 2).toString();
    return c;
  }
  bool isNumber = false;
  (void)rest.toDouble(&isNumber);
  // A value without quotes goes with "=" only: "ID=5" is read, "ID like 5" is refused.
  if (!isNumber || c.op != Criterion::Op::Equals) return std::nullopt;
  c.value = rest.toString();
  c.number = true;
  return c;
}

bool meets(const Criterion& c, const QString& field) {
  if (c.number) {
    bool ok = false;
    const double value = QStringView(field).trimmed().toDouble(&ok);
    // Compared by value, so a field reading "5.0" meets "ID=5"; a field that is no number meets
    // nothing.
    return ok && value == c.value.toDouble();
  }
  if (c.op == Criterion::Op::Like) return likeMatches(field, c.value);
  // Folding maps one code unit to one, so unequal lengths cannot match, and the loop can index
  // both texts.
  if (field.size() != c.value.size()) return false;
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (folded(field[i].unicode()) != folded(c.value[i].unicode())) return false;
  }
  return true;
}

bool likeMatches(QStringView text, QStringView pattern) {
  const std::vector<Token> p = tokens(pattern);
  const std::size_t n = std::size_t(text.size());
  std::size_t i = 0, j = 0;
  // The last star seen, and where in the text the run it stands for ends
  // for now: on a mismatch that run takes one character more.
  std::optional<std::size_t> star;
  std::size_t starRun = 0;
  while (i < n) {
    if (j < p.size() && p[j].kind == Token::Kind::Star) {
      star = j++;
      starRun = i;
    } else if (j < p.size() && matchesOne(p[j], text[qsizetype(i)].unicode())) {
      ++i;
      ++j;
    } else if (star) {
      // Only the last star is retried, as an earlier one gains nothing by taking more. For "abcbd"
      // against "*bd", the star's run grows past "a", then past the false start at the first "b",
      // and ends as "abc".
      j = *star + 1;
      i = ++starRun;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j].kind == Token::Kind::Star) ++j;
  // With the text used up, no token but stars may be left: "ab" against "ab?" stops at token 2 of
  // 3 and fails.
  return j == p.size();
}

}  // namespace db
