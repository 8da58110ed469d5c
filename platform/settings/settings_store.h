#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace settings {

// Application settings with GetSetting/SaveSetting/DeleteSetting semantics, kept as one
// UTF-8 INI file per application: <folder>/<app>.ini. Section and key names match
// case-insensitively; values hold any text.
//
// Several processes may share a store: every change is a read-modify-write under a lock file
// (<app>.ini.lock, taken over when its owner has died) and replaces the file atomically, so
// readers need no lock and concurrent writers never lose each other's keys.
class Store {
 public:
  explicit Store(QString folder);

  QString get(const QString& app, const QString& section, const QString& key,
              const QString& def = {}) const;

  // Typed readers: a missing value, or one that does not convert (see vb_convert.h), gives def.
  int getInt(const QString& app, const QString& section, const QString& key, int def) const;
  int getLong(const QString& app, const QString& section, const QString& key, int def) const;
  double getDouble(const QString& app, const QString& section, const QString& key,
                   double def) const;
  bool getBool(const QString& app, const QString& section, const QString& key, bool def) const;
  // The application's section names, in the order they were first written.
  QStringList sections(const QString& app) const;

  // Creates the folder, file and section as needed. A failed write is logged, not reported.
  void save(const QString& app, const QString& section, const QString& key, const QString& value);

  // Saves what `change` makes of the key's current value (nullopt when there is none), reading
  // and writing under the lock: two programs that update one value at once never lose each
  // other's change, as a get followed by a save can. Returns the value saved, or nullopt when
  // the store could not be written.
  std::optional<QString> update(
      const QString& app, const QString& section, const QString& key,
      const std::function<QString(const std::optional<QString>&)>& change);

  // Makes the section hold exactly `entries`, in one write: a reader sees the old section or the
  // new one, never part of each. False when the store could not be written.
  bool replaceSection(const QString& app, const QString& section,
                      const QList<std::pair<QString, QString>>& entries);

  // Removes one key, or the whole section when key is empty. An emptied section stays until it
  // is removed itself. False when there was nothing to remove.
  bool remove(const QString& app, const QString& section, const QString& key = {});

  // Deletes the application's file, but only once it holds no section, as a registry key with
  // sub-keys cannot be deleted. False when refused or when there was no file.
  bool removeApplication(const QString& app);

 private:
  QString filePath(const QString& app) const;

  QString folder_;
};

// The current user's store: in $CORVANE_CONFIG_DIR when that is set and not empty at first
// use, else in the user's generic configuration folder.
Store& userStore();
// Moves the current user's store to another folder from now on: test processes keep their
// settings apart from the user's this way, whenever the store was first used.
void relocateUserStore(const QString& folder);

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& def = {});
void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);
std::optional<QString> UpdateSetting(
    const QString& app, const QString& section, const QString& key,
    const std::function<QString(const std::optional<QString>&)>& change);
bool DeleteSetting(const QString& app, const QString& section, const QString& key = {});

}  // namespace settings
