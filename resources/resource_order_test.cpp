#include "resources/resource_order.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "platform/db/db_error.h"
#include "platform/db/record_set.h"
#include "platform/db/vok_schema.h"
#include "resources/attachments.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

// Everything a row of userZY holds, pictures included, to compare before and after.
struct StoredResource {
  QStringList fields;
  QByteArray icon;
  QByteArray picture;
  bool operator==(const StoredResource&) const = default;
};

// A test database with resources of category "c" between ones of "x"; each field and picture
// is made from the resource's name.
class ResourceOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Database made = db::Database::create(path(), u"pw"_s);
    db::createTables(made, db::userVokTables());
    db::RecordSet set = db::RecordSet::open(made, u"SELECT * FROM userZY"_s);
    for (const QString& name : kInitial) {
      set.addNew();
      set.setValue(u"zyname"_s, name);
      set.setValue(u"zyfl"_s, name.left(1));
      set.setValue(u"cjr"_s, u"老师"_s + name);
      set.setValue(u"cjtime"_s, u"2026-12-0"_s + name.right(1));
      set.setValue(u"wzhr"_s, name.right(1).toInt());
      set.setValue(u"allin"_s, name.right(1).toInt() % 2 == 1);
      set.setValue(u"wzName"_s, u"{"_s + name + u"}"_s);
      set.setValue(u"wzName1"_s, u"["_s + name + u"]"_s);
      AddAttachmentFile(set, u"zy"_s, QByteArray(20000, name.at(1).toLatin1()));
      AddAttachmentFile(set, u"zy0"_s, QByteArray(30000, name.at(0).toLatin1()));
      set.update();
    }
  }
  QString path() const { return dir_.filePath(u"user.VOK"_s); }
  db::Database open() const { return db::Database::open(path(), u";Pwd =pw"_s); }

  std::vector<std::pair<QString, StoredResource>> stored(const QString& table = u"userZY"_s) {
    std::vector<std::pair<QString, StoredResource>> rows;
    db::RecordSet set = db::RecordSet::open(open(), u"SELECT * FROM "_s + table);
    for (; !set.eof(); set.moveNext()) {
      StoredResource r;
      for (const QString& f :
           {u"zyfl"_s, u"cjr"_s, u"cjtime"_s, u"wzhr"_s, u"allin"_s, u"wzName"_s, u"wzName1"_s})
        r.fields << set.text(f);
      r.icon = ReadAttachmentFile(set, u"zy"_s);
      r.picture = ReadAttachmentFile(set, u"zy0"_s);
      rows.emplace_back(set.text(u"zyname"_s), r);
    }
    return rows;
  }
  static QStringList names(const std::vector<std::pair<QString, StoredResource>>& rows) {
    QStringList list;
    for (const auto& row : rows) list << row.first;
    return list;
  }
  static std::map<QString, StoredResource> byName(
      const std::vector<std::pair<QString, StoredResource>>& rows) {
    return {rows.begin(), rows.end()};
  }
  void save(const QStringList& order, const std::function<void()>& eachRow = {}) {
    db::Database vok = open();
    db::RecordSet userZY = db::RecordSet::open(vok, u"SELECT * FROM userZY"_s);
    db::RecordSet userZYfb = db::RecordSet::open(vok, u"SELECT * FROM userZYfb"_s);
    moveResourcesLast(vok, userZY, userZYfb, order, eachRow);
  }

  const QStringList kInitial = {u"c1"_s, u"x1"_s, u"c2"_s, u"x2"_s, u"c3"_s, u"x3"_s};
  QTemporaryDir dir_;
};

// The listed resources come last in the order given, every field and picture as it was; the
// others keep their order before them, and the staging table ends empty.
TEST_F(ResourceOrderTest, OneCategoryGoesLastInGridOrderWhole) {
  const auto before = stored();
  save({u"c3"_s, u"c1"_s, u"c2"_s});
  const auto after = stored();
  EXPECT_EQ(names(after), (QStringList{u"x1"_s, u"x2"_s, u"x3"_s, u"c3"_s, u"c1"_s, u"c2"_s}));
  EXPECT_EQ(byName(after), byName(before));
  EXPECT_TRUE(stored(u"userZYfb"_s).empty());
  // A name that is not stored is passed over; an empty list changes nothing.
  save({u"x1"_s, u"gone"_s});
  EXPECT_EQ(names(stored()), (QStringList{u"x2"_s, u"x3"_s, u"c3"_s, u"c1"_s, u"c2"_s, u"x1"_s}));
  save({});
  EXPECT_EQ(names(stored()), (QStringList{u"x2"_s, u"x3"_s, u"c3"_s, u"c1"_s, u"c2"_s, u"x1"_s}));
}

// A failure at any step of either pass leaves the old order whole and nothing staged.
TEST_F(ResourceOrderTest, AFailureOnTheWayChangesNothing) {
  const auto before = stored();
  for (int failAt : {1, 3, 4, 6}) {
    SCOPED_TRACE(failAt);
    int rows = 0;
    EXPECT_THROW(save({u"c1"_s, u"c2"_s, u"c3"_s},
                      [&] {
                        if (++rows == failAt) throw db::DbError(3026, u"disk full"_s);
                      }),
                 db::DbError);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(stored(u"userZYfb"_s).empty());
  }
}

// A save killed at any moment, many times over, leaves the old order or the new one, every
// resource once and whole, and nothing staged.
TEST_F(ResourceOrderTest, AKilledSaveLeavesTheOldOrderOrTheNew) {
  const auto whole = byName(stored());
  const QStringList others = {u"x1"_s, u"x2"_s, u"x3"_s};
  const QList<QStringList> allowed = {kInitial, others + QStringList{u"c3"_s, u"c2"_s, u"c1"_s},
                                      others + QStringList{u"c1"_s, u"c2"_s, u"c3"_s}};
  int saves = 0;
  for (int kill = 0; kill < 15; ++kill) {
    QProcess saver;
    saver.start(QStringLiteral(ORDER_SAVER), {path(), u"pw"_s});
    ASSERT_TRUE(saver.waitForStarted());
    // Under the sanitizers on a loaded machine the saver may take long to open the database.
    ASSERT_TRUE(saver.waitForReadyRead(60000)) << saver.readAllStandardError().toStdString();
    QThread::usleep(QRandomGenerator::global()->bounded(100, 30000));
    ::kill(pid_t(saver.processId()), SIGKILL);
    saver.waitForFinished();
    saves += saver.readAllStandardOutput().count('\n');

    const auto rows = stored();
    EXPECT_TRUE(allowed.contains(names(rows))) << names(rows).join(u' ').toStdString();
    EXPECT_EQ(byName(rows), whole);
    EXPECT_TRUE(stored(u"userZYfb"_s).empty());
  }
  EXPECT_GT(saves, 0);  // the saver did save
}

}  // namespace
}  // namespace resources
