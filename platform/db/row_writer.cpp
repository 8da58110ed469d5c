// Writes the rows of a test database over and over until it is killed:
// every Update gives a row a round number in two fields and a picture-sized
// block of bytes that belongs to that number. The test that kills it checks
// that each row holds one round's values whole.
//   row_writer <database> <password>
#include <QCoreApplication>
#include <cstdio>

#include "platform/db/record_set.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: row_writer <database> <password>\n");
    return 2;
  }
  db::Database db = db::Database::open(QString::fromLocal8Bit(argv[1]),
                                       QStringLiteral(";Pwd =") + QString::fromLocal8Bit(argv[2]));
  db::RecordSet set = db::RecordSet::open(db, QStringLiteral("SELECT * FROM rows"));
  for (int round = 1;; ++round) {
    for (set.moveFirst(); !set.eof(); set.moveNext()) {
      set.edit();
      set.setValue(QStringLiteral("a"), round);
      set.setValue(QStringLiteral("data"), QByteArray(5000, char('a' + round % 26)));
      set.setValue(QStringLiteral("b"), round);
      set.update();
    }
    std::fprintf(stdout, "%d\n", round);
    std::fflush(stdout);
  }
}
