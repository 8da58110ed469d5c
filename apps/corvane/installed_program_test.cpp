// The program as installed: its folder is the teacher's to read only, and every file the program
// changes is the user's own copy in their data folder.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "engine/qstring_printer.h"
#include "engine/user_files.h"
#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/office/addin_registry.h"
#include "platform/settings/settings_store.h"
#include "refdata/dt_ny.h"
#include "refdata/edit_fields.h"
#include "refdata/refdata_windows.h"
#include "shell/addin_registration.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// Every file under `folder` by its relative path: size, time of change and content digest.
std::map<QString, QString> folderState(const QString& folder) {
  // The keys are paths relative to the folder and the map sorts them, so two snapshots of one
  // folder can be compared with a plain equality check.
  std::map<QString, QString> state;
  // Folders and hidden entries are listed too, so even an empty folder or a dot file created
  // during a run adds a key and makes the snapshots differ.
  QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    QString digest;
    // A folder, or a file that cannot be opened, keeps an empty digest and is told apart by its
    // size and time alone.
    if (info.isFile()) {
      QFile file(info.filePath());
      if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        digest = QString::fromLatin1(hash.result().toHex());
      }
    }
    // The time of change is part of the value, so a file rewritten with the same bytes still
    // counts as changed.
    state[QDir(folder).relativeFilePath(info.filePath())] =
        u"%1 %2 %3"_s.arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).arg(digest);
  }
  return state;
}

// Takes the write permission from the folder and its files. Root writes all the same, so the
// folder's state before and after is compared as well.
void makeReadOnly(const QString& folder) {
  QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The write bits are cleared from the current permissions instead of setting a fixed mode, so
    // read and execute bits stay as the installation left them.
    QFile::setPermissions(path, QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteGroup |
                                                             QFile::WriteOther | QFile::WriteUser));
  }
  // The folder keeps read and execute permission: without them its entries could not be listed or
  // opened by path.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser |
                                    QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup);
}

// Puts environment variables in force for its lifetime.
class ScopedEnvironment {
 public:
  void set(const char* name, const QString& value) {
    // The old value is saved before it is overwritten, and the flag tells an unset variable from
    // one set to empty. Only the name's pointer is stored, so the name must outlive this object,
    // as a string literal does.
    saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
    qputenv(name, value.toUtf8());
  }
  ~ScopedEnvironment() {
    // Undone newest first: a variable that was X, then set to A and to B, has X and A saved, goes
    // back to A and ends at X.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      const auto& [name, value, wasSet] = *it;
      if (wasSet)
        qputenv(name, value);
      else
        qunsetenv(name);
    }
  }

 private:
  std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

// Each test gets its own installation under a temporary root, with the home folder beside it.
// Members are destroyed in reverse order, so the environment is restored before the root folder is
// deleted.
class InstalledProgramTest : public ::testing::Test {
 protected:
  InstalledProgramTest() {
    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    install.start(QStringLiteral(CMAKE_PROGRAM), {u"--install"_s, QStringLiteral(BUILD_FOLDER),
                                                  u"--prefix"_s, root.filePath(u"prefix"_s)});
    // Fatal assertions cannot be used in a constructor, so the outcome is kept for the test to
    // assert. A failed start, more than 120000 ms, a crash or a nonzero exit code all leave it
    // false.
    installed = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit &&
                install.exitCode() == 0;
    programFolder = root.filePath(u"prefix/"_s + QStringLiteral(INSTALL_LIBDIR) + u"/corvane"_s);
    const QString home = root.filePath(u"home"_s);
    // Set before any Run asks for the default user folder, so that the folder is found under the
    // temporary home.
    environment.set("HOME", home);
    environment.set("XDG_DATA_HOME", home + u"/.local/share"_s);
    environment.set("XDG_CONFIG_HOME", home + u"/.config"_s);
  }
  ~InstalledProgramTest() override {
    // The folder is made writable again to be removed.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The reference window of one run of the program, opened over the installed folder.
  struct Run {
    // The wiring has to be in force before the window is touched, because opening it reads the
    // program and user folders. It is an optional so that it can be built here, once its values
    // are filled in.
    explicit Run(const QString& programFolder) {
      engine::Wiring wiring;
      wiring.programFolder = programFolder;
      wiring.userFolder = engine::defaultUserFolder();
      wired.emplace(wiring);
      refdata::defineRefdataWindows(forms.registry());
      window = forms.registry().touch<refdata::DTny>(QStringLiteral("DTny"));
    }
    // The windows are ended while the wiring and the fake desktop, both declared before the forms,
    // still exist.
    ~Run() { forms.registry().End(); }
    // Emits the control's signal directly, so no pointer event has to reach the button.
    static void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 1, 1); }
    QString lastMessage() const {
      return desktop.messageBoxes.shown.empty() ? QString()
                                                : desktop.messageBoxes.shown.back().prompt;
    }

