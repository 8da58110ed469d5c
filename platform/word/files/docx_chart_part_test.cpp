#include "platform/word/files/docx_chart_part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/word/testing/drawing_paper_files.h"

using namespace Qt::StringLiterals;

namespace word::docx {
namespace {

using model::ChartKind;

QByteArray chartSpace(const QString& plot, const QString& around = {}) {
  return (uR"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><c:chart>)"_s +
          around + u"<c:plotArea>"_s + plot +
          u"<c:valAx><c:axId val=\"2\"/></c:valAx></c:plotArea></c:chart></c:chartSpace>"_s)
      .toUtf8();
}

// A chart is drawn from what its part caches: the kind of its plot, each series' name, colour,
// categories and values (a point the cache leaves out has none), and its title.
TEST(DocxChartPart, EachKindOfPlotIsReadFromItsCache) {
  const QString series =
      uR"(<c:ser><c:tx><c:v>溶解度</c:v></c:tx><c:spPr><a:solidFill><a:srgbClr val="00B050"/></a:solidFill><a:ln><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln></c:spPr><c:cat><c:strRef><c:strCache><c:pt idx="0"><c:v>甲</c:v></c:pt><c:pt idx="2"><c:v>丙</c:v></c:pt></c:strCache></c:strRef></c:cat><c:val><c:numRef><c:numCache><c:pt idx="0"><c:v>1.5</c:v></c:pt><c:pt idx="2"><c:v>4</c:v></c:pt></c:numCache></c:numRef></c:val></c:ser>)"_s;
  const struct {
    QString group;
    ChartKind kind;
    const char* color;  // the series' line for lines, its fill for the rest
  } kCases[] = {
      {u"<c:lineChart>%1</c:lineChart>"_s, ChartKind::Line, "#ff0000"},
      {uR"(<c:barChart><c:barDir val="col"/>%1</c:barChart>)"_s, ChartKind::Column, "#00b050"},
      {uR"(<c:barChart><c:barDir val="bar"/>%1</c:barChart>)"_s, ChartKind::Bar, "#00b050"},
      {u"<c:pieChart>%1</c:pieChart>"_s, ChartKind::Pie, "#00b050"},
      {u"<c:areaChart>%1</c:areaChart>"_s, ChartKind::Area, "#00b050"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.group.toStdString());
    const std::optional<model::ChartData> chart =
        readChartPart(chartSpace(c.group.arg(series), u"<c:title/>"_s));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->kind, c.kind);
    ASSERT_EQ(chart->series.size(), 1u);
    const model::ChartSeries& s = chart->series.front();
    EXPECT_EQ(s.name, u"溶解度"_s);
    ASSERT_TRUE(s.color);
    EXPECT_EQ(s.color->name().toStdString(), c.color);
    EXPECT_EQ(s.categories, (std::vector<QString>{u"甲"_s, QString(), u"丙"_s}));
    ASSERT_EQ(s.values.size(), 3u);
    EXPECT_EQ(s.values[0], 1.5);
    EXPECT_TRUE(std::isnan(s.values[1]));
    EXPECT_EQ(s.values[2], 4);
    EXPECT_EQ(chart->title, u"溶解度"_s);  // a title of no text of its own: its one series' name
  }
}

// Series coloured by the theme are drawn in the theme's colours, as changed by the lighter and
// darker steps of the palette, not in the painter's own order.
TEST(DocxChartPart, ThemeColouredSeriesTakeTheThemesColours) {
  const struct {
    const char* colour;
    const char* expected;
  } kCases[] = {
      {R"(<a:schemeClr val="accent1"/>)", "#4472c4"},
      {R"(<a:schemeClr val="accent2"/>)", "#ed7d31"},
      {R"(<a:schemeClr val="accent3"/>)", "#a5a5a5"},
      // The palette's "lighter 40%", "lighter 80%" and "darker 25%" of accent 1.
      {R"(<a:schemeClr val="accent1"><a:lumMod val="60000"/><a:lumOff val="40000"/></a:schemeClr>)",
       "#8faadc"},
      {R"(<a:schemeClr val="accent1"><a:lumMod val="20000"/><a:lumOff val="80000"/></a:schemeClr>)",
       "#dae3f3"},
      {R"(<a:schemeClr val="accent1"><a:lumMod val="75000"/></a:schemeClr>)", "#2f5597"},
      // A full tint is white and a full shade black; none of either leaves the colour.
      {R"(<a:schemeClr val="accent2"><a:tint val="0"/></a:schemeClr>)", "#ffffff"},
      {R"(<a:schemeClr val="accent2"><a:shade val="0"/></a:schemeClr>)", "#000000"},
      {R"(<a:schemeClr val="accent2"><a:tint val="100000"/><a:shade val="100000"/></a:schemeClr>)",
       "#ed7d31"},
      {R"(<a:srgbClr val="00B050"><a:lumMod val="50000"/></a:srgbClr>)", "#005828"},
  };
  QString series;
  for (const auto& c : kCases) {
    series +=
        uR"(<c:ser><c:spPr><a:solidFill>%1</a:solidFill></c:spPr><c:val><c:numLit><c:pt idx="0"><c:v>1</c:v></c:pt></c:numLit></c:val></c:ser>)"_s
            .arg(QString::fromUtf8(c.colour));
  }
  const std::optional<model::ChartData> chart =
      readChartPart(chartSpace(u"<c:barChart>"_s + series + u"</c:barChart>"_s));
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->series.size(), std::size(kCases));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].colour);
    const std::optional<QColor> got = chart->series[i].color;
    ASSERT_TRUE(got);
    const QColor want(QString::fromUtf8(kCases[i].expected));
    // Within one step of each channel: the palette's own values are rounded.
    EXPECT_LE(std::abs(got->red() - want.red()), 1) << got->name().toStdString();
    EXPECT_LE(std::abs(got->green() - want.green()), 1) << got->name().toStdString();
    EXPECT_LE(std::abs(got->blue() - want.blue()), 1) << got->name().toStdString();
  }
}

TEST(DocxChartPart, TheTestPapersChartsAreReadWithWhatIsDrawnRoundThem) {
  const std::optional<model::ChartData> chart = readChartPart(
      drawing_paper::chartPart(u"lineChart"_s, drawing_paper::chartValues({13, 32, 64}), u"rId3"_s,
                               drawing_paper::kLineChartHue)
          .toUtf8());
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->kind, ChartKind::Line);
  EXPECT_EQ(chart->title, u"硝酸钾的溶解度"_s);
  EXPECT_TRUE(chart->gridlines);
  EXPECT_FALSE(chart->legend);
  ASSERT_TRUE(chart->fill);
  EXPECT_EQ(chart->series.front().values, (std::vector<double>{13, 32, 64}));
  EXPECT_EQ(chart->series.front().categories.at(1), u"20"_s);
}

// What is no chart, or holds no plot drawn here, gives nothing.
TEST(DocxChartPart, APartWithoutAPlotGivesNothing) {
  EXPECT_FALSE(readChartPart("<notAChart/>"));
  EXPECT_FALSE(readChartPart("not xml at all"));
  EXPECT_FALSE(readChartPart(chartSpace(u"<c:surfaceChart/>"_s)));
}

}  // namespace
}  // namespace word::docx
