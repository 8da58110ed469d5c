#pragma once

#include <QPainter>
#include <QRectF>

#include "platform/word/text/chart_model.h"

namespace word::model {

// A value axis's ends and major unit as Word scales them by itself: round numbers that hold every
// value with a twentieth of their span to spare, about ten steps apart, from zero unless the values
// lie close together far from it.
struct AxisScale {
  double low = 0, high = 1, step = 1;
};
AxisScale axisScaleOf(double low, double high);

// Draws chart `chart` into `box` (points) as Word draws a chart in its default look, from the
// values its part caches: its title, plot (lines, points, columns, bars, areas or a pie), value
// axis with gridlines and labels, category labels, data labels and legend.
void paintChart(QPainter& painter, const ChartData& chart, const QRectF& box);

}  // namespace word::model
