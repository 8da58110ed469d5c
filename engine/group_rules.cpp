#include "engine/group_rules.h"

#include <algorithm>
#include <optional>

#include "engine/ascii_digit.h"
#include "engine/condition_arrow.h"
#include "engine/ion_ending_writer.h"
#include "engine/script_writes.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

const QString kGroupFont = u"Times new Roman"_s;

bool isConditionSeparator(const QString& pair) {
  return pair == u"＝＝"_s || pair == u"＜＞"_s || pair == u"＝＞"_s;
}

// A group that cannot be built is typed as the user typed it rather than
// left half-built in the document.
void typePlain(ChemWalk& walk, const QString& inner) {
  walk.FlushPendingRun();
  const QString group = u'[' + inner + u']';
  walk.stepAhead([&] { walk.selection().typeText(group); });
}

// "[a/b]" and "[/b]". Without a denominator the group may still be a pair
// or a ruby group.
bool writeFraction(ChemWalk& walk, const QString& inner) {
  const qsizetype slash = inner.lastIndexOf(u'/');
  if (slash < 0) return false;
  const QString numerator = inner.left(slash);
  const QString denominator = inner.mid(slash + 1);
  if (denominator.isEmpty()) return false;
  const QString code = numerator.isEmpty() ? u"EQ \\R(,"_s + denominator + u')'
                                           : u"EQ \\F("_s + numerator + u',' + denominator + u')';
  walk.FlushPendingRun();
  const word::Selection& sel = walk.selection();
  walk.step([&] { sel.fields().add(sel.range(), code); });
  return true;
}

// Two lines in one, stacked in front of a guard space that keeps what
// follows out of the stack; only that space is removed again, and only when
// it was typed.
void writeTwoLines(ChemWalk& walk, const QString& first, const QString& second) {
  const word::Selection& sel = walk.selection();
  const QString stacked = first + QString(first.size() - second.size() + 1, u' ') + second;
  bool guarded = false;
  bool inserted = false;
  bool moved = false;
  walk.step([&] {
    sel.range().insertAfter(u" "_s);
    guarded = true;
  });
  if (guarded) {
    walk.step([&] {
      sel.insertBefore(stacked);
      inserted = true;
    });
  }
  if (inserted) walk.step([&] { sel.range().setTwoLinesInOne(word::wdTwoLinesInOneNoBrackets); });
  // On the stacked text the first unit only collapses the selection to its end.
  walk.step([&] {
    sel.moveRight(word::wdCharacter, inserted ? 2 : 1);
    moved = true;
  });
  // The caret stays after the guard space, in its plain format, while the
  // space itself goes: typing after the stacked text is not stacked with it.
  if (guarded && moved) {
    walk.step([&] {
      const word::Range guard = sel.range();
      guard.setStart(guard.start() - 1);
      guard.remove();
    });
  }
}

// An array field with the first element lowered and the second raised.
void writeArrayField(ChemWalk& walk, const QString& first, const QString& second) {
  const word::Selection& sel = walk.selection();
  bool added = false;
  walk.step([&] {
    sel.fields().add(sel.range());
    added = true;
  });
  // Without the field the code would land in the text.
  if (!added) return;
  walk.step([&] { sel.remove(word::wdCharacter, 1); });
  walk.stepAhead([&] { sel.typeText(u"EQ \\a\\ar\\co1\\vs0\\hs0()"_s); });
  walk.step([&] { sel.moveLeft(word::wdCharacter, 1); });
  walk.stepAhead([&] { sel.font().setSubscript(true); });
  walk.stepAhead([&] { sel.typeText(first); });
  walk.stepAhead([&] { sel.font().setSuperscript(true); });
  walk.stepAhead([&] { sel.typeText(u',' + second); });
  walk.step([&] { sel.fields().toggleShowCodes(); });
  walk.step([&] { sel.moveRight(word::wdCharacter, 1); });
}

// "[a,b]" or "[a，b]": stacked in two lines in that layout, an array field
// in the others.
bool writePair(ChemWalk& walk, const QString& inner) {
  const qsizetype comma = std::max(inner.lastIndexOf(u','), inner.lastIndexOf(u'，'));
  if (comma < 0) return false;
  const QString first = ToHalfWidth(inner.left(comma));
  const QString second = ToHalfWidth(inner.mid(comma + 1));
  const bool twoLines = ReadStackedLayout() == StackedLayout::TwoLines;
  const bool stackable = first.size() - second.size() + 1 >= 0;
  if (first.isEmpty() || second.isEmpty() || (twoLines && !stackable)) {
    typePlain(walk, inner);
    return true;
  }
  walk.FlushPendingRun();
  walk.stepAhead([&] { walk.selection().font().setName(kGroupFont); });
  if (twoLines) {
    writeTwoLines(walk, first, second);
  } else {
    writeArrayField(walk, first, second);
  }
  return true;
}

// "[ruby：base]": the base text with its ruby above it.
bool writeRuby(ChemWalk& walk, const QString& inner) {
  const qsizetype colon = inner.lastIndexOf(u'：');
  if (colon < 0) return false;
  const QString ruby = ToHalfWidth(inner.left(colon));
  const QString base = ToHalfWidth(inner.mid(colon + 1));
  if (ruby.isEmpty() || base.isEmpty()) {
    typePlain(walk, inner);
    return true;
  }
  walk.FlushPendingRun();
  const word::Selection& sel = walk.selection();
  bool inserted = false;
  walk.step([&] {
    sel.insertBefore(base);
    inserted = true;
  });
  if (!inserted) return true;
  walk.step([&] { sel.range().phoneticGuide(ruby, 0, 10, 8, u"宋体"_s); });
  // The guide is one field; the caret goes right after it.
  walk.step([&] { sel.moveRight(word::wdCharacter, 1); });
  return true;
}

