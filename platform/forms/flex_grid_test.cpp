/*
 * Checks FlexGrid from outside, through its public members and through mouse, key and wheel events
 * sent to the grid or its viewport. Tables of independent cases build a fresh grid for each entry,
 * while tables of steps run on one grid and each step starts from the state the last one left.
 * EventLog turns signals into strings, so one comparison covers which events came, their order and
 * the selection seen by the handler. Drawing is judged by the pixels of a grabbed viewport, with
 * cellCentre and cellBox giving the places.
 */
#include "platform/forms/flex_grid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>
#include <functional>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

// A namespace of its own: the test files are compiled together in batches.
namespace forms::flex_grid_test {

using namespace Qt::StringLiterals;

constexpr int kTwipsPerPixel = 15;  // the fake screen's
// What a column needs beside its heading's text: the text margin on either side and the grid
// line along its right edge.
constexpr int kHeadingExtraPx = 2 * 3 + 1;

// The centre of a cell, in pixels of the grid's view, while the grid is not scrolled.
QPoint cellCentre(const FlexGrid& grid, int row, int col) {
  // Half the cell's own width, then the full widths before it. ColWidth reads back whole pixels,
  // so the division by 15 is exact: with columns of 960 twips the centre of column 1 is 32 + 64 =
  // 96.
  int x = grid.ColWidth(col) / kTwipsPerPixel / 2;
  for (int c = 0; c < col; ++c) x += grid.ColWidth(c) / kTwipsPerPixel;
  int y = grid.RowHeight(row) / kTwipsPerPixel / 2;
  for (int r = 0; r < row; ++r) y += grid.RowHeight(r) / kTwipsPerPixel;
  return {x, y};
}

QRect cellBox(const FlexGrid& grid, int row, int col) {
  const QPoint centre = cellCentre(grid, row, col);
  // The halves that cellCentre added are taken off again, so the box starts at the cell's corner
  // for odd sizes too: a height of 53 gives 26 both times.
  const QSize size(grid.ColWidth(col) / kTwipsPerPixel, grid.RowHeight(row) / kTwipsPerPixel);
  return QRect(centre - QPoint(size.width() / 2, size.height() / 2), size);
}

void sendMouse(FlexGrid& grid, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* view = grid.viewport();
  QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, modifiers);
  QCoreApplication::sendEvent(view, &event);
}

