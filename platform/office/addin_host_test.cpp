#include "platform/office/addin_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/office/command_bars.h"
#include "platform/word/api/application_events.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/document_files.h"

namespace office {
namespace {

using namespace Qt::StringLiterals;
using word::model::ComAddIn;

// An add-in that writes each call it hears, and each application event, to a shared log as
// "NAME CALL". It throws from the calls named in `throwsIn`.
class RecordingAddIn : public AddIn {
 public:
  RecordingAddIn(QString name, QStringList& log, QStringList throwsIn = {})
      : name_(std::move(name)), log_(log), throwsIn_(std::move(throwsIn)) {}

  void OnConnection(const word::Application& app, int mode, const word::Object& self,
                    word::VariantArray&) override {
    heard(u"OnConnection %1 %2"_s.arg(mode).arg(self.get(u"ProgId"_s).toString()));
    events_.newDocument = [this](const word::Document&) { heard(u"NewDocument"_s); };
    events_.quit = [this] { heard(u"Quit"_s); };
    events_.bind(app);
    failIf(u"OnConnection"_s);
  }
  void OnDisconnection(int mode, word::VariantArray&) override {
    heard(u"OnDisconnection %1"_s.arg(mode));
    failIf(u"OnDisconnection"_s);
  }
  void OnAddInsUpdate(word::VariantArray&) override { call(u"OnAddInsUpdate"_s); }
  void OnStartupComplete(word::VariantArray&) override { call(u"OnStartupComplete"_s); }
  void OnBeginShutdown(word::VariantArray&) override { call(u"OnBeginShutdown"_s); }

 private:
  void heard(const QString& what) { log_ << name_ + u' ' + what; }
  void call(const QString& what) {
    heard(what);
    failIf(what);
  }
  void failIf(const QString& what) {
    if (throwsIn_.contains(what)) throw std::runtime_error("broken on purpose");
  }

  QString name_;
  QStringList& log_;
  QStringList throwsIn_;
  word::ApplicationEvents events_;
};

struct HostFixture {
  explicit HostFixture(std::vector<ComAddIn> addIns, AddInHost::Loader loader = {}) {
    model->comAddIns = std::move(addIns);
    host = std::make_unique<AddInHost>(
        model, [this](const QString& m) { reports << m; }, std::move(loader));
    model->ending = [this] { host->shutdown(); };
  }
  bool connected(int index) const {
    return word::Object(app.object(u"COMAddIns"_s)
                            .get()
                            ->invoke(u"Item"_s, word::CallKind::Get, {index})
                            .toObject())
        .get(u"Connect"_s)
        .toBool();
  }

