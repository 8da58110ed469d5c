#include "platform/db/transaction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/record_set.h"
#include "platform/db/vok_schema.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

QStringList equations(const Database& db) {
  QStringList texts;
  RecordSet set = RecordSet::open(db, u"SELECT * FROM Fc_W"_s);
  for (; !set.eof(); set.moveNext()) texts << set.text(u"w_fcs"_s);
  return texts;
}

// Writes of record sets inside a transaction, themselves transactions, go with it: all of
// them when it commits, none when it is left.
TEST(Transaction, RecordSetWritesInsideOneGoTogether) {
  QTemporaryDir dir;
  Database db = Database::create(dir.filePath(u"user.VOK"_s), u"pw"_s);
  createTables(db, userVokTables());
  RecordSet set = RecordSet::open(db, u"SELECT * FROM Fc_W"_s);
  const auto add = [&](const QString& text) {
    set.addNew();
    set.setValue(u"w_fcs"_s, text);
    set.update();
  };
  {
    Transaction left(db);
    EXPECT_TRUE(db.inTransaction());
    add(u"a"_s);
    add(u"b"_s);
  }
  EXPECT_FALSE(db.inTransaction());
  EXPECT_TRUE(equations(db).isEmpty());
  {
    Transaction kept(db);
    add(u"c"_s);
    add(u"d"_s);
    kept.commit();
  }
  EXPECT_EQ(equations(db), (QStringList{u"c"_s, u"d"_s}));
}

}  // namespace
}  // namespace db