void click(FlexGrid& grid, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // As in Qt's own events, the buttons held include the pressed one during the press and no longer
  // include it at the release.
  sendMouse(grid, QEvent::MouseButtonPress, at, button, button, modifiers);
  sendMouse(grid, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

void pressKey(FlexGrid& grid, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  // Sent straight to the grid, so the test needs neither focus nor an active window.
  QCoreApplication::sendEvent(&grid, &event);
}

void turnWheel(FlexGrid& grid, QPoint angleDelta) {
  QWidget* view = grid.viewport();
  const QPointF at(10, 10);
  QWheelEvent event(at, view->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view, &event);
}

// The events a grid raises, as "Name(args)" in order; SelChange and MouseDown carry the
// selection they saw as "Row,Col:RowSel,ColSel".
class EventLog {
 public:
  // The connections last as long as the grid but capture this, so the log has to stay alive, and
  // in place, while the grid can still raise events.
  explicit EventLog(FlexGrid& grid) {
    const auto selection = [&grid] {
      return QString::number(grid.Row()) + u',' + QString::number(grid.Col()) + u':' +
             QString::number(grid.RowSel()) + u',' + QString::number(grid.ColSel());
    };
    QObject::connect(&grid, &FlexGrid::SelChange, &grid,
                     [this, selection] { events << u"SelChange("_s + selection() + u')'; });
    QObject::connect(
        &grid, &FlexGrid::MouseDown, &grid, [this, selection](int button, int, float, float) {
          events << u"MouseDown("_s + QString::number(button) + u' ' + selection() + u')';
        });
    QObject::connect(&grid, &FlexGrid::Click, &grid, [this] { events << u"Click"_s; });
    QObject::connect(&grid, &FlexGrid::DblClick, &grid, [this] { events << u"DblClick"_s; });
  }

  QString take() {
    const QString joined = events.join(u' ');
    events.clear();
    return joined;
  }

  QStringList events;
};

// The leftmost and rightmost columns holding text ink (dark pixels) inside a box.
std::pair<int, int> inkSpan(const QImage& image, QRect box) {
  int left = -1, right = -1;
  for (int x = box.left(); x <= box.right(); ++x)
    for (int y = box.top(); y <= box.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 100) {
        // Columns are visited from left to right, so the first hit fixes left and the last one
        // fixes right; without ink both stay -1.
        if (left < 0) left = x;
        right = x;
      }
  return {left, right};
}

int countPixels(const QImage& image, QRect box, const std::function<bool(QRgb)>& wanted) {
  int n = 0;
  for (int x = box.left(); x <= box.right(); ++x)
    for (int y = box.top(); y <= box.bottom(); ++y) n += wanted(image.pixel(x, y));
  return n;
}

class FlexGridTest : public ::testing::Test {
 protected:
  // Declared before the grid so that the fake screen exists when the grid is built and outlasts
  // it; the grids that tests build themselves rely on it as well.
  desktop::FakeDesktop desk;
  FlexGrid grid;
};

TEST_F(FlexGridTest, ANewGridHasTheStockShape) {
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cols(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.RowSel(), 1);
  EXPECT_EQ(grid.ColSel(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(grid.ColWidth(0), 960);
  EXPECT_EQ(grid.ColAlignment(1), kAlignGeneral);
  EXPECT_EQ(grid.RowHeight(0), grid.RowHeight(1));
  EXPECT_EQ(grid.RowHeight(0), (grid.fontMetrics().height() + 4) * kTwipsPerPixel)
      << "a line of the font with a little room";
  EXPECT_EQ(grid.TextMatrix(0, 0), u""_s);
  EXPECT_TRUE(grid.CellPicture().isNull());
  EXPECT_EQ(grid.CellForeColor(), 0u);
}

TEST_F(FlexGridTest, MembersReadBackWhatWasSet) {
  QPixmap picture(12, 8);
  picture.fill(Qt::blue);
  // Each entry sets a member and reads it back on a new grid; QVariant lets numbers, texts and
  // flags share one table.
  const struct {
    const char* name;
    std::function<QVariant(FlexGrid&)> setAndRead;
    QVariant expected;
  } cases[] = {
      {"Rows",
       [](FlexGrid& g) {
         g.setRows(7);
         return QVariant(g.Rows());
       },
       7},
      {"Cols",
       [](FlexGrid& g) {
         g.setCols(5);
         return QVariant(g.Cols());
       },
       5},
      {"FixedRows",
       [](FlexGrid& g) {
         g.setRows(4);
         g.setFixedRows(2);
         return QVariant(g.FixedRows());
       },
       2},
      {"FixedCols",
       [](FlexGrid& g) {
         g.setFixedCols(0);
         return QVariant(g.FixedCols());
       },
       0},
      {"TextMatrix",
       [](FlexGrid& g) {
         g.setTextMatrix(1, 0, u"硫酸 H2SO4"_s);
         return QVariant(g.TextMatrix(1, 0));
       },
       u"硫酸 H2SO4"_s},
      {"Text is the current cell's",
       [](FlexGrid& g) {
         g.setRow(0);
         g.setCol(1);
         g.setText(u"方程式"_s);
         return QVariant(g.TextMatrix(0, 1));
       },
       u"方程式"_s},
      {"ColWidth",
       [](FlexGrid& g) {
         g.setColWidth(1, 1500);
         return QVariant(g.ColWidth(1));
       },
       1500},
      {"ColWidth, as whole pixels place it",
       [](FlexGrid& g) {
         // 1507 / 15 is 100.47, so 100 pixels are stored and read back as 1500.
         g.setColWidth(0, 1507);
         return QVariant(g.ColWidth(0));
       },
       1500},
      {"ColWidth 0 hides",
       [](FlexGrid& g) {
         // 0 has to stay apart from the stored -1, which would read back as the default 960.
         g.setColWidth(0, 0);
         return QVariant(g.ColWidth(0));
       },
       0},
      {"RowHeight, as whole pixels place it",
       [](FlexGrid& g) {
         // 800 / 15 is 53.3, so 53 pixels are stored and read back as 795.
         g.setRowHeight(1, 800);
         return QVariant(g.RowHeight(1));
       },
       795},
      {"Row",
       [](FlexGrid& g) {
         g.setRows(5);
         g.setRow(3);
         return QVariant(g.Row());
       },
       3},
      {"Row may be a fixed one",
       [](FlexGrid& g) {
         // setRow checks against the table's size alone, so a heading row can be current although
         // the arrow keys stop at the first data row.
         g.setRow(0);
         return QVariant(g.Row());
       },
       0},
      {"Col",
       [](FlexGrid& g) {
         g.setCol(0);
         return QVariant(g.Col());
       },
       0},
      {"CellForeColor",
       [](FlexGrid& g) {
         g.setRow(1);
         g.setCol(0);
         g.setCellForeColor(255);
         g.setCol(1);  // another cell keeps the grid's colour
         const ColorRef other = g.CellForeColor();
         g.setCol(0);
         return QVariant(QString::number(g.CellForeColor()) + u'/' + QString::number(other));
       },
       u"255/0"_s},
      {"CellPicture",
       [&picture](FlexGrid& g) {
         // QPixmap offers no comparison of contents, so both are turned into images first.
         g.setCellPicture(picture);
         return QVariant(g.CellPicture().toImage() == picture.toImage());
       },
       true},
      {"FormatString",
       [](FlexGrid& g) {
         g.setFormatString(u"^A|>B"_s);
         return QVariant(g.FormatString());
       },
       u"^A|>B"_s},
  };
  for (const auto& c : cases) {
    FlexGrid g;
    EXPECT_EQ(c.setAndRead(g), c.expected) << c.name;
  }
}

TEST_F(FlexGridTest, BadArgumentsRaiseTheStockErrorsAndChangeNothing) {
  // A new grid is 2 by 2 with one fixed row, so index 2 is the first one out of range. AddItem
  // takes index 2 as an append and fails from 3, and RemoveItem(1) meets the only data row.
  const struct {
    const char* name;
    std::function<void(FlexGrid&)> act;
    int number;
  } cases[] = {
      {"TextMatrix row", [](FlexGrid& g) { g.TextMatrix(2, 0); }, 381},
      {"TextMatrix column", [](FlexGrid& g) { g.TextMatrix(0, -1); }, 381},
      {"setTextMatrix", [](FlexGrid& g) { g.setTextMatrix(0, 2, u"x"_s); }, 381},
      {"Row", [](FlexGrid& g) { g.setRow(2); }, 30009},
      {"Row negative", [](FlexGrid& g) { g.setRow(-1); }, 30009},
      {"Col", [](FlexGrid& g) { g.setCol(2); }, 30010},
      {"TopRow", [](FlexGrid& g) { g.setTopRow(2); }, 30009},
      {"ColWidth index", [](FlexGrid& g) { g.ColWidth(2); }, 381},
      {"ColWidth negative", [](FlexGrid& g) { g.setColWidth(0, -1); }, 380},
      {"RowHeight index", [](FlexGrid& g) { g.setRowHeight(5, 300); }, 381},
      {"RowHeight negative", [](FlexGrid& g) { g.setRowHeight(0, -15); }, 380},
      {"ColAlignment", [](FlexGrid& g) { g.ColAlignment(3); }, 381},
      {"Rows", [](FlexGrid& g) { g.setRows(-1); }, 380},
      {"FixedRows beyond Rows", [](FlexGrid& g) { g.setFixedRows(3); }, 380},
      {"FixedCols", [](FlexGrid& g) { g.setFixedCols(-1); }, 380},
      {"AddItem beyond the end", [](FlexGrid& g) { g.AddItem(u"x"_s, 3); }, 381},
      {"RemoveItem of a fixed row", [](FlexGrid& g) { g.RemoveItem(0); }, 381},
      {"RemoveItem of the last data row", [](FlexGrid& g) { g.RemoveItem(1); }, 30015},
  };
  for (const auto& c : cases) {
    FlexGrid g;
    // A text in the only data cell shows whether a refused call damaged the contents.
    g.setTextMatrix(1, 1, u"H2O"_s);
    try {
      c.act(g);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ControlError& e) {
      EXPECT_EQ(e.number, c.number) << c.name;
    }
    EXPECT_EQ(g.Rows(), 2) << c.name;
    EXPECT_EQ(g.Cols(), 2) << c.name;
    EXPECT_EQ(g.FixedRows(), 1) << c.name;
    EXPECT_EQ(g.TextMatrix(1, 1), u"H2O"_s) << c.name;
  }
  // Zero rows are allowed. row_ drops to 0, a row that does not exist, so members that reach for
  // the current cell throw.
  grid.setRows(0);
  EXPECT_THROW(grid.setText(u"x"_s), ControlError) << "no current cell in an empty grid";
  EXPECT_THROW(grid.CellPicture(), ControlError);
}

TEST_F(FlexGridTest, FormatStringOfTheEquationListGivesItsHeadingsAlignmentsAndWidths) {
  const QString idHeading = u"  ID"_s;
  // Built from counts so that the 24 leading and 14 trailing blanks can be read; it has to match
  // the literal below.
  const QString equationHeading = QString(24, u' ') + u"方程式"_s + QString(14, u' ');
  // The widths are measured with the grid's font as the format string is set, so the font comes
  // first.
  grid.setFontName(u"Arial"_s);
  grid.setFontSize(10.5);
  grid.Clear();
  grid.setRows(2);
  grid.setFormatString(u"<  ID|<                        方程式              "_s);

  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cols(), 2);
  EXPECT_EQ(grid.TextMatrix(0, 0), idHeading);
  EXPECT_EQ(grid.TextMatrix(0, 1), equationHeading) << "the blanks are part of the heading";
  EXPECT_EQ(grid.TextMatrix(1, 1), u""_s);
  EXPECT_EQ(grid.ColAlignment(0), kAlignLeftCenter);
  EXPECT_EQ(grid.ColAlignment(1), kAlignLeftCenter);
  const QFontMetrics metrics = grid.fontMetrics();
  EXPECT_EQ(grid.ColWidth(0),
            (metrics.horizontalAdvance(idHeading) + kHeadingExtraPx) * kTwipsPerPixel);
  EXPECT_EQ(grid.ColWidth(1),
            (metrics.horizontalAdvance(equationHeading) + kHeadingExtraPx) * kTwipsPerPixel);
  EXPECT_GT(grid.ColWidth(1), 4 * grid.ColWidth(0)) << "the blanks widen the column";
}

TEST_F(FlexGridTest, FormatStringCentresEveryColumnOfTheRecordTable) {
  grid.setCols(5);
  // The first heading is empty and still has to replace this text.
  grid.setTextMatrix(0, 0, u"old"_s);
  grid.setFormatString(u"^|^名称|^描述|^创建时间|^备注:"_s);
  const QString headings[] = {u""_s, u"名称"_s, u"描述"_s, u"创建时间"_s, u"备注:"_s};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(grid.TextMatrix(0, c), headings[c]) << c;
    EXPECT_EQ(grid.ColAlignment(c), kAlignCenterCenter) << c;
    EXPECT_EQ(
        grid.ColWidth(c),
        (grid.fontMetrics().horizontalAdvance(headings[c]) + kHeadingExtraPx) * kTwipsPerPixel)
        << c;
  }
  EXPECT_EQ(grid.ColWidth(0), kHeadingExtraPx * kTwipsPerPixel) << "an empty heading is narrow";
  // 2500 / 15 is 166.67, which rounds to 167 pixels, or 2505 twips.
  grid.setColWidth(2, 2500);
  EXPECT_EQ(grid.ColWidth(2), 2505) << "widths set afterwards hold";
}

TEST_F(FlexGridTest, FormatStringGrowsTheTableAndHeadsRowsButNeverShrinks) {
  // Each entry starts from 3 rows and 2 columns. One heading, as in "a", leaves h1 standing in
  // column 1; three headings add a column; five row headings, the empty one for row 0 included,
  // bring the rows to 5. With nothing after ";" the rows below keep their texts in column 0. A
  // heading for row 0 after ";" wins over the column's own, so "<a|<b;x" shows x.
  const struct {
    const char* format;
    int rows, cols;            // after
    QList<QStringList> texts;  // rows 0 to 2 of columns 0 to 2 ("-" beyond the table)
    int alignment1;            // of column 1
  } cases[] = {
      {"a|b|c", 3, 3, {{"a", "b", "c"}, {"0", "", ""}, {"", "x", ""}}, kAlignGeneral},
      {"a", 3, 2, {{"a", "h1", "-"}, {"0", "", "-"}, {"", "x", "-"}}, kAlignGeneral},
      {"|甲|乙;|氢|氦气体|锂|铍",
       5,
       3,
       {{"", "甲", "乙"}, {"氢", "", ""}, {"氦气体", "x", ""}},
       kAlignGeneral},
      {"a|b;", 3, 2, {{"a", "b", "-"}, {"0", "", "-"}, {"", "x", "-"}}, kAlignGeneral},
      {">a|^b", 3, 2, {{"a", "b", "-"}, {"0", "", "-"}, {"", "x", "-"}}, kAlignCenterCenter},
      {"<a|<b;x", 3, 2, {{"x", "b", "-"}, {"0", "", "-"}, {"", "x", "-"}}, kAlignLeftCenter},
  };
  for (const auto& c : cases) {
    FlexGrid g;
    g.setRows(3);
    // Old texts in a heading, in column 0 and in a data cell show which cells the format string
    // writes to and which it leaves.
    g.setTextMatrix(0, 1, u"h1"_s);
    g.setTextMatrix(1, 0, u"0"_s);
    g.setTextMatrix(2, 1, u"x"_s);
    g.setFormatString(QString::fromUtf8(c.format));
    EXPECT_EQ(g.Rows(), c.rows) << c.format;
    EXPECT_EQ(g.Cols(), c.cols) << c.format;
    // Cells marked "-" lie outside the table, where TextMatrix would throw, so they are skipped.
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 3; ++col)
        if (c.texts[r][col] != u"-"_s) {
          EXPECT_EQ(g.TextMatrix(r, col), c.texts[r][col]) << c.format << " " << r << "," << col;
        }
    EXPECT_EQ(g.ColAlignment(1), c.alignment1) << c.format;
  }
  FlexGrid g;
  // The headings of column 0 are an empty one, 氢, 氦气体 and 锂; the longest has to win, not the last.
  g.setFormatString(u"|甲;|氢|氦气体|锂"_s);
  EXPECT_EQ(g.ColWidth(0),
            (g.fontMetrics().horizontalAdvance(u"氦气体"_s) + kHeadingExtraPx) * kTwipsPerPixel)
      << "the longest row heading sets the width of column 0";
}

TEST_F(FlexGridTest, CellTextIsPlacedAsItsColumnAligns) {
  // Without a format the alignment is general, which puts HH on the left and the number 12.5 on
  // the right.
  const struct {
    const char* format;  // empty: none
    const char* text;
    int where;  // -1 left, 0 centred, 1 right
  } cases[] = {
      {"<HH", "HH", -1}, {"^HH", "HH", 0}, {">HH", "HH", 1}, {"", "HH", -1}, {"", "12.5", 1},
  };
  for (const auto& c : cases) {
    FlexGrid g;
    // Without a fixed column, column 0 has a heading cell in row 0 and a data cell in row 1, and
    // one alignment has to hold for both.
    g.setCols(1);
    g.setFixedCols(0);
    if (*c.format) g.setFormatString(QString::fromLatin1(c.format));
    // 200 pixels, far more than the text needs, so that left, centre and right lie well apart. It
    // is set after the format string, which would narrow the column to its heading.
    g.setColWidth(0, 3000);
    g.setTextMatrix(1, 0, QString::fromLatin1(c.text));
    g.resize(260, 120);
    g.show();
    const QImage image = g.viewport()->grab().toImage();
    for (int row : {0, 1}) {
      if (row == 0 && !*c.format) continue;
      // Leaves out a pixel at the left and top and two at the right and bottom, where lines
      // between cells could count as ink.
      const QRect box = cellBox(g, row, 0).adjusted(1, 1, -2, -2);
      const auto [left, right] = inkSpan(image, box);
      ASSERT_GE(left, 0) << c.format << " row " << row;
      // How far the ink stands from the cell's left side, its middle and its right side.
      const int offsets[] = {left - box.left(), std::abs((left + right) / 2 - box.center().x()),
                             box.right() - right};
      // where runs from -1 to 1, so adding 1 picks the distance to the left, the middle or the
      // right. Centred ink may be 2 pixels off and ink at a side 8, which leaves room for the text
      // margin.
      EXPECT_LE(offsets[c.where + 1], c.where == 0 ? 2 : 8) << c.format << " row " << row;
    }
  }
}

TEST_F(FlexGridTest, CellsDrawTheirPictureTheirColourAndTheSelection) {
  grid.setRows(4);
  grid.setCols(3);
  // 40 pixels, so the 20 pixel picture fits with room above and below.
  grid.setRowHeight(1, 600);
  QPixmap picture(20, 20);
  picture.fill(QColor(0, 0, 255));
  grid.setCellPicture(picture);  // cell (1, 1)
  const QString text = u"HHHH"_s;
  for (int col : {0, 2}) {  // a fixed cell and a data cell
    grid.setRow(2);
    grid.setCol(col);
    grid.setText(text);
    grid.setCellForeColor(0x0000FF);  // red
  }
  // The same text without a colour, as the counterpart that must show no red.
  grid.setTextMatrix(3, 2, text);
  grid.resize(300, 200);
  grid.show();
  // Makes (1, 2) the current cell and (3, 2) the other corner, so rows 1 to 3 of column 2 are
  // selected while the picture cell and the coloured fixed cell stay outside.
  click(grid, cellCentre(grid, 1, 2));
  click(grid, cellCentre(grid, 3, 2), Qt::LeftButton, Qt::ShiftModifier);

  const auto isBlue = [](QRgb p) { return p == qRgb(0, 0, 255); };
  // Bounds instead of an exact colour, since smoothed letter edges mix the text colour with the
  // background.
  const auto isRed = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; };
  const auto isHighlight = [](QRgb p) { return p == desktop::toQRgb(0x8000000D); };
  QImage image = grid.viewport()->grab().toImage();
  const QRect pictureCell = cellBox(grid, 1, 1);
  // Equal to the full 400 pixels, so the picture is neither scaled nor cut nor covered.
  EXPECT_EQ(countPixels(image, pictureCell, isBlue), 20 * 20);
  EXPECT_TRUE(isBlue(image.pixel(pictureCell.left() + 1, pictureCell.center().y())))
      << "the picture sits on the cell's left, in the middle of its height";
  EXPECT_GT(countPixels(image, cellBox(grid, 2, 0), isRed), 0) << "a fixed cell's own colour";
  EXPECT_EQ(countPixels(image, cellBox(grid, 3, 2), isRed), 0);
  EXPECT_EQ(countPixels(image, cellBox(grid, 1, 2), isHighlight), 0) << "the current cell";
  EXPECT_GT(countPixels(image, cellBox(grid, 2, 2), isHighlight), 100) << "the selected cells";
  EXPECT_GT(countPixels(image, cellBox(grid, 3, 2), isHighlight), 100);
  EXPECT_EQ(countPixels(image, cellBox(grid, 2, 2), isRed), 0) << "selected text is highlighted";

  grid.Clear();
  image = grid.viewport()->grab().toImage();
  EXPECT_EQ(countPixels(image, pictureCell, isBlue), 0);
  EXPECT_EQ(countPixels(image, cellBox(grid, 2, 0), isRed), 0);
  EXPECT_EQ(grid.CellForeColor(), 0u);
  EXPECT_EQ(grid.TextMatrix(3, 2), u""_s);
  EXPECT_EQ(grid.Rows(), 4) << "the size stays";
  EXPECT_EQ(grid.RowHeight(1), 600);
}

