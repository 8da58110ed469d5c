#include "engine/user_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
