/*
 * Turns an EQ field code into a tree of text and construct nodes by recursive descent, and works
 * out the brackets a construct's switches ask for. One position moves forward through the code,
 * and each reading method leaves it just past what it took. sequence() and construct() call each
 * other, so arguments nest to any depth. Text nodes hold positions in the code, not characters, so
 * they mean something only together with the same code.
 */
#include "platform/word/text/eq_code.h"

#include <algorithm>

namespace word::model {
namespace {

class Parser {
 public:
  explicit Parser(QStringView code) : s_(code) {}

  EqCode parse() {
    EqCode out;
    generalSwitches(out);
    out.body = sequence();
    return out;
  }

 private:
  // Past the end this gives a null character, which equals no delimiter and is no letter or digit,
  // so callers may compare without a bounds check.
  QChar peek() const { return i_ < s_.size() ? s_[i_] : QChar(); }
  bool atEnd() const { return i_ >= s_.size(); }
  void skipBlanks() {
    while (!atEnd() && peek() == u' ') ++i_;
  }
  // Stops at the first character outside ASCII, so Chinese text right after a name does not become
  // part of it.
  QString letters() {
    QString out;
    while (!atEnd() && peek().isLetter() && peek().unicode() < 0x80) out += s_[i_++];
    return out.toLower();
  }
  double number() {
    skipBlanks();
    const qsizetype from = i_;
    if (peek() == u'-' || peek() == u'+') ++i_;
    while (!atEnd() && (peek().isDigit() || peek() == u'.')) ++i_;
    // Input that is no number, such as "" or "1.2.3", gives 0 but is still consumed.
    return s_.mid(from, i_ - from).toDouble();
  }

  // "EQ" and the general switches before the construct.
  void generalSwitches(EqCode& out) {
    skipBlanks();
    if (s_.mid(i_, 2).compare(u"EQ", Qt::CaseInsensitive) == 0) i_ += 2;
    for (;;) {
      skipBlanks();
      if (s_.mid(i_, 2) != u"\\*") return;
      i_ += 2;
      skipBlanks();
      QString word;
      if (peek() == u'"') {
        const qsizetype close = s_.indexOf(u'"', i_ + 1);
        const qsizetype end = close < 0 ? s_.size() : close;
        word = s_.mid(i_ + 1, end - i_ - 1).toString();
        // Without a closing quote the word runs to the end of the code, and the position must not
        // pass it.
        i_ = std::min(end + 1, s_.size());
      } else {
        while (!atEnd() && peek() != u' ' && peek() != u'\\') word += s_[i_++];
      }
      // The switch counts in half points: "hps20" gives 10.
      if (word.startsWith(u"hps", Qt::CaseInsensitive)) out.rubySize = word.mid(3).toDouble() / 2;
      if (word.startsWith(u"Font:", Qt::CaseInsensitive)) out.rubyFont = word.mid(5);
      if (word.startsWith(u"jc", Qt::CaseInsensitive)) out.rubyAlign = word.mid(2).toInt();
    }
  }

  // Text and constructs up to an unescaped ',' or ')' (not consumed). Parentheses the text
  // opens are its own: a ')' closing one of them, and a ',' between them, are text ("f(x)dx",
  // "m(NaCl)").
  EqSequence sequence() {
    EqSequence out;
    EqNode text;
    const auto flush = [&] {
      // Text gathered so far goes out before a construct, which keeps the nodes in code order;
      // empty text makes no node.
      if (!text.chars.empty()) out.push_back(std::move(text));
      text = EqNode();
    };
    int open = 0;  // parentheses the text has opened and not closed
    while (!atEnd() && (open > 0 || (peek() != u',' && peek() != u')'))) {
      if (peek() != u'\\') {
        if (peek() == u'(') ++open;
        if (peek() == u')') --open;
        text.chars.push_back(i_++);
        continue;
      }
      const qsizetype at = i_++;
      // An escaped parenthesis does not count in `open`, and an escaped comma ends nothing. A lone
      // backslash at the end of the code is dropped.
      if (!peek().isLetter()) {  // an escaped character stands for itself
        if (!atEnd()) text.chars.push_back(i_++);
        continue;
      }
      flush();
      out.push_back(construct(at));
    }
    flush();
    return out;
  }

  EqNode construct(qsizetype at) {
    EqNode node;
    node.kind = EqNode::Construct;
    node.at = at;
    node.name = letters();
    options(node.options);
    skipBlanks();
    if (peek() != u'(') return node;
    ++i_;
    for (;;) {
      // The argument is stored before its delimiter is looked at, so `\s()` has one empty argument
      // and `\f(1,2)` has two. sequence() stops at ',', ')' or the end of the code, so the
      // character taken next is one of the first two.
      node.args.push_back(sequence());
      if (atEnd()) break;
      if (s_[i_++] == u')') break;
    }
    return node;
  }

  void options(QHash<QString, double>& opts) {
    for (;;) {
      skipBlanks();
      // Before the bracket, a backslash and a letter are a switch, not a nested construct:
      // `\a\al(x)` is "a" with the switch "al".
      if (peek() != u'\\' || i_ + 1 >= s_.size() || !s_[i_ + 1].isLetter()) return;
      ++i_;
      const QString name = letters();
      if (name == u"lc" || name == u"rc" || name == u"bc" || name == u"fc" || name == u"vc") {
        // The bracket character may be escaped or bare: `\lc\{` and `\lc{` both store 123, the
        // code of '{'.
        if (peek() == u'\\') ++i_;
        opts[name] = atEnd() ? u'(' : s_[i_++].unicode();
      } else if (QStringView(u"up do ai di co vs hs fo ba").contains(name)) {
        opts[name] = number();
      } else {
        // The value says nothing here; the key's presence is what tells that the switch was given.
        opts[name] = 0;
      }
    }
  }

  QStringView s_;
  qsizetype i_ = 0;
};

}  // namespace

EqCode parseEq(QStringView code) { return Parser(code).parse(); }

namespace {

QChar closing(QChar open) {
  switch (open.unicode()) {
    case u'(':
      return u')';
    case u'[':
      return u']';
    case u'{':
      return u'}';
    case u'<':
      return u'>';
    default:
      // Any other character serves both sides, as '|' does.
      return open;
  }
}

}  // namespace

EqBrackets eqBrackets(const QHash<QString, double>& options) {
  const auto character = [&](const QString& name) { return QChar(char16_t(options.value(name))); };
  const QString both = QStringLiteral("bc"), left = QStringLiteral("lc"),
                right = QStringLiteral("rc");
  // `\bc` sets the pair and a side's own switch overrides it: `\bc\[` gives '[' and ']', with
  // `\rc\|` added '[' and '|'.
  if (options.contains(both)) {
    const QChar open = character(both);
    return {options.contains(left) ? character(left) : open,
            options.contains(right) ? character(right) : closing(open)};
  }
  // A bracket named for one side only leaves the other side open, as an equation system's
  // brace does.
  if (options.contains(left) || options.contains(right)) {
    return {options.contains(left) ? character(left) : QChar(u' '),
            options.contains(right) ? character(right) : QChar(u' ')};
  }
  return {u'(', u')'};
}

}  // namespace word::model