// A name longer than its column goes on over the lines of a tall row with word wrap, and is cut
// at the column's edge on one line without it.
TEST_F(FlexGridTest, WordWrapShowsALongTextOverTheLinesOfItsRow) {
  grid.setCols(2);
  grid.setRows(2);
  // 64 pixels wide and, with the next line, 53 high: too narrow for the seven characters on one
  // line, yet tall enough for more than one.
  grid.setColWidth(1, 64 * 15);
  grid.setRowHeight(1, 53 * 15);
  const QString name = u"高温高压催化剂"_s;
  grid.setTextMatrix(1, 1, name);
  grid.resize(300, 200);
  grid.show();
  const QRect cell = cellBox(grid, 1, 1);
  const int line = QFontMetrics(grid.font()).height();
  for (const bool wrap : {false, true}) {
    SCOPED_TRACE(wrap);
    grid.setWordWrap(wrap);
    const QImage image = grid.viewport()->grab().toImage();
    // The rows are scanned downwards, so top keeps the first row with ink and bottom the last; the
    // cell's border pixels are skipped.
    int top = -1, bottom = -1;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
      for (int x = cell.left() + 1; x < cell.right(); ++x)
        if (qGray(image.pixel(x, y)) < 100) {
          if (top < 0) top = y;
          bottom = y;
        }
    ASSERT_GE(top, 0);
    // Wrapped, the ink reaches over more than one line; else it stays within one.
    EXPECT_EQ(bottom - top + 1 > line, wrap) << bottom - top + 1 << " pixels, a line " << line;
  }
}

