/*
 * Works out line heights, the room between paragraphs and where tabs end, and gives equal
 * paragraph formats one shared id. The measuring functions depend only on their arguments. The
 * table finds a format through the hashes here and stores it only when new, so an id is its index
 * in a deque that only grows.
 */
#include "platform/word/text/paragraph_format.h"

#include <algorithm>
#include <cmath>

namespace word::model {

double spacedLineHeight(const ParagraphFormat& f, double single) {
  switch (f.lineSpacingRule) {
    case kLineSpace1pt5:
      return single * 1.5;
    case kLineSpaceDouble:
      return single * 2;
    case kLineSpaceAtLeast:
      return std::max(single, f.lineSpacing);
    case kLineSpaceExactly:
      return f.lineSpacing;
    case kLineSpaceMultiple:
      // A multiple is held in twelfths of a line: 18 gives one and a half times `single`.
      return single * f.lineSpacing / 12;
    default:
      return single;
  }
}

namespace {

bool dropsSpaceBeside(const ParagraphFormat& f, const ParagraphFormat& beside) {
  return f.contextualSpacing && f.style == beside.style && f.tableCell == beside.tableCell;
}

}  // namespace

double spaceAddedBetween(const ParagraphFormat& above, const ParagraphFormat& below) {
  const double after = dropsSpaceBeside(above, below) ? 0 : above.spaceAfter;
  const double before = dropsSpaceBeside(below, above) ? 0 : below.spaceBefore;
  // Negative when contextual spacing drops a space already counted: 10 after, dropped, against 4
  // before gives -6.
  return std::max(after, before) - above.spaceAfter;
}

const TabStop* tabStopAfter(const ParagraphFormat& f, double x) {
  for (const TabStop& t : f.tabStops) {
    if (t.position > x + 0.01 && t.alignment != kAlignTabBar) return &t;
  }
  return nullptr;
}

TabStop tabEnd(const ParagraphFormat& f, double x, double interval) {
  if (const TabStop* stop = tabStopAfter(f, x)) return *stop;
  // The 0.01 makes a tab at or just short of a default stop go on to the next: with stops every
  // 36, 35.9 gives 72. `interval` must not be 0.
  return {(std::floor(x / interval + 0.01) + 1) * interval, 0, 0};
}

size_t qHash(const TabStop& t, size_t seed) {
  return qHashMulti(seed, t.position, t.alignment, t.leader);
}

size_t qHash(const ParagraphFormat& f, size_t seed) {
  return qHashMulti(
      seed, f.alignment, f.leftIndent, f.rightIndent, f.firstLineIndent, f.characterUnitLeftIndent,
      f.characterUnitFirstLineIndent, f.spaceBefore, f.spaceAfter, f.contextualSpacing,
      f.lineSpacingRule, f.lineSpacing, f.disableLineHeightGrid, f.keepWithNext, f.keepTogether,
      f.pageBreakBefore, f.widowControl, f.baseLineAlignment,
      qHashRange(f.tabStops.begin(), f.tabStops.end()), f.listId, f.listLevel, f.tableCell, f.style,
      f.stated, f.change, f.numberingChange, f.borders, f.shading, f.frame, f.kept);
}

// Interned first, so the default format takes id 0.
ParagraphFormatTable::ParagraphFormatTable() { intern(ParagraphFormat{}); }

ParagraphFormatId ParagraphFormatTable::intern(const ParagraphFormat& f) {
  const auto it = ids_.constFind(f);
  if (it != ids_.constEnd()) return *it;
  const auto id = static_cast<ParagraphFormatId>(formats_.size());
  formats_.push_back(f);
  ids_.insert(f, id);
  return id;
}

}  // namespace word::model
