/*
 * Makes real encrypted databases from the schema lists and reads them back through record sets, so
 * the lists, createTables and the engine are checked together. The expected columns are written
 * out again here instead of being taken from the lists, so an accidental change of a name, type or
 * position in the schema fails a test.
 */
#include "platform/db/vok_schema.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/error_of.h"
#include "platform/db/record_set.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

using enum FieldType;

// The defaulted comparison covers name and type, and comparing vectors of it checks the order and
// number of columns too.
struct Column {
  QString name;
  FieldType type;
  bool operator==(const Column&) const = default;
};

// The columns of a table as a record set over it sees them, in order.
std::vector<Column> columnsOf(const Database& db, const QString& table) {
  // The table name goes into the statement unquoted, so pass plain identifiers only. An empty
  // table will do, since the fields are known without a row.
  const RecordSet set = RecordSet::open(db, u"SELECT * FROM "_s + table);
  std::vector<Column> columns;
  for (int i = 0; i < set.fieldCount(); ++i)
    columns.push_back({set.fieldName(i), set.fieldType(i)});
  return columns;
}

// GoogleTest finds this by argument lookup and uses it to print the columns when a comparison
// fails; the type shows as its number.
void PrintTo(const Column& c, std::ostream* os) {
  *os << c.name.toStdString() << ":" << int(c.type);
}

class VokSchemaTest : public ::testing::Test {
 protected:
  // The file lies in dir, which outlives the returned database because a test's locals go before
  // its fixture.
  Database make(const std::vector<Table>& tables) {
    Database db = Database::create(dir.filePath(u"made.VOK"_s), u"pw"_s);
    createTables(db, tables);
    return db;
  }
  QTemporaryDir dir;
};

const std::vector<Column> kResourceColumns{
    {u"zyname"_s, Text},   {u"zyfl"_s, Text},     {u"cjr"_s, Text},    {u"cjtime"_s, Text},
    {u"wzhr"_s, Integer},  {u"allin"_s, YesNo},   {u"wzName"_s, Text}, {u"wzName1"_s, Text},
    {u"zy"_s, Attachment}, {u"zy0"_s, Attachment}};

TEST_F(VokSchemaTest, UserDatabaseHasItsFourTables) {
  const Database db = make(userVokTables());
  EXPECT_EQ(columnsOf(db, u"userZY"_s), kResourceColumns);
  // The table names here and in the Fc_W check differ in case from the schema's on purpose: the
  // engine matches them regardless of case.
  EXPECT_EQ(columnsOf(db, u"userzyfb"_s), kResourceColumns);
  EXPECT_EQ(columnsOf(db, u"zdy"_s), (std::vector<Column>{{u"zdy"_s, Text}, {u"tj"_s, Integer}}));
  EXPECT_EQ(columnsOf(db, u"fc_W"_s),
            (std::vector<Column>{{u"ID"_s, AutoNumber}, {u"w_fcs"_s, Text}}));
}

// The structure picture stands between 包装贮运 and 物质类别, not at the end.
TEST_F(VokSchemaTest, BookDatabaseHasItsColumnsInTheirOrder) {
  const Database db = make(bookVokTables());
  std::vector<Column> expected{{u"ID"_s, AutoNumber}};
  for (const QString& name :
       {u"CAS登录号"_s, u"中文名称"_s, u"英文名称"_s, u"化学式"_s, u"相对质量"_s, u"密度"_s,
        u"熔点"_s, u"沸点"_s, u"闪点"_s, u"粘度"_s, u"蒸气压"_s, u"折射率"_s, u"通常性状"_s,
        u"溶解情况"_s, u"主要用途"_s, u"制备来源"_s, u"消耗定额"_s, u"其他性质"_s, u"包装贮运"_s}) {
    expected.push_back({name, Text});
  }
  expected.push_back({u"结构简式"_s, Attachment});
  for (const QString& name : {u"物质类别"_s, u"毒性LD50(mg/kg)"_s, u"目录"_s})
    expected.push_back({name, Text});
  EXPECT_EQ(columnsOf(db, u"books"_s), expected);
}

// Rows get their ID from the database, never one given before, also after
// the last row was deleted; the name with brackets and slashes is a field.
TEST_F(VokSchemaTest, RowsAreNumberedByTheDatabase) {
  Database db = make(bookVokTables());
  RecordSet set = RecordSet::open(db, u"SELECT * FROM books"_s);
  for (const QString& name : {u"甲烷"_s, u"乙醇"_s}) {
    set.addNew();
    set.setValue(u"中文名称"_s, name);
    set.setValue(u"目录"_s, u"中学常见物质"_s);
    set.setValue(u"毒性LD50(mg/kg)"_s, u"7060"_s);
    set.update();
  }
  set.moveLast();
  EXPECT_EQ(set.value(0).toLongLong(), 2);
  // Removing the row with the highest ID is the point: numbering from the highest ID left would
  // give 2 again, while AutoNumber must go on to 3.
  set.remove();
  set.addNew();
  set.setValue(u"中文名称"_s, u"丙酮"_s);
  set.update();
  // Update after addNew does not move to the new row, so the set has to be moved there before its
  // ID is read.
  set.moveLast();
  EXPECT_EQ(set.value(0).toLongLong(), 3);
  set.moveFirst();
  EXPECT_EQ(set.text(u"毒性LD50(mg/kg)"_s), u"7060"_s);
}

// Tables are made all together or not at all.
TEST_F(VokSchemaTest, ATableThatCannotBeMadeLeavesNone) {
  Database db = Database::create(dir.filePath(u"made.VOK"_s), u"pw"_s);
  std::vector<Table> tables = userVokTables();
  // The duplicate comes last, so four tables have already been made when the fifth fails and there
  // is something to roll back.
  tables.push_back(tables.front());  // a second userZY
  EXPECT_EQ(errorOf([&] { createTables(db, tables); }), err::kInvalidStatement);
  EXPECT_EQ(errorOf([&] { RecordSet::open(db, u"SELECT * FROM userZY"_s); }), err::kNoSuchTable);
  // The same connection must still work after the failure, and this call would itself fail if one
  // of the four tables had stayed behind.
  createTables(db, userVokTables());
  EXPECT_EQ(RecordSet::open(db, u"SELECT * FROM Fc_W"_s).fieldCount(), 2);
}

}  // namespace
}  // namespace db
