// Add-ins in a real word processor: registered with the registration tool into a settings
// folder of the test's own, loaded by a wordhost process at its start, and driven from this
// process over the automation socket. The test add-in logs what it hears to a file.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include "apps/wordhost/hidden_wordhost_start.h"
#include "platform/office/command_bars.h"
#include "platform/settings/settings_store.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/remote/process_registry.h"

using namespace Qt::StringLiterals;

namespace {

class WordhostAddInTest : public testing::Test {
 protected:
  WordhostAddInTest() {
    qputenv("CORVANE_WORDHOST_SOCKET",
            (u"wordhost-addin-test-"_s + QUuid::createUuid().toString(QUuid::Id128)).toUtf8());
    qputenv("CORVANE_CONFIG_DIR", dir.filePath(u"config"_s).toUtf8());
    qputenv("OFFICE_TEST_ADDIN_LOG", logFile().toUtf8());
  }
  ~WordhostAddInTest() override {
    if (wordhost.state() != QProcess::NotRunning) {
      wordhost.kill();
      wordhost.waitForFinished(5000);
    }
  }

  QString logFile() const { return dir.filePath(u"addin.log"_s); }
  QStringList logged() const {
    QFile file(logFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  // Waits until the add-ins have logged `lines` lines.
  QStringList loggedAtLeast(int lines) const {
    QElapsedTimer timer;
    timer.start();
    while (logged().size() < lines && timer.elapsed() < 10000) QThread::msleep(20);
    return logged();
  }

  void registerAddIn(const QString& library, const QString& progId, const QString& name) {
    QProcess tool;
    tool.start(QStringLiteral(ADDIN_REGISTER),
               {u"register"_s, library, progId, name, u"测试"_s, u"3"_s});
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  }

  // Starts wordhost as programs do, hidden and without documents, and attaches to it.
  word::Application start() {
    return ::wordhost::StartHiddenWordhost(wordhost, registry, QStringLiteral(WORDHOST_PROGRAM));
  }
  void quit(const word::Application& app) {
    app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
    EXPECT_TRUE(wordhost.waitForFinished(10000));
    EXPECT_EQ(wordhost.exitCode(), 0);
  }
  QString dumpOf(const word::Document& doc, const QString& name) {
    const QString path = dir.filePath(name);
    doc.saveAs(path);
    return word::dump(*word::docx::openDocx(path, word::model::ListGalleries()));
  }

  QTemporaryDir dir;
  QProcess wordhost;
  word::ProcessRegistry registry;
};

TEST_F(WordhostAddInTest, RegisteredAddInsAreConnectedDrivenAndDisconnected) {
  registerAddIn(QStringLiteral(TEST_ADDIN), u"Test.One"_s, u"测试加载项一"_s);
  registerAddIn(QStringLiteral(TEST_ADDIN), u"Test.Two"_s, u"测试加载项二"_s);
  const word::Application app = start();
  EXPECT_EQ(
      loggedAtLeast(6),
      (QStringList{u"OnConnection Test.One 1"_s, u"OnConnection Test.Two 1"_s, u"OnAddInsUpdate"_s,
                   u"OnAddInsUpdate"_s, u"OnStartupComplete"_s, u"OnStartupComplete"_s}));
  const word::Object addIns(app.object(u"COMAddIns"_s));
  EXPECT_EQ(addIns.get(u"Count"_s).toInt(), 2);
  const word::Object second(addIns.object(u"Item"_s, {2}));
  EXPECT_EQ(second.get(u"ProgId"_s).toString(), u"Test.Two"_s);
  EXPECT_EQ(second.get(u"Description"_s).toString(), u"测试加载项二"_s);
  EXPECT_TRUE(second.get(u"Connect"_s).toBool());

  // Each add-in's bar has its buttons.
  const office::CommandBars bars(app);
  ASSERT_EQ(bars.count(), 2);
  const office::CommandBar bar = bars.item(u"测试 Test.One"_s);
  EXPECT_TRUE(bar.visible());
  EXPECT_EQ(bar.position(), office::msoBarTop);
  ASSERT_EQ(bar.controls().count(), 3);
  EXPECT_EQ(bar.controls().item(3).tooltipText(), u"测试按钮3"_s);
  EXPECT_EQ(bar.controls().item(3).width(), 24);

  // Documents made and opened by a program fire the events in order; each event binds the
  // add-ins' buttons again, and a click still reaches one handler.
  const int before = logged().size();
  const word::Document doc = app.documents().add();
  bar.controls().item(1).execute();
  EXPECT_EQ(dumpOf(doc, u"typed.docx"_s), u"\"按钮1\""_s);
  app.documents().add();
  doc.close();
  app.documents().open(dir.filePath(u"typed.docx"_s));
  EXPECT_EQ(
      logged().mid(before),
      (QStringList{u"NewDocument 文档1"_s, u"NewDocument 文档1"_s, u"WindowActivate 文档1"_s,
                   u"WindowActivate 文档1"_s, u"Click 1"_s, u"NewDocument 文档2"_s,
                   u"NewDocument 文档2"_s, u"WindowActivate 文档2"_s, u"WindowActivate 文档2"_s,
                   u"DocumentOpen typed.docx"_s, u"DocumentOpen typed.docx"_s,
                   u"WindowActivate typed.docx"_s, u"WindowActivate typed.docx"_s}));

  // Quitting removes the bars and disconnects the add-ins.
  const int open = logged().size();
  quit(app);
  EXPECT_EQ(logged().mid(open),
            (QStringList{u"Quit"_s, u"removed 测试 Test.One"_s, u"Quit"_s,
                         u"removed 测试 Test.Two"_s, u"OnBeginShutdown"_s, u"OnBeginShutdown"_s,
                         u"OnDisconnection 0"_s, u"OnDisconnection 0"_s}));
}

TEST_F(WordhostAddInTest, ABrokenLibraryIsReportedAndWordhostWorks) {
  // Below the build folder: a library in the system's shared temporary folder is refused.
  QTemporaryDir trusted(QStringLiteral(TRUSTED_FOLDER "/addin-XXXXXX"));
  const QString copy = trusted.filePath(u"libcopy.so"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_ADDIN), copy));
  registerAddIn(copy, u"Test.Gone"_s, u"已删除的加载项"_s);
  QFile::remove(copy);
  registerAddIn(QStringLiteral(NOT_AN_ADDIN), u"Broken.One"_s, u"坏加载项"_s);
  registerAddIn(QStringLiteral(TEST_ADDIN), u"Test.One"_s, u"测试加载项一"_s);
  const word::Application app = start();
  loggedAtLeast(3);

