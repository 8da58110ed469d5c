// The add-in in a real word processor: registered by the settings dialog's script from a
// program folder of the test's own, loaded by a wordhost process at its start, and driven from
// this process over the automation socket.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include "apps/wordhost/hidden_wordhost_start.h"
#include "examtools/paper_protection.h"
#include "platform/desktop/xdotool.h"
#include "platform/office/command_bars.h"
#include "platform/settings/settings_store.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/base/calls_ahead.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/page_margins.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/section_paper_test_files.h"
#include "shell/addin_registration.h"

using namespace Qt::StringLiterals;

namespace {

class QuilletWordhostTest : public testing::Test {
 protected:
  QuilletWordhostTest() {
    qputenv("CORVANE_WORDHOST_SOCKET",
            (u"quillet-test-"_s + QUuid::createUuid().toString(QUuid::Id128)).toUtf8());
    qputenv("CORVANE_CONFIG_DIR", dir.filePath(u"config"_s).toUtf8());
    settings::relocateUserStore(dir.filePath(u"config"_s));
  }
  ~QuilletWordhostTest() override {
    if (wordhost.state() != QProcess::NotRunning) {
      wordhost.kill();
      wordhost.waitForFinished(5000);
    }
  }

  // A program folder as installed: the registration tool and the add-in side by side.
  QString programFolder() {
    const QString folder = dir.filePath(u"program"_s);
    QDir().mkpath(folder);
    for (const QString& file : {QStringLiteral(ADDIN_REGISTER), QStringLiteral(QUILLET_LIBRARY)}) {
      const QString copy = folder + u'/' + QFileInfo(file).fileName();
      if (!QFile::exists(copy)) {
        EXPECT_TRUE(QFile::copy(file, copy)) << file.toStdString();
      }
    }
    return folder;
  }

  word::Application start() {
    return ::wordhost::StartHiddenWordhost(wordhost, registry, QStringLiteral(WORDHOST_PROGRAM));
  }

  // A word processor started with the add-in registered, once the add-in has built its bars
  // (or given up waiting for them).
  word::Application startWithAddIn() {
    const shell::AddInOutcome registered =
        shell::runAddInScript(programFolder(), shell::AddInAction::Register);
    EXPECT_TRUE(registered.succeeded) << registered.message.toStdString();
    const word::Application app = start();
    // The bars come at start-up complete, which follows the word processor's window.
    const office::CommandBars bars(app);
    QElapsedTimer timer;
    timer.start();
    while (bars.count() < 3 && timer.elapsed() < 10000) QThread::msleep(20);
    return app;
  }

  QTemporaryDir dir;
  QProcess wordhost;
  word::ProcessRegistry registry;
};

TEST_F(QuilletWordhostTest, RegisteredAddInBuildsItsBarsMarksAnswersAndLeavesAtQuit) {
  const word::Application app = startWithAddIn();
  const office::CommandBars bars(app);
  ASSERT_EQ(bars.count(), 3);
  EXPECT_EQ(app.caption(), u"Lumo教学"_s);
  EXPECT_EQ(bars.item(u"Lumo公式"_s).controls().count(), 22);
  EXPECT_EQ(bars.item(u"Lumo试题"_s).controls().count(), 22);
  EXPECT_EQ(bars.item(u"专用工具"_s).controls().count(), 5);

  // Documents bind the bars again without doubling them; the mark-answer button colours the
  // selection in the answer colour.
  const word::Document doc = app.documents().add();
  app.documents().add().close(word::wdDoNotSaveChanges);
  doc.activate();
  app.selection().typeText(u"答案是B"_s);
  const int end = doc.content().end();
  doc.range(end - 2, end - 1).select();
  bars.item(u"Lumo试题"_s).controls().item(2).execute();
  EXPECT_EQ(bars.count(), 3);
  const QString path = dir.filePath(u"marked.docx"_s);
  doc.saveAs(path);
  EXPECT_EQ(word::dump(*word::docx::openDocx(path, word::model::ListGalleries())),
            u"\"答案是\" {color=32768}\"B\""_s);
  // Another word processor shows the answer in its colour and the rest in black.
  const QString pdf = peer::convertToPdf(path, dir.path());
  peer::run(u"pdftoppm"_s,
            {u"-r"_s, u"150"_s, u"-png"_s, u"-singlefile"_s, pdf, dir.filePath(u"marked"_s)});
  const QImage page(dir.filePath(u"marked.png"_s));
  int green = 0;
  int black = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.green() > 90 && c.red() < 60 && c.blue() < 60) ++green;
      if (c.green() < 60 && c.red() < 60 && c.blue() < 60) ++black;
    }
  }
  EXPECT_GT(green, 20);
  EXPECT_GT(black, 3 * green);  // three characters in black beside one in green

  app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  EXPECT_TRUE(wordhost.waitForFinished(10000));
  EXPECT_EQ(wordhost.exitCode(), 0);
  // The word processor reported no failure of the add-in: the closing calls after the quit
  // found the bars gone and passed over them.
  const QString errors = QString::fromUtf8(wordhost.readAllStandardError());
  EXPECT_FALSE(errors.contains(u"加载项"_s)) << errors.toStdString();

  // Unregistered, the add-in leaves no bar in the word processor's next session.
  ASSERT_TRUE(shell::runAddInScript(programFolder(), shell::AddInAction::Unregister).succeeded);
  const office::CommandBars after(start());
  QThread::msleep(500);
  EXPECT_EQ(after.count(), 0);
}

