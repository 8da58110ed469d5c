/*
 * These tests drive the whole path from readable source to opened database: parseVokSource reads a
 * source text, writeVok makes the file, and the file is then opened with its password through
 * db::Database and read back with a RecordSet. The first test stays with the parser and its
 * messages. The other two write into temporary folders, so each run starts with an empty folder
 * and leaves nothing behind.
 */
#include "assets/databases/vok_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/db_password.h"
#include "platform/db/record_set.h"
#include "refdata/book_password.h"

using namespace Qt::StringLiterals;

namespace databases {
namespace {

TEST(VokSourceTest, SourceErrorsNameTheLine) {
  const struct {
    const char16_t* source;
    const char* message;
  } cases[] = {
      {u"# nothing but this", "no database line"},
      {u"table zdy zdy tj", "line 1: no database line before the first table"},
      {u"database shop", "line 1: database takes one of: user, book"},
      {u"database user\n\ndatabase book", "line 3: a second database line"},
      {u"database user\n反应条件篇 0", "line 2: a row before the first table"},
      {u"database user\ntable zdy", "line 2: table takes a name and its fields"},
      {u"database user\ntable books 中文名称", "line 2: no table books in the user database"},
      {u"database user\ntable zdy zdy count", "line 2: no field count in zdy"},
      {u"database user\ntable zdy zdy zdy", "line 2: a field named twice in zdy"},
      {u"database user\ntable zdy zdy tj\n反应条件篇", "line 3: 1 values for 2 fields"},
      {u"database book\ntable books 中文名称\n\"甲 烷", "line 3: unterminated quotes"},
      {u"database book\nrecord\n中文名称: 水\nend", "line 2: a row before the first table"},
      {u"database book\ntable books 目录\nrecord\n中文名称: 水",
       "line 3: a record without its end"},
      {u"database book\ntable books 目录\nrecord\n中文名称 水\nend",
       "line 4: a record's line takes a field, \":\" and its value"},
      {u"database book\ntable books 目录\nrecord\n名称: 水\nend", "line 4: no field 名称 in books"},
      {u"database book\ntable books 目录\nrecord\n目录: A\n# a note\n目录: B\nend",
       "line 6: 目录 named twice in one record"},
      {u"database book\ntable books 目录\nrecord\nattach 目录 a.png\nend",
       "line 4: 目录 takes no files"},
      {u"database book\ntable books 目录\nrecord\nattach 结构简式\nend",
       "line 4: attach takes a field and a file"},
      {u"database book\ntable books 目录\nend", "line 3: end without its record"},
      {u"database book\ntable books 目录\nattach 结构简式 a.png",
       "line 3: attach before the first row of books"},
      {u"database book\ntable books 目录\nrecord A\nend",
       "line 3: record takes nothing on its line"},
  };
  for (const auto& c : cases) {
    try {
      parseVokSource(QString::fromUtf16(c.source));
      // Reached only when the source was accepted; without it a case that throws nothing would
      // pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const SourceError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

class VokWriteTest : public ::testing::Test {
 protected:
  // A file that cannot be opened gives the same empty bytes as an empty file, so comparisons mean
  // something only after a write has succeeded.
  QByteArray contents() const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The categories of the written file, each with its count.
  QStringList categories() const {
    // Opening with the password of the user database also checks that writeVok set that one.
    db::Database db = db::Database::open(path, u";Pwd ="_s + engine::GetDbPassword());
    db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM zdy"_s);
    QStringList rows;
    for (; !set.eof(); set.moveNext()) rows << set.text(u"zdy"_s) + u':' + set.text(u"tj"_s);
    return rows;
  }

  // The folder must be declared before path: members are initialised in this order, and path is
  // built from dir.
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
};

// The file is made whole and private, quoted and empty values as written,
// over what a stopped run left; a source that cannot be written leaves the
// file as it was and nothing beside it; a good one replaces it.
TEST_F(VokWriteTest, WritesTheWholeFileOrLeavesWhatWasThere) {
  // Put junk where a stopped run would have left its unfinished file and its journal; the write
  // below must get past both.
  for (const QString& left : {path + u".part"_s, path + u".part-journal"_s}) {
    QFile stale(left);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left by a stopped run");
  }
  writeVok(parseVokSource(u"database user\n"
                          "table zdy zdy tj\n"
                          "反应条件篇 1\n"
                          "\"有 空格\" 0\n"
                          "table userZY zyname zyfl wzName allin\n"
                          "点燃 反应条件篇 \"\" True\n"_s),
           path);
  EXPECT_EQ(categories(), (QStringList{u"反应条件篇:1"_s, u"有 空格:0"_s}));
  {
    // The block closes this connection before the file is looked at and replaced further down.
    db::Database db = db::Database::open(path, u";Pwd ="_s + engine::GetDbPassword());
    const db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM userZY"_s);
    EXPECT_EQ(set.value(u"wzName"_s), u""_s);  // the empty text, not Null
    EXPECT_EQ(set.value(u"allin"_s), true);
  }
  struct stat st {};
  // Only the permission bits are compared: 0600 is read and write for the owner and nothing for
  // group or others.
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Taken after a good write, so it is the content that the failing write must leave in place.
  const QByteArray before = contents();
  try {
    writeVok(parseVokSource(u"database user\ntable zdy zdy tj\n甲 1\n乙 many\n"_s), path);
    ADD_FAILURE() << "a count that is no number must fail";
  } catch (const SourceError& e) {
    EXPECT_STREQ(e.what(), "line 4: 数据类型转换错误：“many”。");
  }
  EXPECT_EQ(contents(), before);
  // The folder holds just the database: neither the junk from the start nor a temporary file of
  // the failed write remains.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"user.VOK"_s});

  // After the failure a good source still goes through, and its single row stands alone: the old
  // rows are replaced, not added to.
  writeVok(parseVokSource(u"database user\ntable zdy zdy tj\n甲 0\n"_s), path);
  EXPECT_EQ(categories(), QStringList{u"甲:0"_s});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"user.VOK"_s});
}

// A long row reads one field a line, colons and blanks in its values kept;
// the fields it does not name stay Null, one named with nothing is the empty
// text; its picture is attached from beside the source, as are those of a
// row of values; a picture that is not there names its line.
TEST(VokRecordTest, RecordsFillTheirFieldsAndAttachTheirFiles) {
  QTemporaryDir dir;
  QFile picture(dir.filePath(u"ethanol.png"_s));
  ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
  picture.write("PNG bytes");
  picture.close();
  // The record names 通常性状 and 英文名称, which its table line does not list, and has a comment between
  // its fields. The plain row after "end" goes back to the two fields of the table line.
  const QString source =
      u"database book\n"
      "table books 中文名称 目录\n"
      "record\n"
      "  中文名称: 乙醇；酒精\n"
      "  # the number's source\n"
      "  通常性状: 无色液体，沸点: 78 ℃\n"
      "  英文名称:\n"
      "  attach 结构简式 ethanol.png\n"
      "  目录: 中学常见物质\n"
      "end\n"
      "水 中学常见物质\n"
      "attach 结构简式 ethanol.png\n"_s;
  const QString path = dir.filePath(u"book.VOK"_s);
  writeVok(parseVokSource(source, dir.path()), path);

  db::Database db = db::Database::open(path, u";Pwd ="_s + refdata::BuildBookPassword());
  db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM books"_s);
  // The record and the plain row make one row each; the attach lines add none.
  ASSERT_EQ(set.recordCount(), 2);
  EXPECT_EQ(set.value(u"中文名称"_s), u"乙醇；酒精"_s);
  EXPECT_EQ(set.value(u"通常性状"_s), u"无色液体，沸点: 78 ℃"_s);
  EXPECT_EQ(set.value(u"英文名称"_s), u""_s);
  EXPECT_FALSE(set.value(u"化学式"_s).isValid());  // Null
  EXPECT_EQ(set.value(u"目录"_s), u"中学常见物质"_s);
  // An attachment is kept under its file name with the bytes of the file; both rows attach the
  // same picture, so one expected value serves for both.
  const std::vector<db::AttachedFile> expected{{u"ethanol.png"_s, "PNG bytes"}};
  EXPECT_EQ(set.files(u"结构简式"_s).files(), expected);
  set.moveNext();
  EXPECT_EQ(set.value(u"中文名称"_s), u"水"_s);
  EXPECT_EQ(set.files(u"结构简式"_s).files(), expected);

  try {
    writeVok(parseVokSource(u"database book\ntable books 目录\nrecord\n目录: A\n"
                            "attach 结构简式 missing.png\nend\n"_s,
                            dir.path()),
             path);
    ADD_FAILURE() << "a missing picture must fail";
  } catch (const SourceError& e) {
    // Only the start is compared, as the rest of the message may hold the path of the temporary
    // folder. The attach line is the fifth of the source.
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"line 5: 找不到文件"_s)) << e.what();
  }
}

}  // namespace
}  // namespace databases
