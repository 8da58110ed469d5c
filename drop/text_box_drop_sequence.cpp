/*
 * Steps through the numbering items without keeping state: callers pass the index in and store the
 * one returned.
 */
#include "drop/text_box_drop_sequence.h"

namespace drop {

bool sequenceHasItems(const QStringList& items) { return items.size() > 1; }

std::optional<SequenceItem> nextSequenceItem(const QStringList& items, int index) {
  const int last = int(items.size()) - 1;
  if (index < 0 || index > last) return std::nullopt;
  // Index N already shows item 0, so item 1 follows it.
  const int next = index == last ? 1 : index + 1;
  // The spare entry at the end stands for the first item.
  const int shown = next == last ? 0 : next;
  // Only a list of one entry gets here: index 0 gives next 1, past last 0.
  if (shown > last) return std::nullopt;
  return SequenceItem{next, items[shown]};
}

std::optional<SequenceItem> previousSequenceItem(const QStringList& items, int index) {
  const int last = int(items.size()) - 1;
  if (index <= 0 || index > last) return std::nullopt;
  return SequenceItem{index - 1, items[index - 1]};
}

}  // namespace drop
