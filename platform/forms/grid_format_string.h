#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace forms {

// How a grid column places its cells' text, numbered as the stock grid numbers them. General
// puts numbers to the right and other text to the left.
enum GridAlignment {
  kAlignLeftCenter = 1,
  kAlignCenterCenter = 4,
  kAlignRightCenter = 7,
  kAlignGeneral = 9,
};

// A grid's format string taken apart: "|" separates columns, a leading "<", "^" or ">" aligns
// its column left, centred or right, and what follows ";" heads the rows. Texts fill row 0
// column by column and column 0 row by row, each from index 0.
struct GridFormat {
  struct Column {
    QString heading;
    int alignment = 0;  // 0: no mark, the column keeps its alignment
  };
  std::vector<Column> columns;
  QStringList rowHeadings;
};

GridFormat parseGridFormat(const QString& format);

}  // namespace forms
