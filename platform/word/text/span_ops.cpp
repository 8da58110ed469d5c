#include "platform/word/text/span_ops.h"

#include <algorithm>
#include <cstdlib>

#include "platform/word/text/text_units.h"

namespace word::model {
namespace {

int lastInsertPos(const Story& story) { return story.length() - 1; }

// Inserts at `pos` (kept before the final mark) and returns [pos, pos + inserted).
std::pair<int, int> insertAt(Story& story, int pos, QStringView text, FormatId format) {
  pos = std::min(pos, lastInsertPos(story));
  const int before = story.length();
  story.insert(pos, text, format);
  return {pos, pos + story.length() - before};
}

}  // namespace

FormatId leadingFormat(const TextAnchor& span) {
  const Story& s = span.story();
  return span.collapsed() ? s.insertionFormat(span.start()) : s.formatIdAt(span.start());
}

FormatId trailingFormat(const TextAnchor& span) {
  const Story& s = span.story();
  return span.collapsed() ? s.insertionFormat(span.end()) : s.formatIdAt(span.end() - 1);
}

void replaceText(TextAnchor& span, QStringView text, FormatId format) {
  const int start = span.start();
  span.story().remove(start, span.end());
  const auto [from, to] = insertAt(span.story(), start, text, format);
  span.set(from, to);
}

void insertBefore(TextAnchor& span, QStringView text, FormatId format) {
  const int end = span.end();
  const auto [from, to] = insertAt(span.story(), span.start(), text, format);
  span.set(from, std::max(end, from) + (to - from));
}

void insertAfter(TextAnchor& span, QStringView text, FormatId format) {
  const int start = span.start();
  const auto [from, to] = insertAt(span.story(), span.end(), text, format);
  span.set(std::min(start, from), to);
}

int deleteUnits(TextAnchor& span, int unit, int count) {
  if (count == 0) return 0;
  int deleted = 0;
  if (!span.collapsed()) {
    span.story().remove(span.start(), span.end());
    span.set(span.start(), span.start());
    deleted = 1;
    count += count > 0 ? -1 : 1;
  }
  Story& s = span.story();
  const int pos = span.start();
  const auto [to, stepped] = stepUnits(s, pos, unit, count, lastInsertPos(s));
  s.remove(std::min(pos, to), std::max(pos, to));
  span.set(std::min(pos, to), std::min(pos, to));
  return deleted + std::abs(stepped);
}

int moveSpan(TextAnchor& span, int unit, int count) {
  const bool forward = count > 0;
  int from = forward ? span.end() : span.start();
  int moved = 0;
  if (!span.collapsed() && count != 0) {
    moved = 1;
    count += forward ? -1 : 1;
  }
  Story& s = span.story();
  from = std::min(from, lastInsertPos(s));
  const auto [to, stepped] = stepUnits(s, from, unit, count, lastInsertPos(s));
  span.set(to, to);
  return moved + std::abs(stepped);
}

}  // namespace word::model
