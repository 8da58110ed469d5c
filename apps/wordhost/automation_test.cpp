// The word processor as another process: started, driven and quit over its
// automation socket, as the programs that use it do.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include "apps/wordhost/test_wordhost_process.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/base/format_constants.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/remote/remote_client.h"
#include "platform/word/remote/remote_protocol.h"
#include "platform/word/remote/remote_server.h"
#include "platform/word/testing/bound_control_files.h"
#include "platform/word/testing/chunk_paper_files.h"
#include "platform/word/testing/comment_paper_files.h"
#include "platform/word/testing/field_paper_files.h"
#include "platform/word/testing/format_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/section_paper_test_files.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/vml_paper_files.h"
#include "platform/word/testing/word_paper_files.h"

using namespace Qt::StringLiterals;

namespace {

void typeSample(const word::Application& app) {
  app.documents().add();
  const word::Selection sel = app.selection();
  sel.typeText(u"2H"_s);
  sel.font().setSubscript(true);
  sel.typeText(u"2"_s);
  sel.font().setSubscript(false);
  sel.typeText(u"＋O"_s);
  sel.font().setSubscript(true);
  sel.typeText(u"2"_s);
  sel.font().setSuperscript(true);
  sel.insertSymbol(-4051, u"Symbol"_s, true);
  sel.font().setSuperscript(false);
  sel.font().setColor(0xFF0000);
  sel.typeText(u"＝2H2O"_s);
  sel.typeParagraph();
  sel.fields().add(sel.range(), u"AUTONUM"_s);
  sel.typeText(u"．"_s);
}

bool waitUntilGone(word::ProcessRegistry& registry) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10000) {
    if (registry.findMainWindow() == 0) return true;
    QThread::msleep(50);
  }
  return false;
}

TEST(AutomationTest, StartedDrivenSavedAndQuitAcrossProcesses) {
  QTemporaryDir dir;
  useTestWordhost(dir);  // its recent files in the test's folder
  const QString path = dir.filePath(u"remote.docx"_s);

  word::ProcessRegistry registry;
  ASSERT_EQ(registry.findMainWindow(), 0);
  const word::Application app = registry.start();
  EXPECT_NE(registry.findMainWindow(), 0);
  EXPECT_FALSE(app.visible());  // started for automation: hidden, no document
  EXPECT_EQ(app.documents().count(), 0);
  app.setCaption(u"Corvane2012-A"_s);
  EXPECT_EQ(app.caption(), u"Corvane2012-A"_s);

  typeSample(app);
  app.activeDocument().saveAs(path);

  word::WordFixture local;
  typeSample(local.app);
  const auto reopened = word::docx::openDocx(path, word::model::ListGalleries());
  EXPECT_EQ(word::dump(*reopened), word::dump(*local.model->activeDocument()));

  // Where a shape is on the screen follows the zoom, for windows that drop shapes at a point.
  const word::Shape box = app.activeDocument().shapes().addTextbox(1, 10, 10, 60, 30);
  const word::Window window = app.activeWindow();
  window.scrollIntoView(app.selection().range());
  const QRect at100 = window.getPoint(box);
  window.view().setZoom(200);
  const QRect at200 = window.getPoint(box);
  EXPECT_NEAR(at100.width(), 80, 2);  // 60 pt at 96 dpi
  EXPECT_NEAR(at200.width(), 2 * at100.width(), 2);
  window.smallScroll(1);

  // Started again, the program only brings the running one to the front.
  EXPECT_FALSE(app.visible());
  QProcess second;
  second.start(QStringLiteral(WORDHOST_PROGRAM), {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  QElapsedTimer shown;
  shown.start();
  while (!app.visible() && shown.elapsed() < 5000) QThread::msleep(20);
  EXPECT_TRUE(app.visible());
  EXPECT_EQ(app.documents().count(), 1);

  app.activeDocument().setSaved(true);
  app.quit();
  EXPECT_TRUE(waitUntilGone(registry));
  try {
    app.caption();
    ADD_FAILURE() << "the word processor has quit";
  } catch (const word::AutomationError& e) {
    EXPECT_EQ(e.number(), word::err::kServerGone);
  }

  // The next run lists the file saved in this one.
  const word::Application next = registry.start();
  ASSERT_EQ(next.recentFiles().count(), 1);
  EXPECT_EQ(next.recentFiles().item(1).name(), u"remote.docx"_s);
  next.quit();
  EXPECT_TRUE(waitUntilGone(registry));
}

// The memory a process has in use, in bytes.
qint64 residentBytes(qint64 pid) {
  QFile status(u"/proc/%1/status"_s.arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (QByteArray line; !(line = status.readLine()).isEmpty();) {
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').front().toLongLong() << 10;
  }
  return 0;
}

// A word processor started hidden, as programs start it, on a socket of
// its own.
struct HiddenWordhost {
  HiddenWordhost() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"CORVANE_WORDHOST_SOCKET"_s, name);
    env.insert(u"CORVANE_CONFIG_DIR"_s, dir.path());
    // Under AddressSanitizer freed memory is held back to catch uses after
    // free; that is no memory the server keeps, so it is not held here.
    env.insert(u"ASAN_OPTIONS"_s, env.value(u"ASAN_OPTIONS"_s) + u":quarantine_size_mb=0"_s);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(WORDHOST_PROGRAM), {u"--automation"_s});
  }
  // A new connection to it, waiting for it to listen; null when it never does.
  std::shared_ptr<word::remote::Connection> connect() const {
    QElapsedTimer started;
    started.start();
    std::shared_ptr<word::remote::Connection> connection;
    while (!(connection = word::remote::Connection::open(name, 100)) && started.elapsed() < 10000) {
      QThread::msleep(50);
    }
    return connection;
  }

  const QString name = u"wordhost-test-"_s + QUuid::createUuid().toString(QUuid::Id128);
  QTemporaryDir dir;
  QProcess process;
};

