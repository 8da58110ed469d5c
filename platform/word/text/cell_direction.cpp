/*
 * Reads a text direction from the val of its element; a cell's is looked up in its properties, and
 * a cell without properties passes null, which reads as across.
 */
#include "platform/word/text/cell_direction.h"

namespace word::model {

CellDirection cellDirection(const TableCell& cell) {
  return textDirection(cell.props ? cell.props->child(KeptKind::TextDirection) : nullptr);
}

CellDirection textDirection(const KeptXml* direction) {
  if (!direction) return CellDirection::Across;
  // The transitional names, and the strict ones for the same.
  const QString value = direction->attribute(QStringLiteral("val"));
  if (value == u"tbRl" || value == u"tbRlV" || value == u"rl" || value == u"rlV")
    return CellDirection::Down;
  if (value == u"btLr" || value == u"lr") return CellDirection::Up;
  // Every value not matched above, lrTb for one, reads as across.
  return CellDirection::Across;
}

}  // namespace word::model