    desktop::FakeDesktop desktop;
    std::optional<engine::ScopedWiring> wired;
    forms::ScopedFormRegistry forms;
    refdata::DTny* window = nullptr;
  };

  QTemporaryDir root;
  ScopedEnvironment environment;
  bool installed = false;
  QString programFolder;
};

TEST_F(InstalledProgramTest, EditsAndTheAddInRegistrationLeaveTheProgramFolderAsInstalled) {
  ASSERT_TRUE(installed);
  const QString shippedBook = QDir(programFolder).filePath(u"book.VOK"_s);
  ASSERT_TRUE(QFile::exists(shippedBook));
  makeReadOnly(programFolder);
  // Taken after the permissions change and before the first run, so it is the baseline for
  // everything the test does later.
  const std::map<QString, QString> asInstalled = folderState(programFolder);
  const QString userFolder = root.filePath(u"home/.local/share/Corvane"_s);
  EXPECT_EQ(engine::defaultUserFolder(), userFolder);

  QString firstName;
  int records = 0;
  {
    Run run(programFolder);
    ASSERT_NE(run.window, nullptr);
    ASSERT_TRUE(run.window->BookRecords);
    // Counted before any edit, so that the second run can expect exactly one more.
    records = run.window->BookRecords->recordCount();
    run.press(run.window->ucButtH5);  // the editing panel, on the first record
    firstName = run.window->EditValues.value(refdata::kNameSlot);
    run.window->List2.setListIndex(6);
    run.window->Rtbc.setText(u"-114.1"_s);
    run.press(run.window->ucButtH8);
    EXPECT_EQ(run.lastMessage(), u"资料已成功更新！"_s);
    // The text entered at index 1 is the new record's name: the second run reads it back as 中文名称
    // of the last record.
    run.window->List2.setListIndex(1);
    run.window->Rtbc.setText(u"新增的物质"_s);
    run.press(run.window->ucButtH10);
    EXPECT_EQ(run.lastMessage(), u"新增资料已成功保存！"_s);
  }
  EXPECT_TRUE(QFile::exists(QDir(userFolder).filePath(u"book.VOK"_s)));

  {
    // A second window over new wiring, so the values checked here come from what the first run
    // stored and not from its memory.
    Run again(programFolder);
    ASSERT_NE(again.window, nullptr);
    ASSERT_TRUE(again.window->BookRecords);
    EXPECT_EQ(again.window->BookRecords->recordCount(), records + 1);
    again.press(again.window->ucButtH5);
    // The first record keeps its name, which shows that the new record was added and did not
    // replace it.
    EXPECT_EQ(again.window->EditValues.value(refdata::kNameSlot), firstName);
    EXPECT_EQ(again.window->EditValues.value(6), u"-114.1"_s);
    again.window->BookRecords->moveLast();
    EXPECT_EQ(again.window->BookRecords->text(u"中文名称"_s), u"新增的物质"_s);
  }

  const shell::AddInOutcome registered =
      shell::runAddInScript(programFolder, shell::AddInAction::Register, userFolder);
  EXPECT_TRUE(registered.succeeded) << registered.message.toStdString();
  bool found = false;
  // The list can hold other add-ins as well, so the registered one is looked for by its library
  // path.
  for (const word::model::ComAddIn& addIn : office::registeredAddIns(settings::userStore()))
    found = found || addIn.path == shell::addInLibraryPath(programFolder);
  EXPECT_TRUE(found);

  // Compared last, so that both runs and the registration are covered.
  EXPECT_EQ(folderState(programFolder), asInstalled);
}

}  // namespace
}  // namespace corvane
