#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/record_set.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// Two programs counting up one field at once: every step of each lands, and a step whose row
// the other changed after its Edit read it fails with the write conflict and is done again,
// never lost without a word.
TEST(ConcurrentWritersTest, TwoProgramsCountingOneFieldLoseNoStep) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.VOK"_s);
  {
    Database made = Database::create(path, u"pw"_s);
    made.execute(u"CREATE TABLE zdy (zdy TEXT, tj INTEGER)"_s);
    made.execute(u"INSERT INTO zdy VALUES ('other', 7), ('counted', 0)"_s);
  }
  QProcess writers[2];
  for (QProcess& w : writers) {
    w.start(QStringLiteral(COUNTER_WRITER), {path, u"pw"_s, u"100"_s});
    ASSERT_TRUE(w.waitForReadyRead(10000)) << w.readAllStandardError().toStdString();
    EXPECT_EQ(w.readLine().trimmed(), "ready");
  }
  for (QProcess& w : writers) {
    w.write("go\n");
    w.waitForBytesWritten();
  }
  int conflicts = 0;
  for (QProcess& w : writers) {
    ASSERT_TRUE(w.waitForFinished(120000));
    EXPECT_EQ(w.exitCode(), 0) << w.readAllStandardError().toStdString();
    conflicts += w.readAllStandardOutput().trimmed().toInt();
  }
  Database db = Database::open(path, u";Pwd =pw"_s);
  RecordSet set = RecordSet::open(db, u"SELECT * FROM zdy"_s);
  set.findFirst(u"zdy ='counted'"_s);
  EXPECT_EQ(set.value(u"tj"_s).toInt(), 200) << conflicts << " conflicts were done again";
  set.findFirst(u"zdy ='other'"_s);
  EXPECT_EQ(set.value(u"tj"_s).toInt(), 7);
}

}  // namespace
}  // namespace db
