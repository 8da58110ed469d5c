/*
 * Builds a panel holding three filled FlexGrids, each made by its own function with that panel as
 * parent. Every builder sets up the heading row first, cuts the grid to that row with setRows(1)
 * and then appends the data with AddItem. Colours and pictures belong to the current cell, so Row
 * and Col are moved to a cell before one is set.
 */
#include "platform/forms/flex_grid_samples.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>
#include <numbers>

#include "platform/forms/flex_grid.h"

namespace forms {

namespace {

using namespace Qt::StringLiterals;

// A benzene ring: a hexagon with a circle inside.
QPixmap gridSampleBenzeneIcon() {
  QPixmap pixmap(44, 44);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  QPolygonF hexagon;
  for (int i = 0; i < 6; ++i) {
    // Corners lie 60 degrees apart from a start at 30, so i = 1 falls on 90 degrees, the point
    // (22, 40), and the ring stands on a corner.
    const double a = std::numbers::pi / 3 * i + std::numbers::pi / 6;
    hexagon << QPointF(22 + 18 * std::cos(a), 22 + 18 * std::sin(a));
  }
  p.drawPolygon(hexagon);
  p.drawEllipse(QPointF(22, 22), 10, 10);
  return pixmap;
}

// A conical flask with liquid in it.
QPixmap gridSampleFlaskIcon() {
  QPixmap pixmap(44, 44);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath flask;
  flask.moveTo(18, 4);
  flask.lineTo(26, 4);
  flask.lineTo(26, 16);
  flask.lineTo(38, 40);
  flask.lineTo(6, 40);
  flask.lineTo(18, 16);
  flask.closeSubpath();
  // The liquid is painted before the flask so that the outline stays on top of it.
  p.fillRect(QRectF(8, 30, 28, 10), QColor(120, 180, 240));
  p.setPen(QPen(Qt::black, 1.5));
  p.drawPath(flask);
  return pixmap;
}

// A spirit lamp under a flame.
QPixmap gridSampleLampIcon() {
  QPixmap pixmap(44, 44);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawEllipse(QRectF(8, 22, 28, 18));
  p.drawRect(QRectF(19, 14, 6, 8));
  // Set only now, so the two shapes above stay unfilled and the flame alone is orange.
  p.setBrush(QColor(250, 150, 40));
  p.drawEllipse(QRectF(18, 3, 8, 12));
  return pixmap;
}

// The equation list: a fixed number column, one row marked red as already stored, and three
// rows selected as Shift with the arrow keys selects them.
void addGridSampleEquations(QWidget* panel) {
  auto* grid = new FlexGrid(panel);
  grid->Move(120, 120, 5400, 3000);
  grid->setFontName(u"Arial"_s);
  grid->setFontSize(10.5);
  grid->setFormatString(u"<  ID|<          方程式          "_s);
  // Drops the empty data row of a new grid, else the first equation would land in row 2.
  grid->setRows(1);
  const QString equations[] = {u"2H2 + O2 = 2H2O"_s,
                               u"CaCO3 = CaO + CO2↑"_s,
                               u"Zn + H2SO4 = ZnSO4 + H2↑"_s,
                               u"NaOH + HCl = NaCl + H2O"_s,
                               u"2KMnO4 = K2MnO4 + MnO2 + O2↑"_s,
                               u"Fe + CuSO4 = FeSO4 + Cu"_s,
                               u"N2 + 3H2 = 2NH3"_s,
                               u"CH4 + 2O2 = CO2 + 2H2O"_s,
                               u"2Na + 2H2O = 2NaOH + H2↑"_s,
                               u"C + O2 = CO2"_s};
  int id = 0;
  for (const QString& equation : equations) grid->AddItem(QString::number(++id) + u'\t' + equation);
  grid->setColWidth(1, grid->Width() - 400);
  // The IDs count from 1 below one heading row, so equation 5 stands in row 5; only its number
  // cell turns red.
  grid->setRow(5);
  grid->setCol(0);
  grid->setCellForeColor(0x0000FF);
  grid->setRow(2);
  grid->setCol(1);
  for (int i = 0; i < 2; ++i) {
    // Shift with Down moves RowSel alone, from 2 to 3 and then to 4, so the range covers rows 2 to
    // 4 of column 1.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QCoreApplication::sendEvent(grid, &down);
  }
}

// The resource list: no fixed column, rows as high as their icons, the numbers of the listing.
void addGridSampleResources(QWidget* panel) {
  auto* grid = new FlexGrid(panel);
  grid->Move(5700, 120, 5400, 3000);
  grid->setFontName(u"宋体"_s);
  grid->setFontSize(9);
  grid->setCols(5);
  grid->setFixedCols(0);
  const QString headings[] = {u"名称"_s, u"别名"_s, u"创建人"_s, u"序号"_s, u"   图标   "_s};
  // Set as plain texts, so the columns keep their default width, which a format string would
  // change.
  for (int c = 0; c < 5; ++c) grid->setTextMatrix(0, c, headings[c]);
  struct Resource {
    QString name, alias, creator;
    QPixmap icon;
  };
  const Resource resources[] = {{u"苯环"_s, u"bh"_s, u"王老师"_s, gridSampleBenzeneIcon()},
                                {u"锥形瓶"_s, u"zxp"_s, u"王老师"_s, gridSampleFlaskIcon()},
                                {u"酒精灯"_s, u"jjd"_s, u"李老师"_s, gridSampleLampIcon()}};
  grid->setRows(1);
  int n = 0;
  for (const Resource& r : resources) {
    grid->AddItem(r.name + u'\t' + r.alias + u'\t' + r.creator + u'\t' + QString::number(++n));
    // 800 twips make 53 pixels at 15 twips a pixel, which leaves room for the 44 pixel icon.
    grid->setRowHeight(n, 800);
    grid->setRow(n);
    grid->setCol(4);
    grid->setCellPicture(r.icon);
  }
  // The loop leaves the current cell on the last icon; this puts it back on the first data cell.
  grid->setRow(1);
  grid->setCol(0);
}

// The record table: every column centred by its format string, widths set afterwards.
void addGridSampleRecords(QWidget* panel) {
  auto* grid = new FlexGrid(panel);
  grid->Move(120, 3300, 10980, 2000);
  grid->setFontName(u"宋体"_s);
  grid->setFontSize(9);
  grid->setCols(5);
  grid->setFormatString(u"^|^名称|^描述|^创建时间|^备注:"_s);
  const int widths[] = {500, 1500, 2500, 1800, 800};
  // Comes after the format string, which sets the width of each column it names.
  for (int c = 0; c < 5; ++c) grid->setColWidth(c, widths[c]);
  grid->setRows(1);
  grid->AddItem(u"1\t硫酸铜晶体\t蓝色晶体 CuSO4·5H2O\t2024-03-01 10:20\t常用"_s);
  grid->AddItem(u"2\t氯化钠\t食盐的主要成分 NaCl\t2024-03-02 08:05\t"_s);
  grid->AddItem(u"3\t氢氧化钠\t强碱，易潮解\t2024-03-05 16:40\t注意"_s);
}

}  // namespace

QWidget* makeFlexGridSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(twipsToPixelsX(11400), twipsToPixelsY(6600));
  addGridSampleEquations(panel);
  addGridSampleResources(panel);
  addGridSampleRecords(panel);
  return panel;
}

}  // namespace forms