TEST_F(FlexGridTest, AddItemAndRemoveItemInsertAndTakeOutWholeRows) {
  grid.setRows(1);
  grid.AddItem(u"1\tH2O"_s);
  grid.AddItem(u"2\tCO2\textra"_s);  // a text beyond the last column is dropped
  grid.AddItem(u"0\tO2"_s, 1);       // before row 1
  grid.AddItem(u""_s);               // an empty row
  // Row 2 is H2O by now, because O2 was put in before it.
  grid.setRowHeight(2, 800);
  ASSERT_EQ(grid.Rows(), 5);
  const QStringList expected = {u"0 O2"_s, u"1 H2O"_s, u"2 CO2"_s, u" "_s};
  for (int r = 1; r < 5; ++r)
    EXPECT_EQ(grid.TextMatrix(r, 0) + u' ' + grid.TextMatrix(r, 1), expected[r - 1]) << r;

  // Takes out O2. H2O moves from row 2 to row 1 and must bring its 53 pixels, or 795 twips, along.
  grid.RemoveItem(1);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.TextMatrix(1, 1), u"H2O"_s);
  EXPECT_EQ(grid.RowHeight(1), 795) << "a row's height goes with it";
  grid.RemoveItem(grid.Rows() - 1);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(2, 1), u"CO2"_s);
}

