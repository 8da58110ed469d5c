#include "platform/word/text/span_ops.h"

#include <algorithm>
#include <cstdlib>

#include "platform/word/text/text_units.h"
#include "platform/word/text/tracked_edits.h"

namespace word::model {
namespace {

int lastInsertPos(const Story& story) { return story.length() - 1; }

// Inserts at `pos` (kept before the final mark) and returns [pos, pos + inserted). While changes
// are tracked, the text is the reviewer's insertion, beside any deleted text at `pos`.
std::pair<int, int> insertAt(Story& story, int pos, QStringView text, FormatId format) {
  pos = std::min(pos, lastInsertPos(story));
  if (tracksChanges(story)) {
    pos = typingPosition(story, pos);
    format = insertedFormat(story, pos, format);
  }
  const int before = story.length();
  story.insert(pos, text, format);
  return {pos, pos + story.length() - before};
}

// Deletes [start, end); returns where its end then stands: at `start`, or past what stays of it
// marked deleted while changes are tracked.
int removeSpan(Story& story, int start, int end) {
  if (tracksChanges(story)) return removeTracked(story, start, end);
  story.remove(start, end);
  return start;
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
  const int start = removeSpan(span.story(), span.start(), span.end());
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
  // Deleting forward while changes are tracked leaves the caret past the text it marked.
  if (!span.collapsed()) {
    const int after = removeSpan(span.story(), span.start(), span.end());
    const int at = count > 0 ? after : span.start();
    span.set(at, at);
    deleted = 1;
    count += count > 0 ? -1 : 1;
  }
  Story& s = span.story();
  const int pos = span.start();
  const auto [to, stepped] = stepUnits(s, pos, unit, count, lastInsertPos(s));
  const int after = removeSpan(s, std::min(pos, to), std::max(pos, to));
  const int at = to > pos ? after : std::min(pos, to);
  span.set(at, at);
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
