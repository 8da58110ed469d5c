/*
 * Builds larger formula boxes out of smaller ones: fractions, roots, delimited lists, stacks,
 * grids, frames and signs with limits. The work is mostly finding each part's baseline, where y is
 * 0 on the formula's baseline and negative above it, and then moving the part into a new box and
 * adding the drawn marks. Parts are moved from as they are placed, so a size needed later is read
 * first. fraction and the stacked form of naryLimits finish in centred, while gridRows prepares
 * rows for column; stretchGlyph alone alters a box in place.
 */
#include "platform/word/render/formula_kit.h"

#include <algorithm>

namespace word::model {

EqBox centred(std::vector<Layer> layers, double width) {
  for (const Layer& l : layers) width = std::max(width, l.box.width);
  EqBox box;
  for (Layer& l : layers) {
    const double w = l.box.width;
    box.place(std::move(l.box), (width - w) / 2, l.baseline);
  }
  // Set outright, since a `width` wider than every layer leaves room at the right that no part
  // reaches.
  box.width = width;
  return box;
}

EqBox fraction(EqBox numerator, EqBox denominator, const FractionShape& shape,
               const CharFormat& marks) {
  const double width = std::max(numerator.width, denominator.width) + 2 * shape.pad;
  // The numerator's foot, not its baseline, is kept `gap` clear of the bar's upper edge. With axis
  // 3, rule 1, gap 2 and descent 2 the baseline is at -7.5, the foot at -5.5 and the bar's edge at
  // -3.5.
  const double numBase = -(shape.axis + shape.rule / 2 + shape.gap + numerator.descent);
  const double denBase = -shape.axis + shape.rule / 2 + shape.gap + denominator.ascent;
  std::vector<Layer> layers;
  layers.push_back({std::move(numerator), numBase});
  layers.push_back({std::move(denominator), denBase});
  EqBox box = centred(std::move(layers), width);
  if (shape.barred) {
    QPainterPath line;
    line.moveTo(shape.pad / 2, -shape.axis);
    line.lineTo(width - shape.pad / 2, -shape.axis);
    box.items.push_back(strokeItem(line, marks));
  }
  return box;
}

EqBox radical(EqBox radicand, EqBox degree, const RadicalShape& shape, const CharFormat& marks) {
  const double em = shape.em;
  const double h = shape.bottom - shape.top;
  // The sign shelters 0.3 em of the degree; a wider one pushes the sign right by the excess. At em
  // 10 a degree 5 wide gives a lead of 2, and the radicand starts at 8.
  const double lead = std::max(0.0, degree.width - em * 0.3);
  const double bodyX = lead + em * 0.6;
  QPainterPath sign;
  sign.moveTo(lead, shape.bottom - h * shape.rise);
  sign.lineTo(lead + em * 0.12, shape.bottom - h * shape.crook);
  sign.lineTo(lead + em * 0.3, shape.bottom);
  sign.lineTo(lead + em * shape.stem, shape.top);
  sign.lineTo(bodyX + radicand.width + em * shape.overhang, shape.top);
  EqBox box;
  box.items.push_back(strokeItem(sign, marks));
  box.ascent = -shape.top + shape.over;
  box.descent = shape.bottom;
  const double degreeBase = shape.bottom - h * shape.degreeLift - degree.descent;
  // A narrow degree ends at its reach; one too wide for that starts at the box's left edge instead
  // of left of it.
  const double degreeX = std::max(0.0, lead + em * shape.degreeReach - degree.width);
  if (!degree.items.empty()) box.place(std::move(degree), degreeX, degreeBase);
  const double bodyWidth = radicand.width;
  box.place(std::move(radicand), bodyX, 0);
  box.width = bodyX + bodyWidth + em * 0.15;
  return box;
}

void stretchGlyph(EqBox& glyph, double scaleY, double y, const QRectF& ink) {
  // The glyph must hold at least one item, and only its first is stretched.
  EqItem& item = glyph.items.front();
  item.scaleY = scaleY;
  item.at.setY(y);
  // Ink from -8 to 2, doubled with its baseline at 3, runs from -13 to 7: ascent 13, descent 7.
  // The width stays as it was.
  glyph.ascent = -(y + ink.top() * scaleY);
  glyph.descent = y + ink.bottom() * scaleY;
}

EqBox delimited(std::optional<EqBox> open, std::vector<EqBox> arguments,
                const std::optional<EqBox>& separator, std::optional<EqBox> close) {
  EqBox box;
  if (open) box.append(std::move(*open));
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Copied, not moved, because the same separator is used again before each further argument.
    if (i > 0 && separator) box.append(*separator);
    box.append(std::move(arguments[i]));
  }
  if (close) box.append(std::move(*close));
  return box;
}

