#include <QTemporaryDir>

#include "engine/shared_state.h"
#include "platform/word/testing/pdf_pages.h"
#include "resources/frm_yqwo.h"
#include "resources/resources_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

using engine::shared;

// The library in front of a word processor in its own process: opened from the tool bar, a
// condition pressed into a line, the document saved and read by another word processor.
class LibraryEndToEndTest : public LibraryTest {
 protected:
  LibraryEndToEndTest() : LibraryTest(engine::Provider::Wordhost) {}
};

TEST_F(LibraryEndToEndTest, TheIgnitionSignGoesIntoTheLineAndShowsInAnotherWordProcessor) {
  shell::Tools* bar = shell::touch<shell::Tools>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->ucButtH17.isEnabled());
  Q_EMIT bar->ucButtH17.MouseDown(1, 0, 1, 1);
  frmYQWo* w = shell::find<frmYQWo>();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  int ignition = 0;
  for (int i = 1; i <= w->tileCount(); ++i) {
    if (w->picUser1(i).Caption() == u"点燃"_s) ignition = i;
  }
  ASSERT_NE(ignition, 0);

  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"2H2+O2"_s);
  w->picUser1_MouseDown(ignition, 1);
  sel.typeText(u"2H2O"_s);
  EXPECT_FALSE(w->isVisible());
  const QString dump = dumped();
  EXPECT_TRUE(dump.contains(u"点燃"_s)) << dump.toStdString();
  EXPECT_LT(dump.indexOf(u"2H2+O2"_s), dump.indexOf(u"点燃"_s)) << dump.toStdString();
  EXPECT_LT(dump.indexOf(u"点燃"_s), dump.indexOf(u"2H2O"_s)) << dump.toStdString();
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());

  QTemporaryDir folder;
  const QString docx = folder.filePath(u"ignition.docx"_s);
  document().saveAs(docx);
  const std::vector<peer::PdfWord> words =
      peer::wordsOfFirstPage(peer::convertToPdf(docx, folder.path()));
  const peer::PdfWord* sign = nullptr;
  const peer::PdfWord* left = nullptr;
  for (const peer::PdfWord& word : words) {
    if (word.text == u"点燃"_s) sign = &word;
    if (word.text.startsWith(u"2H2+O2"_s)) left = &word;
  }
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(left, nullptr);
  // Over the line, right of the left side of the equation.
  EXPECT_GT(sign->box.left(), left->box.right() - 1);
  EXPECT_LT(sign->box.bottom(), left->box.bottom() + 1);
  EXPECT_GT(sign->box.bottom(), left->box.top() - 20);
}

}  // namespace
}  // namespace resources
