/*
 * Splits a grid's format string at the first semicolon into column segments and row headings, then
 * takes a leading alignment mark off a column segment. For "<Name|^Age;a|b" it gives Name left,
 * Age centred, and rows a and b.
 */
#include "platform/forms/grid_format_string.h"

namespace forms {

namespace {

int gridAlignmentMark(QChar c) {
  switch (c.unicode()) {
    case u'<':
      return kAlignLeftCenter;
    case u'^':
      return kAlignCenterCenter;
    case u'>':
      return kAlignRightCenter;
    default:
      return 0;
  }
}

}  // namespace

GridFormat parseGridFormat(const QString& format) {
  GridFormat result;
  const qsizetype semicolon = format.indexOf(u';');
  const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
  // Splitting an empty string would give one empty column, not none.
  if (!columnPart.isEmpty()) {
    for (const QString& segment : columnPart.split(u'|')) {
      GridFormat::Column column;
      column.alignment = segment.isEmpty() ? 0 : gridAlignmentMark(segment.front());
      column.heading = column.alignment ? segment.mid(1) : segment;
      result.columns.push_back(column);
    }
  }
  const QString rowPart = semicolon < 0 ? QString() : format.mid(semicolon + 1);
  if (!rowPart.isEmpty()) result.rowHeadings = rowPart.split(u'|');
  return result;
}

}  // namespace forms
