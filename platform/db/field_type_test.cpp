#include "platform/db/field_type.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "platform/db/error_of.h"
#include "platform/db/record_set.h"
#include "platform/db/table_schema.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

using enum FieldType;

// A table with a field of every type.
class FieldTypeTest : public ::testing::Test {
 protected:
  FieldTypeTest() {
    Database made = Database::create(path, u"pw"_s);
    createTables(made, {{u"kinds"_s,
                         {{u"ID"_s, AutoNumber},
                          {u"t"_s, Text},
                          {u"i"_s, Integer},
                          {u"l"_s, Long},
                          {u"y"_s, YesNo},
                          {u"b"_s, Binary},
                          {u"a"_s, Attachment}}}});
  }
  Database open() const { return Database::open(path, u";Pwd =pw"_s); }

  QTemporaryDir dir;
  const QString path = dir.filePath(u"kinds.VOK"_s);
};

// Each value is written into a row of its own and read back from the file
// by another connection: as its field's type holds it, Null kept (a yes/no
// field's Null is No), the empty text not taken for Null.
TEST_F(FieldTypeTest, EveryTypeReadsBackWhatWasWritten) {
  const struct {
    const char16_t* field;
    QVariant written;
    QVariant read;
  } cases[] = {
      {u"t", u"氢气 H2↑"_s, u"氢气 H2↑"_s},
      {u"t", u""_s, u""_s},
      {u"t", 42, u"42"_s},
      {u"t", QVariant(), QVariant()},
      {u"i", -32768, qint64(-32768)},
      {u"i", 32767, qint64(32767)},
      {u"i", u" 12 "_s, qint64(12)},
      {u"i", 2.5, qint64(2)},  // half to even
      {u"i", 3.5, qint64(4)},
      {u"i", QVariant(), QVariant()},
      {u"l", qint64(-2147483648LL), qint64(-2147483648LL)},
      {u"l", 2147483647, qint64(2147483647)},
      {u"y", 1, true},  // a ticked check box
      {u"y", 0, false},
      {u"y", -1, true},
      {u"y", true, true},
      {u"y", u"False"_s, false},
      {u"y", u"true"_s, true},
      {u"y", QVariant(), false},
      {u"b", QByteArray("\0\x01\xff\r\n", 5), QByteArray("\0\x01\xff\r\n", 5)},
      {u"b", QVariant(), QVariant()},
  };
  {
    Database db = open();
    RecordSet set = RecordSet::open(db, u"SELECT * FROM kinds"_s);
    for (const auto& c : cases) {
      set.addNew();
      set.setValue(QString::fromUtf16(c.field), c.written);
      set.update();
    }
  }
  Database db = open();
  RecordSet set = RecordSet::open(db, u"SELECT * FROM kinds"_s);
  ASSERT_EQ(set.recordCount(), int(std::size(cases)));
  qint64 id = 0;
  for (const auto& c : cases) {
    const QString field = QString::fromUtf16(c.field);
    const QVariant read = set.value(field);
    EXPECT_EQ(read.typeId(), c.read.typeId()) << field.toStdString() << " " << id;
    EXPECT_EQ(read, c.read) << field.toStdString() << " " << id;
    EXPECT_EQ(set.value(u"ID"_s).toLongLong(), ++id);  // numbered in the order of adding
    set.moveNext();
  }
}

// A truth value shows as the windows show one; an edit keeps the values
// the row had.
TEST_F(FieldTypeTest, TruthValuesShowAsWordsAndEditsKeepTheRest) {
  Database db = open();
  RecordSet set = RecordSet::open(db, u"SELECT * FROM kinds"_s);
  set.addNew();
  set.setValue(u"y"_s, 1);
  set.setValue(u"i"_s, 7);
  set.update();
  set.moveFirst();
  EXPECT_EQ(set.text(u"y"_s), u"True"_s);
  set.edit();
  EXPECT_EQ(set.value(u"y"_s), true);  // what the edit holds reads the same
  set.setValue(u"t"_s, u"点燃"_s);
  set.update();
  EXPECT_EQ(set.value(u"i"_s), qint64(7));
  EXPECT_EQ(set.value(u"y"_s), true);
  set.edit();
  set.setValue(u"y"_s, 0);
  set.update();
  EXPECT_EQ(set.text(u"y"_s), u"False"_s);
}

// A value its field cannot hold is refused when it is set, and nothing is
// written.
TEST_F(FieldTypeTest, ValuesAFieldCannotHoldAreRefused) {
  const struct {
    const char16_t* field;
    QVariant written;
    int error;
  } cases[] = {
      {u"i", 32768, err::kNumericOverflow},
      {u"i", -32769, err::kNumericOverflow},
      {u"i", 32767.5, err::kNumericOverflow},
      {u"l", qint64(2147483648LL), err::kNumericOverflow},
      {u"i", u"abc"_s, err::kConversionError},
      {u"i", u""_s, err::kConversionError},
      {u"l", u"nan"_s, err::kConversionError},
      {u"l", QDate(2024, 9, 1), err::kConversionError},
      {u"y", u"maybe"_s, err::kConversionError},
      {u"ID", 5, err::kFieldNotUpdatable},
      {u"a", QByteArray("\x89PNG"), err::kFieldNotUpdatable},
  };
  Database db = open();
  RecordSet set = RecordSet::open(db, u"SELECT * FROM kinds"_s);
  for (const auto& c : cases) {
    set.addNew();
    EXPECT_EQ(errorOf([&] { set.setValue(QString::fromUtf16(c.field), c.written); }), c.error)
        << QString::fromUtf16(c.field).toStdString() << " " << c.written.toString().toStdString();
    set.cancelUpdate();
  }
  EXPECT_EQ(RecordSet::open(db, u"SELECT * FROM kinds"_s).recordCount(), 0);
}

// The type of each column comes back from the file, also for tables made by
// a statement: an integer key is an AutoNumber, and a type the engine has
// no field for holds text.
TEST_F(FieldTypeTest, TypesComeBackFromTheFile) {
  Database db = open();
  db.execute(
      u"CREATE TABLE raw (k integer PRIMARY KEY, n INTEGER, s SMALLINT, v varchar(20), "
      "d REAL, x)"_s);
  const struct {
    const char16_t* table;
    std::vector<FieldType> types;
  } cases[] = {
      {u"kinds", {AutoNumber, Text, Integer, Long, YesNo, Binary, Attachment}},
      {u"raw", {AutoNumber, Long, Integer, Text, Text, Text}},
  };
  for (const auto& c : cases) {
    const RecordSet set = RecordSet::open(db, u"SELECT * FROM "_s + QString::fromUtf16(c.table));
    std::vector<FieldType> types;
    for (int i = 0; i < set.fieldCount(); ++i) types.push_back(set.fieldType(i));
    EXPECT_EQ(types, c.types) << QString::fromUtf16(c.table).toStdString();
  }
}

}  // namespace
}  // namespace db
