#include "platform/db/record_set.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "platform/db/error_of.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// The equations table of the user database, five rows.
class RecordSetTest : public ::testing::Test {
 protected:
  RecordSetTest() {
    Database made = Database::create(path, u"pw"_s);
    made.execute(
        u"CREATE TABLE Fc_W (ID INTEGER PRIMARY KEY AUTOINCREMENT, w_fcs TEXT, note TEXT)"_s);
    for (const QString& equation : equations)
      made.execute(u"INSERT INTO Fc_W (w_fcs) VALUES ('"_s + equation + u"')"_s);
  }
  Database open() const { return Database::open(path, u";Pwd =pw"_s); }
  // The equations of the set from its first row on, in its order.
  static QStringList walk(RecordSet& set) {
    QStringList seen;
    for (set.moveFirst(); !set.eof(); set.moveNext()) seen << set.text(u"w_fcs"_s);
    return seen;
  }

  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
  const QStringList equations{u"2H2+O2=2H2O"_s, u"C+O2=CO2"_s, u"2KClO3=2KCl+3O2↑"_s,
                              u"N2+3H2=2NH3"_s, u"CaCO3=CaO+CO2↑"_s};
};

// Fields by position and by name in any case, Null read as "" for display;
// moves to every end, with BOF and EOF past them; bookmarks come back.
TEST_F(RecordSetTest, FieldsAndMovesOverTheRowsInTheOrderTheyWereAdded) {
  Database db = open();
  RecordSet set = RecordSet::open(db, u"SELECT * FROM fc_w"_s);
  EXPECT_EQ(set.recordCount(), 5);
  ASSERT_EQ(set.fieldCount(), 3);
  EXPECT_EQ(set.fieldName(1), u"w_fcs"_s);
  EXPECT_EQ(set.fieldIndex(u"W_FCS"_s), 1);
  EXPECT_FALSE(set.fieldIndex(u"nothing"_s));
  EXPECT_EQ(walk(set), equations);
  EXPECT_TRUE(set.eof());
  EXPECT_EQ(errorOf([&] { set.value(0); }), err::kNoCurrentRecord);
  EXPECT_EQ(errorOf([&] { set.moveNext(); }), err::kNoCurrentRecord);
  set.movePrevious();
  EXPECT_EQ(set.text(u"w_fcs"_s), equations.back());
  set.moveFirst();
  EXPECT_EQ(set.value(0).toInt(), 1);  // numbered by the database
  EXPECT_FALSE(set.value(u"note"_s).isValid());
  EXPECT_EQ(set.text(u"note"_s), QString());
  set.movePrevious();
  EXPECT_TRUE(set.bof());
  set.moveLast();
  const qint64 last = set.bookmark();
  set.moveFirst();
  set.setBookmark(last);
  EXPECT_EQ(set.text(u"w_fcs"_s), equations.back());
  EXPECT_EQ(errorOf([&] { set.value(u"nothing"_s); }), err::kItemNotFound);
  EXPECT_EQ(errorOf([&] { RecordSet::open(db, u"SELECT * FROM nothing"_s); }), err::kNoSuchTable);
}

// A set keeps its database's connection, wherever the database object
// goes; closing the database ends the set's reads too.
TEST_F(RecordSetTest, ASetKeepsItsDatabasesConnection) {
  RecordSet set = [&] {
    Database db = open();
    return RecordSet::open(db, u"SELECT * FROM Fc_W"_s);
  }();
  EXPECT_EQ(set.text(u"w_fcs"_s), equations.front());
  Database db = open();
  RecordSet other = RecordSet::open(db, u"SELECT * FROM Fc_W"_s);
  db.close();
  EXPECT_FALSE(db.isOpen());
  EXPECT_EQ(errorOf([&] { other.value(0); }), err::kInvalidStatement);
  EXPECT_EQ(set.text(u"w_fcs"_s), equations.front());
}

// Rows added through the set come at its end; edits change the current row;
// a deleted row is gone and the next one follows it; a row deleted and
// added again comes last; a new set elsewhere sees every write.
TEST_F(RecordSetTest, AddEditAndDeleteKeepTheOrderOfAddition) {
  Database db = open();
  RecordSet set = RecordSet::open(db, u"SELECT * FROM Fc_W"_s);
  set.addNew();
  set.setValue(u"w_fcs"_s, u"Fe+S=FeS"_s);
  set.update();
  EXPECT_EQ(set.text(u"w_fcs"_s), equations.front());  // the current row stays
  set.findFirst(u"w_fcs = 'C+O2=CO2'"_s);
  set.edit();
  set.setValue(u"note"_s, u"点燃"_s);
  set.cancelUpdate();
  EXPECT_EQ(set.text(u"note"_s), QString());
  set.edit();
  set.setValue(u"note"_s, u"点燃"_s);
  set.update();
  EXPECT_EQ(set.text(u"note"_s), u"点燃"_s);
  set.findFirst(u"w_fcs = '2H2+O2=2H2O'"_s);
  set.remove();
  EXPECT_EQ(errorOf([&] { set.value(0); }), err::kRecordDeleted);
  set.moveNext();
  EXPECT_EQ(set.text(u"w_fcs"_s), u"C+O2=CO2"_s);
  set.addNew();
  set.setValue(u"w_fcs"_s, u"2H2+O2=2H2O"_s);
  set.update();
  EXPECT_EQ(errorOf([&] { set.update(); }), err::kUpdateWithoutEdit);
  EXPECT_EQ(errorOf([&] { set.setValue(u"note"_s, 1); }), err::kUpdateWithoutEdit);

  const QStringList order{u"C+O2=CO2"_s,       u"2KClO3=2KCl+3O2↑"_s, u"N2+3H2=2NH3"_s,
                          u"CaCO3=CaO+CO2↑"_s, u"Fe+S=FeS"_s,         u"2H2+O2=2H2O"_s};
  EXPECT_EQ(walk(set), order);
  Database other = open();
  RecordSet seen = RecordSet::open(other, u"SELECT * FROM fc_w"_s);
  EXPECT_EQ(walk(seen), order);
  seen.findFirst(u"w_fcs = 'C+O2=CO2'"_s);
  EXPECT_EQ(seen.text(u"note"_s), u"点燃"_s);
}

