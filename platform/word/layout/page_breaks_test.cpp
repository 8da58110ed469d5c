// Where pages break as paragraphs' formats ask: page break before, keep with next, keep lines
// together and widow control, in the text, in columns and before tables.
#include <gtest/gtest.h>

#include "platform/word/api/test_body.h"
#include "platform/word/layout/layout.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {
namespace page_breaks {

// With fixed metrics, text of a file that states no size is 10 pt: a line holds 41 full-width
// characters and is 15 pt tall, and a page holds 46 lines (690 of its 697.9 pt).
constexpr int kLine = 41;
constexpr int kLines = 46;

// A paragraph of `lines` full lines of ideographs and a last one of a few; `props` go into its
// w:pPr. Where its key (the first characters) is found tells where it stands.
QByteArray para(int lines, const QByteArray& props = {}) {
  QString text;
  for (int i = 0; i < kLine * (lines - 1) + 5; ++i) text += QChar(0x4E00 + i % 500);
  return "<w:p><w:pPr>" + props + "</w:pPr><w:r><w:t>" + text.toUtf8() + "</w:t></w:r></w:p>";
}
// `count` paragraphs of one line.
QByteArray fill(int count) {
  QByteArray out;
  for (int i = 0; i < count; ++i) out += para(1);
  return out;
}

const QByteArray kKeepNext = "<w:keepNext/>";
const QByteArray kKeepLines = "<w:keepLines/>";
const QByteArray kNoWidowControl = R"(<w:widowControl w:val="0"/>)";
const QByteArray kBreakBefore = "<w:pageBreakBefore/>";

// A table of one column, each row a cell holding the paragraphs given; `rowProps` go into each
// row's w:trPr.
QByteArray table(const std::vector<std::vector<QByteArray>>& rows,
                 const QByteArray& rowProps = {}) {
  QByteArray out =
      R"(<w:tbl><w:tblPr><w:tblW w:w="8306" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="8306"/></w:tblGrid>)";
  for (const std::vector<QByteArray>& row : rows) {
    out += "<w:tr><w:trPr>" + rowProps +
           R"(</w:trPr><w:tc><w:tcPr><w:tcW w:w="8306" w:type="dxa"/></w:tcPr>)";
    for (const QByteArray& p : row) out += p;
    out += "</w:tc></w:tr>";
  }
  return out + "</w:tbl>";
}

class PageBreaksTest : public ::testing::Test {
 protected:
  void open(const QByteArray& body) { opened_doc_ = openBody(f, dir_, ++opened_, body); }
  model::Document& document() const { return *f.model->activeDocument(); }
  model::Layout& layout() const { return document().layoutFor(document().mainStory()); }
  const model::Story& story() const { return *document().mainStory(); }
  // Where line `line` (0-based) of paragraph `p` stands: its page and its line on the page.
  std::pair<int, int> at(int p, int line = 0) const {
    const model::Place place = layout().place(story().paragraphStartByIndex(p) + line * kLine);
    return {place.page, place.line};
  }

