#pragma once

#include <QPainter>
#include <QRectF>

#include "platform/word/text/chart_model.h"

namespace word::model {

// Draws chart `chart` into `box` (points) as Word draws a chart in its default look, from the
// values its part caches: its title, plot (lines, points, columns, bars, areas or a pie), value
// axis with gridlines and labels, category labels, data labels and legend.
void paintChart(QPainter& painter, const ChartData& chart, const QRectF& box);

}  // namespace word::model