// Find first from the first row, find next from the row after the current
// one, with "=" and "like"; no match keeps the current row.
// Two windows on one file: each edit writes only what it changed, over the
// row as the file holds it when the edit begins, and a new run of finds sees
// the other's writes. A Null meets no criterion. A closed set is of no use.
TEST_F(RecordSetTest, WindowsOnOneFileKeepEachOthersWrites) {
  Database first = open();
  Database second = open();
  RecordSet a = RecordSet::open(first, u"SELECT * FROM Fc_W"_s);
  RecordSet b = RecordSet::open(second, u"SELECT * FROM Fc_W"_s);
  a.moveFirst();
  b.moveFirst();
  EXPECT_EQ(b.text(u"w_fcs"_s), equations[0]);
  b.edit();  // b's edit holds the row as it was
  a.edit();
  a.setValue(u"note"_s, u"燃烧"_s);
  a.update();
  // a changed the row since b read it: b's Update writes nothing and says so.
  b.setValue(u"note"_s, u"点燃"_s);
  EXPECT_EQ(errorOf([&] { b.update(); }), err::kWriteConflict);
  EXPECT_EQ(errorOf([&] { b.update(); }), err::kUpdateWithoutEdit) << "the edit has ended";
  EXPECT_EQ(b.text(u"note"_s), u"燃烧"_s) << "the row as a wrote it";
  b.edit();  // read anew, b's change goes through
  b.setValue(u"w_fcs"_s, u"2H2+O2[点燃＝＝]2H2O"_s);
  b.update();
  RecordSet c = RecordSet::open(first, u"SELECT * FROM Fc_W"_s);
  c.moveFirst();
  EXPECT_EQ(c.text(u"note"_s), u"燃烧"_s);
  EXPECT_EQ(c.text(u"w_fcs"_s), u"2H2+O2[点燃＝＝]2H2O"_s);
  a.findFirst(u"w_fcs like '*点燃*'"_s);
  EXPECT_FALSE(a.noMatch());

  a.findFirst(u"note = ''"_s);
  EXPECT_TRUE(a.noMatch()) << "the other rows' notes are Null";

  a.close();
  EXPECT_EQ(errorOf([&] { a.moveFirst(); }), err::kObjectClosed);
  EXPECT_EQ(errorOf([&] { a.value(0); }), err::kObjectClosed);
  EXPECT_EQ(errorOf([&] { a.addNew(); }), err::kObjectClosed);
  EXPECT_EQ(c.recordCount(), 5) << "the others go on";
}

// A window opening the file while another writes to it waits for the write.
TEST_F(RecordSetTest, OpeningWaitsForAnotherWindowsWrite) {
  Database writer = open();
  writer.execute(u"BEGIN EXCLUSIVE"_s);
  writer.execute(u"UPDATE Fc_W SET note = 'x'"_s);
  std::thread commit([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    writer.execute(u"COMMIT"_s);
  });
  const int error = errorOf([&] { open(); });
  commit.join();
  EXPECT_EQ(error, 0);
}

TEST_F(RecordSetTest, FindFirstAndNextWalkTheRowsThatMeetTheCriterion) {
  Database db = open();
  RecordSet set = RecordSet::open(db, u"SELECT * FROM Fc_W"_s);
  QStringList found;
  for (set.findFirst(u"w_fcs like '*O2*'"_s); !set.noMatch(); set.findNext(u"w_fcs like '*O2*'"_s))
    found << set.text(u"w_fcs"_s);
  EXPECT_EQ(found, (QStringList{u"2H2+O2=2H2O"_s, u"C+O2=CO2"_s, u"2KClO3=2KCl+3O2↑"_s,
                                u"CaCO3=CaO+CO2↑"_s}));
  set.findFirst(u"ID=4"_s);
  EXPECT_EQ(set.text(u"w_fcs"_s), u"N2+3H2=2NH3"_s);
  set.findFirst(u"w_fcs = 'nothing'"_s);
  EXPECT_TRUE(set.noMatch());
  EXPECT_EQ(set.text(u"w_fcs"_s), u"N2+3H2=2NH3"_s);
  // A row the set writes is found by the next find.
  set.addNew();
  set.setValue(u"w_fcs"_s, u"Fe+S=FeS"_s);
  set.update();
  set.findFirst(u"w_fcs like 'fe*'"_s);
  EXPECT_FALSE(set.noMatch());
  EXPECT_EQ(errorOf([&] { set.findFirst(u"w_fcs = 'x"_s); }), err::kBadCriterion);
  EXPECT_EQ(errorOf([&] { set.findFirst(u"nothing = 'x'"_s); }), err::kUnknownField);
}

}  // namespace
}  // namespace db
