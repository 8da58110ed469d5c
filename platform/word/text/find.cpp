/*
 * Searches a story for text, for formatting or for both, and replaces what it finds. One helper
 * scans the whole story and lists the matches in document order; the search picks one from that
 * list by position and direction, and replacing all walks the list from its end. The list is built
 * anew on each call, so no state outlives a call. Matches are plain start and end positions, which
 * an edit earlier in the story makes stale.
 */
#include "platform/word/text/find.h"

#include <vector>

#include "platform/word/text/span_ops.h"
#include "platform/word/text/tracked_edits.h"

namespace word::model {
namespace {

// With `format` off each character passes, even when `font` asks for something.
bool formatMatches(const FindState& f, const Story& s, int pos) {
  return !f.format || f.font.matches(s.formatAt(pos));
}

// Every match in document order, none overlapping.
std::vector<std::pair<int, int>> allMatches(const FindState& f, const Story& s) {
  std::vector<std::pair<int, int>> out;
  const int last = s.length() - 1;  // the final paragraph mark is never matched
  if (f.text.isEmpty()) {
    // No text and no font leave nothing to look for; going on would match whole paragraphs.
    if (!f.format || f.font.empty()) return out;
    for (int i = 0; i < last;) {
      if (s.charAt(i) == kParagraphMark || !formatMatches(f, s, i)) {
        ++i;
        continue;
      }
      // The stretch ends at a paragraph mark, so white text on both sides of one gives two
      // matches, never one across it.
      int j = i;
      while (j < last && s.charAt(j) != kParagraphMark && formatMatches(f, s, j)) ++j;
      out.emplace_back(i, j);
      i = j;
    }
    return out;
  }
  const Qt::CaseSensitivity cs = f.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // The text without its marks, which Word's text has no character for, and where each of its
  // characters stands in the story.
  QString text;
  std::vector<int> at;
  text.reserve(last);
  at.reserve(std::size_t(last));
  for (int i = 0; i < last; ++i) {
    if (s.isMark(i)) continue;
    text += QChar(s.charAt(i));
    at.push_back(i);
  }
  for (qsizetype found = text.indexOf(f.text, 0, cs); found >= 0;
       found = text.indexOf(f.text, found, cs)) {
    const int start = at[std::size_t(found)];
    // The end is taken from the match's last character, not from start plus length: "ab" at 5 and
    // 7 with a mark at 6 gives 5 to 8.
    const int end = at[std::size_t(found + f.text.size()) - 1] + 1;
    bool ok = true;
    for (int i = start; i < end && ok; ++i) ok = s.isMark(i) || formatMatches(f, s, i);
    if (ok) {
      out.emplace_back(start, end);
      // Going on past the match keeps matches apart: "aa" in "aaa" is found once, at 0.
      found += f.text.size();
    } else {
      // A hit in the wrong font moves on by one character, since a match in the right font may
      // begin inside it.
      ++found;
    }
  }
  return out;
}

}  // namespace

std::optional<std::pair<int, int>> FindState::findFrom(const Story& story, int from) const {
  const auto matches = allMatches(*this, story);
  if (matches.empty()) return std::nullopt;
  if (forward) {
    for (const auto& m : matches) {
      if (m.first >= from) return m;
    }
    if (wrap == kFindContinue) return matches.front();
  } else {
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
      if (it->second <= from) return *it;
    }
    if (wrap == kFindContinue) return matches.back();
  }
  return std::nullopt;
}

std::pair<int, int> FindState::replace(Story& story, std::pair<int, int> match) const {
  auto [start, end] = match;
  if (!text.isEmpty() && tracksChanges(story)) {
    // The match stays, deleted, and the replacement follows it, inserted.
    TextAnchor span(story.shared_from_this(), start, end);
    replaceText(span, replacementText, story.formatIdAt(start));
    std::tie(start, end) = std::pair(span.start(), span.end());
  } else if (!text.isEmpty()) {
    // Read before the removal, after which `start` holds another character. The whole replacement
    // takes the format of the match's first character.
    const FormatId format = story.formatIdAt(start);
    story.remove(start, end);
    story.insert(start, replacementText, format);
    end = start + static_cast<int>(replacementText.size());
  }
  if (!replacementFont.empty()) {
    story.editFormat(start, end, [&](CharFormat& f) { replacementFont.applyTo(f); });
  }
  return {start, end};
}

int FindState::replaceAll(Story& story) const {
  // Matches are listed once, before any edit, so replacing "a" with "aa" does not search its own
  // output.
  const auto matches = allMatches(*this, story);
  // From the last match back, so that earlier positions stay valid.
  for (auto it = matches.rbegin(); it != matches.rend(); ++it) replace(story, *it);
  return static_cast<int>(matches.size());
}

}  // namespace word::model
