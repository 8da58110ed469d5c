/*
 * Keeps add-in registrations as sections of one settings store and refuses a library before
 * anything is written. Registering and unregistering bring the library's path to the same full
 * form, so the recorded text can be compared directly. Both answer an empty string on success and
 * a message for the user otherwise.
 */
#include "platform/office/addin_registry.h"

#include <QDir>
#include <QFileInfo>

#include "platform/office/library_trust.h"
#include "platform/settings/settings_store.h"

namespace office {
namespace {

const QString kApp = QStringLiteral("wordhost");
const QString kPrefix = QStringLiteral("Addins\\");
const QString kPath = QStringLiteral("Path");
const QString kFriendlyName = QStringLiteral("FriendlyName");
const QString kDescription = QStringLiteral("Description");
const QString kLoadBehavior = QStringLiteral("LoadBehavior");

// Works on the text alone: ./libA.so in /opt/x becomes /opt/x/libA.so, and links are not resolved.
QString fullPath(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString cannotWrite() { return QStringLiteral("无法写入 wordhost 的加载项注册表。"); }

}  // namespace

QString registerAddIn(settings::Store& store, const word::model::ComAddIn& addIn) {
  if (addIn.progId.isEmpty()) return QStringLiteral("没有给出加载项的 ProgID。");
  // The file check, the trust check and the record all use this one path, so what is stored is
  // what was checked.
  const QString path = fullPath(addIn.path);
  if (addIn.path.isEmpty() || !QFileInfo(path).isFile()) {
    return QStringLiteral("找不到加载项库：") + path;
  }
  if (const QString why = whyUntrusted(path); !why.isEmpty()) {
    return QStringLiteral("加载项库不能使用：%1。").arg(why);
  }
  const bool written = store.replaceSection(kApp, kPrefix + addIn.progId,
                                            {{kPath, path},
                                             {kFriendlyName, addIn.friendlyName},
                                             {kDescription, addIn.description},
                                             {kLoadBehavior, QString::number(addIn.loadBehavior)}});
  return written ? QString() : cannotWrite();
}

QString unregisterAddIn(settings::Store& store, const QString& path, const QString& progId) {
  const QString section = kPrefix + progId;
  if (progId.isEmpty() || !store.sections(kApp).contains(section, Qt::CaseInsensitive)) {
    return QStringLiteral("加载项 %1 没有注册。").arg(progId);
  }
  const QString registered = store.get(kApp, section, kPath);
  // The file itself is not looked at, so a library already deleted can still be unregistered.
  if (registered != fullPath(path)) {
    return QStringLiteral("加载项 %1 注册的是另一个库：%2").arg(progId, registered);
  }
  return store.remove(kApp, section) ? QString() : cannotWrite();
}

std::vector<word::model::ComAddIn> registeredAddIns(const settings::Store& store) {
  std::vector<word::model::ComAddIn> addIns;
  for (const QString& section : store.sections(kApp)) {
    // Other settings share the application's sections, and the bare prefix would yield an empty
    // ProgID.
    if (!section.startsWith(kPrefix, Qt::CaseInsensitive) || section.size() == kPrefix.size()) {
      continue;
    }
    // "Addins\A.Connect" gives A.Connect; 0 is the fallback load behaviour, which does not connect
    // at start-up.
    addIns.push_back({section.mid(kPrefix.size()), store.get(kApp, section, kPath),
                      store.get(kApp, section, kFriendlyName),
                      store.get(kApp, section, kDescription),
                      store.getInt(kApp, section, kLoadBehavior, 0)});
  }
  return addIns;
}

}  // namespace office