  QTemporaryDir dir_;
  int opened_ = 0;
  WordFixture f;
  Document opened_doc_ = f.doc;
};

// Each case: a body, the paragraph looked at and where its lines stand, by the rule of Word
// that sets them there.
TEST_F(PageBreaksTest, ParagraphsGoOverPagesAsTheirFormatsAsk) {
  const struct {
    const char* rule;
    QByteArray body;
    int para;
    std::vector<std::pair<int, int>> lines;  // page and line of each line of it
  } cases[] = {
      {"the first line alone at the foot goes on with the rest",
       fill(kLines - 1) + para(3),
       kLines - 1,
       {{2, 1}, {2, 2}, {2, 3}}},
      {"the last line alone at the top takes the one before it with it",
       fill(kLines - 3) + para(4),
       kLines - 3,
       {{1, 44}, {1, 45}, {2, 1}, {2, 2}}},
      {"without widow control the last line goes on alone",
       fill(kLines - 3) + para(4, kNoWidowControl),
       kLines - 3,
       {{1, 44}, {1, 45}, {1, 46}, {2, 1}}},
      {"a paragraph of two lines goes on whole",
       fill(kLines - 1) + para(2),
       kLines - 1,
       {{2, 1}, {2, 2}}},
      {"lines kept together go on together",
       fill(kLines - 3) + para(5, kKeepLines),
       kLines - 3,
       {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {"a paragraph longer than a page keeps its lines from a page's top",
       fill(3) + para(kLines + 2, kKeepLines),
       3,
       {{2, 1}, {2, 2}}},
      {"a heading goes on with the paragraph it keeps with",
       fill(kLines - 2) + para(1, kKeepNext) + para(3),
       kLines - 2,
       {{2, 1}}},
      {"headings kept with one another go on together",
       fill(kLines - 3) + para(1, kKeepNext) + para(1, kKeepNext) + para(3),
       kLines - 3,
       {{2, 1}}},
      {"of a paragraph kept with the next only its last lines go on with it",
       fill(kLines - 6) + para(5, kKeepNext) + para(4, kKeepLines),
       kLines - 6,
       {{1, 41}, {1, 42}, {1, 43}, {2, 1}, {2, 2}}},
      {"headings kept with one another past a page's length break at its foot",
       fill(2) +
           [] {
             QByteArray chain;
             for (int i = 0; i < kLines + 4; ++i) chain += para(1, kKeepNext);
             return chain;
           }() +
           para(1),
       2,
       {{2, 1}}},
      {"a page break before begins a page", fill(3) + para(1, kBreakBefore), 3, {{2, 1}}},
      {"a page break before the first paragraph adds no page", para(1, kBreakBefore), 0, {{1, 1}}},
      {"a heading keeps with the first row of the table after it",
       fill(kLines - 2) + para(1, kKeepNext) + table({{para(3)}}, "<w:cantSplit/>"),
       kLines - 2,
       {{2, 1}}},
      {"a row whose first paragraph begins a page begins one",
       table({{para(1)}, {para(1, kBreakBefore)}}),
       1,
       {{2, 1}}},
      {"a page break before further into a cell is no break",
       table({{para(1), para(1, kBreakBefore)}}) + para(1),
       1,
       {{1, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    open(c.body);
    for (size_t k = 0; k < c.lines.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(at(c.para, int(k)), c.lines[k]);
    }
  }
}

// Typing in the paragraph a heading keeps with moves the heading on when the paragraph no longer
// fits, and back when it fits again: the layout kept after each edit is the one laid out anew.
TEST_F(PageBreaksTest, EditingWhatAHeadingKeepsWithMovesTheHeading) {
  open(fill(kLines - 2) + para(1, kKeepNext) + para(1));
  const int heading = kLines - 2;
  EXPECT_EQ(at(heading), (std::pair{1, kLines - 1}));
  const int end = story().markPosition(heading + 1);
  // Three lines, which widow control keeps whole, go on to the next page, and so does the heading.
  Selection sel = f.app.selection();
  opened_doc_.range(end, end).select();
  sel.typeText(QString(2 * kLine, u'字'));
  EXPECT_EQ(at(heading), (std::pair{2, 1}));
  EXPECT_EQ(at(heading + 1), (std::pair{2, 2}));
  sel.typeBackspace();
  opened_doc_.range(end, end + 2 * kLine - 1).select();
  sel.typeBackspace();
  EXPECT_EQ(at(heading), (std::pair{1, kLines - 1}));
  EXPECT_EQ(at(heading + 1), (std::pair{1, kLines}));
  EXPECT_EQ(layout().pageCount(), 1);
}

// The same for a heading kept with a table's first row, typed in further into the row than its
// first paragraph: the row is placed whole, and the heading with it.
TEST_F(PageBreaksTest, EditingFurtherIntoARowMovesTheHeadingKeptWithIt) {
  open(fill(kLines - 4) + para(1, kKeepNext) + table({{para(1), para(1)}}, "<w:cantSplit/>") +
       para(1));
  const int heading = kLines - 4;
  const int second = heading + 2;  // the cell's second paragraph
  EXPECT_EQ(at(heading).first, 1);
  const int end = story().markPosition(second);
  Selection sel = f.app.selection();
  opened_doc_.range(end, end).select();
  sel.typeText(QString(3 * kLine, u'字'));
  EXPECT_EQ(at(second).first, 2);
  EXPECT_EQ(at(heading), (std::pair{2, 1}));
  opened_doc_.range(end, end + 3 * kLine).select();
  sel.typeBackspace();
  EXPECT_EQ(at(heading).first, 1);
  EXPECT_EQ(at(second).first, 1);
  EXPECT_EQ(layout().pageCount(), 1);
}

// A cell merged down three rows sets its text down them: a row is as tall as its other cells make
// it, and the last makes room for what is left of the merged cell's text. A cell continuing a
// merge that no cell above begins is a cell of its own.
TEST_F(PageBreaksTest, AMergedCellsTextRunsDownItsRows) {
  const auto cell = [](const QByteArray& merge, const QByteArray& paragraphs) {
    return R"(<w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/>)" + merge + "</w:tcPr>" + paragraphs +
           "</w:tc>";
  };
  const auto table = [&](const std::vector<QByteArray>& firstColumn) {
    QByteArray out =
        R"(<w:tbl><w:tblPr><w:tblW w:w="8000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="4000"/></w:tblGrid>)";
    for (const QByteArray& first : firstColumn)
      out += "<w:tr>" + first + cell({}, para(1)) + "</w:tr>";
    return out + "</w:tbl>";
  };
  const QByteArray restart = R"(<w:vMerge w:val="restart"/>)";
  const QByteArray goesOn = "<w:vMerge/>";
  const struct {
    const char* what;
    QByteArray body;
    int after;   // the paragraph after the table
    double top;  // where it stands: rows of 15 pt from the text's top at 72 pt
  } cases[] = {
      {"its text fits its rows",
       table({cell(restart, para(1) + para(1)), cell(goesOn, para(1)), cell(goesOn, para(1))}) +
           para(1),
       7, 72 + 3 * 15},
      {"the last row makes room for the rest",
       table({cell(restart, fill(5)), cell(goesOn, para(1)), cell(goesOn, para(1))}) + para(1), 10,
       72 + 5 * 15},
      {"a merge nothing began", table({cell(goesOn, para(1)), cell({}, para(1))}) + para(1), 4,
       72 + 2 * 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.body);
    const model::Place place = layout().place(story().paragraphStartByIndex(c.after));
    EXPECT_EQ(place.page, 1);
    EXPECT_NEAR(place.y, c.top, 0.01);
  }
}

}  // namespace page_breaks
}  // namespace
}  // namespace word