TEST_F(FlexGridTest, CodeThatMovesTheSelectionRaisesSelChange) {
  grid.setRows(6);
  grid.setCols(4);
  EventLog log(grid);
  // The steps build on each other. After setCol(0) the current cell is (3, 0); growing to 8 rows
  // leaves it there, cutting to 3 rows moves it to the last row, 2, and removing row 1 leaves two
  // rows, so it goes to 1.
  const struct {
    const char* name;
    std::function<void()> act;
    const char* events;
  } steps[] = {
      {"the same row", [&] { grid.setRow(1); }, ""},
      {"another row", [&] { grid.setRow(3); }, "SelChange(3,1:3,1)"},
      {"another column", [&] { grid.setCol(2); }, "SelChange(3,2:3,2)"},
      {"a fixed cell", [&] { grid.setCol(0); }, "SelChange(3,0:3,0)"},
      {"texts and sizes",
       [&] {
         grid.setTextMatrix(3, 0, u"x"_s);
         grid.setColWidth(1, 300);
         grid.setRows(8);
       },
       ""},
      {"fewer rows than the current one", [&] { grid.setRows(3); }, "SelChange(2,0:2,0)"},
      {"removing a row above", [&] { grid.RemoveItem(1); }, "SelChange(1,0:1,0)"},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(log.take(), QString::fromLatin1(s.events)) << s.name;
  }
}

