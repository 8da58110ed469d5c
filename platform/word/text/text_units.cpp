/*
 * Finds where characters, words, paragraphs and the whole story begin and end, and builds
 * stepping, counting and picking by index on that. The next and previous boundary functions are
 * the base, and both refuse an unsupported unit before they look at the position. Counting and
 * picking paragraphs go through the story's paragraph index instead of walking the boundaries.
 */
#include "platform/word/text/text_units.h"

#include <QChar>
#include <algorithm>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/text/fields.h"

namespace word::model {
namespace {

enum class WordClass { Blank, Letter, Digit, Single };

WordClass classOf(char16_t ch) {
  if (ch == u' ') return WordClass::Blank;
  if (ch >= u'0' && ch <= u'9') return WordClass::Digit;
  if (QChar(ch).isLetter()) return WordClass::Letter;
  return WordClass::Single;  // punctuation, symbols, tab, paragraph mark
}

int nextWordBoundary(const Story& s, int pos) {
  const int len = s.length();
  if (pos >= len) return len;
  const WordClass c = classOf(s.charAt(pos));
  const bool isMark = s.charAt(pos) == kParagraphMark;
  int i = nextCharacter(s, pos);
  if (c == WordClass::Letter || c == WordClass::Digit || c == WordClass::Blank) {
    while (i < len && classOf(s.charAt(i)) == c) ++i;
  }
  // Blanks after a word belong to it, so "ab  cd" has its first boundary at 4. Those after a
  // paragraph mark are left to the next paragraph.
  if (!isMark) {
    while (i < len && s.charAt(i) == u' ') ++i;
  }
  return i;
}

void checkUnit(int unit) {
  if (unit != wdCharacter && unit != wdWord && unit != wdParagraph && unit != wdStory) {
    raise(err::kBadParameter);
  }
}

}  // namespace

int nextBoundary(const Story& s, int pos, int unit) {
  checkUnit(unit);
  const int len = s.length();
  if (pos >= len) return len;
  switch (unit) {
    case wdCharacter:
      return nextCharacter(s, pos);
    case wdWord:
      return nextWordBoundary(s, pos);
    case wdParagraph:
      return s.paragraphEnd(pos);
    default:
      return len;
  }
}

int previousBoundary(const Story& s, int pos, int unit) {
  checkUnit(unit);
  if (pos <= 0) return 0;
  switch (unit) {
    case wdCharacter:
      return previousCharacter(s, pos);
    case wdWord: {
      // Blanks go with the word before them, so words are found going forward from the paragraph's
      // start, keeping the last boundary before `pos`: in "ab cd" from 5 that is 3.
      int b = s.paragraphStart(pos - 1);
      for (int next = nextWordBoundary(s, b); next < pos; next = nextWordBoundary(s, b)) b = next;
      return b;
    }
    case wdParagraph:
      return s.paragraphStart(pos - 1);
    default:
      return 0;
  }
}

std::pair<int, int> unitAt(const Story& s, int pos, int unit) {
  // Going to the end and then back gives the whole unit even from its middle: in "ab cd", position
  // 1 leads to 3, then to 0.
  const int end = nextBoundary(s, pos, unit);
  return {previousBoundary(s, end, unit), end};
}

std::pair<int, int> stepUnits(const Story& s, int pos, int unit, int count, int limit) {
  int moved = 0;
  for (; moved < (count < 0 ? -count : count); ++moved) {
    const int next =
        count > 0 ? std::min(nextBoundary(s, pos, unit), limit) : previousBoundary(s, pos, unit);
    // No movement means that 0 or the limit is reached. A step the limit cuts short still counts:
    // in "ab cd", three words from 0 with limit 4 go to 3, then 4, and return {4, 2}.
    if (next == pos) break;
    pos = next;
  }
  return {pos, count < 0 ? -moved : moved};
}

}  // namespace word::model

namespace word::model {
namespace {

std::pair<int, int> paragraphRange(const Story& s, int start, int end) {
  // Looks at the last character inside the span, so that one ending just after a paragraph mark
  // does not take in the next paragraph; the max keeps an empty span at `start`.
  return {s.paragraphIndexAt(start), s.paragraphIndexAt(std::max(start, end - 1))};
}

}  // namespace

int unitCount(const Story& s, int start, int end, int unit) {
  if (unit == wdParagraph) {
    const auto [first, last] = paragraphRange(s, start, end);
    return last - first + 1;
  }
  int count = 1;
  for (int b = nextBoundary(s, start, unit); b < end; b = nextBoundary(s, b, unit)) ++count;
  return count;
}

std::pair<int, int> unitItem(const Story& s, int start, int end, int unit, int index) {
  if (index < 1 || index > unitCount(s, start, end, unit)) raise(err::kNoSuchMember);
  if (unit == wdParagraph) {
    const int from = s.paragraphStartByIndex(paragraphRange(s, start, end).first + index - 1);
    return {from, s.paragraphEnd(from)};
  }
  // Backs up to the start of the unit `start` stands in, so the first item may begin before the
  // span, as the last may end after it.
  int b = unitAt(s, start, unit).first;
  for (int i = 1; i < index; ++i) b = nextBoundary(s, b, unit);
  return {b, nextBoundary(s, b, unit)};
}

}  // namespace word::model
