#include "platform/word/text/paragraph_format.h"

#include <cmath>

namespace word::model {

const TabStop* tabStopAfter(const ParagraphFormat& f, double x) {
  for (const TabStop& t : f.tabStops) {
    if (t.position > x + 0.01) return &t;
  }
  return nullptr;
}

TabStop tabEnd(const ParagraphFormat& f, double x, double interval) {
  if (const TabStop* stop = tabStopAfter(f, x)) return *stop;
  return {(std::floor(x / interval + 0.01) + 1) * interval, 0, 0};
}

size_t qHash(const TabStop& t, size_t seed) {
  return qHashMulti(seed, t.position, t.alignment, t.leader);
}

size_t qHash(const ParagraphFormat& f, size_t seed) {
  return qHashMulti(seed, f.alignment, f.leftIndent, f.rightIndent, f.firstLineIndent,
                    f.characterUnitLeftIndent, f.characterUnitFirstLineIndent, f.spaceBefore,
                    f.spaceAfter, f.disableLineHeightGrid, f.baseLineAlignment,
                    qHashRange(f.tabStops.begin(), f.tabStops.end()), f.listId, f.listLevel,
                    f.tableCell);
}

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
