// Clicks and caret keys in a two-column exam paper on a real screen.
#include "apps/wordhost/paper_window_screen_test.h"
#include "platform/word/testing/column_paper_files.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

using word::model::PagePoint;

class ColumnClickOnScreenTest : public PaperWindowOnScreenTest {
 protected:
  void SetUp() override {
    if (const QString why = unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    if (!QFile::exists(word::word_paper_test::kTemplate))
      GTEST_SKIP()
          << "python3-docx is not installed: its template, saved by Word, makes the paper.";
    const QString paper = dir_.filePath(u"paper.docx"_s);
    const word::column_paper::Paper a3 = word::column_paper::a3Paper(false);
    word::column_paper::writePaper(paper, a3.body, a3.picture);
    f.model->measurer = std::make_shared<word::model::QtMeasurer>();  // as the program measures
    ASSERT_NO_FATAL_FAILURE(showPaper(paper));
  }

  int caret() { return document().selection().start(); }
  // A point on the left half of the character at `pos`, half way down its line: a click there
  // puts the caret before it.
  PagePoint middleOf(int pos) {
    const word::model::Place at = layout().place(pos);
    return {at.page, QPointF(at.x + 3, at.y + 8)};
  }
  // The column (0 left, 1 right) position `pos` stands in.
  int columnOf(int pos) {
    const word::model::LayoutFrame frame = layout().pageFrame(layout().place(pos).page);
    return layout().place(pos).x > frame.left + frame.width / 2 ? 1 : 0;
  }
  void press(const QString& key) {
    ASSERT_NO_FATAL_FAILURE(desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, key}));
    desktop::pumpEvents(50);
  }
};

// A click on a word of the right column puts the caret there, before the character clicked, and
// a key types there; a drag across a word selects it.
TEST_F(ColumnClickOnScreenTest, AClickInTheRightColumnTypesThere) {
  const QString words[] = {u"第Ⅱ卷"_s, u"实验序号"_s, u"石灰石与盐酸"_s, u"试管口为什么"_s};
  const QString keys[] = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(words[k].toStdString());
    // A character inside the word, not the last of its line, whose right edge a line does not
    // keep.
    int at = position(words[k]) + 1;
    ASSERT_GT(at, 0);
    if (layout().lineEnd(at) <= at + 1) --at;
    ASSERT_EQ(columnOf(at), 1);
    const QPoint pixel = showOnScreen(middleOf(at));
    const int length = story().length();
    ASSERT_NO_FATAL_FAILURE(
        desktop::runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y()),
                             u"click"_s, u"1"_s, u"key"_s, u"--delay"_s, u"35"_s, keys[k]}));
    ASSERT_TRUE(desktop::pumpUntil([&] { return story().length() == length + 1; }));
    EXPECT_EQ(story().text(at, at + 1), keys[k]) << "typed at " << position(keys[k]);
    EXPECT_EQ(columnOf(at), 1);
  }
  const int word = position(u"产生气泡"_s);
  const QPoint from = showOnScreen(
      {layout().place(word).page, QPointF(layout().place(word).x + 1, layout().place(word).y + 8)});
  const QPoint to = window_->view()->globalPixelOf(middleOf(word + 3));
  ASSERT_NO_FATAL_FAILURE(desktop::runXdotool(
      {u"mousemove"_s, QString::number(from.x()), QString::number(from.y()), u"mousedown"_s, u"1"_s,
       u"mousemove"_s, QString::number(to.x()), QString::number(to.y()), u"mouseup"_s, u"1"_s}));
  EXPECT_TRUE(desktop::pumpUntil([&] { return document().selection().text() == u"产生气"_s; }))
      << document().selection().text().toStdString();
}

// Up and Down go from line to line in a column; Down at the foot of the left column goes to the
// top of the right one, Up back; Page Down goes a screen down in the column the caret is in.
TEST_F(ColumnClickOnScreenTest, CaretKeysGoDownAColumnAndOnToTheNext) {
  // The last line of choices in the left column, before the line the column break ends.
  const int second = position(u"第Ⅱ卷"_s);
  const int foot = layout().lineStart(second - 2);
  ASSERT_EQ(columnOf(foot), 0);
  const QPoint pixel = showOnScreen(middleOf(foot + 2));
  ASSERT_NO_FATAL_FAILURE(desktop::runXdotool({u"mousemove"_s, QString::number(pixel.x()),
                                               QString::number(pixel.y()), u"click"_s, u"1"_s}));
  ASSERT_TRUE(desktop::pumpUntil([&] { return layout().lineStart(caret()) == foot; }));
  press(u"Down"_s);
  EXPECT_EQ(layout().lineStart(caret()), second - 1) << "the line of the column break";
  EXPECT_EQ(columnOf(caret()), 0);
  press(u"Down"_s);
  EXPECT_EQ(layout().lineStart(caret()), second) << "the right column's first line";
  EXPECT_EQ(columnOf(caret()), 1);
  press(u"Down"_s);
  const int below = caret();
  EXPECT_EQ(columnOf(below), 1);
  EXPECT_GT(layout().place(below).y, layout().place(second).y);
  for (int k = 0; k < 3; ++k) press(u"Up"_s);
  EXPECT_EQ(layout().lineStart(caret()), foot);
  EXPECT_EQ(columnOf(caret()), 0);

  // From the right column's top, a screen down stays in the right column.
  press(u"Down"_s);
  press(u"Down"_s);
  const word::model::Place top = layout().place(caret());
  press(u"Next"_s);
  const word::model::Place down = layout().place(caret());
  EXPECT_EQ(columnOf(caret()), 1);
  EXPECT_TRUE(down.page > top.page || down.y > top.y + 300) << down.page << " " << down.y;
  press(u"Prior"_s);
  EXPECT_EQ(layout().place(caret()).page, top.page);
  EXPECT_NEAR(layout().place(caret()).y, top.y, 20);
}

}  // namespace
}  // namespace wordhost
