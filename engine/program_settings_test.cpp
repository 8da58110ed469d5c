#include "engine/program_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "engine/messages.h"
#include "engine/shared_state.h"
#include "platform/desktop/file_dialog.h"
#include "platform/settings/settings_store.h"

namespace engine {
namespace {

using namespace Qt::StringLiterals;

class ProgramSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared() = SharedState{};
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
  }
  void TearDown() override {
    shared() = SharedState{};
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
  }
};

// The five switches come from the store at start, with the input window's defaults, so a
// window that saves them before the input window ever loaded keeps what was stored.
TEST_F(ProgramSettingsTest, StartSwitchesComeFromTheStore) {
  struct Case {
    QString stored;  // the same text under all five keys; empty: none stored
    bool hints;
    bool transparent;
  };
  for (const Case& c : {Case{{}, true, false}, Case{u"False"_s, false, false},
                        Case{u"True"_s, true, true}, Case{u"x"_s, true, false}}) {
    SCOPED_TRACE(c.stored.toStdString());
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    if (!c.stored.isEmpty()) {
      for (const char* key : {"F1A", "ShiftA", "CtrlA", "AltA", "formTM"})
        saveVok(QString::fromLatin1(key), c.stored);
    }
    shared() = SharedState{};
    ReadStartSwitches();
    EXPECT_EQ(shared().ShowF1Hint, c.hints);
    EXPECT_EQ(shared().ShowShiftHint, c.hints);
    EXPECT_EQ(shared().ShowCtrlHint, c.hints);
    EXPECT_EQ(shared().ShowAltHint, c.hints);
    EXPECT_EQ(shared().TransparentWindows, c.transparent);
  }
}

TEST_F(ProgramSettingsTest, DownloadAddressIsASettingWithANeutralDefault) {
  EXPECT_EQ(downloadAddress(), u"https://corvane.example.net/download"_s);
  saveVok(u"DownloadAddress"_s, u"https://school.example.org/corvane"_s);
  EXPECT_EQ(downloadAddress(), u"https://school.example.org/corvane"_s);
}

TEST_F(ProgramSettingsTest, ValuesAreStoredAsText) {
  saveVok(u"DocOpen"_s, true);
  saveVok(u"WordMsg"_s, 7);
  EXPECT_EQ(vokText(u"DocOpen"_s), u"True"_s);
  EXPECT_EQ(vokText(u"WordMsg"_s), u"7"_s);
  EXPECT_TRUE(vokBool(u"DocOpen"_s));
  EXPECT_EQ(vokInt(u"WordMsg"_s), 7);
}

// A value not stored, or stored as text that does not convert, reads as the one default of the
// table, whichever reader asks; the raw text stays empty for a value never stored.
TEST_F(ProgramSettingsTest, EveryReaderGetsTheTableDefault) {
  const auto storeOnly = [](const QString& key, const char* text) {
    settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
    if (text) saveVok(key, QString::fromLatin1(text));
  };
  const struct {
    const char* stored;  // nullptr: nothing stored
    bool capsLock;
    int recentFiles;
    int interval;
  } cases[] = {{nullptr, false, 4, 100}, {"x", false, 4, 100}, {"True", true, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    storeOnly(u"CapsLocKn"_s, c.stored);
    EXPECT_EQ(vokBool(u"CapsLocKn"_s), c.capsLock);
    storeOnly(u"WorkDocZj"_s, c.stored);
    EXPECT_EQ(vokInt(u"WorkDocZj"_s), c.recentFiles);
    storeOnly(u"IntervalD"_s, c.stored);
    EXPECT_EQ(vokInt(u"IntervalD"_s), c.interval);
    EXPECT_EQ(vokText(u"IntervalD"_s), c.stored ? QString::fromLatin1(c.stored) : QString());
  }
  storeOnly(u"Tefont"_s, nullptr);
  EXPECT_EQ(vokTextOrDefault(u"Tefont"_s), u"Times New Roman"_s);
  EXPECT_TRUE(vokBool(u"Fcs_NY"_s));
  EXPECT_EQ(vokDefault(u"NoSuchSetting"_s), QString());
  EXPECT_EQ(vokPlace(u"WZleft"_s, 1234), 1234) << "a place not stored follows the screen";
}

// A folder a file was chosen in is where the next run's dialogs start.
TEST_F(ProgramSettingsTest, TheDialogFolderOutlivesTheRun) {
  QTemporaryDir papers;
  const QString paper = papers.filePath(u"试卷.docx"_s);
  QFile file(paper);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  KeepDialogFolder();
  QString startedIn;
  const auto ask = [&](const QString& choose) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      startedIn = dialog->directory().absolutePath();
      if (choose.isEmpty()) return dialog->reject();
      dialog->selectFile(choose);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    return desktop::askFileName(nullptr, {.title = u"打开"_s});
  };
  EXPECT_EQ(ask(paper), paper);
  EXPECT_EQ(vokText(u"DialogFolder"_s), papers.path());

  // The next run starts with nothing in memory.
  desktop::setFolderMemory({[] { return QString(); }, [](const QString&) {}});
  KeepDialogFolder();
  ask({});
  EXPECT_EQ(startedIn, papers.path());
  desktop::setFolderMemory({[] { return QString(); }, [](const QString&) {}});
}

}  // namespace
}  // namespace engine
