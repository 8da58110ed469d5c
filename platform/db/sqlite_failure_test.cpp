#include "platform/db/sqlite_failure.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/record_set.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// A window shows what a failed write means and that nothing of the file was
// lost, not the engine's English alone.
TEST(SqliteFailureTest, AWriteARefusingDatabaseRejectsIsToldInChinese) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
  Database::create(path, u"pw"_s)
      .execute(u"CREATE TABLE Fc_W (ID INTEGER PRIMARY KEY AUTOINCREMENT, w_fcs TEXT)"_s);
  Database db = Database::open(path, u";Pwd =pw"_s);
  db.execute(u"PRAGMA query_only = 1"_s);  // refuses writes as a read-only file does
  RecordSet set = RecordSet::open(db, u"SELECT * FROM Fc_W"_s);
  set.addNew();
  set.setValue(u"w_fcs"_s, u"C+O2=CO2"_s);
  try {
    set.update();
    ADD_FAILURE() << "a write the database refuses";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.description().startsWith(u"数据库文件是只读的"_s))
        << e.description().toStdString();
    EXPECT_TRUE(e.description().contains(u"数据库文件保持原样"_s));
    EXPECT_TRUE(e.description().contains(u"attempt to write a readonly database"_s));
  }
}

TEST(SqliteFailureTest, EachKindOfFailureSaysWhatHappened) {
  const struct {
    int code;
    const char* starts;
  } cases[] = {
      {8, "数据库文件是只读的"},            // read-only
      {13, "磁盘已满"},                     // full
      {5, "数据库正被其他窗口或程序使用"},  // busy
      {266, "读写数据库文件时磁盘出错"},    // an extended I/O error
      {26, "数据库文件已损坏"},             // not a database
      {1, "数据库操作失败"},
  };
  for (const auto& c : cases) {
    const QString text = failureText(c.code, u"engine words"_s, Access::Write);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.starts))) << c.code << text.toStdString();
    EXPECT_TRUE(text.contains(u"修改没有写入"_s)) << c.code;
    EXPECT_TRUE(text.contains(u"保持原样"_s)) << c.code;
    EXPECT_TRUE(text.endsWith(u"（engine words）"_s)) << c.code;
    // A read that fails says nothing was read; no change was being written.
    const QString read = failureText(c.code, u"engine words"_s, Access::Read);
    EXPECT_TRUE(read.contains(u"没有读出任何数据"_s)) << c.code << read.toStdString();
    EXPECT_FALSE(read.contains(u"修改"_s)) << c.code << read.toStdString();
  }
}

}  // namespace
}  // namespace db
