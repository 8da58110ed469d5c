/*
 * Decides which path stands for a file name, the shipped one or the user's copy. Reading just
 * looks for the copy; asking for a writable path also makes it when it does not exist yet. The
 * copy is built through QSaveFile and gets its real name at the commit, so an existing copy can be
 * taken as complete. The short overloads fill in the folders from the wiring.
 */
#include "engine/user_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/wiring.h"

namespace engine {

QString defaultUserFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("Corvane"));
}

QString readableFile(const QString& programFolder, const QString& userFolder, const QString& name) {
  if (!userFolder.isEmpty()) {
    const QString own = QDir(userFolder).filePath(name);
    if (QFile::exists(own)) return own;
  }
  return QDir(programFolder).filePath(name);
}

QString writableFile(const QString& programFolder, const QString& userFolder, const QString& name,
                     QString* error) {
  const QString shipped = QDir(programFolder).filePath(name);
  if (userFolder.isEmpty()) return shipped;
  const QString own = QDir(userFolder).filePath(name);
  if (QFile::exists(own)) return own;
  // An empty path is the sign of failure; `error` may be null, as `userTemplateFile` passes it.
  const auto fail = [&](const QString& why) {
    if (error) *error = why;
    return QString();
  };
  QFile source(shipped);
  if (!source.open(QIODevice::ReadOnly))
    return fail(QStringLiteral("无法读取 %1（%2）").arg(shipped, source.errorString()));
  // The folder has to exist before the open below, which puts its temporary file there; `mkpath`
  // also succeeds when it already does.
  if (!QDir().mkpath(userFolder)) return fail(QStringLiteral("无法建立文件夹 %1").arg(userFolder));
  QSaveFile copy(own);
  if (!copy.open(QIODevice::WriteOnly))
    return fail(QStringLiteral("无法写入 %1（%2）").arg(own, copy.errorString()));
  // The copy is the user's alone, as the databases the program makes are, from before its first
  // byte: no moment of its writing or after leaves it readable by others.
  if (!copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    copy.cancelWriting();
    return fail(QStringLiteral("无法写入 %1（%2）").arg(own, copy.errorString()));
  }
  // Read until a read brings nothing: the end of the shipped file, whatever kind of file it is.
  for (;;) {
    // At most 1,048,576 bytes at a time, so a large file is not held in memory whole.
    const QByteArray block = source.read(1 << 20);
    if (block.isEmpty()) {
      // An empty block comes at the end and after a failed read alike, and only the error state
      // tells them apart. Without this check a cut-off copy would be committed and then used on
      // every later call.
      if (source.error() == QFileDevice::NoError) break;
      copy.cancelWriting();
      return fail(QStringLiteral("无法读取 %1（%2）").arg(shipped, source.errorString()));
    }
    if (copy.write(block) != block.size()) {
      copy.cancelWriting();
      return fail(QStringLiteral("无法写入 %1（%2）").arg(own, copy.errorString()));
    }
  }
  // Until this rename succeeds there is no file at `own`, so after a failure the next call starts
  // the copy afresh.
  if (!copy.commit()) return fail(QStringLiteral("无法写入 %1（%2）").arg(own, copy.errorString()));
  return own;
}

QString userTemplateFile() {
  const QString name = QStringLiteral("user.dot");
  const QString own = writableFile(name, nullptr);
  return own.isEmpty() ? QDir(wiring().programFolder).filePath(name) : own;
}

QString readableFile(const QString& name) {
  return readableFile(wiring().programFolder, wiring().userFolder, name);
}

QString writableFile(const QString& name, QString* error) {
  return writableFile(wiring().programFolder, wiring().userFolder, name, error);
}

}  // namespace engine
