// The add-in in a real word processor: registered by the settings dialog's script from a
// program folder of the test's own, loaded by a wordhost process at its start, and driven from
// this process over the automation socket.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include "apps/wordhost/hidden_wordhost_start.h"
#include "engine/pdf_pages.h"
#include "platform/office/command_bars.h"
#include "platform/settings/settings_store.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/remote/process_registry.h"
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

  QTemporaryDir dir;
  QProcess wordhost;
  word::ProcessRegistry registry;
};

TEST_F(QuilletWordhostTest, RegisteredAddInBuildsItsBarsMarksAnswersAndLeavesAtQuit) {
  const shell::AddInOutcome registered =
      shell::runAddInScript(programFolder(), shell::AddInAction::Register);
  ASSERT_TRUE(registered.succeeded) << registered.message.toStdString();

  const word::Application app = start();
  // The bars come at start-up complete, which follows the word processor's window.
  const office::CommandBars bars(app);
  QElapsedTimer timer;
  timer.start();
  while (bars.count() < 3 && timer.elapsed() < 10000) QThread::msleep(20);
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
  const QString pdf = engine::convertToPdf(path, dir.path());
  engine::run(u"pdftoppm"_s,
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

}  // namespace
