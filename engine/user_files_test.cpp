#include "engine/user_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <thread>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped file is read until the first write copies it; from then on the copy is read and
// written, and the shipped file stays as it was.
TEST(UserFilesTest, TheFirstWriteCopiesTheShippedFile) {
  QTemporaryDir root;
  const QString program = root.filePath(u"program"_s);
  const QString user = root.filePath(u"home/.local/share/Corvane"_s);
  ASSERT_TRUE(QDir().mkpath(program));
  QFile shipped(program + u"/book.VOK"_s);
  ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
  shipped.write("shipped");
  shipped.close();
  QFile::setPermissions(shipped.fileName(), QFile::ReadOwner);

  EXPECT_EQ(readableFile(program, user, u"book.VOK"_s), program + u"/book.VOK"_s);
  QString error;
  const QString own = writableFile(program, user, u"book.VOK"_s, &error);
  EXPECT_EQ(own, user + u"/book.VOK"_s);
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(contents(own), "shipped");
  EXPECT_TRUE(QFile::permissions(own) & QFile::WriteOwner);
  EXPECT_EQ(readableFile(program, user, u"book.VOK"_s), own);

  // A second write keeps the copy with what the user changed.
  QFile changed(own);
  ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
  changed.write("edited");
  changed.close();
  EXPECT_EQ(writableFile(program, user, u"book.VOK"_s, nullptr), own);
  EXPECT_EQ(contents(own), "edited");
  EXPECT_EQ(contents(program + u"/book.VOK"_s), "shipped");
  EXPECT_EQ(QDir(user).entryList(QDir::Files), QStringList{u"book.VOK"_s});

  // Without a user folder the program folder's file is the one written.
  EXPECT_EQ(writableFile(program, QString(), u"book.VOK"_s, nullptr), program + u"/book.VOK"_s);
}

// The mode of a file this process has open for writing in `folder`, with at least one byte in it:
// the copy being written, seen through the process's descriptors (a copy being written may have no
// name in the folder yet).
std::optional<mode_t> modeOfFileBeingWritten(const QString& folder) {
  const QDir descriptors(u"/proc/self/fd"_s);
  for (const QString& fd :
       descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
    const QString target = QFileInfo(descriptors.filePath(fd)).symLinkTarget();
    if (!target.startsWith(folder + u'/')) continue;
    struct stat st {};
    if (::stat(QFile::encodeName(descriptors.filePath(fd)).constData(), &st) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_size > 0) return st.st_mode & 0777;
  }
  return std::nullopt;
}

// The user's copy of a database or template is theirs alone from its first byte: while the copy is
// being written, before it is complete, no one else may read what it holds.
TEST(UserFilesTest, TheCopyIsTheUsersAloneFromItsFirstByte) {
  QTemporaryDir root;
  const QString program = root.filePath(u"program"_s);
  const QString user = root.filePath(u"user"_s);
  ASSERT_TRUE(QDir().mkpath(program));
  ASSERT_TRUE(QDir().mkpath(user));
  // A shipped file that arrives in parts, so the copy can be looked at half written.
  const QString shipped = program + u"/user.dot"_s;
  ASSERT_EQ(::mkfifo(QFile::encodeName(shipped).constData(), 0600), 0);
  const mode_t umaskBefore = ::umask(022);  // a usual one, which leaves new files readable to all

  QString own;
  std::thread copier([&] { own = writableFile(program, user, u"user.dot"_s, nullptr); });
  QFile parts(shipped);
  ASSERT_TRUE(parts.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  // The first part as large as the copy reads at a time, so that it writes it before the rest.
  const QByteArray first(1 << 20, 'a');
  ASSERT_EQ(parts.write(first), first.size());
  std::optional<mode_t> mode;
  QElapsedTimer waited;
  waited.start();
  while (!(mode = modeOfFileBeingWritten(user)) && waited.elapsed() < 20000) QThread::msleep(5);
  ASSERT_EQ(parts.write(" and the rest"), 13);
  parts.close();
  copier.join();
  ::umask(umaskBefore);

  ASSERT_TRUE(mode) << "the copy was never seen while it was written";
  EXPECT_EQ(*mode, mode_t(0600));
  EXPECT_EQ(own, user + u"/user.dot"_s);
  EXPECT_EQ(contents(own), first + " and the rest");
  EXPECT_EQ(QFile::permissions(own) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST(UserFilesTest, ACopyThatCannotBeMadeSaysWhy) {
  QTemporaryDir root;
  QString error;
  EXPECT_TRUE(writableFile(root.path(), root.filePath(u"user"_s), u"user.VOK"_s, &error).isEmpty());
  EXPECT_TRUE(error.startsWith(u"无法读取 "_s + root.filePath(u"user.VOK"_s)))
      << error.toStdString();
  EXPECT_FALSE(QFile::exists(root.filePath(u"user/user.VOK"_s)));

  // A user folder below a plain file cannot be made.
  QFile shipped(root.filePath(u"user.VOK"_s));
  ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
  shipped.close();
  error.clear();
  EXPECT_TRUE(writableFile(root.path(), root.filePath(u"user.VOK/below"_s), u"user.VOK"_s, &error)
                  .isEmpty());
  EXPECT_EQ(error, u"无法建立文件夹 "_s + root.filePath(u"user.VOK/below"_s));
}

}  // namespace
}  // namespace engine
