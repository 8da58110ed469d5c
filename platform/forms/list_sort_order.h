#pragma once

#include <QStringList>
#include <vector>

// The order in which a sorted list or combo box keeps its items: the order of the Chinese
// desktop's sorted list controls. Case is ignored, Chinese characters sort by their pinyin and
// come after digits and Latin letters, and hyphens and apostrophes count only where the texts
// are otherwise equal ("co-op" sorts beside "coop", "7732-18-5" beside "7732185").
namespace forms {

bool listTextLess(const QString& a, const QString& b);

// The positions of `texts` in sorted order; equal texts keep their order.
std::vector<int> sortedOrder(const QStringList& texts);

// Where a new item goes among `count` sorted items read through `itemAt(i)`: after every item
// it does not sort before, so equal items keep the order in which they were added.
template <class ItemAt>
int sortedInsertPosition(int count, ItemAt itemAt, const QString& text) {
  int low = 0;
  int high = count;
  while (low < high) {
    const int mid = (low + high) / 2;
    if (listTextLess(text, itemAt(mid))) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

}  // namespace forms