  const word::Document doc = app.documents().add();
  app.selection().typeText(u"照常"_s);
  office::CommandBars(app).item(u"测试 Test.One"_s).controls().item(2).execute();
  EXPECT_EQ(dumpOf(doc, u"works.docx"_s), u"\"照常按钮2\""_s);
  const word::Object addIns(app.object(u"COMAddIns"_s));
  EXPECT_FALSE(
      word::Object(addIns.object(u"Item"_s, {u"Broken.One"_s})).get(u"Connect"_s).toBool());
  quit(app);

  const QString errors = QString::fromUtf8(wordhost.readAllStandardError());
  EXPECT_TRUE(errors.contains(u"加载项“已删除的加载项”（"_s + copy + u"）没有加载"_s))
      << errors.toStdString();
  EXPECT_TRUE(
      errors.contains(u"加载项“坏加载项”（"_s + QStringLiteral(NOT_AN_ADDIN) + u"）没有加载"_s))
      << errors.toStdString();
}

// A library that someone other than the user could have changed, or one named by a path
// relative to whatever folder is current, is neither registered nor loaded: the registration
// tool refuses it, and the word processor reports it, naming why, and runs on.
TEST_F(WordhostAddInTest, LibrariesOthersCouldChangeAreRefused) {
  QTemporaryDir shared;  // a folder anyone may write to
  ASSERT_TRUE(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
  const QString open = shared.filePath(u"libopen.so"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_ADDIN), open));

  QProcess tool;
  tool.start(QStringLiteral(ADDIN_REGISTER),
             {u"register"_s, open, u"Open.One"_s, u"开放的加载项"_s, u"测试"_s, u"3"_s});
  ASSERT_TRUE(tool.waitForFinished(10000));
  EXPECT_EQ(tool.exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError())
                  .contains(u"它的库所在的文件夹 "_s + shared.path() + u" 允许其他用户写入"_s));

  // Written into the registry by other means.
  const auto registration = [](const QString& progId, const QString& path) {
    ASSERT_TRUE(settings::userStore().replaceSection(
        u"wordhost"_s, u"Addins\\"_s + progId,
        {{u"Path"_s, path}, {u"FriendlyName"_s, progId}, {u"LoadBehavior"_s, u"3"_s}}));
  };
  registration(u"Open.One"_s, open);
  registration(u"Relative.One"_s, QFileInfo(QStringLiteral(TEST_ADDIN)).fileName());
  registerAddIn(QStringLiteral(TEST_ADDIN), u"Test.One"_s, u"测试加载项一"_s);

  wordhost.setWorkingDirectory(QFileInfo(QStringLiteral(TEST_ADDIN)).path());
  const word::Application app = start();
  loggedAtLeast(3);
  EXPECT_EQ(logged().filter(u"OnConnection"_s).size(), 1);
  const word::Object addIns(app.object(u"COMAddIns"_s));
  for (const QString& refused : {u"Open.One"_s, u"Relative.One"_s}) {
    EXPECT_FALSE(word::Object(addIns.object(u"Item"_s, {refused})).get(u"Connect"_s).toBool());
  }
  quit(app);

  const QString errors = QString::fromUtf8(wordhost.readAllStandardError());
  EXPECT_TRUE(errors.contains(u"（"_s + open + u"）没有加载：它的库所在的文件夹 "_s +
                              shared.path() + u" 允许其他用户写入"_s))
      << errors.toStdString();
  EXPECT_TRUE(errors.contains(u"没有加载：它的库没有以绝对路径给出"_s)) << errors.toStdString();
}

}  // namespace
