// A paper with Word 2010's drawings, driven across processes as our add-ins drive it: the
// labelled arrow is a shape whose text its text frame holds, listed among the floating shapes
// beside the chart the paper keeps.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/wordhost/test_wordhost_process.h"
#include "platform/word/api/application.h"
#include "platform/word/api/shape_api.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/testing/drawing_paper_files.h"

using namespace Qt::StringLiterals;

namespace {

TEST(DrawingsAutomationTest, TheLabelledArrowsTextIsItsTextFramesAcrossProcesses) {
  QTemporaryDir dir;
  useTestWordhost(dir);
  const QString path = dir.filePath(u"drawings.docx"_s);
  word::drawing_paper::writePaper(path);

  word::ProcessRegistry registry;
  const word::Application app = registry.start();
  const word::Document doc = app.documents().open(path);
  const word::Shapes shapes = doc.shapes();
  ASSERT_EQ(shapes.count(), 5);
  EXPECT_EQ(shapes.item(5).name(), u"图表 2"_s);
  EXPECT_EQ(shapes.item(4).name(), u"艺术字 7"_s);
  EXPECT_EQ(shapes.item(2).name(), u"箭头 5"_s);
  EXPECT_EQ(shapes.item(2).textFrame().textRange().text(), u"点燃\r"_s);
  EXPECT_EQ(doc.inlineShapes().count(), 3);
  doc.close(word::wdDoNotSaveChanges);
  app.quit();
}

}  // namespace
