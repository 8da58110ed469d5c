#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

namespace palettes::ktt {

// The sequences "序列" offers, by its item: item 0 ("无") has none.
inline constexpr int kSequenceChoices = 9;
const QStringList& sequenceChoices();
QStringList sequenceItems(int choice);

// The 33 connecting lines: entry "框图推断" followed by the item's number from 1, and the
// offsets (points) the drop window adds to each placement.
inline constexpr int kLineItems = 33;
QString lineEntry(int item);
QPointF lineOffset(int item);
// The item shown at a slot of the three rows of eleven: the second row is not in order.
int lineItemAt(int slot);

// The symbols the strip pages through, 18 a page.
inline constexpr int kStripLabels = 18;
const QString& stripSymbols();
// The symbol of label `label` on page `page` (1 to 3), empty past the string's end.
QString stripSymbol(int page, int label);

// What a key chord types into the text line; empty when it types nothing. `shift` is the
// Windows shift mask (1 Shift, 2 Ctrl, 4 Alt), and only the exact chord counts, except that
// F11 and F12 act whatever is held.
QString chordText(int keyCode, int shift);

}  // namespace palettes::ktt
