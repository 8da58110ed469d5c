#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/error_of.h"
#include "platform/db/record_set.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// Resources with two attachment fields, as the resource library keeps
// its icons and pictures.
class AttachedFilesTest : public ::testing::Test {
 protected:
  AttachedFilesTest() {
    Database made = Database::create(path, u"pw"_s);
    made.execute(
        u"CREATE TABLE userZY (ID INTEGER PRIMARY KEY AUTOINCREMENT, zyname TEXT, "
        "zy ATTACHMENT, zy0 ATTACHMENT)"_s);
    png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(3000, '\0') + "IEND";
    wmf = QByteArray("\xd7\xcd\xc6\x9a\0\0", 6) + QByteArray(2000, '\xff') + QByteArray(7, '\0');
    write(u"icon.png"_s, png);
    write(u"picture.wmf"_s, wmf);
  }
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray read(const QString& name) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A resource added as the library creates one: the row, then a file for
  // each attachment field, then the row committed.
  void addResource(RecordSet& set, const QString& name) {
    set.addNew();
    set.setValue(u"zyname"_s, name);
    for (const auto& [field, file] :
         {std::pair{u"zy"_s, u"icon.png"_s}, {u"zy0"_s, u"picture.wmf"_s}}) {
      AttachedFiles& files = set.files(field);
      files.addNew();
      files.loadFromFile(dir.filePath(file));
      files.update();
    }
    set.update();
  }

  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
  QByteArray png, wmf;
};

// Files go in with their row and come out byte for byte, in whatever
// format they are; the first attached file is current once opened.
TEST_F(AttachedFilesTest, FilesComeBackByteForByte) {
  {
    Database db = Database::open(path, u";Pwd =pw"_s);
    RecordSet set = RecordSet::open(db, u"SELECT * FROM userZY"_s);
    addResource(set, u"催化剂"_s);
  }
  Database db = Database::open(path, u";Pwd =pw"_s);
  RecordSet set = RecordSet::open(db, u"SELECT * FROM userZY"_s);
  set.findFirst(u"zyname ='催化剂'"_s);
  ASSERT_FALSE(set.noMatch());
  AttachedFiles& icon = set.files(u"zy"_s);
  ASSERT_EQ(icon.recordCount(), 1);
  EXPECT_EQ(icon.fileName(), u"icon.png"_s);
  icon.saveToFile(dir.filePath(u"DY.wmf"_s));
  EXPECT_EQ(read(u"DY.wmf"_s), png);
  set.files(u"ZY0"_s).saveToFile(dir.filePath(u"dyw.wmf"_s));
  EXPECT_EQ(read(u"dyw.wmf"_s), wmf);
  EXPECT_EQ(set.files(u"ZY0"_s).fileData(), wmf);  // the same bytes without a disk file
  EXPECT_EQ(errorOf([&] { set.files(u"zyname"_s); }), err::kNotAttachment);
  EXPECT_EQ(errorOf([&] { set.files(u"zy"_s).addNew(); }), err::kUpdateWithoutEdit);
}

// Editing the row replaces its first file and adds none; a cancelled edit
// keeps the old file; a row without files leaves no file behind; a deleted
// row takes its files with it.
TEST_F(AttachedFilesTest, ReplacedCancelledMissingAndDeletedFiles) {
  Database db = Database::open(path, u";Pwd =pw"_s);
  RecordSet set = RecordSet::open(db, u"SELECT * FROM userZY"_s);
  addResource(set, u"加热"_s);
  set.moveFirst();

  set.edit();
  set.files(u"zy"_s).edit();
  set.files(u"zy"_s).loadFromFile(dir.filePath(u"picture.wmf"_s));
  set.files(u"zy"_s).update();
  set.cancelUpdate();
  set.files(u"zy"_s).saveToFile(dir.filePath(u"zdy1.wmf"_s));
  EXPECT_EQ(read(u"zdy1.wmf"_s), png);

  set.edit();
  set.files(u"zy"_s).edit();
  set.files(u"zy"_s).loadFromFile(dir.filePath(u"picture.wmf"_s));
  set.files(u"zy"_s).update();
  set.update();
  EXPECT_EQ(set.files(u"zy"_s).recordCount(), 1);
  set.files(u"zy"_s).saveToFile(dir.filePath(u"zdy1.wmf"_s));
  EXPECT_EQ(read(u"zdy1.wmf"_s), wmf);

  // Bytes in memory replace it the same way.
  set.edit();
  set.files(u"zy"_s).edit();
  set.files(u"zy"_s).loadFromData(png, u"zdy1.wmf"_s);
  set.files(u"zy"_s).update();
  set.update();
  EXPECT_EQ(set.files(u"zy"_s).recordCount(), 1);
  EXPECT_EQ(set.files(u"zy"_s).fileData(), png);
  EXPECT_EQ(errorOf([&] { set.files(u"zy"_s).loadFromData(wmf, u"x"_s); }),
            err::kUpdateWithoutEdit);

  set.addNew();
  set.setValue(u"zyname"_s, u"点燃"_s);
  set.update();
  set.moveLast();
  EXPECT_TRUE(set.files(u"zy0"_s).eof());
  EXPECT_EQ(errorOf([&] { set.files(u"zy0"_s).saveToFile(dir.filePath(u"none.wmf"_s)); }),
            err::kNoCurrentRecord);
  EXPECT_FALSE(QFile::exists(dir.filePath(u"none.wmf"_s)));

  set.moveFirst();
  set.remove();
  RecordSet stored = RecordSet::open(db, u"SELECT * FROM _attached_files"_s);
  EXPECT_EQ(stored.recordCount(), 0);
}

}  // namespace
}  // namespace db
