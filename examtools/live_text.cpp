/*
 * Works out which parts of a Word range remain when tracked deletions and moves are left out.
 * goneSpans collects the removed stretches from the revisions, without turns them into the
 * remaining ones, and liveText joins the text of those.
 */
#include "examtools/live_text.h"

#include <algorithm>

#include "platform/word/api/revision_api.h"

namespace examtools {

std::vector<std::pair<int, int>> goneSpans(const word::Range& range, int start, int end) {
  std::vector<std::pair<int, int>> gone;
  const word::Revisions revisions = range.revisions();
  const int count = revisions.count();
  // Word collections count from 1.
  for (int i = 1; i <= count; ++i) {
    const word::Revision revision = revisions.item(i);
    const int type = revision.type();
    if (type != word::wdRevisionDelete && type != word::wdRevisionMovedFrom) continue;
    const word::Range span = revision.range();
    const int from = std::max(start, span.start());
    const int to = std::min(end, span.end());
    // Clipping to the limits can leave nothing of a revision; such empty stretches are dropped.
    if (from < to) gone.emplace_back(from, to);
  }
  return gone;
}

std::vector<std::pair<int, int>> without(std::vector<std::pair<int, int>> gone, int start,
                                         int end) {
  std::sort(gone.begin(), gone.end());
  std::vector<std::pair<int, int>> live;
  int from = start;
  for (const auto& [goneStart, goneEnd] : gone) {
    if (goneStart > from) live.emplace_back(from, goneStart);
    // Stretches may overlap or nest, so the position never moves back: for 0 to 10 with 2 to 8 and
    // 3 to 5 gone, 0 to 2 and 8 to 10 remain.
    from = std::max(from, goneEnd);
  }
  if (from < end) live.emplace_back(from, end);
  return live;
}

std::vector<std::pair<int, int>> liveSpans(const word::Range& range) {
  const int start = range.start();
  const int end = range.end();
  return without(goneSpans(range, start, end), start, end);
}

bool mayHoldGoneText(const word::Document& doc) {
  return doc.revisions().count() > 0 || doc.trackRevisions();
}

QString liveText(const word::Document& doc, const word::Range& range, bool revised) {
  if (!revised) return range.text();
  const int start = range.start();
  const int end = range.end();
  const std::vector<std::pair<int, int>> gone = goneSpans(range, start, end);
  if (gone.empty()) return range.text();  // the range's own text, in one call
  QString live;
  for (const auto& [from, to] : without(gone, start, end)) live += doc.range(from, to).text();
  return live;
}

void caretToMainText(const word::Document& doc) { doc.range(0, 0).select(); }

}  // namespace examtools
