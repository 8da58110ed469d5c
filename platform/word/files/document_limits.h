#pragma once

#include <QString>

// How much a document may hold before it is refused, checked while it is read: a damaged or
// hostile file (a zip that unpacks a thousandfold, a drawing of a million members) would
// otherwise hold the word processor for minutes and take gigabytes. The limits are far above
// what a teacher's documents hold: a document of several hundred pages with hundreds of drawings
// of a few hundred members each stays well inside them.
namespace word::limits {

// The unpacked bytes of one part of the package, and of all its parts together.
constexpr qint64 kMaxPartBytes = 128ll << 20;
constexpr qint64 kMaxUnpackedBytes = 256ll << 20;
// The members of one drawing, at every depth of its groups, and the shapes of one story part.
constexpr int kMaxDrawingMembers = 20000;
constexpr int kMaxPartShapes = 200000;

inline QString partTooLarge(const QString& part) {
  return QStringLiteral("其中的部件 %1 解压后超过 %2 MB").arg(part).arg(kMaxPartBytes >> 20);
}
inline QString unpacksTooLarge() {
  return QStringLiteral("其内容解压后超过 %1 MB").arg(kMaxUnpackedBytes >> 20);
}
inline QString drawingTooLarge() {
  return QStringLiteral("其中一个图形含有超过 %1 个成员").arg(kMaxDrawingMembers);
}
inline QString tooManyShapes() {
  return QStringLiteral("其中的图形超过 %1 个").arg(kMaxPartShapes);
}
// The whole message for the user, for a document at `path` refused for `why`.
inline QString refused(const QString& path, const QString& why) {
  return QStringLiteral("文档 %1 没有打开：%2，远超教学文档所需，可能已损坏或是恶意构造的文件。")
      .arg(path, why);
}

}  // namespace word::limits
