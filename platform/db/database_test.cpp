#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/error_of.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DatabaseTest : public ::testing::Test {
 protected:
  DatabaseTest() {
    Database made = Database::create(path, u"密码1"_s);
    made.execute(u"CREATE TABLE zdy (Zdy TEXT)"_s);
    made.execute(u"INSERT INTO zdy VALUES ('方程式篇')"_s);
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
};

// Opened with its password as the windows write it, by several windows at
// once: what one writes, the next one to look sees. Its file is its user's
// alone, and a second database cannot be made over it.
TEST_F(DatabaseTest, OpensWithItsPasswordSharedAndPrivate) {
  Database first = Database::open(path, u";Pwd =密码1"_s);
  Database second = Database::open(path, u";Pwd =密码1"_s);
  EXPECT_TRUE(first.isOpen() && second.isOpen());
  first.execute(u"INSERT INTO zdy VALUES ('反应条件篇')"_s);
  second.execute(u"DELETE FROM zdy WHERE Zdy = '反应条件篇'"_s);  // sees the row
  EXPECT_EQ(errorOf([&] { second.execute(u"SELECT nonsense FROM"_s); }), err::kInvalidStatement);
  second.close();
  EXPECT_FALSE(second.isOpen());
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFile::permissions(path) & others, QFile::Permissions());
  EXPECT_EQ(errorOf([&] { Database::create(path, u"x"_s); }), err::kInvalidStatement);
  EXPECT_FALSE(contents(path).startsWith("SQLite format 3"));  // encrypted
}

// What cannot be opened says why by its number and leaves the file as it
// was; a missing file is not made.
TEST_F(DatabaseTest, WhatCannotBeOpenedSaysWhyAndChangesNothing) {
  const QByteArray before = contents(path);
  EXPECT_EQ(errorOf([&] { Database::open(path, u";Pwd =wrong"_s); }), err::kNotValidPassword);
  EXPECT_EQ(errorOf([&] { Database::open(path, u";Pwd=密码1"_s); }), err::kNotValidPassword);
  EXPECT_EQ(errorOf([&] { Database::open(path, QString()); }), err::kNotValidPassword);
  EXPECT_EQ(contents(path), before);

  const QString missing = dir.filePath(u"book.VOK"_s);
  EXPECT_EQ(errorOf([&] { Database::open(missing, u";Pwd =密码1"_s); }), err::kFileNotFound);
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_EQ(errorOf([&] { Database::open(dir.path(), u";Pwd =密码1"_s); }), err::kFileNotFound);

  const QString damaged = dir.filePath(u"damaged.VOK"_s);
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(before.left(before.size() / 2) + QByteArray(4096, '\x5a'));
  file.close();
  const QByteArray broken = contents(damaged);
  EXPECT_EQ(errorOf([&] { Database::open(damaged, u";Pwd =密码1"_s); }), err::kUnrecognizedFormat);
  EXPECT_EQ(contents(damaged), broken);

  const QString text = dir.filePath(u"notes.VOK"_s);  // no database at all
  QFile notes(text);
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write(QByteArray("氢气和氧气").repeated(1000));
  notes.close();
  EXPECT_EQ(errorOf([&] { Database::open(text, u";Pwd =密码1"_s); }), err::kNotValidPassword);
}

// An empty file opens as a new database, and a file may be a database of no tables; neither is
// one of ours, so both are refused at open as no database, not later by the first record set
// that finds no table. The files stay as they were.
TEST_F(DatabaseTest, AFileWithoutTablesIsNoDatabase) {
  const auto made = [&](const QString& name, const QString& password, const QString& sql) {
    const QString file = dir.filePath(name);
    Database db = Database::create(file, password);
    if (!sql.isEmpty()) db.execute(sql);
    return file;
  };
  const QString empty = dir.filePath(u"empty.VOK"_s);
  QFile(empty).open(QIODevice::WriteOnly);
  const struct {
    const char* what;
    QString file;
    QString connect;
  } cases[] = {
      {"an empty file", empty, u";Pwd =密码1"_s},
      {"an empty file without a password", empty, QString()},
      {"a keyed file of no tables", made(u"bare.VOK"_s, u"密码1"_s, u"PRAGMA user_version = 7"_s),
       u";Pwd =密码1"_s},
      {"a plain file of no tables", made(u"plain.VOK"_s, QString(), u"PRAGMA user_version = 7"_s),
       QString()},
      {"a file of the attached files only",
       made(u"files.VOK"_s, u"密码1"_s, u"CREATE TABLE _attached_files (owner TEXT)"_s),
       u";Pwd =密码1"_s},
  };
  for (const auto& c : cases) {
    const QByteArray before = contents(c.file);
    EXPECT_EQ(errorOf([&] { Database::open(c.file, c.connect); }), err::kNotValidPassword)
        << c.what;
    EXPECT_EQ(contents(c.file), before) << c.what;
  }
  EXPECT_TRUE(contents(empty).isEmpty());
  EXPECT_EQ(errorOf([&] { Database::open(path, u";Pwd =密码1"_s); }), 0) << "one table is enough";
}

}  // namespace
}  // namespace db