// The word processor started hidden in a process of its own, and a connection to it.
class HiddenWordhostTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wordhost.process.waitForStarted());
    connection = wordhost.connect();
    ASSERT_TRUE(connection);
  }
  word::Application application() const { return word::remote::remoteApplication(connection); }
  // The paper of three sections Word saved, opened in the word processor.
  word::Document openSectionPaper(const word::Application& app) const {
    const QString paper = wordhost.dir.filePath(u"sections.docx"_s);
    word::section_paper::writeWordPaper(paper);
    return app.documents().open(paper);
  }

  HiddenWordhost wordhost;
  std::shared_ptr<word::remote::Connection> connection;
};

// Callers that stop halfway through their calls, however many, leave the
// word processor about as large as it was, and it goes on answering.
TEST_F(HiddenWordhostTest, CallersThatStallMidCallCannotSwellTheWordProcessor) {
  const word::Application app = application();
  EXPECT_EQ(app.documents().count(), 0);
  const qint64 before = residentBytes(wordhost.process.processId());

  constexpr quint32 kSize = word::remote::kMaxRequestSize;
  QByteArray call;
  QDataStream(&call, QIODevice::WriteOnly) << kSize;
  call += QByteArray(kSize - 1, '\0');  // all but its last byte
  std::vector<std::unique_ptr<QLocalSocket>> stalled;
  for (int i = 0; i < 20; ++i) {  // 160 MB
    auto& socket = stalled.emplace_back(std::make_unique<QLocalSocket>());
    socket->connectToServer(wordhost.name);
    ASSERT_TRUE(socket->waitForConnected(2000));
    socket->write(call);
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(5000)) {
    }
  }
  EXPECT_EQ(app.documents().count(), 0);
  EXPECT_LT(residentBytes(wordhost.process.processId()) - before,
            2 * word::remote::AutomationServer::kArrivingBudget);

  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// A Word 2003 paper opened in the word processor's own process: the text of its answer box, a
// text box of the older drawing markup, reaches a program in another process, which types into
// it; saved there, the file holds what was typed.
// A paper opened from the desktop while the word processor runs (a second start naming it)
// opens in the running one, beside what it has open, rather than being dropped.
TEST_F(HiddenWordhostTest, AFileStartedWhileTheWordProcessorRunsOpensInIt) {
  const word::Application app = application();
  const QString path = wordhost.dir.filePath(u"received.docx"_s);
  {
    const word::Document doc = app.documents().add();
    app.selection().typeText(u"第一题 氧气的制取"_s);
    doc.saveAs(path);
    doc.close(word::wdDoNotSaveChanges);
  }
  app.documents().add();
  ASSERT_EQ(app.documents().count(), 1);

  QProcess second;
  second.setProcessEnvironment(wordhost.process.processEnvironment());
  second.start(QStringLiteral(WORDHOST_PROGRAM), {path});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);

  ASSERT_EQ(app.documents().count(), 2);
  EXPECT_EQ(app.activeDocument().fullName(), path);
  EXPECT_TRUE(app.activeDocument().content().text().startsWith(u"第一题 氧气的制取"_s));
}

