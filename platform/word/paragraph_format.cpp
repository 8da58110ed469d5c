/*
 * Stores each distinct paragraph format once and hands out its index in formats_ as the id, so
 * equal formats share an id.
 */
#include "platform/word/paragraph_format.h"

namespace word::model {

size_t qHash(const TabStop& t, size_t seed) {
  return qHashMulti(seed, t.position, t.alignment, t.leader);
}

// Formats that compare equal must hash alike, or intern() would store them twice.
size_t qHash(const ParagraphFormat& f, size_t seed) {
  return qHashMulti(seed, f.alignment, f.leftIndent, f.rightIndent, f.firstLineIndent,
                    f.characterUnitLeftIndent, f.characterUnitFirstLineIndent, f.spaceBefore,
                    f.spaceAfter, f.disableLineHeightGrid, f.baseLineAlignment,
                    qHashRange(f.tabStops.begin(), f.tabStops.end()), f.listId, f.listLevel);
}

// The default format goes in first and so takes id 0.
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
