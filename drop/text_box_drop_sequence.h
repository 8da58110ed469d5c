#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace drop {

// Sequence numbering of placed text boxes. The items list holds the N items of
// the sequence followed by one spare empty entry, so its last index is N; the
// index names the item the cursor shows and the next box takes, and N stands
// for item 0 (the sequence has wrapped).
struct SequenceItem {
  int index = 0;
  QString text;
};

// Whether the list holds any item at all; with none, numbering leaves the
// index and the cursor's text alone.
bool sequenceHasItems(const QStringList& items);

// The item after the one at `index`, once a box has taken it: the last item
// is followed by item 0. Nothing when `index` lies outside the list.
std::optional<SequenceItem> nextSequenceItem(const QStringList& items, int index);

// The item before the one at `index`, for stepping the sequence back; nothing
// at index 0 or outside the list.
std::optional<SequenceItem> previousSequenceItem(const QStringList& items, int index);

}  // namespace drop