TEST_F(HiddenWordhostTest, TheTextOfAnOlderTextBoxReachesAProgramInAnotherProcess) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"paper.docx"_s);
  word::vml_paper::writePaper(paper);
  const word::Document doc = app.documents().open(paper);
  EXPECT_EQ(doc.shapes().count(), 10);
  const word::Shape box = doc.shapes().item(u"Text Box 2"_s);
  EXPECT_EQ(box.textFrame().textRange().text(), u"【答题框】\r"_s);
  box.textFrame().textRange().insertAfter(u"C"_s);
  EXPECT_EQ(box.textFrame().textRange().text(), u"【答题框】C\r"_s);
  const QString saved = wordhost.dir.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));

  const auto reopened = word::docx::openDocx(saved, word::model::ListGalleries());
  const auto answer = reopened->shapes.find(u"Text Box 2"_s);
  ASSERT_TRUE(answer && answer->text && answer->vml);
  EXPECT_EQ(answer->text->text(0, answer->text->length()), u"【答题框】C\r"_s);
}

// A program that switched screen updating off and ended without switching
// it on again leaves the window updating: once nobody is connected, it is
// on again.
TEST(AutomationTest, AProgramThatEndsNeverLeavesTheScreenFrozen) {
  HiddenWordhost wordhost;
  ASSERT_TRUE(wordhost.process.waitForStarted());
  {
    const auto first = wordhost.connect();
    ASSERT_TRUE(first);
    word::remote::remoteApplication(first).setScreenUpdating(false);
    EXPECT_FALSE(word::remote::remoteApplication(first).screenUpdating());
  }
  QThread::msleep(200);  // the server hears of the ended connection
  const auto next = wordhost.connect();
  ASSERT_TRUE(next);
  const word::Application app = word::remote::remoteApplication(next);
  EXPECT_TRUE(app.screenUpdating());
  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// Across processes the emphasis marks of a paper's text read as the word processor holds them:
// the dots under 不正确, none beside them; one set there is saved as Word states it.
TEST_F(HiddenWordhostTest, EmphasisMarksReadAndSetAcrossProcesses) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"paper.docx"_s);
  word::format_paper::writePaper(paper);
  const word::Document doc = app.documents().open(paper);
  const int at = int(doc.content().text().indexOf(u"不正确"_s));
  ASSERT_GT(at, 0);
  EXPECT_EQ(doc.range(at, at + 3).font().emphasisMark(), word::wdEmphasisMarkOverSolidCircle);
  EXPECT_EQ(doc.range(at - 2, at).font().emphasisMark(), word::wdEmphasisMarkNone);
  EXPECT_EQ(doc.range(at - 2, at + 3).font().emphasisMark(), word::wdUndefined);
  doc.range(at - 2, at).font().setEmphasisMark(word::wdEmphasisMarkUnderSolidCircle);
  doc.saveAs(wordhost.dir.filePath(u"saved.docx"_s));
  const QByteArray body = *word::ooxml::Package::read(wordhost.dir.filePath(u"saved.docx"_s))
                               .part(u"word/document.xml"_s);
  EXPECT_TRUE(body.contains(
      R"(<w:em w:val="underDot"/></w:rPr><w:t>说法</w:t></w:r><w:r><w:rPr><w:rFonts w:hint="eastAsia"/><w:em w:val="dot"/></w:rPr><w:t>不正确</w:t>)"))
      << body.toStdString();
  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// TextColumns.SetCount(2) from another process sets a one-column paper in two columns: its later
