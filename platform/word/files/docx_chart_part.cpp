/*
 * Turns the XML of a chart part into a model::ChartData. readChartPart hands the bytes to
 * chart_part::read, which keeps the whole chartSpace element as a tree and then picks from it in
 * whatever order it needs. The first known plot group of the plotArea sets the kind, seriesOf
 * reads that group's series, and points and numbers turn a series' cache into lists that stay
 * aligned by index. Title, legend, axes and frame colours follow. A part with another root, or
 * with no known group, gives nullopt.
 */
#include "platform/word/files/docx_chart_part.h"

#include <QXmlStreamReader>
#include <cmath>
#include <limits>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/drawing_colors.h"
#include "platform/word/files/read_budget.h"

namespace word::docx {
// Its own namespace: the readers are built together, and their helpers' names are alike.
namespace chart_part {
namespace {

using model::KeptXml;

// The most points of one series drawn: a chart's cache holds what its sheet shows.
constexpr int kMostPoints = 4096;
// Series of the group past this count are passed over; the chart is still read.
constexpr int kMostSeries = 64;

QString val(const KeptXml* e) { return e ? e->attribute(QStringLiteral("val")) : QString(); }

// An on-off element: given without a value it is on.
bool on(const KeptXml* e) {
  // A missing element is off, unlike one that is there without a value.
  if (!e) return false;
  const QString v = val(e);
  return v.isEmpty() || v == u"1" || v == u"true";
}

// The text of a rich text or of a cached string: its runs' text in order.
void appendText(const KeptXml& e, QString& out) {
  // Only leaf t and v elements give text, so the formula (c:f) that stands beside a cache stays
  // out of a name or title.
  if ((e.name == u"t" || e.name == u"v") && e.children.empty()) out += e.text;
  for (const KeptXml& c : e.children) appendText(c, out);
}
QString textOf(const KeptXml* e) {
  QString out;
  if (e) appendText(*e, out);
  return out;
}

// The cached points of a reference or literal (c:numRef/c:numCache, c:strRef/c:strCache...), by
// index.
std::vector<QString> points(const KeptXml* data) {
  std::vector<QString> out;
  if (!data) return out;
  const KeptXml* cache = nullptr;
  for (const KeptXml& c : data->children) {
    if (c.name == u"numRef" || c.name == u"strRef" || c.name == u"multiLvlStrRef") {
      for (const KeptXml& d : c.children) {
        // The suffix takes in numCache and strCache alike.
        if (d.name.endsWith(u"Cache")) cache = &d;
      }
    } else if (c.name == u"numLit" || c.name == u"strLit") {
      cache = &c;
    }
  }
  if (!cache) return out;
  for (const KeptXml& pt : cache->children) {
    if (pt.name != u"pt") continue;
    bool ok = false;
    const int idx = pt.attribute(QStringLiteral("idx")).toInt(&ok);
    // The index comes from the file and becomes the list's size, so it is held to 0..4095 before
    // anything is resized.
    if (!ok || idx < 0 || idx >= kMostPoints) continue;
    // Gaps stay as null strings: points 0 and 2 grow the list to 1 and then to 3 entries, leaving
    // entry 1 null. Categories and values read this way keep matching by index.
    if (int(out.size()) <= idx) out.resize(std::size_t(idx) + 1);
    out[std::size_t(idx)] = textOf(childNamed(pt, u"v"));
  }
  return out;
}

std::vector<double> numbers(const std::vector<QString>& texts) {
  std::vector<double> out;
  for (const QString& t : texts) {
    bool ok = false;
    const double v = t.toDouble(&ok);
    out.push_back(ok && std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN());
  }
  return out;
}

model::ChartSeries seriesOf(const KeptXml& ser, model::ChartKind kind) {
  model::ChartSeries s;
  s.name = textOf(descendantAt(&ser, {u"tx"}));
  const KeptXml* props = childNamed(ser, u"spPr");
  // A line or scatter series shows its colour in its outline, the other kinds in their fill. With
  // a green fill and a red outline, the same series is red in a line chart and green in a bar
  // chart.
  s.color = kind == model::ChartKind::Line || kind == model::ChartKind::Scatter
                ? drawingColor(descendantAt(props, {u"ln", u"solidFill"}))
                : drawingColor(descendantAt(props, {u"solidFill"}));
  // A series that names no symbol gives an empty string here, so it counts as having markers.
  s.markers = val(descendantAt(&ser, {u"marker", u"symbol"})) != u"none";
  s.line = !descendantAt(props, {u"ln", u"noFill"});
  // Scatter series hold numbers on both axes, in xVal and yVal; the other kinds pair category
  // texts with val.
  if (kind == model::ChartKind::Scatter) {
    s.x = numbers(points(childNamed(ser, u"xVal")));
    s.values = numbers(points(childNamed(ser, u"yVal")));
  } else {
    s.categories = points(childNamed(ser, u"cat"));
    s.values = numbers(points(childNamed(ser, u"val")));
  }
  return s;
}

}  // namespace

std::optional<model::ChartData> read(const QByteArray& part) {
  QXmlStreamReader xml(part);
  if (!xml.readNextStartElement() || xml.name() != u"chartSpace") return std::nullopt;
  ReadBudget budget;
  // Owns the tree that chart, plot and group below point into, so it must outlive them.
  const KeptXml space = readKept(xml, budget, {100000, 16});
  const KeptXml* chart = childNamed(space, u"chart");
  const KeptXml* plot = descendantAt(chart, {u"plotArea"});
  if (!plot) return std::nullopt;
  model::ChartData out;
  const KeptXml* group = nullptr;
  // 3-D plots are read as their flat kinds and a doughnut as a pie. Bar charts start as Column
  // until their direction is known.
  static const std::pair<QStringView, model::ChartKind> kKinds[] = {
      {u"lineChart", model::ChartKind::Line},       {u"line3DChart", model::ChartKind::Line},
      {u"scatterChart", model::ChartKind::Scatter}, {u"barChart", model::ChartKind::Column},
      {u"bar3DChart", model::ChartKind::Column},    {u"pieChart", model::ChartKind::Pie},
      {u"pie3DChart", model::ChartKind::Pie},       {u"doughnutChart", model::ChartKind::Pie},
      {u"areaChart", model::ChartKind::Area},       {u"area3DChart", model::ChartKind::Area}};
  for (const KeptXml& c : plot->children) {
    for (const auto& [name, kind] : kKinds) {
      // The first known group wins: where bars and a line are combined, the one standing first
      // gives the kind and the series, and the other's series are not read.
      if (!group && c.name == name) {
        group = &c;
        out.kind = kind;
      }
    }
  }
  if (!group) return std::nullopt;
  // The same element serves upright and lying bars; only barDir "bar" makes them lie.
  if (out.kind == model::ChartKind::Column && val(childNamed(*group, u"barDir")) == u"bar")
    out.kind = model::ChartKind::Bar;
  const QString grouping = val(childNamed(*group, u"grouping"));
  out.stacked = grouping == u"stacked" || grouping == u"percentStacked";
  for (const KeptXml& c : group->children) {
    if (c.name == u"ser" && int(out.series.size()) < kMostSeries)
      out.series.push_back(seriesOf(c, out.kind));
  }
  out.dataLabels = on(descendantAt(group, {u"dLbls", u"showVal"}));
  // A title without text of its own is the series' name, as Word titles a chart of one series.
  if (const KeptXml* title = childNamed(*chart, u"title")) {
    // The series must be read by now, since an empty title falls back on the name of the only one.
    // With two or more series it stays empty.
    out.title = textOf(childNamed(*title, u"tx"));
    if (out.title.isEmpty() && out.series.size() == 1) out.title = out.series.front().name;
  }
  if (on(childNamed(*chart, u"autoTitleDeleted")) && !childNamed(*chart, u"title"))
    out.title.clear();
  out.legend = childNamed(*chart, u"legend") != nullptr;
  for (const KeptXml& c : plot->children) {
    const QString axisTitle = textOf(descendantAt(&c, {u"title", u"tx"}));
    if (c.name == u"valAx") {
      // A chart may have a second value axis: gridlines on either count, and the first title with
      // text is kept.
      out.gridlines = out.gridlines || childNamed(c, u"majorGridlines");
      if (out.valueTitle.isEmpty()) out.valueTitle = axisTitle;
    } else if (c.name == u"catAx" || c.name == u"dateAx") {
      out.categoryTitle = axisTitle;
    }
  }
  // The spPr directly under chartSpace is the frame of the whole chart, not that of the plotArea
  // or a series.
  if (const KeptXml* props = childNamed(space, u"spPr")) {
    out.fill = drawingColor(childNamed(*props, u"solidFill"));
    out.border = drawingColor(descendantAt(props, {u"ln", u"solidFill"}));
  }
  return out;
}

}  // namespace chart_part

std::optional<model::ChartData> readChartPart(const QByteArray& part) {
  return chart_part::read(part);
}

}  // namespace word::docx
