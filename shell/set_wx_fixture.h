#pragma once

#include <QFile>
#include <QStringList>

#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/settings/settings_store.h"
#include "shell/set_wx.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

namespace shell {

// The input window as the settings dialog reaches it: what reached it, in order.
class RecordingInputLine : public engine::InputWindowStyle {
 public:
  void applySettings(const engine::InputWindowSettings& s) override {
    log << QStringLiteral("apply %1 %2 bold=%3 appearance=%4 fore=%5 back=%6")
               .arg(s.fontName)
               .arg(s.fontSize)
               .arg(int(s.bold))
               .arg(s.appearance)
               .arg(qint32(s.foreColor))
               .arg(qint32(s.backColor));
  }
  void setLineBold(bool bold) override { log << QStringLiteral("bold=%1").arg(int(bold)); }
  void setLineForeColor(desktop::ColorRef c) override { log << QStringLiteral("fore=%1").arg(c); }
  void setLineBackColor(desktop::ColorRef c) override { log << QStringLiteral("back=%1").arg(c); }
  void setLineAppearance(int a) override { log << QStringLiteral("appearance=%1").arg(a); }
  void focusLine() override { log << QStringLiteral("focus"); }

  QStringList log;
};

// The shell's test set-up with a recording input line wired, and the settings store read the
// way the dialog's writes show: each key's text, and the keys in the order they were first
// written.
class SetWxTest : public ShellTest {
 protected:
  SetWxTest() { engine::wiring().TAVOStyle = &line; }

  // Opens the dialog as the tool bar does.
  SetWx& open() {
    before_ = engine::shared();
    SetWx* dialog = touch<SetWx>();
    EXPECT_NE(dialog, nullptr);
    dialog->Show(forms::Form::vbModeless);
    return *dialog;
  }

  static QString stored(const QString& key) {
    return settings::userStore().get(QStringLiteral("Corvane"), QStringLiteral("VOK"), key,
                                     QStringLiteral("(none)"));
  }
  static void store(const QString& key, const QString& value) {
    settings::userStore().save(QStringLiteral("Corvane"), QStringLiteral("VOK"), key, value);
  }

  // A new key goes to the end of its section, so the file lists keys by their first write.
  static QStringList storedKeys() {
    QFile file(qEnvironmentVariable("CORVANE_CONFIG_DIR") + QStringLiteral("/Corvane.ini"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList keys;
    bool inVok = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
      if (line.startsWith(u'[')) {
        inVok = line == QStringLiteral("[VOK]");
      } else if (inVok && line.contains(u'=')) {
        keys << line.section(u'=', 0, 0);
      }
    }
    return keys;
  }

  // Every shared value the dialog shows holds what it held before open().
  void expectSharedStateUntouched() const {
    const engine::SharedState& s = engine::shared();
    EXPECT_EQ(s.ChoiceLeaderLine, before_.ChoiceLeaderLine);
    EXPECT_EQ(s.ChoiceOptionFormat, before_.ChoiceOptionFormat);
    EXPECT_EQ(s.OpenLastDocument, before_.OpenLastDocument);
    EXPECT_EQ(s.RememberMinimizeAction, before_.RememberMinimizeAction);
    EXPECT_EQ(s.CreateNewDocument, before_.CreateNewDocument);
    EXPECT_EQ(s.HintScrollInterval, before_.HintScrollInterval);
    EXPECT_EQ(s.SettingsFontName, before_.SettingsFontName);
    EXPECT_EQ(s.SettingsFontSize, before_.SettingsFontSize);
    EXPECT_EQ(s.SettingsAppearance, before_.SettingsAppearance);
    EXPECT_EQ(s.SettingsFontBold, before_.SettingsFontBold);
    EXPECT_EQ(s.SettingsForeColor, before_.SettingsForeColor);
    EXPECT_EQ(s.SettingsBackColor, before_.SettingsBackColor);
    EXPECT_EQ(s.RecentFileCount, before_.RecentFileCount);
    EXPECT_EQ(s.StackedIndexMode, before_.StackedIndexMode);
    EXPECT_EQ(s.StartWithWord, before_.StartWithWord);
    EXPECT_EQ(s.AutoUpperCase, before_.AutoUpperCase);
    EXPECT_EQ(s.ConditionAsPicture, before_.ConditionAsPicture);
  }

  RecordingInputLine line;

 private:
  engine::SharedState before_;
};

}  // namespace shell