// questions stand in the right column, the file saved says so, and the other word processor
// prints it in two columns too.
TEST_F(HiddenWordhostTest, SetCountSetsAPaperInTwoColumnsAcrossProcesses) {
  const word::Application app = application();
  QString body;
  for (int n = 1; n <= 40; ++n)
    body += word::word_paper::styledParagraph({}, u"Q%1 下列物质中属于电解质的是哪一种？"_s.arg(n));
  const QString paper = wordhost.dir.filePath(u"paper.docx"_s);
  word::word_paper::writePaper(paper, {body, 14, {}});
  const word::Document doc = app.documents().open(paper);
  const word::Selection sel = app.selection();
  // Upright A4 with margins of an inch: its text is 451.3 pt wide from 72 pt.
  const auto across = [&](int question) {
    doc.paragraphs().item(question).range().select();
    return sel.information(word::wdHorizontalPositionRelativeToPage).toDouble();
  };
  const int pages = sel.information(word::wdNumberOfPagesInDocument).toInt();
  EXPECT_NEAR(across(30), 72, 0.5);
  const word::TextColumns columns = doc.pageSetup().textColumns();
  columns.setCount(2);
  EXPECT_EQ(columns.count(), 2);
  EXPECT_NEAR(across(1), 72, 0.5);
  // The last question of the first page stands in its right column.
  int last = 40;
  while (last > 1 && (across(last), sel.information(word::wdActiveEndPageNumber).toInt() > 1))
    --last;
  EXPECT_GT(across(last), 72 + 451.3 / 2);
  EXPECT_LE(sel.information(word::wdNumberOfPagesInDocument).toInt(), pages);

  const QString saved = wordhost.dir.filePath(u"two.docx"_s);
  doc.saveAs(saved);
  const QString xml =
      QString::fromUtf8(*word::ooxml::Package::read(saved).part(u"word/document.xml"_s));
  EXPECT_TRUE(xml.contains(QRegularExpression(u"<w:cols [^>]*w:num=\"2\""_s))) << xml.toStdString();
  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));

  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) return;
  double right = 0;
  for (const peer::PdfWord& w :
       peer::wordsOfFirstPage(peer::convertToPdf(saved, wordhost.dir.path())))
    if (w.text.startsWith(u"Q"_s)) right = std::max(right, w.box.left());
  EXPECT_GT(right, 72 + 451.3 / 2) << "the other program prints questions in the right column";
}

// A paper assembled from embedded chunks, opened by a program in another process: the chunks'
// text is in the document's text where they stand; saved there, it is merged into the file's.
TEST_F(HiddenWordhostTest, TheTextOfEmbeddedChunksReachesAProgramInAnotherProcess) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"chunks.docx"_s);
  word::chunk_paper::writeChunkPaper(paper);
  const word::Document doc = app.documents().open(paper);
  const QString text = doc.content().text();
  for (const QString& piece :
       {u"学案：氧气的制取\r实验原理 2KClO3"_s, u"Cell before\rAnswer: O₂ 蓝色"_s,
        u"RTF bold and crimson\r氧气 氧\rAfter the chunks"_s})
    EXPECT_TRUE(text.contains(piece)) << text.toStdString();
  const QString saved = wordhost.dir.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));

  const auto reopened = word::docx::openDocx(saved, word::model::ListGalleries());
  const word::model::Story& story = *reopened->mainStory();
  EXPECT_TRUE(story.text(0, story.length()).contains(u"Second line\rRTF bold and crimson"_s));
  EXPECT_FALSE(word::ooxml::Package::read(saved).part(u"word/afchunk.docx"_s));
}