// The content of "^(...)" or "ˇ(...)": the character after the mark is taken
// for the "(" unseen, and the first ")" closes the group. Returns the
// 1-based position of that ")", or 0 when there is none.
int scriptGroupEnd(const ChemWalk& walk, QString& content) {
  const int from = walk.position() + 1;  // 0-based index of the second character after the mark
  const qsizetype close = walk.text().indexOf(u')', from);
  if (close < 0) return 0;
  content = walk.text().mid(from, close - from);
  return int(close) + 1;
}

}  // namespace

namespace {

// The condition a "[" at 1-based `position` of `text` opens: its text up to the "]" (or the
// end), and how many characters it takes with the "]". Nothing without a separator.
struct ConditionAt {
  QString key;
  int length = 0;
};
std::optional<ConditionAt> conditionAt(const QString& text, int position) {
  ConditionAt c;
  bool separated = false;
  for (int p = position; p <= int(text.size()); ++p) {
    ++c.length;
    if (isConditionSeparator(text.mid(p - 1, 2))) separated = true;
    if (text[p - 1] == u']') break;
    c.key += text[p - 1];
  }
  if (!separated) return std::nullopt;
  return c;
}

}  // namespace

bool LineWritesConditionTexts(const QString& line) {
  for (qsizetype at = line.indexOf(u'['); at >= 0; at = line.indexOf(u'[', at + 1)) {
    const std::optional<ConditionAt> c = conditionAt(line, int(at) + 1);
    if (c && ConditionWritesTexts(c->key)) return true;
  }
  return false;
}

bool ConditionGroup(ChemWalk& walk) {
  if (walk.current() != u'[') return false;
  walk.FlushPendingRun();
  const QString& text = walk.text();
  const std::optional<ConditionAt> condition = conditionAt(text, walk.position());
  if (!condition) return false;
  const QString& key = condition->key;
  const int length = condition->length;

  const word::Selection& sel = walk.selection();
  walk.step([&] { WriteConditionArrow(key); });
  walk.stepAhead([&] { sel.font().setSubscript(false); });
  walk.stepAhead([&] { sel.font().setSuperscript(false); });
  walk.stepAhead([&] { sel.font().setBold(false); });
  // A coefficient right after the sign is no count. The marker of a sign
  // that failed goes in before it, where the sign would stand.
  int next = walk.position() + length;
  if (next <= walk.length() && isAsciiDigit(text[next - 1])) walk.FlushPendingRun();
  for (; next <= walk.length() && isAsciiDigit(text[next - 1]); ++next) {
    const QString digit(text[next - 1]);
    walk.stepAhead([&] { sel.typeText(digit); });
  }
  walk.setPosition(next - 1);
  return true;
}

bool BracketGroups(ChemWalk& walk) {
  if (walk.current() != u'[') return false;
  // Only what stands before the first "]" belongs to the group: a comma or
  // colon later in the line must not capture "[M]" or "[]".
  const qsizetype close = walk.text().indexOf(u']', walk.position());
  if (close < 0) return false;
  const QString inner = walk.text().mid(walk.position(), close - walk.position());
  if (!writeFraction(walk, inner) && !writePair(walk, inner) && !writeRuby(walk, inner)) {
    return false;
  }
  walk.setPosition(int(close) + 1);
  return true;
}

bool SuperscriptGroup(ChemWalk& walk) {
  if (walk.current() != u'^') return false;
  QString content;
  const int close = scriptGroupEnd(walk, content);
  if (close == 0) return false;
  content.replace(u'-', u'－');
  walk.FlushPendingRun();
  const word::Selection& sel = walk.selection();
  walk.stepAhead([&] { sel.font().setSuperscript(true); });
  if (content.startsWith(u'－')) {
    InsertChargeGlyph(walk, ChargeSign::Minus);
    content.remove(0, 1);
  }
  walk.stepAhead([&] { sel.typeText(content); });
  walk.stepAhead([&] { sel.font().setSuperscript(false); });
  walk.stepAhead([&] { sel.font().setName(kGroupFont); });
  walk.setPosition(close);
  return true;
}

bool SubscriptGroup(ChemWalk& walk) {
  if (walk.current() != u'ˇ') return false;
  QString content;
  const int close = scriptGroupEnd(walk, content);
  if (close == 0) return false;
  walk.FlushPendingRun();
  const word::Selection& sel = walk.selection();
  walk.stepAhead([&] { sel.font().setSubscript(true); });
  walk.stepAhead([&] { sel.typeText(content); });
  walk.stepAhead([&] { sel.font().setSubscript(false); });
  walk.stepAhead([&] { sel.font().setName(kGroupFont); });
  walk.setPosition(close);
  return true;
}

QString ToHalfWidth(const QString& text) {
  QString half = text;
  for (QChar& c : half) {
    if (c >= QChar(0xFF01) && c <= QChar(0xFF5E)) {
      c = QChar(c.unicode() - 0xFEE0);
    } else if (c == QChar(0x3000)) {
      c = u' ';
    }
  }
  return half;
}

}  // namespace engine
