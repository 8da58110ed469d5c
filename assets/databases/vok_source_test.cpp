#include "assets/databases/vok_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/db_password.h"
#include "platform/db/record_set.h"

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
  };
  for (const auto& c : cases) {
    try {
      parseVokSource(QString::fromUtf16(c.source));
      ADD_FAILURE() << c.message;
    } catch (const SourceError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

class VokWriteTest : public ::testing::Test {
 protected:
  QByteArray contents() const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The categories of the written file, each with its count.
  QStringList categories() const {
    db::Database db = db::Database::open(path, u";Pwd ="_s + engine::GetDbPassword());
    db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM zdy"_s);
    QStringList rows;
    for (; !set.eof(); set.moveNext()) rows << set.text(u"zdy"_s) + u':' + set.text(u"tj"_s);
    return rows;
  }

  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
};

// The file is made whole and private, quoted and empty values as written,
// over what a stopped run left; a source that cannot be written leaves the
// file as it was and nothing beside it; a good one replaces it.
TEST_F(VokWriteTest, WritesTheWholeFileOrLeavesWhatWasThere) {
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
    db::Database db = db::Database::open(path, u";Pwd ="_s + engine::GetDbPassword());
    const db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM userZY"_s);
    EXPECT_EQ(set.value(u"wzName"_s), u""_s);  // the empty text, not Null
    EXPECT_EQ(set.value(u"allin"_s), true);
  }
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const QByteArray before = contents();
  try {
    writeVok(parseVokSource(u"database user\ntable zdy zdy tj\n甲 1\n乙 many\n"_s), path);
    ADD_FAILURE() << "a count that is no number must fail";
  } catch (const SourceError& e) {
    EXPECT_STREQ(e.what(), "line 4: Data type conversion error: 'many'.");
  }
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"user.VOK"_s});

  writeVok(parseVokSource(u"database user\ntable zdy zdy tj\n甲 0\n"_s), path);
  EXPECT_EQ(categories(), QStringList{u"甲:0"_s});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"user.VOK"_s});
}

}  // namespace
}  // namespace databases
