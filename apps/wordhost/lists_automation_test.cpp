// The paper of numbered lists opened in the word processor's own process and read across
// processes, as the programs that use it read a paper's question numbers.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/wordhost/test_wordhost_process.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/testing/list_paper_files.h"

using namespace Qt::StringLiterals;

namespace {

// Each paragraph's ListString is the number Word shows for it, its ListLevelNumber its level;
// ListValue is its level's count (the chapters' and the restarted lists' shown here).
TEST(ListsAutomationTest, EachParagraphReadsItsNumberAcrossProcesses) {
  QTemporaryDir dir;
  useTestWordhost(dir);
  const QString paper = dir.filePath(u"lists.docx"_s);
  word::list_paper::writePaper(paper);
  word::ProcessRegistry registry;
  const word::Application app = registry.start();
  const word::Document doc = app.documents().open(paper);
  const word::Paragraphs paragraphs = doc.paragraphs();
  const std::vector<word::list_paper::ListParagraph> expected = word::list_paper::paragraphs();
  ASSERT_EQ(paragraphs.count(), int(expected.size()));
  std::map<QString, int> values;
  for (int i = 1; i <= paragraphs.count(); ++i) {
    const word::list_paper::ListParagraph& e = expected[std::size_t(i - 1)];
    SCOPED_TRACE(e.tag.toStdString());
    const word::Object list(paragraphs.item(i).range().object(u"ListFormat"_s));
    EXPECT_EQ(list.get(u"ListString"_s).toString().toStdString(), e.shown.toStdString());
    EXPECT_EQ(list.get(u"ListLevelNumber"_s).toInt(), e.level);
    values[e.shown] = list.get(u"ListValue"_s).toInt();
  }
  EXPECT_EQ(values[u"第三章"_s], 3);
  EXPECT_EQ(values[u"十一、"_s], 11);
  EXPECT_EQ(values[u"乙、"_s], 2);
  EXPECT_EQ(values[u"⑥."_s], 6);
  EXPECT_EQ(values[u"（）"_s], 2);  // the last of the list without numbers, a first level's
  app.quit();
}

}  // namespace
