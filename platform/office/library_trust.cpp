#include "platform/office/library_trust.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace office {
namespace {

// Why the file or folder at `path` may have been changed by someone other than `user` or root.
QString whoCanChange(const QString& path, const struct stat& s, uid_t user, const QString& what) {
  if (s.st_uid != user && s.st_uid != 0) {
    return QStringLiteral("%1 %2 属于另一个用户（uid %3）").arg(what, path).arg(s.st_uid);
  }
  if (s.st_mode & (S_IWGRP | S_IWOTH)) {
    return QStringLiteral("%1 %2 允许其他用户写入").arg(what, path);
  }
  return {};
}

// The same for each folder above the file at the absolute, clean path `file`. A shared folder
// further up with the sticky bit (as the system's temporary folder has) is no way in: nobody
// else may rename or remove the folders the user made there. The library's own folder must be
// closed all the same, since anyone could have put a library there first.
QString foldersAbove(const QString& file, uid_t user) {
  QString folder = file;
  bool own = true;
  while (folder != QStringLiteral("/")) {
    folder = folder.left(std::max<qsizetype>(1, folder.lastIndexOf(u'/')));
    struct stat s {};
    if (::stat(QFile::encodeName(folder).constData(), &s) != 0 || !S_ISDIR(s.st_mode)) {
      return QStringLiteral("找不到它的库所在的文件夹 %1").arg(folder);
    }
    if (!own && (s.st_mode & S_ISVTX)) s.st_mode &= ~mode_t(S_IWGRP | S_IWOTH);
    own = false;
    if (QString why = whoCanChange(folder, s, user, QStringLiteral("它的库所在的文件夹"));
        !why.isEmpty())
      return why;
  }
  return {};
}

// Where the system takes `path`, links and ".." followed in their order; empty when it leads
// nowhere.
QString resolved(const QString& path) {
  char* real = ::realpath(QFile::encodeName(path).constData(), nullptr);
  if (!real) return {};
  const QString out = QFile::decodeName(real);
  std::free(real);
  return out;
}

}  // namespace

LibraryCheck checkLibrary(const QString& path, uid_t user) {
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
    return {{}, QStringLiteral("它的库没有以绝对路径给出：%1").arg(path)};
  }
  // Resolved once, as loading it resolves it: this file is checked and loaded.
  const QString real = resolved(path);
  if (real.isEmpty()) return {{}, QStringLiteral("找不到它的库文件 %1").arg(path)};
  const QString named = QDir::cleanPath(path);
  if (resolved(named) != real) {
    return {{},
            QStringLiteral("它的库路径 %1 中的“..”跟在链接之后，打开的将是 %2，而不是看上去的 %3")
                .arg(path, real, named)};
  }
  struct stat s {};
  if (::stat(QFile::encodeName(real).constData(), &s) != 0) {
    return {{}, QStringLiteral("找不到它的库文件 %1").arg(real)};
  }
  if (!S_ISREG(s.st_mode)) return {{}, QStringLiteral("它的库 %1 不是文件").arg(named)};
  if (QString why = whoCanChange(named, s, user, QStringLiteral("它的库文件")); !why.isEmpty()) {
    return {{}, why};
  }
  // The folders as named, and where the links lead: the folders the file really lies in.
  if (QString why = foldersAbove(named, user); !why.isEmpty()) return {{}, why};
  if (real != named) {
    if (QString why = foldersAbove(real, user); !why.isEmpty()) return {{}, why};
  }
  return {real, {}};
}

QString whyUntrusted(const QString& path, uid_t user) { return checkLibrary(path, user).why; }

}  // namespace office