// A paper of three sections, read over the socket: each section's headers and footers, its own
// or, where it has none, those of the section before it; typed into and saved in the word
// processor's process, they stay the section's.
TEST_F(HiddenWordhostTest, EachSectionsHeadersAndFootersAcrossProcesses) {
  const word::Application app = application();
  const word::Document doc = openSectionPaper(app);
  EXPECT_EQ(doc.sectionCount(), 3);
  EXPECT_EQ(doc.headerRange(2, 1).text(), u"Beta default header\r"_s);
  EXPECT_EQ(doc.headerRange(3, 2).text(), u"Gamma first header\r"_s);
  // The second section has no footers: it shows the first's, fields with their results (each
  // ending in its end character, as the range's text gives a field).
  EXPECT_EQ(doc.footerRange(2, 1).text(), u"Alpha default footer p1\x15/1\x15\r"_s);
  EXPECT_EQ(doc.footerRange(3, 1).text(), u"Gamma default footer p1\x15\r"_s);

  doc.headerRange(2, 1).insertBefore(u"第二节 "_s);
  const QString saved = wordhost.dir.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  const auto reopened = word::docx::openDocx(saved, word::model::ListGalleries());
  ASSERT_TRUE(reopened);
  const auto sections = reopened->sections();
  ASSERT_EQ(sections.size(), 3u);
  const auto story = reopened->marginShown(sections, 1, false, 1)->story;
  EXPECT_EQ(story->text(0, story->length()), u"第二节 Beta default header\r"_s);

  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// Information(wdActiveEndSectionNumber) from another process answers the section the caret
// stands in, on each page of a paper of three sections, its last paragraphs (which end them)
// and a header of the second section included.
TEST_F(HiddenWordhostTest, TheCaretsSectionNumberAcrossProcesses) {
  const word::Application app = application();
  const word::Document doc = openSectionPaper(app);
  ASSERT_EQ(doc.sectionCount(), 3);
  const word::Selection sel = app.selection();
  for (int s = 0; s < 3; ++s) {
    for (int page = 1; page <= 3; ++page) {
      const QString text =
          u"%1 section, page %2."_s.arg(word::section_paper::kSections[s]).arg(page);
      SCOPED_TRACE(text.toStdString());
      doc.range(0, 0).select();
      sel.find().setText(text);
      ASSERT_TRUE(sel.find().execute());
      sel.collapse(word::wdCollapseEnd);
      EXPECT_EQ(sel.information(word::wdActiveEndSectionNumber).toInt(), s + 1);
    }
  }
  doc.headerRange(2, 1).select();
  EXPECT_EQ(sel.information(word::wdActiveEndSectionNumber).toInt(), 2);
  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// The paper's footnote and endnote reach a program in another process: each note's text without
// the mark that repeats its number, and its reference in the body, which moves with the text
// typed before it. A note cannot be typed into.
TEST_F(HiddenWordhostTest, FootnotesAndEndnotesAcrossProcesses) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"notes.docx"_s);
  word::story_markup::writePaper(paper);
  const word::Document doc = app.documents().open(paper);
  const struct {
    const char16_t* collection;
    const char16_t* label;
    const char16_t* citedAfter;
  } kinds[] = {{u"Footnotes", u"脚注：", u"见脚注"}, {u"Endnotes", u"尾注：", u"与尾注"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(QString::fromUtf16(kind.collection).toStdString());
    const word::Object notes(doc.object(QString::fromUtf16(kind.collection)));
    ASSERT_EQ(notes.get(u"Count"_s).toInt(), 1);
    const word::Object note(notes.object(u"Item"_s, {1}));
    const word::Range text(note.object(u"Range"_s));
    EXPECT_TRUE(text.text().startsWith(QString::fromUtf16(kind.label)))
        << text.text().toStdString();
    EXPECT_FALSE(text.text().endsWith(u'\r'));
    const word::Range reference(note.object(u"Reference"_s));
    EXPECT_EQ(reference.text(), u"\x02"_s);
    EXPECT_EQ(reference.end() - reference.start(), 1);
    EXPECT_EQ(doc.range(reference.start() - 3, reference.start()).text(),
              QString::fromUtf16(kind.citedAfter));
    try {
      notes.object(u"Item"_s, {2});
      ADD_FAILURE() << "a second note";
    } catch (const word::AutomationError& e) {
      EXPECT_EQ(e.number(), word::err::kNoSuchMember);
    }
  }
  const word::Object footnote(word::Object(doc.object(u"Footnotes"_s)).object(u"Item"_s, {1}));
  const int cited = word::Range(footnote.object(u"Reference"_s)).start();
  doc.range(0, 0).insertBefore(u"题注"_s);
  EXPECT_EQ(word::Range(footnote.object(u"Reference"_s)).start(), cited + 2);
  // A note is saved as it was read: what a program would type into it is refused, not lost.
  const word::Range noteText(footnote.object(u"Range"_s));
  const QString before = noteText.text();
  EXPECT_EQ(word::errorOf([&] { noteText.insertBefore(u"补充"_s); }), word::err::kProtectedArea);
  EXPECT_EQ(noteText.text(), before);
  app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// The paper's content controls reach a program in another process, each with what it holds and
// says of itself: a control bound to custom XML holds the part's value as its kind shows it (a
// date in its picture, a list's item, a check box's state), not the text it cached. The header's
// text, its controls bound as well, shows theirs. A program sets a check box's state.
TEST_F(HiddenWordhostTest, ContentControlsAcrossProcesses) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"controls.docx"_s);
  word::bound_control::writePaper(paper);
  const word::Document doc = app.documents().open(paper);
  const word::Object controls(doc.object(u"ContentControls"_s));
  const struct {
    const char16_t* text;
    int type;
    const char16_t* title;
    const char16_t* tag;
    const char16_t* placeholder;
    bool checked;
  } kControls[] = {
      {u"第二中学", word::wdContentControlText, u"学校", u"school", u"", false},
      {u"三班", word::wdContentControlText, u"", u"", u"", false},
      {u"张老师", word::wdContentControlText, u"", u"", u"", false},
      {u"单击此处输入文字。", word::wdContentControlRichText, u"答案", u"answer",
       u"单击此处输入文字。", false},
      {u"☒", word::wdContentControlCheckBox, u"", u"done", u"", true},
      {u"2026年9月1日 星期二", word::wdContentControlDate, u"", u"date", u"", false},
      {u"化学", word::wdContentControlDropdownList, u"", u"subject", u"", false},
      {u"月考", word::wdContentControlComboBox, u"", u"kind", u"", false},
      {u"☐", word::wdContentControlCheckBox, u"", u"marked", u"", false},
      {u"\u0001", word::wdContentControlPicture, u"", u"photo", u"", false},
  };
  ASSERT_EQ(controls.get(u"Count"_s).toInt(), int(std::size(kControls)));
  for (int i = 0; i < int(std::size(kControls)); ++i) {
    const auto& expected = kControls[i];
    SCOPED_TRACE(i + 1);
    const word::Object control(controls.object(u"Item"_s, {i + 1}));
    EXPECT_EQ(word::Range(control.object(u"Range"_s)).text(), QString::fromUtf16(expected.text));
    EXPECT_EQ(control.get(u"Type"_s).toInt(), expected.type);
    EXPECT_EQ(control.get(u"Title"_s).toString(), QString::fromUtf16(expected.title));
    EXPECT_EQ(control.get(u"Tag"_s).toString(), QString::fromUtf16(expected.tag));
    EXPECT_EQ(control.get(u"PlaceholderText"_s).toString(),
              QString::fromUtf16(expected.placeholder));
    EXPECT_EQ(control.get(u"Checked"_s).toBool(), expected.checked);
  }
  EXPECT_EQ(word::errorOf([&] { controls.object(u"Item"_s, {11}); }), word::err::kNoSuchMember);
  EXPECT_EQ(doc.headerRange(1, 1).text().remove(QChar(1)),
            u"第二中学化学试卷 9/10/2026 数学☒已封\r"_s);
  // A control is found where it stands after the text before it has grown.
  const word::Object school(controls.object(u"Item"_s, {1}));
  doc.range(0, 0).insertBefore(u"校名 "_s);
  EXPECT_EQ(word::Range(school.object(u"Range"_s)).text(), u"第二中学"_s);
  // A program ticks a check box as a click does; a control that is no check box refuses.
  const word::Object marked(controls.object(u"Item"_s, {9}));
  marked.put(u"Checked"_s, true);
  EXPECT_TRUE(marked.get(u"Checked"_s).toBool());
  EXPECT_EQ(word::Range(marked.object(u"Range"_s)).text(), u"☒"_s);
  EXPECT_EQ(word::errorOf([&] { school.put(u"Checked"_s, true); }), word::err::kCommandFailed);
  app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// Two reviewers' comments and a reply reach a program in another process: each comment's text
// without its mark, who wrote it and when, what it comments on, the reply under the comment it
// answers, and which comment is done.
TEST_F(HiddenWordhostTest, CommentsAndRepliesAcrossProcesses) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"comments.docx"_s);
  word::comment_paper::writePaper(paper);
  const word::Document doc = app.documents().open(paper);
  const word::Object comments(doc.object(u"Comments"_s));
  const struct {
    const char16_t* text;
    const char16_t* author;
    const char16_t* initial;
    const char16_t* date;
    const char16_t* scope;
    int replies;
    bool done;
  } kComments[] = {
      {u"应写明称量仪器。", u"王老师", u"王", u"2026-03-01T08:00:00Z", u"称取 5 g 氯化钠", 1,
       false},
      {u"同意，用托盘天平。", u"李老师", u"李", u"2026-03-02T09:30:00Z", u"称取 5 g 氯化钠", 0,
       false},
      {u"过滤前先静置。", u"李老师", u"李", u"2026-03-02T09:40:00Z", u"过滤", 0, true},
  };
  ASSERT_EQ(comments.get(u"Count"_s).toInt(), int(std::size(kComments)));
  for (int i = 0; i < int(std::size(kComments)); ++i) {
    const auto& expected = kComments[i];
    SCOPED_TRACE(i + 1);
    const word::Object comment(comments.object(u"Item"_s, {i + 1}));
    EXPECT_EQ(word::Range(comment.object(u"Range"_s)).text(), QString::fromUtf16(expected.text));
    EXPECT_EQ(comment.get(u"Author"_s).toString(), QString::fromUtf16(expected.author));
    EXPECT_EQ(comment.get(u"Initial"_s).toString(), QString::fromUtf16(expected.initial));
    EXPECT_EQ(comment.get(u"Date"_s).toString(), QString::fromUtf16(expected.date));
    EXPECT_EQ(word::Range(comment.object(u"Scope"_s)).text().remove(QChar(1)),
              QString::fromUtf16(expected.scope));
    EXPECT_EQ(word::Object(comment.object(u"Replies"_s)).get(u"Count"_s).toInt(), expected.replies);
    EXPECT_EQ(comment.get(u"Done"_s).toBool(), expected.done);
  }
  const word::Object reply(
      word::Object(word::Object(comments.object(u"Item"_s, {1})).object(u"Replies"_s))
          .object(u"Item"_s, {1}));
  EXPECT_EQ(word::Range(reply.object(u"Range"_s)).text(), u"同意，用托盘天平。"_s);
  EXPECT_EQ(reply.get(u"Author"_s).toString(), u"李老师"_s);
  EXPECT_EQ(word::errorOf([&] { comments.object(u"Item"_s, {4}); }), word::err::kNoSuchMember);
  app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// Whether a section's header shows the one before it's, turned both ways across processes, and
