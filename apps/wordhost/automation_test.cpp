// The word processor as another process: started, driven and quit over its
// automation socket, as the programs that use it do.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include "platform/word/docx_reader.h"
#include "platform/word/process_registry.h"
#include "platform/word/test_fixture.h"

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
  qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  qputenv("CORVANE_WORDHOST_SOCKET",
          (u"wordhost-test-"_s + QUuid::createUuid().toString(QUuid::Id128)).toUtf8());
  QTemporaryDir dir;
  const QString path = dir.filePath(u"remote.docx"_s);
  qputenv("CORVANE_CONFIG_DIR", dir.filePath(u"config"_s).toUtf8());  // its recent files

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

}  // namespace