  std::shared_ptr<word::model::Application> model = std::make_shared<word::model::Application>();
  word::Application app = word::Application::inProcess(model);
  QStringList reports;
  std::unique_ptr<AddInHost> host;
};

ComAddIn registration(const QString& progId, int loadBehavior, const QString& path = {}) {
  return {progId, path.isEmpty() ? u"/addins/"_s + progId + u".so"_s : path, progId + u"名"_s,
          QString(), loadBehavior};
}

TEST(AddInHostTest, CallsTheContractInItsOrder) {
  QStringList log;
  QStringList loaded;
  HostFixture f({registration(u"A"_s, 3), registration(u"Later"_s, 0), registration(u"B"_s, 3)},
                [&](const ComAddIn& r, QString&) -> std::unique_ptr<AddIn> {
                  loaded << r.progId;
                  return std::make_unique<RecordingAddIn>(r.progId, log);
                });
  f.model->addDocument();  // the first document comes before the add-ins connect
  f.host->connectAtStartup();
  f.host->startupComplete();
  f.host->startupComplete();                         // once only
  EXPECT_EQ(loaded, (QStringList{u"A"_s, u"B"_s}));  // load behaviour 3 only, in order
  EXPECT_TRUE(f.connected(1));
  EXPECT_FALSE(f.connected(2));
  EXPECT_TRUE(f.connected(3));
  f.app.documents().add();
  f.app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  f.host->shutdown();  // the calls were made at the quit

  EXPECT_EQ(log, (QStringList{
                     u"A OnConnection 1 A"_s,
                     u"B OnConnection 1 B"_s,
                     u"A OnAddInsUpdate"_s,
                     u"B OnAddInsUpdate"_s,
                     u"A OnStartupComplete"_s,
                     u"B OnStartupComplete"_s,
                     u"A NewDocument"_s,
                     u"B NewDocument"_s,
                     u"A Quit"_s,
                     u"B Quit"_s,
                     u"A OnBeginShutdown"_s,
                     u"B OnBeginShutdown"_s,
                     u"A OnDisconnection 0"_s,
                     u"B OnDisconnection 0"_s,
                 }));
  EXPECT_TRUE(f.reports.isEmpty());
  EXPECT_FALSE(f.model->comAddIns[0].connected);
}

// An add-in that keeps the application and changes the document later, from a dialog of its
// own, is heard after each of its calls, as the window must be told to show the change.
TEST(AddInHostTest, TheHostHearsEachCallOfAnAddIn) {
  struct KeepingAddIn : AddIn {
    void OnConnection(const word::Application& application, int, const word::Object&,
                      word::VariantArray&) override {
      app = application;
    }
    void OnDisconnection(int, word::VariantArray&) override {}
    void OnAddInsUpdate(word::VariantArray&) override {}
    void OnStartupComplete(word::VariantArray&) override {}
    void OnBeginShutdown(word::VariantArray&) override {}
    word::Application app;
  };
  KeepingAddIn* made = nullptr;
  HostFixture f({registration(u"A"_s, 3)}, [&](const ComAddIn&, QString&) {
    auto addIn = std::make_unique<KeepingAddIn>();
    made = addIn.get();
    return std::unique_ptr<AddIn>(std::move(addIn));
  });
  int heard = 0;
  f.host->setAfterCall([&] { ++heard; });
  f.model->addDocument();
  f.host->connectAtStartup();
  ASSERT_TRUE(made);
  const int before = heard;
  made->app.selection().typeText(u"答案"_s);
  EXPECT_EQ(heard - before, 2);  // Selection, then TypeText
  EXPECT_EQ(f.app.activeDocument().content().text(), u"答案\r"_s);
}

// An add-in that fails is reported once by name, and neither the word processor nor the other
// add-ins notice: a connection that failed leaves the add-in out altogether.
TEST(AddInHostTest, FailingAddInsAreReportedOnceAndTheRestRunsOn) {
  QStringList log;
  HostFixture f({registration(u"Refused"_s, 3), registration(u"Missing"_s, 3),
                 registration(u"Clumsy"_s, 3), registration(u"Good"_s, 3)},
                [&](const ComAddIn& r, QString& why) -> std::unique_ptr<AddIn> {
                  if (r.progId == u"Missing"_s) {
                    why = u"找不到它的库文件"_s;
                    return nullptr;
                  }
                  QStringList throwsIn;
                  if (r.progId == u"Refused"_s) throwsIn = {u"OnConnection"_s};
                  if (r.progId == u"Clumsy"_s) {
                    throwsIn = {u"OnAddInsUpdate"_s, u"OnStartupComplete"_s, u"OnBeginShutdown"_s,
                                u"OnDisconnection"_s};
                  }
                  return std::make_unique<RecordingAddIn>(r.progId, log, throwsIn);
                });
  f.host->connectAtStartup();
  f.host->startupComplete();
  f.app.documents().add();
  f.host->shutdown();

  ASSERT_EQ(f.reports.size(), 3);
  EXPECT_TRUE(f.reports[0].contains(u"Refused名"_s) && f.reports[0].contains(u"OnConnection"_s))
      << f.reports[0].toStdString();
  EXPECT_TRUE(f.reports[1].contains(u"Missing名"_s) &&
              f.reports[1].contains(u"/addins/Missing.so"_s) &&
              f.reports[1].contains(u"找不到它的库文件"_s))
      << f.reports[1].toStdString();
  EXPECT_TRUE(f.reports[2].contains(u"Clumsy名"_s) && f.reports[2].contains(u"OnAddInsUpdate"_s))
      << f.reports[2].toStdString();
  // The refused add-in hears nothing after its failed connection, not even the events it
  // subscribed to; the clumsy one is still called each time.
  EXPECT_EQ(log.filter(u"Refused"_s), QStringList{u"Refused OnConnection 1 Refused"_s});
  EXPECT_EQ(log.filter(u"Clumsy"_s).size(), 6);
  EXPECT_TRUE(log.contains(u"Good OnDisconnection 0"_s));
  EXPECT_FALSE(f.connected(1));
  EXPECT_FALSE(f.connected(2));
}

// An add-in that fails halfway through building its bar can still find that bar by its name and
// delete it, since no second bar can take the name.
TEST(AddInHostTest, AHalfBuiltBarCanStillBeFoundAndDeleted) {
  class HalfBuilder : public AddIn {
   public:
    void OnConnection(const word::Application& app, int, const word::Object&,
                      word::VariantArray&) override {
      app_ = app;
    }
    void OnDisconnection(int, word::VariantArray&) override {}
    void OnAddInsUpdate(word::VariantArray&) override {}
    void OnStartupComplete(word::VariantArray&) override { build(); }
    void OnBeginShutdown(word::VariantArray&) override {
      CommandBars(app_).item(u"半成品"_s).remove();
    }
    void build() {
      const CommandBar bar = CommandBars(app_).add(u"半成品"_s, true);
      bar.controls().add(true).pasteFace();  // nothing on the clipboard: raises
    }
    word::Application app_;
  };
  HalfBuilder* addIn = nullptr;
  HostFixture f({registration(u"Half"_s, 3)}, [&](const ComAddIn&, QString&) {
    auto made = std::make_unique<HalfBuilder>();
    addIn = made.get();
    return std::unique_ptr<AddIn>(std::move(made));
  });
  QGuiApplication::clipboard()->clear();
  f.host->connectAtStartup();
  f.host->startupComplete();
  ASSERT_EQ(f.reports.size(), 1);
  EXPECT_TRUE(f.reports[0].contains(u"OnStartupComplete"_s)) << f.reports[0].toStdString();
  ASSERT_EQ(f.model->commandBars.all().size(), 1u);
  EXPECT_EQ(f.model->commandBars.all()[0]->controls.size(), 1u);
  // Building again is refused rather than leaving a second bar of that name behind.
  EXPECT_EQ(word::errorOf([&] { addIn->build(); }), word::err::kInvalidCall);
  EXPECT_EQ(f.model->commandBars.all().size(), 1u);
  f.host->shutdown();
  EXPECT_TRUE(f.model->commandBars.all().empty());
}

// Libraries loaded for real: the test add-in builds its bar, and libraries that are missing,
// no add-in or failing are reported by name.
TEST(AddInHostTest, LoadsLibrariesAndRefusesTheOnesThatAreNoAddIn) {
  QTemporaryDir dir;
  const QString logFile = dir.filePath(u"addin.log"_s);
  qputenv("OFFICE_TEST_ADDIN_LOG", logFile.toUtf8());
  HostFixture f({registration(u"Test.One"_s, 3, TEST_ADDIN),
                 registration(u"Gone"_s, 3, dir.filePath(u"gone.so"_s)),
                 registration(u"NotOne"_s, 3, NOT_AN_ADDIN),
                 registration(u"Old"_s, 3, OLD_CONTRACT_ADDIN),
                 registration(u"Test.Throws"_s, 3, TEST_ADDIN)});
  f.model->addDocument();
  f.host->connectAtStartup();
  f.host->startupComplete();

  ASSERT_EQ(f.reports.size(), 4) << f.reports.join(u'\n').toStdString();
  EXPECT_TRUE(f.reports[0].contains(dir.filePath(u"gone.so"_s))) << f.reports[0].toStdString();
  EXPECT_TRUE(f.reports[1].contains(u"NotOne名"_s) &&
              f.reports[1].contains(u"wordhost_add_in_entry"_s))
      << f.reports[1].toStdString();
  EXPECT_TRUE(f.reports[2].contains(u"Old名"_s) && f.reports[2].contains(u"第 2 版"_s))
      << f.reports[2].toStdString();
  EXPECT_TRUE(f.reports[3].contains(u"Test.Throws名"_s) &&
              f.reports[3].contains(u"connection refused"_s))
      << f.reports[3].toStdString();

  const CommandBars bars(f.app);
  ASSERT_EQ(bars.count(), 1);
  const CommandBar bar = bars.item(u"测试 Test.One"_s);
  EXPECT_EQ(bar.controls().count(), 3);
  EXPECT_EQ(bar.controls().item(2).tooltipText(), u"测试按钮2"_s);
  EXPECT_EQ(f.model->commandBars.all()[0]->controls[2]->face.size(), QSize(16, 16));
  bar.controls().item(2).execute();
  EXPECT_EQ(word::dump(f.app.activeDocument()), u"\"按钮2\""_s);

  f.app.call(u"Quit"_s, {word::wdDoNotSaveChanges});
  EXPECT_EQ(f.model->commandBars.all().size(), 0u);
  QFile file(logFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(
      QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts),
      (QStringList{u"OnConnection Test.One 1"_s, u"OnConnection Test.Throws 1"_s,
                   u"OnAddInsUpdate"_s, u"OnStartupComplete"_s, u"Click 2"_s, u"Quit"_s,
                   u"removed 测试 Test.One"_s, u"OnBeginShutdown"_s, u"OnDisconnection 0"_s}));
  qunsetenv("OFFICE_TEST_ADDIN_LOG");
}

// The lines of this process's memory map that name `file`.
QStringList mapped(const QString& file) {
  QFile maps(u"/proc/self/maps"_s);
  if (!maps.open(QIODevice::ReadOnly)) return {u"/proc/self/maps unreadable"_s};
  QStringList lines;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.endsWith(QFile::encodeName(file))) lines << QString::fromLocal8Bit(line);
  }
  return lines;
}

