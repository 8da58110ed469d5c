#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace word::model {

// What a chart shows, as its part caches it for programs that do not run its workbook: the kind
// of plot, each series with its cached values, and what is drawn round them. The chart's markup
// and parts are kept as read; this is only what drawing it takes.
enum class ChartKind { Line, Scatter, Column, Bar, Pie, Area };

struct ChartSeries {
  QString name;
  std::vector<QString> categories;  // the category axis's texts
  std::vector<double> x;            // a scatter's x values
  std::vector<double> values;       // NaN where a point has none
  std::optional<QColor> color;      // its line or fill, where the chart gives one
  bool markers = true;              // a line's or scatter's points marked
  bool line = true;                 // a line's or scatter's points joined
};

struct ChartData {
  ChartKind kind = ChartKind::Column;
  bool stacked = false;
  QString title;  // "" for none
  std::vector<ChartSeries> series;
  bool legend = false;
  bool gridlines = false;  // the value axis's major gridlines
  bool dataLabels = false;
  QString categoryTitle;
  QString valueTitle;
  std::optional<QColor> fill;  // the chart area's
  std::optional<QColor> border;
};

}  // namespace word::model
