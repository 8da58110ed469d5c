#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "platform/db/record_set.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// A process killed at any moment of a run of Updates leaves a file that
// opens, with every row whole: the values of one round, old or new, never
// a mixture and never a torn block.
TEST(KilledWriterTest, EveryRowIsWholeAfterAKillAtAnyMoment) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
  {
    Database made = Database::create(path, u"pw"_s);
    made.execute(
        u"CREATE TABLE rows (ID INTEGER PRIMARY KEY AUTOINCREMENT, a INTEGER, "
        "data BLOB, b INTEGER)"_s);
    for (int i = 0; i < 8; ++i) {
      made.execute(u"INSERT INTO rows (a, data, b) VALUES (0, zeroblob(0), 0)"_s);
    }
  }
  int latest = 0;
  for (int kill = 0; kill < 12; ++kill) {
    QProcess writer;
    writer.start(QStringLiteral(ROW_WRITER), {path, u"pw"_s});
    ASSERT_TRUE(writer.waitForStarted());
    // Let it write a round or more, then kill it wherever it is.
    ASSERT_TRUE(writer.waitForReadyRead(10000)) << writer.readAllStandardError().toStdString();
    QThread::usleep(QRandomGenerator::global()->bounded(200, 20000));
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();

    Database db = Database::open(path, u";Pwd =pw"_s);
    RecordSet set = RecordSet::open(db, u"SELECT * FROM rows"_s);
    EXPECT_EQ(set.recordCount(), 8);
    for (set.moveFirst(); !set.eof(); set.moveNext()) {
      const int round = set.value(u"a"_s).toInt();
      EXPECT_EQ(set.value(u"b"_s).toInt(), round);
      if (round > 0) {
        EXPECT_EQ(set.value(u"data"_s).toByteArray(), QByteArray(5000, char('a' + round % 26)));
      }
      latest = std::max(latest, round);
    }
  }
  EXPECT_GT(latest, 0);  // the writer did write
}

}  // namespace
}  // namespace db