TEST_F(FlexGridTest, SettingTheCurrentCellCollapsesAnExtendedSelection) {
  grid.setRows(6);
  grid.setCols(4);
  grid.resize(400, 300);
  grid.show();
  click(grid, cellCentre(grid, 1, 1));
  click(grid, cellCentre(grid, 4, 3), Qt::LeftButton, Qt::ShiftModifier);
  EventLog log(grid);
  // Row and Col stay at 1, but RowSel goes from 4 to 1 and ColSel from 3 to 1; select compares all
  // four.
  grid.setRow(1);
  EXPECT_EQ(log.take(), u"SelChange(1,1:1,1)"_s) << "the same row, but the selection changes";
}

TEST_F(FlexGridTest, AHandlerThatMovesTheSelectionAgainGetsNoSecondEvent) {
  grid.setRows(6);
  int events = 0;
  QObject::connect(&grid, &FlexGrid::SelChange, &grid, [&] {
    ++events;
    // This call runs inside SelChange: select stores row 1 and returns before it emits, so the
    // count stays at 1.
    if (grid.Row() == 3) grid.setRow(1);
  });
  grid.setRow(3);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(grid.Row(), 1);
  grid.setRow(2);
  EXPECT_EQ(events, 2) << "later changes raise it again";
}

TEST_F(FlexGridTest, MouseSelectsBeforeMouseDownAndClicksOnRelease) {
  // MouseDown logs the selection it finds, which shows that the press has selected first. Only the
  // left button selects and ends in Click. A row heading takes the data columns 1 to 3, while a
  // column heading and the space below the rows change nothing.
  const struct {
    const char* name;
    std::function<void(FlexGrid&)> act;
    const char* events;
  } cases[] = {
      {"left click on a data cell", [](FlexGrid& g) { click(g, cellCentre(g, 3, 2)); },
       "SelChange(3,2:3,2) MouseDown(1 3,2:3,2) Click"},
      {"left click on the current cell", [](FlexGrid& g) { click(g, cellCentre(g, 1, 1)); },
       "MouseDown(1 1,1:1,1) Click"},
      {"right click", [](FlexGrid& g) { click(g, cellCentre(g, 3, 2), Qt::RightButton); },
       "MouseDown(2 1,1:1,1)"},
      {"middle click", [](FlexGrid& g) { click(g, cellCentre(g, 3, 2), Qt::MiddleButton); },
       "MouseDown(4 1,1:1,1)"},
      {"a heading of a column", [](FlexGrid& g) { click(g, cellCentre(g, 0, 2)); },
       "MouseDown(1 1,1:1,1) Click"},
      {"a heading of a row", [](FlexGrid& g) { click(g, cellCentre(g, 2, 0)); },
       "SelChange(2,1:2,3) MouseDown(1 2,1:2,3) Click"},
      {"beyond the last row", [](FlexGrid& g) { click(g, cellCentre(g, 4, 1) + QPoint(0, 60)); },
       "MouseDown(1 1,1:1,1) Click"},
      {"Shift extends the selection",
       [](FlexGrid& g) { click(g, cellCentre(g, 4, 3), Qt::LeftButton, Qt::ShiftModifier); },
       "SelChange(1,1:4,3) MouseDown(1 1,1:4,3) Click"},
      {"a drag extends it as it goes",
       [](FlexGrid& g) {
         sendMouse(g, QEvent::MouseButtonPress, cellCentre(g, 2, 1), Qt::LeftButton,
                   Qt::LeftButton);
         sendMouse(g, QEvent::MouseMove, cellCentre(g, 3, 1), Qt::NoButton, Qt::LeftButton);
         // One pixel on, still in cell (3, 1): the selection is the same, so select raises
         // nothing.
         sendMouse(g, QEvent::MouseMove, cellCentre(g, 3, 1) + QPoint(1, 0), Qt::NoButton,
                   Qt::LeftButton);
         sendMouse(g, QEvent::MouseMove, cellCentre(g, 4, 2), Qt::NoButton, Qt::LeftButton);
         sendMouse(g, QEvent::MouseButtonRelease, cellCentre(g, 4, 2), Qt::LeftButton,
                   Qt::NoButton);
         // The release ended the drag, so a move after it must not select.
         sendMouse(g, QEvent::MouseMove, cellCentre(g, 1, 1), Qt::NoButton, Qt::NoButton);
       },
       "SelChange(2,1:2,1) MouseDown(1 2,1:2,1) SelChange(2,1:3,1) SelChange(2,1:4,2) Click"},
      {"double click",
       [](FlexGrid& g) {
         const QPoint at = cellCentre(g, 2, 2);
         click(g, at);
         // Qt sends the second press of a double click as this type in place of a press, and the
         // release after it must not raise another Click.
         sendMouse(g, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
         sendMouse(g, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
       },
       "SelChange(2,2:2,2) MouseDown(1 2,2:2,2) Click DblClick"},
  };
  for (const auto& c : cases) {
    FlexGrid g;
    g.setRows(5);
    g.setCols(4);
    g.resize(400, 300);
    g.show();
    EventLog log(g);
    c.act(g);
    EXPECT_EQ(log.take(), QString::fromLatin1(c.events)) << c.name;
  }
}

TEST_F(FlexGridTest, MouseDownGivesTheButtonTheKeysAndThePlaceOnTheControlInTwips) {
  grid.resize(300, 200);
  grid.show();
  MouseArgs seen;
  QObject::connect(&grid, &FlexGrid::MouseDown, &grid,
                   [&](int button, int shift, float x, float y) {
                     seen = {button, shift, x, y};
                   });
  sendMouse(grid, QEvent::MouseButtonPress, QPoint(30, 12), Qt::RightButton, Qt::RightButton,
            Qt::ControlModifier);
  EXPECT_EQ(seen.button, 2);
  EXPECT_EQ(seen.shift, 2);
  // The event's place counts from the viewport; the viewport's offset in the grid is added, since
  // handlers count from the frame's corner.
  EXPECT_FLOAT_EQ(seen.x, float((30 + grid.viewport()->x()) * kTwipsPerPixel));
  EXPECT_FLOAT_EQ(seen.y, float((12 + grid.viewport()->y()) * kTwipsPerPixel));
}

TEST_F(FlexGridTest, ArrowKeysMoveTheCurrentCellAndShiftTheSelectionsEnd) {
  grid.setRows(5);
  grid.setCols(4);
  grid.resize(400, 300);
  grid.show();
  EventLog log(grid);
  // One run of steps from (1, 1). Shift with Down and End moves the far corner to (3, 2) and then
  // (3, 3) while (2, 2) stays. Home without Shift starts again from the current cell, not from
  // that corner, and so gives (2, 1). Steps past an edge are clamped and raise nothing.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* events;
  } steps[] = {
      {Qt::Key_Up, Qt::NoModifier, ""},  // already on the first data row
      {Qt::Key_Left, Qt::NoModifier, ""},
      {Qt::Key_Down, Qt::NoModifier, "SelChange(2,1:2,1)"},
      {Qt::Key_Right, Qt::NoModifier, "SelChange(2,2:2,2)"},
      {Qt::Key_Down, Qt::ShiftModifier, "SelChange(2,2:3,2)"},
      {Qt::Key_End, Qt::ShiftModifier, "SelChange(2,2:3,3)"},
      {Qt::Key_Home, Qt::NoModifier, "SelChange(2,1:2,1)"},
      {Qt::Key_End, Qt::ControlModifier, "SelChange(4,3:4,3)"},
      {Qt::Key_Down, Qt::NoModifier, ""},  // already on the last row
      {Qt::Key_Home, Qt::ControlModifier, "SelChange(1,1:1,1)"},
  };
  for (const auto& s : steps) {
    pressKey(grid, s.key, s.modifiers);
    EXPECT_EQ(log.take(), QString::fromLatin1(s.events)) << s.key << " " << s.modifiers;
  }
  // A new key event counts as accepted, so the check below shows that keyPressEvent called ignore.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
  QCoreApplication::sendEvent(&grid, &letter);
  EXPECT_FALSE(letter.isAccepted()) << "other keys go on to the window";
}

// A grid of ten rows (the header and nine data rows) 20 pixels high whose view shows the
// header and `dataRows` of them.
void showTenRows(FlexGrid& grid, int dataRows) {
  grid.setRows(10);
  for (int r = 0; r < 10; ++r) grid.setRowHeight(r, 300);
  grid.resize(200, 400);
  grid.show();
  // The grid's height includes more than its viewport, so it is corrected by what the viewport is
  // off: for three data rows of 20 pixels the viewport ends at 80.
  grid.resize(200, grid.height() + 20 * (1 + dataRows) - grid.viewport()->height());
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(grid.viewport()->height(), 20 * (1 + dataRows));
}

TEST_F(FlexGridTest, TopRowScrollsNoFurtherThanTheLastPage) {
  showTenRows(grid, 3);
  grid.setTopRow(5);
  EXPECT_EQ(grid.TopRow(), 5);
  grid.setTopRow(9);
  EXPECT_EQ(grid.TopRow(), 7) << "rows 7 to 9 fill the view";
  grid.setTopRow(0);
  EXPECT_EQ(grid.TopRow(), 1) << "the header does not scroll";
  click(grid, cellCentre(grid, 2, 1));
  EXPECT_EQ(grid.Row(), 2);

  grid.setTopRow(1);
  // Row 3 is the last one in view, so one step down has to scroll by one row.
  grid.setRow(3);
  pressKey(grid, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.TopRow(), 2) << "the keys bring the new current row into view";
  grid.setRow(9);
  EXPECT_EQ(grid.TopRow(), 2) << "code that sets the row does not scroll";

  grid.setTopRow(1);
  grid.resize(grid.width(), grid.height() + 10);  // row 4 shows half of itself
  // The view is now 90 pixels: the header and rows 1 to 3 take 80, which leaves 10 for row 4, and
  // the click at y = 85 falls in that strip.
  click(grid, QPoint(cellCentre(grid, 4, 1).x(), 20 * 4 + 5));
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.TopRow(), 2) << "a click on a row cut off by the view brings it in whole";
}