EqBox column(std::vector<EqBox> rows, double gap, int align, double axis) {
  EqBox box;
  for (const EqBox& r : rows) box.width = std::max(box.width, r.width);
  double y = 0;
  for (EqBox& r : rows) {
    y += r.ascent;
    r.moveBy((box.width - r.width) * align / 2, y);
    y += r.descent + gap;
    box.items.insert(box.items.end(), std::make_move_iterator(r.items.begin()),
                     std::make_move_iterator(r.items.end()));
  }
  // The loop leaves a gap after the last row, which is taken off here. Two rows 10 high with a gap
  // of 2 end at y 24, so the total is 22; with axis 3 the top is at -14, giving ascent 14 and
  // descent 8.
  const double total = rows.empty() ? 0 : y - gap;
  const double top = -axis - total / 2;
  box.moveBy(0, top);
  box.ascent = -top;
  // A stack shorter than twice the axis ends above the baseline, so its descent is held at 0.
  box.descent = std::max(0.0, top + total);
  return box;
}

std::vector<EqBox> gridRows(std::vector<std::vector<EqBox>> cells, double gap, int align,
                            size_t columns) {
  std::vector<double> widths(columns, 0);
  for (const auto& row : cells) {
    // `columns` is only a minimum: a longer row adds columns.
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (size_t k = 0; k < row.size(); ++k) widths[k] = std::max(widths[k], row[k].width);
  }
  double width = 0;
  for (size_t k = 0; k < widths.size(); ++k) width += widths[k] + (k > 0 ? gap : 0);
  std::vector<EqBox> rows;
  for (auto& row : cells) {
    EqBox line;
    double x = 0;
    for (size_t k = 0; k < row.size(); ++k) {
      const double w = row[k].width;
      line.place(std::move(row[k]), x + (widths[k] - w) * align / 2, 0);
      x += widths[k] + gap;
    }
    // A row with fewer cells still takes the whole grid's width; otherwise column would align it
    // by its own width and shift its cells out of their columns.
    line.width = width;
    rows.push_back(std::move(line));
  }
  return rows;
}

EqBox framed(EqBox content, const FrameShape& shape, const CharFormat& marks) {
  EqBox box;
  const double contentWidth = content.width;
  box.ascent = std::max(content.ascent, shape.minAscent) + shape.pad;
  box.descent = std::max(content.descent, shape.minDescent) + shape.pad;
  box.place(std::move(content), shape.pad, 0);
  box.width = contentWidth + 2 * shape.pad;
  box.items.push_back(
      strokeItem(frameSides(QRectF(0, -box.ascent, box.width, box.height()), shape.sides), marks));
  return box;
}

EqBox naryLimits(EqBox sign, const QRectF& signExtent, NaryLimit upper, NaryLimit lower,
                 const NaryShape& shape) {
  // Moves a limit's extent's top (or foot) to `y`: its baseline then.
  const auto baseline = [](const NaryLimit& limit, double y, bool byTop) {
    const QRectF& r = limit.extent;
    // Subtracting the extent's edge turns a wanted edge position into a baseline: a foot wanted at
    // -14 with the extent's bottom at 1 puts the baseline at -15.
    return r.isNull() ? 0 : y - (byTop ? r.top() : r.bottom());
  };
  if (shape.beside) {
    EqBox box;
    const double upperBase = baseline(upper, signExtent.top(), true);
    const double lowerBase = baseline(lower, signExtent.bottom(), false);
    box.place(std::move(sign), 0, 0);
    if (!upper.box.items.empty()) box.place(std::move(upper.box), shape.upperX, upperBase);
    if (!lower.box.items.empty()) box.place(std::move(lower.box), shape.lowerX, lowerBase);
    return box;
  }
  const double w = std::max(upper.box.width, lower.box.width);
  const double upperBase = baseline(upper, signExtent.top() - shape.gap, false);
  const double lowerBase = baseline(lower, signExtent.bottom() + shape.gap, true);
  std::vector<Layer> layers;
  // The sign keeps baseline 0, and limits without items add no layer.
  layers.push_back({std::move(sign), 0});
  if (!upper.box.items.empty()) layers.push_back({std::move(upper.box), upperBase});
  if (!lower.box.items.empty()) layers.push_back({std::move(lower.box), lowerBase});
  return centred(std::move(layers), w);
}

}  // namespace word::model
