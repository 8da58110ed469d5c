#include "engine/charge_rules.h"

#include "engine/ascii_digit.h"
#include "engine/rule_output.h"
#include "engine/script_writes.h"
#include "engine/sign_rules.h"

namespace engine {
namespace {

bool isPlus(QChar c) { return c == u'+' || c == u'＋'; }
bool isMinus(QChar c) { return c == u'-' || c == u'－'; }
bool isCapital(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isSmallLetter(QChar c) { return c >= u'a' && c <= u'z'; }

// The character `offset` places from the current one; null outside the text.
QChar charAt(const ChemWalk& walk, int offset) {
  const int position = walk.position() + offset;
  return position >= 1 && position <= walk.length() ? walk.text()[position - 1] : QChar();
}

// A character after which a plus stands between two formulas.
bool isOperandStart(QChar c) {
  if (c == u'(' || c == u'\'' || c == u'□') return true;
  return c >= u'1' && c <= u'z' && c != u'=' && c != u']';
}

// Whether the character before a digit makes the digit a count: letters,
// closing brackets and digits do; signs, separators, blanks and anything
// outside ASCII do not, nor the "J)", "N)", "R)" that end a sign code, nor a
// whole sign code in square brackets. The "]" of a complex ion, as in
// "[Fe(CN)6]3-", is no sign code: its digits stay a count or charge.
bool followsCountPredecessor(const ChemWalk& walk) {
  const QChar previous = walk.previous();
  if (previous < u')' || previous > u'~') return false;
  if (QStringView(u"*+,-./:;<=>?L[|~").contains(previous)) return false;
  if (previous == u'}' && walk.mode() == WriteMode::Line) return false;
  if (previous == u']') {
    return !EndsInBracketedConditionSign(QStringView(walk.text()).left(walk.position() - 1));
  }
  if (walk.position() < 3) return true;
  const QString before = walk.text().mid(walk.position() - 3, 2);
  return before != u"J)" && before != u"N)" && before != u"R)";
}

// A plus followed by another plus or by "]" ends the charge it belongs to.
bool closesCharge(const QString& signAndNext) {
  for (const char16_t* pair : {u"++", u"＋＋", u"+＋", u"＋+", u"+]"}) {
    if (signAndNext == QStringView(pair)) return true;
  }
  return false;
}

void raisedPlusGlyph(ChemWalk& walk) {
  walk.FlushPendingRun();
  RaisedWrite(walk, [&] { InsertChargeGlyph(walk, ChargeSign::Plus); });
}

// A run of digits that is no count, typed as it stands.
void writePlainNumber(ChemWalk& walk) {
  walk.FlushPendingRun();
  int digits = 0;
  for (QChar c = walk.current(); isAsciiDigit(c); c = charAt(walk, ++digits)) {
    TypeText(walk, QString(c));
  }
  walk.skip(digits - 1);
}

}  // namespace

bool MinusChargeRule(ChemWalk& walk) {
  if (!isMinus(walk.current())) return false;
  if (!QStringView(u" lIrNFtHOSe").contains(walk.previous())) return false;
  if (isCapital(charAt(walk, 1))) return false;  // a dash, as in Cl-Cl
  walk.FlushPendingRun();
  RaisedWrite(walk, [&] { InsertChargeGlyph(walk, ChargeSign::Minus); });
  return true;
}

bool PlusAfterBlankRule(ChemWalk& walk) {
  if (walk.current() != u' ' || !isPlus(charAt(walk, 1))) return false;
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral(" ＋"));
  walk.skip(1);
  return true;
}

bool PlusAfterArrowRule(ChemWalk& walk) {
  const QChar arrow = walk.current();
  if ((arrow != u'↑' && arrow != u'↓') || !isPlus(charAt(walk, 1))) return false;
  walk.FlushPendingRun();
  TypeText(walk, arrow + QStringLiteral("＋"));
  walk.skip(1);
  return true;
}

bool PlusChargeRule(ChemWalk& walk) {
  if (!isPlus(walk.current()) || isOperandStart(charAt(walk, 1))) return false;
  raisedPlusGlyph(walk);
  return true;
}

bool PlusBeforeStateRule(ChemWalk& walk) {
  if (!isPlus(walk.current())) return false;
  const QString state = walk.after(2);
  if (state != u"(a" && state != u"(g" && state != u"(l") return false;
  raisedPlusGlyph(walk);
  return true;
}

bool CountRule(ChemWalk& walk) {
  const QChar digit = walk.current();
  if (!isAsciiDigit(digit)) return false;
  if (!followsCountPredecessor(walk)) {
    writePlainNumber(walk);
    return true;
  }
  const QChar n = charAt(walk, 1);
  const QChar m = charAt(walk, 2);
  const QString signAndNext = walk.after(2);
  const bool lowCharge = digit >= u'1' && digit <= u'3';
  walk.FlushPendingRun();
  if (isMinus(n)) {
    if (m == u'e' || isAsciiDigit(m)) {  // S2-2e: the minus is a dash, the 2 a count
      LoweredWrite(walk, QString(digit));
    } else {
      RaisedWrite(walk, [&] {
        TypeText(walk, QString(digit));
        InsertChargeGlyph(walk, ChargeSign::Minus);
      });
      walk.skip(1);
    }
  } else if (!isPlus(n)) {
    LoweredWrite(walk, QString(digit));
  } else if (walk.position() + 1 == walk.length() || closesCharge(signAndNext) ||
             (signAndNext == u"＋]" && digit <= u'3')) {
    // A charge that closes the ion: Fe3+ at the end, Fe3++3Cl-.
    RaisedWrite(walk, [&] {
      TypeText(walk, QString(digit));
      TypeText(walk, QStringLiteral("+"));
    });
    walk.skip(1);
  } else if (lowCharge && walk.text().mid(walk.position() + 1, 2) == u"(a") {
    RaisedWrite(walk, [&] { TypeText(walk, digit + QStringLiteral("+")); });
    walk.skip(1);
  } else if (lowCharge && !isAsciiDigit(m) && !isCapital(m) && !isSmallLetter(m) &&
             !QStringView(u"([{＋□").contains(m)) {
    // The plus after it is a charge of its own unless an operand follows.
    RaisedWrite(walk, [&] { TypeText(walk, QString(digit)); });
  } else {
    LoweredWrite(walk, QString(digit));
  }
  return true;
}

}  // namespace engine
