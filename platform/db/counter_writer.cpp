// Adds one to a counter of a test database a number of times, as the resource library counts
// a category's resources: find the row, Edit, the counter plus one, Update. An Update that
// another program's write came before is tried again from the find; the number of those goes
// to stdout at the end. Any other failure ends it with its number. It starts counting when a
// line comes in on stdin, so that two start together, and takes a moment between reading the
// counter and writing it, as a window does.
//   counter_writer <database> <password> <steps>
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "platform/db/db_error.h"
#include "platform/db/record_set.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: counter_writer <database> <password> <steps>\n");
    return 2;
  }
  try {
    db::Database vok =
        db::Database::open(QString::fromLocal8Bit(argv[1]),
                           QStringLiteral(";Pwd =") + QString::fromLocal8Bit(argv[2]));
    db::RecordSet set = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM zdy"));
    const int steps = QByteArray(argv[3]).toInt();
    int conflicts = 0;
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin)) return 2;
    for (int step = 0; step < steps;) {
      set.findFirst(QStringLiteral("zdy ='counted'"));
      set.edit();
      set.setValue(QStringLiteral("tj"), set.value(QStringLiteral("tj")).toInt() + 1);
      QThread::usleep(500);
      try {
        set.update();
        ++step;
      } catch (const db::DbError& e) {
        if (e.number() != db::err::kWriteConflict) throw;
        ++conflicts;
      }
    }
    std::printf("%d\n", conflicts);
    return 0;
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%d %s\n", e.number(), qPrintable(e.description()));
    return 1;
  }
}