// saved so: a section given its own footer names a new part holding a copy of what it showed, one
// linked again names none and its part goes, with nothing left relating to it. Which kinds exist,
// and each section's own page set-up.
TEST_F(HiddenWordhostTest, SectionsHeadersLinkToThePreviousOnesAcrossProcesses) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"sections.docx"_s);
  word::section_paper::writeWordPaper(paper);
  {
    // The first section's pages stand lower on the page than the others'.
    word::ooxml::Package package = word::ooxml::Package::read(paper);
    QByteArray document = *package.part(u"word/document.xml"_s);
    document.replace(document.indexOf("w:top=\"1440\""), 12, "w:top=\"2000\"");
    package.add(u"word/document.xml"_s, document);
    package.write(paper);
  }
  const word::Document doc = app.documents().open(paper);
  ASSERT_EQ(doc.sectionCount(), 3);

  // section, footer, kind: linked to the previous one
  const struct {
    int section;
    bool footer;
    int kind;
    bool linked;
  } links[] = {{1, false, 1, false}, {1, true, 1, false}, {2, false, 1, false}, {2, true, 1, true},
               {2, true, 2, true},   {3, true, 1, false}, {3, true, 3, true}};
  for (const auto& l : links) {
    SCOPED_TRACE(l.section * 10 + l.kind);
    const word::HeaderFooter h =
        l.footer ? doc.footer(l.section, l.kind) : doc.header(l.section, l.kind);
    EXPECT_EQ(h.linkToPrevious(), l.linked);
    EXPECT_TRUE(h.exists());
  }

  // A new document's single section has a primary header, but no first page's or even pages'.
  const word::Document blank = app.documents().add();
  EXPECT_TRUE(blank.header(1, 1).exists());
  EXPECT_FALSE(blank.header(1, 2).exists());
  EXPECT_FALSE(blank.footer(1, 3).exists());
  blank.close(word::wdDoNotSaveChanges);

  // The second section's default footer becomes its own, a copy of the first's, and is edited;
  // its default header becomes the first's again. The first section has nothing to link to.
  doc.footer(2, 1).setLinkToPrevious(false);
  EXPECT_FALSE(doc.footer(2, 1).linkToPrevious());
  EXPECT_EQ(doc.footerRange(2, 1).text(), doc.footerRange(1, 1).text());
  doc.footerRange(2, 1).insertBefore(u"第二节 "_s);
  EXPECT_EQ(doc.footerRange(1, 1).text(), u"Alpha default footer p1\x15/1\x15\r"_s);
  doc.header(2, 1).setLinkToPrevious(true);
  EXPECT_TRUE(doc.header(2, 1).linkToPrevious());
  EXPECT_EQ(doc.headerRange(2, 1).text(), u"Alpha default header\r"_s);
  doc.header(1, 1).setLinkToPrevious(true);
  EXPECT_FALSE(doc.header(1, 1).linkToPrevious());
  EXPECT_EQ(doc.headerRange(1, 1).text(), u"Alpha default header\r"_s);

  // Each section answers for its own page; only the last one's is changed.
  EXPECT_EQ(doc.sectionPageSetup(1).topMargin(), 100.0);
  EXPECT_EQ(doc.sectionPageSetup(2).topMargin(), 72.0);
  EXPECT_EQ(doc.pageSetup().topMargin(), 72.0);
  EXPECT_THROW(doc.sectionPageSetup(1).setTopMargin(50), word::AutomationError);
  EXPECT_EQ(doc.sectionPageSetup(1).topMargin(), 100.0);
  doc.sectionPageSetup(3).setTopMargin(80);
  EXPECT_EQ(doc.pageSetup().topMargin(), 80.0);
  EXPECT_EQ(doc.sectionPageSetup(2).topMargin(), 72.0);

  const QString saved = wordhost.dir.filePath(u"linked.docx"_s);
  doc.saveAs(saved);
  const word::ooxml::Package original = word::ooxml::Package::read(paper);
  const word::ooxml::Package package = word::ooxml::Package::read(saved);
  const QString xml = QString::fromUtf8(*package.part(u"word/document.xml"_s));
  const QString rels = QString::fromUtf8(*package.part(u"word/_rels/document.xml.rels"_s));
  const QString types = QString::fromUtf8(*package.part(u"[Content_Types].xml"_s));
  // The Beta default header's part is gone, and with it every mention of it.
  QString betaHeader;
  for (const QString& name : original.names()) {
    if (QString::fromUtf8(*original.part(name)).contains(u"Beta default header"_s))
      betaHeader = name;
  }
  ASSERT_FALSE(betaHeader.isEmpty());
  EXPECT_FALSE(package.part(betaHeader));
  EXPECT_FALSE(rels.contains(QFileInfo(betaHeader).fileName())) << rels.toStdString();
  EXPECT_FALSE(types.contains(QFileInfo(betaHeader).fileName())) << types.toStdString();
  // Every reference names a relationship the main part has.
  static const QRegularExpression reference(u"Reference w:type=\"[a-z]+\" r:id=\"([^\"]+)\""_s);
  int references = 0;
  for (const auto& m : reference.globalMatch(xml)) {
    ++references;
    EXPECT_TRUE(rels.contains(u"Id=\""_s + m.captured(1) + u'"')) << m.captured(1).toStdString();
  }
  // The paper's 13, less the second section's default header, with its own default footer.
  EXPECT_EQ(references, 13);

  const auto reopened = word::docx::openDocx(saved, word::model::ListGalleries());
  ASSERT_TRUE(reopened);
  const auto sections = reopened->sections();
  ASSERT_EQ(sections.size(), 3u);
  const auto text = [&](size_t section, bool footer) {
    const auto& own = reopened->ownMargins(sections[section].id).of(footer, 1);
    return own ? own->story->text(0, own->story->length() - 1) : u"-"_s;
  };
  EXPECT_EQ(text(1, false), u"-"_s);
  EXPECT_TRUE(text(1, true).startsWith(u"第二节 Alpha default footer"_s))
      << text(1, true).toStdString();
  EXPECT_TRUE(text(0, true).startsWith(u"Alpha default footer"_s));
  EXPECT_NEAR(reopened->sectionSetup(sections[0].id).topMargin, 100, 0.01);
  EXPECT_NEAR(reopened->pageSetup.topMargin, 80, 0.01);

  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

