#include "engine/program_settings.h"

#include <QHash>

#include "engine/shared_state.h"
#include "platform/desktop/file_dialog.h"
#include "platform/settings/settings_store.h"
#include "platform/settings/vb_convert.h"

namespace engine {
namespace {

const QString kApp = QStringLiteral("Corvane");
const QString kSection = QStringLiteral("VOK");

struct SettingDefault {
  const char* key;
  const char* value;  // as stored
};

// Every setting read with a fixed default. Window places are not here: theirs follows the screen.
constexpr SettingDefault kDefaults[] = {
    // Hint windows, their scrolling, translucency.
    {"F1A", "True"},
    {"ShiftA", "True"},
    {"CtrlA", "True"},
    {"AltA", "True"},
    {"IntervalD", "100"},
    {"formTM", "False"},
    // Typing rules of the input line.
    {"Yindaoxian", "True"},
    {"ABCDgeshiH", "True"},
    {"CapsLocKn", "False"},
    {"SO42", "0"},
    {"fytj_IL", "True"},
    {"Fcs_NY", "True"},
    // The input line's look.
    {"Tefont", "Times New Roman"},
    {"Tefontsize", "11"},
    {"TeAppearance", "1"},
    {"TefontCT", "False"},
    {"TeforColor", "0"},
    {"TeforBacColor", "16777215"},
    // Start, the recent files, minimizing, the add-in.
    {"DocOpen", "False"},
    {"CreatDoc", "False"},
    {"WorkDocZj", "4"},
    {"WordMsgon", "False"},
    {"WordMsg", "0"},
    {"Load_hx", "0"},
    // The add-in: the shared templates not loaded at window activation; new documents get a
    // dated first-page header of this text.
    {"Load_mb", "0"},
    {"Load_ym", "1"},
    {"ym_c", "Lumo教学 Corvane化学工具 https://corvane.example.net    创建日期："},
    // Answer marking: answers in green; green, red and blue also taken for answers.
    {"Hidshow", "False"},
    {"TkFontName", "宋体"},
    {"TkFontSize", "8"},
    {"TkColor", "32768"},
    {"TkColorH1", "32768"},
    {"TkColorH2", "16711680"},
    {"TkColorH3", "255"},
    // The palettes' hide modes: no hiding.
    {"YQhid", "取消隐藏"},
    {"YjJ_hid", "取消隐藏"},
    {"JTJGhid", "取消隐藏"},
    {"Ktthid", "取消隐藏"},
    // The resource library's tile size: small.
    {"BigorSmall", "0"},
    {"DownloadAddress", "https://corvane.example.net/download"},
    // The folder the file dialogs start in: none kept, so the user's documents folder.
    {"DialogFolder", ""},
};

const QHash<QString, QString>& defaults() {
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> t;
    for (const SettingDefault& d : kDefaults) {
      t.insert(QString::fromLatin1(d.key), QString::fromUtf8(d.value));
    }
    return t;
  }();
  return table;
}

}  // namespace

QString vokDefault(const QString& key) { return defaults().value(key); }

QString vokText(const QString& key) { return settings::userStore().get(kApp, kSection, key, {}); }

QString vokTextOrDefault(const QString& key) {
  return settings::userStore().get(kApp, kSection, key, vokDefault(key));
}

bool vokBool(const QString& key) {
  return settings::userStore().getBool(kApp, kSection, key,
                                       vb::CBool(vokDefault(key)).value_or(false));
}

int vokInt(const QString& key) {
  return settings::userStore().getInt(kApp, kSection, key, vb::CInt(vokDefault(key)).value_or(0));
}

int vokLong(const QString& key) {
  return settings::userStore().getLong(kApp, kSection, key, vb::CLng(vokDefault(key)).value_or(0));
}

double vokDouble(const QString& key) {
  return settings::userStore().getDouble(kApp, kSection, key,
                                         vb::CDbl(vokDefault(key)).value_or(0));
}

int vokPlace(const QString& key, int screenDefault) {
  return settings::userStore().getLong(kApp, kSection, key, screenDefault);
}

void saveVok(const QString& key, const QString& value) {
  settings::userStore().save(kApp, kSection, key, value);
}

void saveVok(const QString& key, bool value) {
  saveVok(key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void saveVok(const QString& key, int value) { saveVok(key, QString::number(value)); }

void ReadStartSwitches() {
  SharedState& s = shared();
  s.ShowF1Hint = vokBool(QStringLiteral("F1A"));
  s.ShowShiftHint = vokBool(QStringLiteral("ShiftA"));
  s.ShowCtrlHint = vokBool(QStringLiteral("CtrlA"));
  s.ShowAltHint = vokBool(QStringLiteral("AltA"));
  s.TransparentWindows = vokBool(QStringLiteral("formTM"));
}

void KeepDialogFolder() {
  const QString key = QStringLiteral("DialogFolder");
  desktop::setFolderMemory({[key] { return vokTextOrDefault(key); },
                            [key](const QString& folder) { saveVok(key, folder); }});
}

}  // namespace engine
