/*
 * Tests the conversion functions on their own, then the viewer widget driven through its buttons,
 * options and key events. The widget tests share a fixture that puts a fake desktop and an
 * in-process word processor behind the viewer, so dialogs are answered from a queue and documents
 * can be inspected directly. Results are read back from the text boxes.
 */
#include "apps/quillet/gbk/gbk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include "apps/quillet/gbk/gbk_codes.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/api/test_fixture.h"

namespace quillet {
namespace {

using namespace Qt::StringLiterals;

TEST(GbkCodesTest, FormsOfOneCharacter) {
  // For 丂, code 8140, 129 less 160 is -31 and 64 less 160 is -96; both are below 10, so each gets
  // a leading 0 and the two join as 0-310-96.
  const struct {
    QChar ch;
    QString gbk;
    QString rowCell;
    bool outsideTable;
  } cases[] = {
      {u'啊', u"啊 B0A1 "_s, u"啊 1601 "_s, false},
      {u'汉', u"汉 BABA "_s, u"汉 2626 "_s, false},
      {u'字', u"字 D7D6 "_s, u"字 5554 "_s, false},
      {u'丂', u"丂 8140 "_s, u"丂 0-310-96 "_s, true},
      // Single-byte characters have no row or cell: they stand for themselves.
      {u'a', u"a 61 "_s, u"a"_s, false},
      {u'\t', u"\t 9 "_s, u"\t"_s, false},
      {u'\r', u"\r"_s, u"\r"_s, false},
      {u' ', u" "_s, u" "_s, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString(c.ch).toStdString());
    // A new fake desktop for each case starts the message count at zero.
    desktop::FakeDesktop desktop;
    EXPECT_EQ(FormatGbk(c.ch), c.gbk);
    EXPECT_EQ(FormatRowCell(c.ch), c.rowCell);
    // This has to stop the test on a mismatch, because the checks below index the first message.
    ASSERT_EQ(desktop.messageBoxes.shown.size(), c.outsideTable ? 1u : 0u);
    if (c.outsideTable) {
      EXPECT_EQ(desktop.messageBoxes.shown[0].prompt, u"（丂）字暂无对应的区位码，请注意查看！"_s);
      EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"区位码查看程序"_s);
    }
  }
}

TEST(GbkCodesTest, WholeTextsDropLineFeedsAndGoOnPastLatinLetters) {
  // Two spaces follow BABA: the one that ends the form and the text's own, which passes through
  // bare.
  EXPECT_EQ(convertText(u"汉 字"_s, &FormatGbk), u"汉 BABA  字 D7D6 "_s);
  EXPECT_EQ(convertText(u"啊\r\nA啊"_s, &FormatRowCell), u"啊 1601 \rA啊 1601 "_s);
}

// A character typed as an input method gives it: a key event carrying only its text.
void typeCharacter(QWidget* box, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

// The viewer's callback captures this fixture's address, so a fixture must stay where it was
// built. The viewer is declared last and so is destroyed first, while the desktop and word
// processor still exist.
struct ViewerFixture {
  desktop::FakeDesktop desktop;
  word::WordFixture word;
  GBK viewer{[this] { return word.app; }};
};

TEST(GbkViewerTest, TypingConvertsTheLastCharacterByTheOption) {
  ViewerFixture f;
  f.viewer.show();
  // No option has been clicked yet, so this fixes row and cell as the starting form.
  EXPECT_EQ(f.viewer.Frame1.title(), u"（区位码）查看区"_s);
  typeCharacter(&f.viewer.Text1, u"啊"_s);
  EXPECT_EQ(f.viewer.Text2.toPlainText(), u"啊 1601 "_s);
  f.viewer.Option1.click();
  EXPECT_EQ(f.viewer.Frame1.title(), u"（GBK内码）查看区"_s);
  typeCharacter(&f.viewer.Text1, u"汉"_s);
  // Switching the option affects only what is typed next; the earlier 1601 stays.
  EXPECT_EQ(f.viewer.Text2.toPlainText(), u"啊 1601 汉 BABA "_s);
  // Backspace and Enter add nothing; Backspace takes nothing away.
  QTest::keyClick(&f.viewer.Text1, Qt::Key_Backspace);
  QTest::keyClick(&f.viewer.Text1, Qt::Key_Return);
  EXPECT_EQ(f.viewer.Text2.toPlainText(), u"啊 1601 汉 BABA "_s);
  // Enter is recorded as 13, not as the value of Qt::Key_Return.
  EXPECT_EQ(f.viewer.LastKeyCode, 13);
}

TEST(GbkViewerTest, ImportReadsTheChosenFileByItsFullPath) {
  ViewerFixture f;
  QTemporaryDir dir;
  const QString path = dir.filePath(u"两行.txt"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(u"啊\r\n汉a\r\n"_s.toUtf8());
  // Closing flushes the buffered bytes before the viewer reads the file.
  file.close();
  // Just one answer is queued, so the second click below finds none and counts as cancelled.
  f.desktop.dialogs.fileAnswers.push_back(path);
  f.viewer.Command3.click();
  EXPECT_EQ(f.viewer.Text1.toPlainText(), u"啊\n汉a\n"_s);
  EXPECT_EQ(f.viewer.Text2.toPlainText(), u"啊 1601 \n汉 2626 a\n"_s);
  EXPECT_EQ(f.desktop.dialogs.fileFilters, std::vector<QString>{u"所有文件(txt)|*.txt"_s});
  // A cancelled dialog changes nothing.
  f.viewer.Command3.click();
  EXPECT_EQ(f.viewer.Text1.toPlainText(), u"啊\n汉a\n"_s);
}

TEST(GbkViewerTest, DocumentTextInAndResultOutToANewDocument) {
  ViewerFixture f;
  f.word.sel.typeText(u"汉 字"_s);
  f.viewer.Command1.click();
  // The final line end comes from the document's closing paragraph mark, which is taken along with
  // the typed text.
  EXPECT_EQ(f.viewer.Text2.toPlainText(), u"汉 2626  字 5554 \n"_s);
  f.viewer.Command2.click();
  EXPECT_EQ(f.viewer.Frame1.title(), u"（GBK内码）查看区"_s);
  EXPECT_EQ(f.viewer.Text2.toPlainText(), u"汉 BABA  字 D7D6 \n"_s);
  f.viewer.Command5.click();
  ASSERT_EQ(f.word.app.documents().count(), 2);
  // The result's own line end, then the new document's last paragraph mark.
  EXPECT_EQ(f.word.app.activeDocument().content().text(), u"汉 BABA  字 D7D6 \r\r"_s);
  f.viewer.Command6.click();
  EXPECT_TRUE(f.viewer.Text1.toPlainText().isEmpty());
  EXPECT_TRUE(f.viewer.Text2.toPlainText().isEmpty());
}

}  // namespace
}  // namespace quillet