// A library to load: a copy of the test add-in at `path`, with mode `mode`.
void placeLibrary(const QString& path, mode_t mode) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_ADDIN), path));
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// A registry path through a link and "..": read as text, safe/lnk/../libT.so is the library of
// a closed folder, but the system follows the link first and takes ".." from where it leads, a
// folder anyone may write, whose library would run. It is refused with the reason, and nothing
// of either library is mapped. The same path whose ".." lands where it reads loads the very file
// checked.
TEST(AddInHostTest, ALibraryPathLeadingElsewhereThanItReadsIsRefused) {
  QTemporaryDir base(QStringLiteral(TRUSTED_FOLDER "/addin-path-XXXXXX"));
  ASSERT_TRUE(base.isValid());
  const QString safe = base.filePath(u"safe"_s);
  const QString open = base.filePath(u"ww"_s);
  ASSERT_TRUE(QDir().mkpath(safe + u"/inner"_s));
  ASSERT_TRUE(QDir().mkpath(open + u"/inner"_s));
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
  placeLibrary(safe + u"/libT.so"_s, 0755);
  placeLibrary(open + u"/libT.so"_s, 0755);
  ASSERT_TRUE(QFile::link(open + u"/inner"_s, safe + u"/lnk"_s));
  ASSERT_TRUE(QFile::link(safe + u"/inner"_s, safe + u"/lnk2"_s));

  HostFixture f({registration(u"Test.Elsewhere"_s, 3, safe + u"/lnk/../libT.so"_s),
                 registration(u"Test.Here"_s, 3, safe + u"/lnk2/../libT.so"_s)});
  f.host->connectAtStartup();
  ASSERT_EQ(f.reports.size(), 1) << f.reports.join(u'\n').toStdString();
  EXPECT_TRUE(f.reports[0].contains(u"Test.Elsewhere名"_s) &&
              f.reports[0].contains(u"中的“..”跟在链接之后，打开的将是 "_s + open + u"/libT.so"_s))
      << f.reports[0].toStdString();
  EXPECT_EQ(mapped(open + u"/libT.so"_s), QStringList());
  EXPECT_FALSE(f.connected(1));
  EXPECT_TRUE(f.connected(2));
  EXPECT_FALSE(mapped(safe + u"/libT.so"_s).isEmpty());
  f.host->shutdown();
}

}  // namespace
}  // namespace office
