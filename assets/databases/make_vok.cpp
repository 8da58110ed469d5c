// Builds a shipped database file from its readable source:
//   make_vok SOURCE.txt OUTPUT.VOK [ATTACHED_FOLDER]
// The files the rows attach are looked for in ATTACHED_FOLDER when it is given (pictures made
// by the build), else beside the source.
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "assets/databases/vok_source.h"
#include "platform/db/db_error.h"

int main(int argc, char** argv) {
  QTextStream err(stderr);
  if (argc != 3 && argc != 4) {
    err << "usage: make_vok SOURCE.txt OUTPUT.VOK [ATTACHED_FOLDER]\n";
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    err << "make_vok: cannot read " << source.fileName() << "\n";
    return 1;
  }
  try {
    const QString attached =
        argc == 4 ? QString::fromLocal8Bit(argv[3]) : QFileInfo(source).absolutePath();
    databases::writeVok(databases::parseVokSource(QString::fromUtf8(source.readAll()), attached),
                        QString::fromLocal8Bit(argv[2]));
  } catch (const databases::SourceError& e) {
    err << source.fileName() << ": " << e.what() << "\n";
    return 1;
  } catch (const db::DbError& e) {
    err << "make_vok: " << e.description() << "\n";
    return 1;
  }
  return 0;
}
