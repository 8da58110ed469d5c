/*
 * Writes a section's columns as a kept element, with lengths turned from points into whole twips.
 */
#include "platform/word/text/section_columns.h"

#include <cmath>

namespace word::model {

KeptXml columnsElement(const SectionColumns& columns, const QString& ns) {
  KeptXml cols{ns, QStringLiteral("cols"), {}, {}, {}, KeptKind::Columns};
  // Twenty twips make a point, so the default spacing of 36 is written as 720; fractions are
  // rounded to the nearest twip.
  const auto twips = [](double points) { return QString::number(std::lround(points * 20)); };
  // Even columns need no children, since the count and spacing below describe them fully. The
  // count is written in both cases.
  if (!columns.evenlySpaced) {
    cols.attributes.push_back({ns, QStringLiteral("equalWidth"), QStringLiteral("0")});
    for (const TextColumn& c : columns.columns) {
      cols.children.push_back({ns,
                               QStringLiteral("col"),
                               {{ns, QStringLiteral("w"), twips(c.width)},
                                {ns, QStringLiteral("space"), twips(c.spaceAfter)}},
                               {},
                               {},
                               KeptKind::Column});
    }
  }
  cols.attributes.push_back({ns, QStringLiteral("num"), QString::number(columns.count)});
  cols.attributes.push_back({ns, QStringLiteral("space"), twips(columns.spacing)});
  if (columns.lineBetween)
    cols.attributes.push_back({ns, QStringLiteral("sep"), QStringLiteral("1")});
  return cols;
}

}  // namespace word::model
