// Clicks in a paper's tables on a real screen, as a teacher fills in an answer table.
#include "apps/wordhost/paper_window_screen_test.h"
#include "platform/word/text/table_cells.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

using word::model::PagePoint;

class TableClickOnScreenTest : public PaperWindowOnScreenTest {
 protected:
  void SetUp() override {
    if (const QString why = unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    const QString paper = dir_.filePath(u"paper.docx"_s);
    word::model::writeTablePaper(paper);
    ASSERT_NO_FATAL_FAILURE(showPaper(paper));
  }
};

// In a centred and in a left-aligned table, on a landscape page and in a row that goes on on
// the next page, below a header row drawn again, a click at a tenth, half and nine tenths of a
// cell's width (a double click at half) and a key type into that cell: empty, centred or merged.
// A drag across a centred cell selects its text.
TEST_F(TableClickOnScreenTest, AClickAcrossACellTypesIntoIt) {
  ASSERT_EQ(layout().pageCount(), 4);
  // A click and a key at each place, a letter of its own ("key", not "type", which takes all
  // that follows for text); one run of xdotool for the three, unless the cell's text stands on
  // another page, where the window scrolls to once a key is typed.
  const struct {
    double across;
    const char* clicks;
    QString key;
  } places[] = {{0.1, "1", u"a"_s}, {0.5, "2", u"b"_s}, {0.9, "1", u"c"_s}};
  for (const word::model::PaperCell& c : word::model::tablePaperCells()) {
    SCOPED_TRACE(c.what);
    const std::vector<word::model::CellBox> cells = layout().cellsOfPage(c.page);
    ASSERT_LT(c.box, cells.size());
    const QRectF box = cells[c.box].rect;
    const word::model::CellText cell =
        *word::model::neighbourCell(story(), position(QString::fromUtf16(c.in)), c.step);
    const std::uint32_t target = story().paragraphFormatAt(cell.start).tableCell;
    const bool elsewhere = layout().place(cell.start).page != c.page;
    const int length = story().length();
    QStringList args;
    int keys = 0;
    for (const auto& place : places) {
      const PagePoint at{c.page,
                         QPointF(box.left() + place.across * box.width(), box.center().y())};
      const QPoint pixel = args.isEmpty() ? showOnScreen(at) : window_->view()->globalPixelOf(at);
      args << u"mousemove"_s << QString::number(pixel.x()) << QString::number(pixel.y())
           << u"click"_s << u"--repeat"_s << QString::fromLatin1(place.clicks) << u"--delay"_s
           << u"80"_s << u"1"_s << u"key"_s << u"--delay"_s << u"35"_s << place.key;
      ++keys;
      if (!elsewhere && keys < 3) continue;
      ASSERT_NO_FATAL_FAILURE(desktop::runXdotool(args));
      ASSERT_TRUE(desktop::pumpUntil([&] { return story().length() == length + keys; }));
      args.clear();
    }
    for (const auto& place : places) {
      const int typed = position(place.key);
      EXPECT_EQ(story().paragraphFormatAt(typed).tableCell, target)
          << place.across << " across: typed at " << typed << ", the cell's text was ["
          << cell.start << ", " << cell.end << ")";
    }
    // Taken back, each key a step after its click, so that the next cell is as it was.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(f.app.activeDocument().undo());
    window_->view()->refresh();
  }

  const QRectF centred = layout().cellsOfPage(1)[1].rect;
  const QPoint from =
      showOnScreen({1, QPointF(centred.left() + 0.1 * centred.width(), centred.center().y())});
  const QPoint to = window_->view()->globalPixelOf(
      {1, QPointF(centred.left() + 0.9 * centred.width(), centred.center().y())});
  ASSERT_NO_FATAL_FAILURE(desktop::runXdotool(
      {u"mousemove"_s, QString::number(from.x()), QString::number(from.y()), u"mousedown"_s, u"1"_s,
       u"mousemove"_s, QString::number(to.x()), QString::number(to.y()), u"mouseup"_s, u"1"_s}));
  EXPECT_TRUE(desktop::pumpUntil([&] { return document().selection().text() == u"答案"_s; }))
      << document().selection().text().toStdString();
}

// A line typed into a cell at a teacher's pace goes with one Ctrl+Z and comes back with one
// Ctrl+Y.
TEST_F(TableClickOnScreenTest, OneCtrlZTakesBackATypedLine) {
  const QRectF answer = layout().cellsOfPage(1)[1].rect;
  const QPoint pixel = showOnScreen({1, answer.center()});
  const QString before = story().text(0, story().length());
  ASSERT_NO_FATAL_FAILURE(
      desktop::runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y()),
                           u"click"_s, u"1"_s, u"type"_s, u"--delay"_s, u"35"_s, u"2H2O"_s}));
  ASSERT_TRUE(desktop::pumpUntil([&] { return story().length() == before.size() + 4; }));
  const QString typed = story().text(0, story().length());
  ASSERT_NO_FATAL_FAILURE(desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, u"ctrl+z"_s}));
  EXPECT_TRUE(desktop::pumpUntil([&] { return story().text(0, story().length()) == before; }));
  ASSERT_NO_FATAL_FAILURE(desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, u"ctrl+y"_s}));
  EXPECT_TRUE(desktop::pumpUntil([&] { return story().text(0, story().length()) == typed; }));
}

}  // namespace
}  // namespace wordhost