TEST_F(FlexGridTest, TheWheelScrollsThreeRowsANotchWithinTheDataRows) {
  // Down is a negative delta, and each full notch adds or takes three rows: 8 + 3 is cut to 9, the
  // last row. In {-40, -40, -40, -40} the third part fills a notch of 120 and the fourth begins
  // another. In {-60, 120} the change of direction drops the -60; added up, the remaining 60 would
  // not reach a notch.
  const struct {
    int dataRowsShown;
    int startTop;
    QList<int> deltas;
    QList<int> tops;  // after each delta
  } cases[] = {
      // A view of one data row can bring every row to the top.
      {1, 8, {-120, -120}, {9, 9}},
      {1, 2, {120, 120}, {1, 1}},
      {1, 1, {-120, -120, -120, 120}, {4, 7, 9, 6}},
      // With three rows shown, the last page starts at row 7.
      {3, 1, {-120, -120, -120, 120, 120, 120}, {4, 7, 7, 4, 1, 1}},
      {3, 1, {-480}, {4}},                         // a fast spin still moves three rows
      {3, 1, {-40, -40, -40, -40}, {1, 1, 4, 4}},  // parts of a notch add up
      {3, 4, {-60, 120}, {4, 1}},                  // a turn back starts a new notch
  };
  for (const auto& c : cases) {
    // A fresh grid also starts with no part of a notch left over from the entry before.
    FlexGrid g;
    showTenRows(g, c.dataRowsShown);
    g.setTopRow(c.startTop);
    for (qsizetype i = 0; i < c.deltas.size(); ++i) {
      turnWheel(g, QPoint(0, c.deltas[i]));
      EXPECT_EQ(g.TopRow(), c.tops[i])
          << "shown " << c.dataRowsShown << ", from " << c.startTop << ", step " << i;
    }
    turnWheel(g, QPoint(-120, 0));
    EXPECT_EQ(g.TopRow(), c.tops.back()) << "a sideways wheel does not scroll the rows";
  }
}

}  // namespace forms::flex_grid_test