// A paper's fields read over the socket as Word gives them on opening: each one's type, in the
// body, the header and the footer, today's date in the picture of the DATE field, the recorded
// dates in theirs; Fields.Update works the references to the chapter out from the headings.
TEST_F(HiddenWordhostTest, FieldsTypesAndResultsAcrossProcesses) {
  const word::Application app = application();
  const QString paper = wordhost.dir.filePath(u"fields.docx"_s);
  word::field_paper::writePaper(paper);
  const QDate opening = QDate::currentDate();
  const word::Document doc = app.documents().open(paper);
  const auto types = [](const word::Fields& fields, const auto& table) {
    ASSERT_EQ(fields.count(), int(std::size(table)));
    for (int i = 1; i <= fields.count(); ++i) EXPECT_EQ(fields.item(i).type(), table[i - 1].type);
  };
  types(doc.fields(), word::field_paper::kBodyFields);
  types(doc.headerRange(1, 1).fields(), word::field_paper::kHeaderFields);
  types(doc.footerRange(1, 1).fields(), word::field_paper::kFooterFields);
  const word::Fields fields = doc.fields();
  const QString date = fields.item(1).result().text();
  EXPECT_TRUE(date == opening.toString(u"yyyy年M月d日"_s) ||
              date == QDate::currentDate().toString(u"yyyy年M月d日"_s))
      << date.toStdString();
  EXPECT_EQ(fields.item(3).result().text(),
            QDateTime::fromString(word::field_paper::kCreated, Qt::ISODate)
                .toLocalTime()
                .toString(u"yyyy-MM-dd HH:mm"_s));
  EXPECT_EQ(fields.item(7).result().text(), word::field_paper::kOldResult);
  EXPECT_EQ(fields.update(), 0);
  EXPECT_EQ(fields.item(7).result().text(), word::field_paper::kChapters[0]);
  doc.close(word::wdDoNotSaveChanges);
  app.quit();
  EXPECT_TRUE(wordhost.process.waitForFinished(10000));
}

}  // namespace
