/*
 * Provokes database failures on a small real file and checks the number and the wording of the
 * DbError that comes out. The fixture makes the file anew for each test. In the first test a table
 * of calls runs through raisedBy, which turns the exception into a plain value, and ownWords then
 * strips the quoted names and the bracketed tail, so that the rest can be searched for Chinese
 * characters and Latin letters. The second test locks the file through one connection and reads it
 * through another.
 */
#include "platform/db/error_texts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "platform/db/attached_files.h"
#include "platform/db/db_error.h"
#include "platform/db/record_set.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// The windows show a failed database operation's description as it comes, in a message box: each
// one the engine raises must read as Chinese, apart from the names it quotes (a file, a field, a
// criterion) and the engine's own words after it in brackets.
class ErrorTextsTest : public ::testing::Test {
 protected:
  ErrorTextsTest() {
    Database made = Database::create(path, u"pw"_s);
    // The column n is a SMALLINT so that a text and a number above 32767 can both be refused for
    // it.
    made.execute(
        u"CREATE TABLE Fc_W (ID INTEGER PRIMARY KEY AUTOINCREMENT, w_fcs TEXT, "
        u"n SMALLINT, pic ATTACHMENT)"_s);
    // The cases that edit need a current record, and this row is it.
    made.execute(u"INSERT INTO Fc_W (w_fcs) VALUES ('C+O2=CO2')"_s);
  }
  Database open() const { return Database::open(path, u";Pwd =pw"_s); }
  // Each call opens a connection of its own, so two sets made here stand to each other like two
  // windows on one file.
  RecordSet table() const { return RecordSet::open(open(), u"SELECT * FROM Fc_W"_s); }

  // Declared before path, which is built from it: members are initialised in the order of their
  // declaration.
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
};

struct Raised {
  // Stays 0 when no DbError was raised, a number no case expects.
  int number = 0;
  QString description;
};

// Catches DbError alone; an exception of another type passes through and fails the test.
Raised raisedBy(const std::function<void()>& call) {
  try {
    call();
  } catch (const DbError& e) {
    return {e.number(), e.description()};
  }
  return {};
}

// What is left of a description once the names it quotes and the engine's words are taken out.
QString ownWords(QString text, const QStringList& quoted) {
  for (const QString& q : quoted) text.remove(q);
  // Matches one pair of full-width brackets, with none inside it, at the very end of the text.
  // Brackets followed by a full stop stay and are checked with the rest.
  static const QRegularExpression engineWords(u"（[^（）]*）$"_s);
  return text.remove(engineWords);
}

