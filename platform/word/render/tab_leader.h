#pragma once

#include <QColor>
#include <QPainter>

#include "platform/word/layout/layout.h"
#include "platform/word/text/char_format.h"

namespace word::model {

// Fills the room a tab takes, from `from` to `to` on the line whose
// baseline is at `baseline`, with the leader of the tab stop it reaches
// (wdTabLeaderDots 1, dashes 2, lines 3, heavy 4, middle dots 5), sized for
// the tab's format. Dots and dashes keep to a grid across the line, so the
// leaders of lines one under another stand in columns.
void paintTabLeader(QPainter& p, int leader, double from, double to, double baseline,
                    const CharFormat& format, const QColor& colour);

// Draws the lines of the bar tab stops of `line`'s paragraph down the line, so that those of its
// lines one under another join.
void paintTabBars(QPainter& p, const LineBox& line);

}  // namespace word::model
