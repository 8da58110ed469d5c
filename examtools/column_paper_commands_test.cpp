// The exam commands on a paper set in two columns, as most papers a teacher receives are: they do
// there what they do on the same paper in one column.
#include <gtest/gtest.h>

#include "examtools/answer_commands.h"
#include "examtools/exam_fixture.h"
#include "examtools/paper_formatters.h"
#include "platform/word/document/application_model.h"
#include "platform/word/document/document_model.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

using ColumnPaperCommandsTest = ExamTest;

// Questions numbered as text, each with its answer in green and a line of choices.
QStringList answeredPaper(int questions) {
  QStringList lines;
  for (int i = 1; i <= questions; ++i) {
    lines << u"%1.下列关于氧化还原反应的说法正确的是（[%2]），请结合实验现象判断。"_s.arg(i).arg(
                 QChar(u'A' + i % 4))
          << u"A.得电子　B.失电子　C.化合价升高　D.被还原"_s;
  }
  return lines;
}

// Numbering, answers hidden and collected, and the protection's pictures, on the paper in one
// column and in two: the same text, formats and answers, and a picture for each page.
TEST_F(ColumnPaperCommandsTest, TheCommandsDoInTwoColumnsWhatTheyDoInOne) {
  QString dumps[2];
  QString answers[2];
  for (const int count : {1, 2}) {
    SCOPED_TRACE(count);
    word::WordFixture paper;
    paper.doc.pageSetup().textColumns().setCount(count);
    writePaper(paper.sel, answeredPaper(40));
    formatToNumberFields(paper.app);
    hideAnswers(paper.app);
    dumps[count - 1] = paper.dumped();
    const int pages = paper.sel.information(word::wdNumberOfPagesInDocument).toInt();
    // In two columns, the first page's last question stands in its right column.
    word::model::Layout& layout =
        paper.model->activeDocument()->layoutFor(paper.model->activeDocument()->mainStory());
    const word::model::LayoutFrame frame = layout.pageFrame(1);
    EXPECT_EQ(layout.linesOfPage(1).back().column.left > frame.left + frame.width / 2, count == 2);
    collectAnswers(paper.app);
    answers[count - 1] = word::dump(paper.app.activeDocument());

    paper.doc.activate();
    ASSERT_TRUE(ProtectPaper(paper.app, kMark));
    const auto copy = paper.model->activeDocument();
    int pictures = 0;
    for (const auto& [id, object] : copy->inlineObjects) pictures += object.picture ? 1 : 0;
    EXPECT_EQ(pictures, pages);
  }
  EXPECT_EQ(dumps[1], dumps[0]);
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_FALSE(answers[0].isEmpty());
}

}  // namespace
}  // namespace examtools
