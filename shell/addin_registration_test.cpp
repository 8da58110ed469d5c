#include "shell/addin_registration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/office/addin_registry.h"
#include "shell/set_wx_fixture.h"

using namespace Qt::StringLiterals;

namespace shell::addin_registration_test {

const QString kProgId = u"Lumo公式.Connect"_s;

// The settings dialog's add-in buttons with the real registration tool, which writes the
// registry in the test's own settings folder.
class AddInRegistrationTest : public SetWxTest {
 protected:
  ~AddInRegistrationTest() override {
    settings::userStore().remove(u"wordhost"_s, u"Addins\\"_s + kProgId);
  }

  // A program folder with the registration tool and the add-in's library in it.
  static void equip(const QString& programFolder, bool tool = true, bool library = true) {
    QDir().mkpath(programFolder);
    if (tool) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(ADDIN_REGISTER_PROGRAM),
                              programFolder + u"/addin_register"_s));
    }
    if (library) {
      QFile file(addInLibraryPath(programFolder));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }

  static std::vector<word::model::ComAddIn> registered() {
    return office::registeredAddIns(settings::userStore());
  }
};

// Every argument is quoted for the shell, whatever the folder's name holds.
TEST_F(AddInRegistrationTest, ScriptQuotesEveryArgument) {
  const QString folder = u"/opt/it's mine"_s;
  EXPECT_EQ(addInScriptLines(folder, AddInAction::Register),
            u"'/opt/it'\\''s mine/addin_register' register '/opt/it'\\''s mine/libQuillet.so' "
            u"'Lumo公式.Connect' 'Lumo教学9.0.0' 'Lumo教学' 3; status=$?\n"
            u"rm -f -- \"$0\"; (exit $status)\n"_s);
  EXPECT_EQ(addInScriptLines(folder, AddInAction::Unregister),
            u"'/opt/it'\\''s mine/addin_register' unregister '/opt/it'\\''s mine/libQuillet.so' "
            u"'Lumo公式.Connect'; status=$?\n"
            u"rm -f -- \"$0\"; (exit $status)\n"_s);
}

// "添加" registers the library by its full path once the tool has done so, says so, and goes;
// "删除" takes the registration back. Each script deletes itself.
TEST_F(AddInRegistrationTest, ButtonsRegisterAndUnregisterAndReportSuccess) {
  equip(folder.path());
  open().Command4.click();
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes.shown[0].prompt, u"操作成功！需重启《Corvane》才能正确应用。"_s);
  EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbOKOnly);
  EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
  const word::model::ComAddIn expected{kProgId, inFolder(u"libQuillet.so"_s), u"Lumo教学9.0.0"_s,
                                       u"Lumo教学"_s, 3};
  EXPECT_EQ(registered(), std::vector<word::model::ComAddIn>{expected});
  EXPECT_FALSE(QFile::exists(inFolder(u"add.bat"_s)));
  settle();
  EXPECT_EQ(find<SetWx>(), nullptr);

  open().Command5.click();
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 2u);
  EXPECT_EQ(desktop.messageBoxes.shown[1].prompt, u"操作成功！需重启《Corvane》才能正确应用。"_s);
  EXPECT_TRUE(registered().empty());
  EXPECT_FALSE(QFile::exists(inFolder(u"del.bat"_s)));
  settle();
  EXPECT_EQ(find<SetWx>(), nullptr);
}

// A folder whose name needs quoting still names the library whole.
TEST_F(AddInRegistrationTest, AFolderWithBlanksAndQuotesIsNamedWhole) {
  const QString odd = inFolder(u"教师's \"tools\" $HOME"_s);
  equip(odd);
  const AddInOutcome outcome = runAddInScript(odd, AddInAction::Register);
  EXPECT_TRUE(outcome.succeeded) << outcome.message.toStdString();
  ASSERT_EQ(registered().size(), 1u);
  EXPECT_EQ(registered()[0].path, odd + u"/libQuillet.so"_s);
}