TEST_F(ErrorTextsTest, EveryErrorAWindowShowsIsChinese) {
  const QString missing = dir.filePath(u"missing.VOK"_s);
  const QString damaged = dir.filePath(u"damaged.VOK"_s);
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // These bytes hold no database header, so opening them without a password reports no database
  // (3031) and not a damaged one (3343).
  file.write(QByteArray(4096, 'x'));
  file.close();
  // The folder is never made, so nothing can be written at this path.
  const QString unwritable = dir.filePath(u"no-such-folder/out.png"_s);

  // The calls capture by reference and run only in the loop below, one after the other on the same
  // file, so what one case writes is there for the next.
  const struct {
    const char* what;
    int number;
    std::function<void()> call;
    QStringList quoted;
  } cases[] = {
      {"a missing file",
       err::kFileNotFound,
       [&] { Database::open(missing, u";Pwd =pw"_s); },
       {missing}},
      {"a wrong password",
       err::kNotValidPassword,
       [&] { Database::open(path, u";Pwd =other"_s); },
       {path}},
      {"no database", err::kNotValidPassword, [&] { Database::open(damaged, u""_s); }, {damaged}},
      {"a database made already",
       err::kInvalidStatement,
       [&] { Database::create(path, u"pw"_s); },
       {path}},
      {"no current record",
       err::kNoCurrentRecord,
       [&] {
         RecordSet set = table();
         set.moveLast();
         // Steps past the last record, which leaves the set without a current one.
         set.moveNext();
         set.value(0);
       },
       {}},
      {"an update without an edit", err::kUpdateWithoutEdit, [&] { table().update(); }, {}},
      {"a number for an ID",
       err::kFieldNotUpdatable,
       [&] {
         RecordSet set = table();
         set.edit();
         // ID is an INTEGER primary key, which fieldTypeOf reads as an AutoNumber, and storedValue
         // takes no value for that type.
         set.setValue(u"ID"_s, 7);
       },
       {}},
      {"a deleted record",
       err::kRecordDeleted,
       [&] {
         RecordSet set = table();
         // A second row is added first, so that removing one still leaves a row for the cases
         // below.
         set.addNew();
         set.setValue(u"w_fcs"_s, u"N2+O2=2NO"_s);
         set.update();
         set.moveLast();
         set.remove();
         // Nothing moves the set after the removal, so this reads the record just deleted.
         set.value(0);
       },
       {}},
      {"a closed set",
       err::kObjectClosed,
       [&] {
         RecordSet set = table();
         set.close();
         set.moveFirst();
       },
       {}},
      {"a field the set has not",
       err::kItemNotFound,
       [&] { table().value(u"nothing"_s); },
       {u"nothing"_s}},
      {"a table the file has not",
       err::kNoSuchTable,
       [&] { RecordSet::open(open(), u"SELECT * FROM books"_s); },
       {u"books"_s}},
      {"a query of no table",
       err::kInvalidStatement,
       [&] { RecordSet::open(open(), u"DELETE FROM Fc_W"_s); },
       {u"DELETE FROM Fc_W"_s}},
      {"a criterion it cannot read",
       err::kBadCriterion,
       [&] { table().findFirst(u"w_fcs =="_s); },
       {u"w_fcs =="_s}},
      {"a criterion on no field",
       err::kUnknownField,
       [&] { table().findFirst(u"nothing = 'x'"_s); },
       {u"nothing"_s}},
      {"files of a text field",
       err::kNotAttachment,
       [&] { table().files(u"w_fcs"_s); },
       {u"w_fcs"_s}},
      {"a text for a number",
       err::kConversionError,
       [&] {
         RecordSet set = table();
         set.edit();
         set.setValue(u"n"_s, u"many"_s);
       },
       {u"many"_s}},
      {"a number too large",
       err::kNumericOverflow,
       [&] {
         RecordSet set = table();
         set.edit();
         // A SMALLINT ends at 32767.
         set.setValue(u"n"_s, 100000);
       },
       {u"100000"_s}},
      {"a file it cannot read",
       err::kFileNotFound,
       [&] {
         AttachedFiles files({}, true);
         files.addNew();
         files.loadFromFile(missing);
       },
       {missing}},
      {"a file it cannot write",
       err::kFileNotFound,
       [&] {
         AttachedFiles({{u"a.png"_s, "png"}}, false).saveToFile(unwritable);
       },
       {unwritable}},
      {"a file changed meanwhile",
       err::kWriteConflict,
       [&] {
         RecordSet mine = table();
         // The order makes the conflict: mine reads the row here, other then changes and writes
         // it, and mine.update() finds it different. Were this edit to come after other.update(),
         // it would read the new text and there would be no conflict.
         mine.edit();
         RecordSet other = table();
         other.edit();
         other.setValue(u"w_fcs"_s, u"H2+Cl2=2HCl"_s);
         other.update();
         mine.setValue(u"w_fcs"_s, u"C+O2=CO"_s);
         mine.update();
       },
       {}},
  };
  static const QRegularExpression han(u"\\p{Han}"_s);
  static const QRegularExpression latin(u"[A-Za-z]"_s);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Raised raised = raisedBy(c.call);
    EXPECT_EQ(raised.number, c.number) << raised.description.toStdString();
    const QString own = ownWords(raised.description, c.quoted);
    // An empty description fails here, so a call that raises nothing cannot pass as having no
    // Latin letters.
    EXPECT_TRUE(own.contains(han)) << raised.description.toStdString();
    EXPECT_FALSE(own.contains(latin)) << raised.description.toStdString();
  }
}

// A read the engine cannot finish says that nothing was read, not that a change was not written.
TEST_F(ErrorTextsTest, AFailedReadSaysNothingWasRead) {
  Database reader = open();
  // Database::open sets a wait of five seconds for a busy file; without this the read below would
  // sit through it before failing.
  reader.execute(u"PRAGMA busy_timeout = 0"_s);
  Database holder = open();
  // Takes the lock at once instead of at the first write. Both connections are open by now, since
  // open itself reads the file and would fail on the lock with 3051.
  holder.execute(u"BEGIN EXCLUSIVE"_s);
  const Raised raised = raisedBy([&] { RecordSet::open(reader, u"SELECT * FROM Fc_W"_s); });
  holder.execute(u"ROLLBACK"_s);
  EXPECT_EQ(raised.number, err::kInvalidStatement);
  EXPECT_TRUE(raised.description.startsWith(u"数据库正被其他窗口或程序使用"_s))
      << raised.description.toStdString();
  EXPECT_TRUE(raised.description.contains(u"没有读出任何数据"_s))
      << raised.description.toStdString();
  // "修改" is the word for a change, which belongs to the message of a failed write.
  EXPECT_FALSE(raised.description.contains(u"修改"_s)) << raised.description.toStdString();
}

}  // namespace
}  // namespace db
