#include "engine/program_settings.h"

#include "engine/shared_state.h"
#include "platform/settings/settings_store.h"

namespace engine {
namespace {

const QString kApp = QStringLiteral("Corvane");
const QString kSection = QStringLiteral("VOK");

}  // namespace

QString vokText(const QString& key, const QString& def) {
  return settings::userStore().get(kApp, kSection, key, def);
}

int vokInt(const QString& key, int def) {
  return settings::userStore().getInt(kApp, kSection, key, def);
}

int vokLong(const QString& key, int def) {
  return settings::userStore().getLong(kApp, kSection, key, def);
}

double vokDouble(const QString& key, double def) {
  return settings::userStore().getDouble(kApp, kSection, key, def);
}

bool vokBool(const QString& key, bool def) {
  return settings::userStore().getBool(kApp, kSection, key, def);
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
  s.ShowF1Hint = vokBool(QStringLiteral("F1A"), true);
  s.ShowShiftHint = vokBool(QStringLiteral("ShiftA"), true);
  s.ShowCtrlHint = vokBool(QStringLiteral("CtrlA"), true);
  s.ShowAltHint = vokBool(QStringLiteral("AltA"), true);
  s.TransparentWindows = vokBool(QStringLiteral("formTM"), false);
}

}  // namespace engine
