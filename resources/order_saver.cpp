// Saves the order of the resources of category "c" again and again, each time reversed, as
// the resource editor's order save does; after each save it writes the number of saves done
// to stdout. A test kills it on the way.
//   order_saver <database> <password>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "platform/db/db_error.h"
#include "platform/db/record_set.h"
#include "resources/resource_order.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: order_saver <database> <password>\n");
    return 2;
  }
  try {
    db::Database vok =
        db::Database::open(QString::fromLocal8Bit(argv[1]),
                           QStringLiteral(";Pwd =") + QString::fromLocal8Bit(argv[2]));
    db::RecordSet userZY = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM userZY"));
    db::RecordSet userZYfb = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM userZYfb"));
    for (int saves = 1;; ++saves) {
      QStringList names;
      for (userZY.moveFirst(); !userZY.eof(); userZY.moveNext()) {
        if (userZY.text(QStringLiteral("zyfl")) == QStringLiteral("c"))
          names << userZY.text(QStringLiteral("zyname"));
      }
      std::reverse(names.begin(), names.end());
      resources::moveResourcesLast(vok, userZY, userZYfb, names);
      std::printf("%d\n", saves);
      std::fflush(stdout);
    }
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%d %s\n", e.number(), qPrintable(e.description()));
    return 1;
  }
}