// An earlier request still in the script runs first; the new one is appended, not lost.
TEST_F(AddInRegistrationTest, AScriptLeftBehindIsAppendedTo) {
  equip(folder.path());
  QFile earlier(inFolder(u"add.bat"_s));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("echo earlier >> earlier.txt\n");
  earlier.close();
  const AddInOutcome outcome = runAddInScript(folder.path(), AddInAction::Register);
  EXPECT_TRUE(outcome.succeeded) << outcome.message.toStdString();
  EXPECT_TRUE(QFile::exists(inFolder(u"earlier.txt"_s)));
  EXPECT_EQ(registered().size(), 1u);
  EXPECT_FALSE(QFile::exists(inFolder(u"add.bat"_s)));
}

// A failure is reported with its reason, never as success, and the dialog still goes.
TEST_F(AddInRegistrationTest, FailuresAreReportedWithTheirReason) {
  struct Case {
    const char* what;
    bool tool;
    bool library;
    bool registryWritable;
    AddInAction action;
    QString message;
  };
  const QString failed = u"操作失败："_s;
  const Case cases[] = {
      {"no tool", false, true, true, AddInAction::Register,
       failed + u"找不到注册程序 "_s + inFolder(u"addin_register"_s)},
      {"no library", true, false, true, AddInAction::Register,
       failed + u"找不到加载项库："_s + inFolder(u"libQuillet.so"_s)},
      {"not registered", true, true, true, AddInAction::Unregister,
       failed + u"加载项 Lumo公式.Connect 没有注册。"_s},
      {"registry not writable", true, true, false, AddInAction::Register,
       failed + u"无法写入 wordhost 的加载项注册表。"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(folder.path()).removeRecursively();
    equip(folder.path(), c.tool, c.library);
    const QByteArray settingsFolder = qgetenv("CORVANE_CONFIG_DIR");
    QFile blocker(inFolder(u"not a folder"_s));
    if (!c.registryWritable) {
      // The tool's settings folder would have to be inside a file.
      ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
      qputenv("CORVANE_CONFIG_DIR", (blocker.fileName() + u"/settings"_s).toUtf8());
    }
    desktop.messageBoxes.shown.clear();
    SetWx& w = open();
    (c.action == AddInAction::Register ? w.Command4 : w.Command5).click();
    qputenv("CORVANE_CONFIG_DIR", settingsFolder);
    ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes.shown[0].prompt, c.message);
    EXPECT_EQ(desktop.messageBoxes.shown[0].buttons, desktop::vbExclamation);
    EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
    EXPECT_TRUE(registered().empty());
    settle();
    EXPECT_EQ(find<SetWx>(), nullptr);
  }
}

// A program folder the script cannot be written in is reported before anything runs.
TEST_F(AddInRegistrationTest, AScriptThatCannotBeWrittenIsReported) {
  const QString missing = inFolder(u"gone"_s);
  const AddInOutcome outcome = runAddInScript(missing, AddInAction::Unregister);
  EXPECT_FALSE(outcome.succeeded);
  EXPECT_TRUE(outcome.message.startsWith(u"操作失败：无法写入 "_s + missing + u"/del.bat（"_s))
      << outcome.message.toStdString();

  // A user folder that cannot be made, below a file.
  equip(folder.path());
  QFile file(inFolder(u"plain"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString below = inFolder(u"plain/Corvane"_s);
  const AddInOutcome refused = runAddInScript(folder.path(), AddInAction::Register, below);
  EXPECT_FALSE(refused.succeeded);
  EXPECT_EQ(refused.message, u"操作失败：无法建立文件夹 "_s + below);
  EXPECT_TRUE(registered().empty());
}

// The script is written in the user's folder, made when missing; the program folder gets no
// file.
TEST_F(AddInRegistrationTest, TheScriptIsWrittenInTheUsersFolder) {
  equip(folder.path());
  const QStringList before = QDir(folder.path()).entryList(QDir::Files);
  const QString user = inFolder(u"home/.local/share/Corvane"_s);
  const AddInOutcome outcome = runAddInScript(folder.path(), AddInAction::Register, user);
  EXPECT_TRUE(outcome.succeeded) << outcome.message.toStdString();
  ASSERT_EQ(registered().size(), 1u);
  EXPECT_EQ(registered()[0].path, folder.path() + u"/libQuillet.so"_s);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
  EXPECT_TRUE(QDir(user).exists());
  EXPECT_FALSE(QFile::exists(user + u"/add.bat"_s));
}

}  // namespace shell::addin_registration_test