// A paper the teacher began with the add-in on, so with its dated first-page header, and the
// copy "保护文档" makes of it: a new document, so dated again, whose pasted pages make a section
// each, the date in the last. Each shows its dated header on the pages the other word processor
// prints it on: the paper on its first, the copy on the first page of its last section.
TEST_F(QuilletWordhostTest, TheProtectedCopyShowsItsDatedHeaderWhereThePeerPrintsIt) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: the pages are compared with its PDF";
  const word::Application app = startWithAddIn();
  ASSERT_EQ(office::CommandBars(app).count(), 3);

  const word::Document paper = app.documents().add();
  const QString dated = paper.headerRange(1, 2).text().section(u'\r', 1, 1);
  ASSERT_TRUE(dated.contains(u"创建日期"_s)) << dated.toStdString();
  const word::Selection sel = app.selection();
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) sel.insertPageBreak();
    sel.typeText(u"第%1页：下列物质属于电解质的是（  ）。"_s.arg(page));
  }
  const QString paperPath = dir.filePath(u"paper.docx"_s);
  paper.saveAs(paperPath);
  const examtools::Watermark mark{.text = u"我的试题"_s, .font = u"宋体"_s};
  ASSERT_TRUE(examtools::ProtectPaper(app, mark));
  const QString copyPath = dir.filePath(u"copy.docx"_s);
  app.activeDocument().saveAs(copyPath);
  app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  EXPECT_TRUE(wordhost.waitForFinished(10000));

  // The pages of `file` that show the dated header, and those the other word processor prints
  // it on: the date and what names it, which stay together where the line's words are taken
  // from the PDF in another order.
  const QString line = dated.mid(dated.indexOf(u"创建日期"_s)).remove(QRegularExpression(u"\\s"_s));
  const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
  const auto datedPages = [&](const QString& file) {
    const auto doc = word::docx::openDocx(file, word::model::ListGalleries());
    doc->measurer = std::make_shared<word::model::QtMeasurer>();
    word::model::DocumentRenderer renderer(doc);
    const QString name = QFileInfo(file).completeBaseName();
    const QString folder = dir.filePath(name + u"-pdf"_s);
    QDir().mkpath(folder);
    const QString pdf = peer::convertToPdf(file, folder);
    const QStringList printed = word::section_paper::pdfPageTexts(pdf);
    EXPECT_EQ(printed.size(), renderer.pageCount()) << name.toStdString();
    QList<int> shown;
    QList<int> peer;
    for (int n = 1; n <= renderer.pageCount(); ++n) {
      const word::model::PageMargins m = word::model::pageMargins(*doc, n);
      if (m.header && word::section_paper::shownText(*m.header, m.numbers).contains(line))
        shown << n;
      if (n <= printed.size() && printed[n - 1].contains(line)) peer << n;
      if (!look.isEmpty())
        renderer.renderPage(n, 50).save(QDir(look).filePath(u"%1-%2.png"_s.arg(name).arg(n)));
    }
    if (!look.isEmpty()) QFile::copy(pdf, QDir(look).filePath(name + u".pdf"_s));
    EXPECT_EQ(shown, peer) << name.toStdString();
    return shown;
  };
  EXPECT_EQ(datedPages(paperPath), QList<int>({1}));
  EXPECT_EQ(datedPages(copyPath), QList<int>({3}));
}

// Hidden, as the programs that drive it start it, the word processor outlives the add-in's
// message box the user closes (the formula bar's 未完成 button): its documents stay open and it
// answers. On an X server of its own, where the box is closed with its key.
TEST_F(QuilletWordhostTest, AHiddenWordProcessorOutlivesTheAddInsMessageBoxOnScreen) {
  if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty())
    GTEST_SKIP() << why.toStdString();
  const word::Application app = startWithAddIn();
  const office::CommandBars bars(app);
  ASSERT_EQ(bars.count(), 3);
  const word::Document doc = app.documents().add();
  app.selection().typeText(u"保留"_s);
  const word::ahead::Handler failed = [](const word::AutomationError& e) {
    ADD_FAILURE() << "the button failed: " << e.number();
  };
  {
    // The click waits until the box closes: it goes ahead while the box is closed here.
    const word::ahead::Scope ahead(&failed);
    bars.item(u"Lumo公式"_s).controls().item(21).execute();
  }
  // The box is the word processor's only window on the screen.
  QProcess search;
  search.start(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s,
                              QString::number(wordhost.processId())});
  ASSERT_TRUE(search.waitForFinished(30000));
  const QString box = QString::fromUtf8(search.readAllStandardOutput()).trimmed();
  ASSERT_FALSE(box.isEmpty());
  desktop::runXdotool({u"windowfocus"_s, u"--sync"_s, box.section(u'\n', 0, 0)});
  desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, u"Return"_s});
  word::ahead::settle();
  desktop::pumpEvents(500);  // time for a word processor that quits to go
  EXPECT_EQ(wordhost.state(), QProcess::Running);
  EXPECT_EQ(app.documents().count(), 1);
  EXPECT_EQ(doc.content().text(), u"保留\r"_s);
  app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  EXPECT_TRUE(wordhost.waitForFinished(10000));
  EXPECT_EQ(wordhost.exitCode(), 0);
}

}  // namespace
