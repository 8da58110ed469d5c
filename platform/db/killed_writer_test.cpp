#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "platform/db/record_set.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// Runs the row writer on the database at `path` (with `mode` when given) and kills it at a
// random moment once it has saved something; `check` then judges the database. Many times
// over; the writer must have saved at least once.
void killWriterRepeatedly(const QString& path, const QStringList& mode,
                          const std::function<void(Database&)>& check) {
  int saves = 0;
  for (int kill = 0; kill < 12; ++kill) {
    QProcess writer;
    writer.start(QStringLiteral(ROW_WRITER), QStringList{path, u"pw"_s} + mode);
    ASSERT_TRUE(writer.waitForStarted());
    // Let it save once or more, then kill it wherever it is.
    ASSERT_TRUE(writer.waitForReadyRead(10000)) << writer.readAllStandardError().toStdString();
    QThread::usleep(QRandomGenerator::global()->bounded(200, 20000));
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();
    saves += int(writer.readAllStandardOutput().count('\n'));

    Database db = Database::open(path, u";Pwd =pw"_s);
    check(db);
  }
  EXPECT_GT(saves, 0);  // the writer did write
}

// A process killed at any moment of a run of Updates leaves a file that opens, with every row
// whole: the values of one round, old or new, never a mixture and never a torn block, and the
// row's attached picture (saved with it, as the reference window saves a record) of that
// same round.
TEST(KilledWriterTest, EveryRowIsWholeAfterAKillAtAnyMoment) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
  {
    Database made = Database::create(path, u"pw"_s);
    made.execute(
        u"CREATE TABLE rows (ID INTEGER PRIMARY KEY AUTOINCREMENT, a INTEGER, "
        "data BLOB, b INTEGER, pic ATTACHMENT)"_s);
    for (int i = 0; i < 8; ++i) {
      made.execute(u"INSERT INTO rows (a, data, b) VALUES (0, zeroblob(0), 0)"_s);
    }
  }
  killWriterRepeatedly(path, {}, [](Database& db) {
    RecordSet set = RecordSet::open(db, u"SELECT * FROM rows"_s);
    EXPECT_EQ(set.recordCount(), 8);
    for (set.moveFirst(); !set.eof(); set.moveNext()) {
      const int round = set.value(u"a"_s).toInt();
      EXPECT_EQ(set.value(u"b"_s).toInt(), round);
      AttachedFiles& files = set.files(u"pic"_s);
      if (round == 0) {
        EXPECT_EQ(files.recordCount(), 0);
        continue;
      }
      EXPECT_EQ(set.value(u"data"_s).toByteArray(), QByteArray(5000, char('a' + round % 26)));
      ASSERT_EQ(files.recordCount(), 1);
      files.moveFirst();
      EXPECT_EQ(files.fileName(), u"%1.png"_s.arg(round));
      EXPECT_EQ(files.fileData(), QByteArray(3000, char('a' + round % 26)));
    }
  });
}

// Resources saved as the library saves one (a new row with its two pictures, and its
// category's count raised, together), killed at any moment: every resource stored is whole,
// and the count is the number stored.
TEST(KilledWriterTest, EverySavedResourceIsWholeAndCountedAfterAKill) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
  {
    Database made = Database::create(path, u"pw"_s);
    made.execute(
        u"CREATE TABLE res (ID INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, zy ATTACHMENT, "
        "zy0 ATTACHMENT)"_s);
    made.execute(u"CREATE TABLE counts (ID INTEGER PRIMARY KEY AUTOINCREMENT, tj INTEGER)"_s);
    made.execute(u"INSERT INTO counts (tj) VALUES (0)"_s);
  }
  killWriterRepeatedly(path, {u"resources"_s}, [](Database& db) {
    RecordSet counts = RecordSet::open(db, u"SELECT * FROM counts"_s);
    counts.moveFirst();
    RecordSet set = RecordSet::open(db, u"SELECT * FROM res"_s);
    EXPECT_EQ(set.recordCount(), counts.value(u"tj"_s).toInt());
    for (set.moveFirst(); !set.eof(); set.moveNext()) {
      const int round = set.value(u"name"_s).toString().mid(1).toInt();
      for (const QString& field : {u"zy"_s, u"zy0"_s}) {
        AttachedFiles& files = set.files(field);
        ASSERT_EQ(files.recordCount(), 1) << field.toStdString();
        files.moveFirst();
        EXPECT_EQ(files.fileData(), QByteArray(4000, char('a' + round % 26)));
      }
    }
  });
}

}  // namespace
}  // namespace db
