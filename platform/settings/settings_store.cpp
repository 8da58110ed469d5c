#include "platform/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>
#include <functional>
#include <utility>

#include "platform/settings/ini_document.h"
#include "platform/settings/vb_convert.h"

namespace settings {

using namespace Qt::StringLiterals;

namespace {

// Application names become file names: characters that would leave the folder or cannot
// appear in a file name are written as %XX, and so is '%' itself to keep names distinct.
QString fileStem(const QString& app) {
  QString stem;
  for (const QChar c : app) {
    if (c == u'/' || c == u'\\' || c == u'%' || c.unicode() < 0x20) {
      stem += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    } else {
      stem += c;
    }
  }
  return stem;
}

// Needs no lock: writers replace the file by renaming, so a reader sees the old or the new
// content, never a mix. A missing or unreadable file reads as empty.
IniDocument readDocument(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return IniDocument::parse(file.readAll());
}

// A teacher's settings are theirs alone: the file is written readable and writable by its user
// only, whatever the umask or the mode of the file it replaces.
bool writeDocument(const QString& path, const IniDocument& document) {
  const QByteArray bytes = document.serialize();
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) &&
      file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
      file.write(bytes) == bytes.size() && file.commit()) {
    return true;
  }
  qWarning() << "settings: cannot write" << path << file.errorString();
  return false;
}

// Holds the application's lock file for its lifetime. QLockFile takes over a lock whose owner
// process has died, or that is older than its stale-lock time, so a crashed writer cannot
// block the store for good.
class WriteLock {
 public:
  explicit WriteLock(const QString& path) : lock_(path + u".lock"_s) {
    if (!lock_.lock()) {
      qWarning() << "settings: cannot lock" << path << lock_.error();
    }
  }
  bool isLocked() const { return lock_.isLocked(); }

 private:
  QLockFile lock_;
};

// Applies change to the file's current content under the lock, and writes the result back
// when change reports that it changed something.
bool rewrite(const QString& path, const std::function<bool(IniDocument&)>& change) {
  const WriteLock lock(path);
  if (!lock.isLocked()) {
    return false;
  }
  IniDocument document = readDocument(path);
  return change(document) && writeDocument(path, document);
}

}  // namespace

Store::Store(QString folder) : folder_(std::move(folder)) {}

QString Store::get(const QString& app, const QString& section, const QString& key,
                   const QString& def) const {
  return readDocument(filePath(app)).value(section, key).value_or(def);
}

int Store::getInt(const QString& app, const QString& section, const QString& key, int def) const {
  return vb::CInt(get(app, section, key)).value_or(def);
}

int Store::getLong(const QString& app, const QString& section, const QString& key, int def) const {
  return vb::CLng(get(app, section, key)).value_or(def);
}

double Store::getDouble(const QString& app, const QString& section, const QString& key,
                        double def) const {
  return vb::CDbl(get(app, section, key)).value_or(def);
}

bool Store::getBool(const QString& app, const QString& section, const QString& key,
                    bool def) const {
  return vb::CBool(get(app, section, key)).value_or(def);
}

QStringList Store::sections(const QString& app) const {
  return readDocument(filePath(app)).sectionNames();
}

void Store::save(const QString& app, const QString& section, const QString& key,
                 const QString& value) {
  if (!QDir().mkpath(folder_)) {
    qWarning() << "settings: cannot create" << folder_;
    return;
  }
  rewrite(filePath(app), [&](IniDocument& document) {
    document.setValue(section, key, value);
    return true;
  });
}

std::optional<QString> Store::update(
    const QString& app, const QString& section, const QString& key,
    const std::function<QString(const std::optional<QString>&)>& change) {
  if (!QDir().mkpath(folder_)) {
    qWarning() << "settings: cannot create" << folder_;
    return std::nullopt;
  }
  QString saved;
  const bool written = rewrite(filePath(app), [&](IniDocument& document) {
    saved = change(document.value(section, key));
    document.setValue(section, key, saved);
    return true;
  });
  return written ? std::optional<QString>(saved) : std::nullopt;
}

bool Store::replaceSection(const QString& app, const QString& section,
                           const QList<std::pair<QString, QString>>& entries) {
  if (!QDir().mkpath(folder_)) {
    qWarning() << "settings: cannot create" << folder_;
    return false;
  }
  return rewrite(filePath(app), [&](IniDocument& document) {
    document.replaceSection(section, entries);
    return true;
  });
}

bool Store::remove(const QString& app, const QString& section, const QString& key) {
  const QString path = filePath(app);
  if (!QFile::exists(path)) {
    return false;
  }
  return rewrite(path, [&](IniDocument& document) {
    return key.isEmpty() ? document.removeSection(section) : document.removeKey(section, key);
  });
}

bool Store::removeApplication(const QString& app) {
  const QString path = filePath(app);
  if (!QFile::exists(path)) {
    return false;
  }
  const WriteLock lock(path);
  return lock.isLocked() && QFile::exists(path) && !readDocument(path).hasSections() &&
         QFile::remove(path);
}

QString Store::filePath(const QString& app) const {
  return folder_ + u'/' + fileStem(app) + u".ini"_s;
}

Store& userStore() {
  static Store store = [] {
    const QString folder = qEnvironmentVariable("CORVANE_CONFIG_DIR");
    return Store(folder.isEmpty()
                     ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                     : folder);
  }();
  return store;
}

void relocateUserStore(const QString& folder) { userStore() = Store(folder); }

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& def) {
  return userStore().get(app, section, key, def);
}

void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value) {
  userStore().save(app, section, key, value);
}

std::optional<QString> UpdateSetting(
    const QString& app, const QString& section, const QString& key,
    const std::function<QString(const std::optional<QString>&)>& change) {
  return userStore().update(app, section, key, change);
}

bool DeleteSetting(const QString& app, const QString& section, const QString& key) {
  return userStore().remove(app, section, key);
}

}  // namespace settings
