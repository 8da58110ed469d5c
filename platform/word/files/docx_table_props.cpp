#include "platform/word/files/docx_table_props.h"

#include <algorithm>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/text/border_lines.h"

namespace word::docx {
namespace {

using model::KeptXml;

// A width (w:w with w:type) in points within `range`: twips when the type is
// dxa or not given, nothing for "nil"; nullopt for widths in other units (a
// share of the table, "auto"), which the word processor does not lay out, and
// for one that is no finite number.
std::optional<double> width(const KeptXml* e, ValueRange range = kExtentRange) {
  if (!e) return std::nullopt;
  const QString type = e->attribute(QStringLiteral("type"));
  if (type == u"nil") return 0.0;
  if (!type.isEmpty() && type != u"dxa") return std::nullopt;
  bool ok = false;
  const double twips = e->attribute(QStringLiteral("w")).toDouble(&ok);
  return ok ? fileLength(twips / 20, range) : std::nullopt;
}

// The child `name` of `group`, or its other name (w:start for w:left, w:end for w:right).
const KeptXml* side(const KeptXml* group, const QString& name, const QString& alias) {
  if (!group) return nullptr;
  const KeptXml* e = childNamed(*group, name);
  return e ? e : childNamed(*group, alias);
}

model::CellMargins margins(const KeptXml* group) {
  return {width(side(group, QStringLiteral("top"), QStringLiteral("top"))),
          width(side(group, QStringLiteral("left"), QStringLiteral("start"))),
          width(side(group, QStringLiteral("bottom"), QStringLiteral("bottom"))),
          width(side(group, QStringLiteral("right"), QStringLiteral("end")))};
}

// A border element as drawn; nullopt when none is given.
std::optional<model::BorderSide> border(const KeptXml* e) {
  if (!e) return std::nullopt;
  return model::borderSide(e);
}

model::CellBorders borders(const KeptXml* group) {
  return {border(side(group, QStringLiteral("top"), QStringLiteral("top"))),
          border(side(group, QStringLiteral("left"), QStringLiteral("start"))),
          border(side(group, QStringLiteral("bottom"), QStringLiteral("bottom"))),
          border(side(group, QStringLiteral("right"), QStringLiteral("end"))),
          border(side(group, QStringLiteral("insideH"), QStringLiteral("insideH"))),
          border(side(group, QStringLiteral("insideV"), QStringLiteral("insideV")))};
}

// The fill of a cell's shading (w:shd), when it gives one.
std::optional<QColor> shadingFill(const KeptXml& tcPr) {
  const KeptXml* shd = childNamed(tcPr, u"shd");
  if (!shd) return std::nullopt;
  const QString color = shd->attribute(QStringLiteral("fill"));
  if (color.size() != 6 || color == u"auto") return std::nullopt;
  return QColor(u'#' + color);
}

// What a floating table's place counts from, as w:horzAnchor or w:vertAnchor names it.
model::TableAnchor anchor(const QString& name) {
  if (name == u"page") return model::TableAnchor::Page;
  if (name == u"margin") return model::TableAnchor::Margin;
  return model::TableAnchor::Text;
}

// How w:tblpXSpec or w:tblpYSpec aligns a floating table: inside and outside as on an odd page.
int placementAlign(const QString& name) {
  if (name == u"left" || name == u"top" || name == u"inside") return 1;
  if (name == u"center") return 2;
  if (name == u"right" || name == u"bottom" || name == u"outside") return 3;
  return 0;
}

model::TablePlacement placement(const KeptXml& tblpPr) {
  const auto twips = [&](const QString& name, ValueRange range) {
    bool ok = false;
    const double value = tblpPr.attribute(name).toDouble(&ok);
    return ok ? fileLength(value / 20, range).value_or(0) : 0.0;
  };
  model::TablePlacement p;
  p.horizontalFrom = anchor(tblpPr.attribute(QStringLiteral("horzAnchor")));
  p.verticalFrom = anchor(tblpPr.attribute(QStringLiteral("vertAnchor")));
  p.x = twips(QStringLiteral("tblpX"), kLengthRange);
  p.y = twips(QStringLiteral("tblpY"), kLengthRange);
  p.xAlign = placementAlign(tblpPr.attribute(QStringLiteral("tblpXSpec")));
  p.yAlign = placementAlign(tblpPr.attribute(QStringLiteral("tblpYSpec")));
  p.distanceLeft = twips(QStringLiteral("leftFromText"), kExtentRange);
  p.distanceRight = twips(QStringLiteral("rightFromText"), kExtentRange);
  p.distanceTop = twips(QStringLiteral("topFromText"), kExtentRange);
  p.distanceBottom = twips(QStringLiteral("bottomFromText"), kExtentRange);
  return p;
}

}  // namespace

void readTableProperties(const KeptXml& tblPr, model::Table& table) {
  table.indent = width(childNamed(tblPr, u"tblInd"), kLengthRange).value_or(0);
  table.cellMargins = margins(childNamed(tblPr, u"tblCellMar"));
  table.borders = borders(childNamed(tblPr, u"tblBorders"));
  if (const KeptXml* jc = childNamed(tblPr, u"jc")) {
    const QString val = jc->attribute(QStringLiteral("val"));
    table.alignment = val == u"center"                   ? model::TableAlignment::Center
                      : val == u"right" || val == u"end" ? model::TableAlignment::Right
                                                         : model::TableAlignment::Left;
  }
  table.placement.reset();
  if (const KeptXml* floating = childNamed(tblPr, u"tblpPr")) {
    table.placement = placement(*floating);
    const KeptXml* overlap = childNamed(tblPr, u"tblOverlap");
    table.placement->overlap =
        !overlap || overlap->attribute(QStringLiteral("val")) != QStringLiteral("never");
  }
}

void readRowProperties(const KeptXml& trPr, model::TableRow& row) {
  row.cantSplit = model::isOn(childNamed(trPr, u"cantSplit"));
  row.header = model::isOn(childNamed(trPr, u"tblHeader"));
  const KeptXml* height = childNamed(trPr, u"trHeight");
  if (!height) return;
  row.height = fileLength(height->attribute(QStringLiteral("val")).toDouble() / 20, kExtentRange)
                   .value_or(0);
  const QString rule = height->attribute(QStringLiteral("hRule"));
  row.heightRule = rule == u"exact"  ? model::RowHeightRule::Exact
                   : rule == u"auto" ? model::RowHeightRule::Auto
                                     : model::RowHeightRule::AtLeast;
}

void readCellProperties(const KeptXml& tcPr, model::TableCell& cell) {
  if (const KeptXml* span = childNamed(tcPr, u"gridSpan"))
    cell.gridSpan = std::max(1, span->attribute(QStringLiteral("val")).toInt());
  if (const KeptXml* merge = childNamed(tcPr, u"vMerge"))
    cell.verticalMerge = merge->attribute(QStringLiteral("val")) == u"restart" ? 1 : 2;
  cell.width = width(childNamed(tcPr, u"tcW"));
  cell.margins = margins(childNamed(tcPr, u"tcMar"));
  // A cell's borders are its four sides; what it says of inner lines is its table's business.
  const model::CellBorders given = borders(childNamed(tcPr, u"tcBorders"));
  cell.borders = {given.top, given.left, given.bottom, given.right, {}, {}};
  cell.fill = shadingFill(tcPr);
}

void readTableStyleProperties(model::Style& style) {
  if (style.table) {
    style.borders = borders(childNamed(*style.table, u"tblBorders"));
    style.cellMargins = margins(childNamed(*style.table, u"tblCellMar"));
  }
  for (auto& [area, format] : style.areas) {
    if (!format.cell) continue;
    format.borders = borders(childNamed(*format.cell, u"tcBorders"));
    format.fill = shadingFill(*format.cell);
  }
}

}  // namespace word::docx
