#include <QRegularExpression>

#include "engine/chem_writer.h"
#include "engine/engine_fixture.h"
#include "engine/pdf_pages.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

class WorksheetPdfTest : public EngineTest {
 protected:
  WorksheetPdfTest() { attachWithSharedTemplate(); }

  // Writes `line` as the user types it, in the given "SO42" setting, and
  // ends its paragraph.
  void writeLine(int stackedIndexMode, const QString& line) {
    shared().StackedIndexMode = stackedIndexMode;
    tavo.type(line);
    WriteLineToWord();
    shared().WordApp.selection().typeText(u"\r"_s);
  }

  // The text another word processor shows for the saved document: saved,
  // converted to PDF, the PDF's text with blanks and line ends left out.
  QString textElsewhere() {
    const QString docx = inFolder(u"sheet.docx"_s);
    shared().WordApp.activeDocument().saveAs(docx);
    QString text = run(u"pdftotext"_s, {convertToPdf(docx, folder.path()), u"-"_s});
    static const QRegularExpression blanks(u"\\s+"_s);
    return text.remove(blanks);
  }
};

// Fields keep no result of their own; other programs show the one we store
// with each, so no fraction, root, pair or ion ending goes missing there.
// A charge's minus typed in the Symbol font is its private-use character
// there. A phonetic guide is shown as one, its raised text coming out of
// the PDF before its line.
TEST_F(WorksheetPdfTest, EveryFieldShowsInTheTextOfAnotherWordProcessor) {
  writeLine(0, u"2KClO3 [1/2]x [/3]y [14,6]z [qing：氢]气 SO42- a"_s);
  writeLine(1, u"SO42- b"_s);
  writeLine(2, u"SO42- c"_s);
  const QString text = textElsewhere();
  qsizetype at = 0;
  for (const QString& piece : {u"2KClO3"_s, u"1/2"_s, u"x"_s, u"√3"_s, u"y"_s, u"146"_s, u"z氢气"_s,
                               u"SO42\uF02Da"_s, u"SO2－4b"_s, u"SO2\uF02D4c"_s}) {
    const qsizetype found = text.indexOf(piece, at);
    EXPECT_GE(found, at) << piece.toStdString() << " not after " << at << " in "
                         << text.toStdString();
    if (found >= at) at = found + piece.size();
  }
  EXPECT_EQ(text.count(u"qing"_s), 1) << text.toStdString();
}

// A choice question keeps its number, its options in order and the dotted
// leader that runs up to its answer bracket.
TEST_F(WorksheetPdfTest, ChoiceQuestionKeepsItsOptionsAndItsLeader) {
  shared().ChoiceOptionFormat = true;
  shared().ChoiceLeaderLine = true;
  tavo.type(u"┫属于单质的是A．氧气B．水C．食盐D．纯碱（）"_s);
  WriteLineToWord();
  const QString docx = inFolder(u"choice.docx"_s);
  shared().WordApp.activeDocument().saveAs(docx);
  const QString pdf = convertToPdf(docx, folder.path());

  QString text;
  for (const PdfWord& w : wordsOfFirstPage(pdf)) text += w.text;
  qsizetype at = 0;
  for (const QString& piece : {u"1．属于单质的是"_s, u"A．氧气"_s, u"B．水"_s, u"C．食盐"_s,
                               u"D．纯碱"_s, u"（"_s, u"）"_s}) {
    const qsizetype found = text.indexOf(piece, at);
    EXPECT_GE(found, at) << piece.toStdString() << " not after " << at << " in "
                         << text.toStdString();
    if (found >= at) at = found + piece.size();
  }

  // The leader: dots from the last option up to the bracket.
  const qsizetype option = text.indexOf(u"纯碱"_s);
  const qsizetype bracket = text.indexOf(u"（"_s, option);
  ASSERT_GE(option, 0);
  ASSERT_GT(bracket, option);
  const QString leader = text.mid(option + 2, bracket - option - 2);
  EXPECT_GE(leader.count(u'.') + 3 * leader.count(u'…'), 3) << leader.toStdString();
}

}  // namespace
}  // namespace engine
