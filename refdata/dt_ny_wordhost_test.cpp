#include "refdata/dt_ny_fixture.h"

using namespace Qt::StringLiterals;

namespace refdata {
namespace {

// The window with the word processor in a process of its own, as the program runs it.
class DTnyThroughWordhostTest : public DTnyTest {
 protected:
  DTnyThroughWordhostTest() : DTnyTest(fixtureRows(), engine::Provider::Wordhost) {}
};

// The shown record arrives as one paragraph per line of the display, in the document's own
// format, stays so in the saved file, and leaves nothing on the clipboard.
TEST_F(DTnyThroughWordhostTest, CopiedRecordIsAParagraphPerDisplayLine) {
  DTny& w = window();
  w.Combo2.setText(u"胆矾"_s);
  w.SearchRecords();
  QStringList lines = w.RTB.Text().split(u"\r\n"_s);
  if (lines.back().isEmpty()) lines.removeLast();
  ASSERT_EQ(lines.size(), 21);
  desktop.clipboard.setText(u"the user's text"_s);
  Q_EMIT w.ucButtH6.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(desktop.clipboard.heldText.isEmpty());
  EXPECT_TRUE(desktop.clipboard.held.isEmpty());

  const word::Application app = wordProcessor->running();
  const QString path = inFolder(u"copied.docx"_s);
  app.activeDocument().saveAs(path);
  app.activeDocument().close(word::wdDoNotSaveChanges);
  const word::Document saved = app.documents().open(path);
  const word::Paragraphs paragraphs = saved.content().paragraphs();
  // The lines, then the paragraph the document ended with.
  ASSERT_EQ(paragraphs.count(), lines.size() + 1);
  for (int i = 0; i < int(lines.size()); ++i) {
    SCOPED_TRACE(i);
    const QString text = paragraphs.item(i + 1).range().text();
    EXPECT_EQ(text, lines[i] + u"\r"_s);
  }
  // The formula is plain text: no lowered digits.
  const word::Range formula = paragraphs.item(4).range();
  EXPECT_EQ(formula.text(), u"【 化学式 】CuSO4·5H2O\r"_s);
  EXPECT_EQ(formula.font().subscript(), 0);
}

}  // namespace
}  // namespace refdata
