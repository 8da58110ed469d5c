// Writes the rows of a test database over and over until it is killed. The test that kills it
// checks that every save left the old values or the new ones whole:
//   row_writer <database> <password>            every Update gives a row a round number in two
//       fields, a picture-sized block of bytes that belongs to that number and, as the
//       reference window saves a record, its picture as the row's one attached file
//   row_writer <database> <password> resources  as the library saves a resource: a new row with
//       its two pictures and its category's count raised by one, in one transaction
#include <QCoreApplication>
#include <cstdio>

#include "platform/db/record_set.h"
#include "platform/db/transaction.h"

namespace {

// What round `round` writes into a block of `size` bytes.
QByteArray roundBytes(int round, int size) { return QByteArray(size, char('a' + round % 26)); }

[[noreturn]] void rewriteRecords(db::Database& db) {
  db::RecordSet set = db::RecordSet::open(db, QStringLiteral("SELECT * FROM rows"));
  for (int round = 1;; ++round) {
    for (set.moveFirst(); !set.eof(); set.moveNext()) {
      set.edit();
      set.setValue(QStringLiteral("a"), round);
      set.setValue(QStringLiteral("data"), roundBytes(round, 5000));
      db::AttachedFiles& files = set.files(QStringLiteral("pic"));
      files.moveFirst();
      if (files.eof())
        files.addNew();
      else
        files.edit();
      files.loadFromData(roundBytes(round, 3000), QStringLiteral("%1.png").arg(round));
      files.update();
      set.setValue(QStringLiteral("b"), round);
      set.update();
    }
    std::fprintf(stdout, "%d\n", round);
    std::fflush(stdout);
  }
}

[[noreturn]] void addResources(db::Database& db) {
  db::RecordSet resources = db::RecordSet::open(db, QStringLiteral("SELECT * FROM res"));
  db::RecordSet counts = db::RecordSet::open(db, QStringLiteral("SELECT * FROM counts"));
  for (int round = 1;; ++round) {
    db::Transaction together(db);
    resources.addNew();
    resources.setValue(QStringLiteral("name"), QStringLiteral("r%1").arg(round));
    for (const QString& field : {QStringLiteral("zy"), QStringLiteral("zy0")}) {
      db::AttachedFiles& files = resources.files(field);
      files.addNew();
      files.loadFromData(roundBytes(round, 4000), field + QStringLiteral(".png"));
      files.update();
    }
    resources.update();
    counts.moveFirst();
    counts.edit();
    counts.setValue(QStringLiteral("tj"), counts.value(QStringLiteral("tj")).toInt() + 1);
    counts.update();
    together.commit();
    std::fprintf(stdout, "%d\n", round);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3 && !(argc == 4 && qstrcmp(argv[3], "resources") == 0)) {
    std::fprintf(stderr, "usage: row_writer <database> <password> [resources]\n");
    return 2;
  }
  db::Database db = db::Database::open(QString::fromLocal8Bit(argv[1]),
                                       QStringLiteral(";Pwd =") + QString::fromLocal8Bit(argv[2]));
  if (argc == 4) addResources(db);
  rewriteRecords(db);
}
