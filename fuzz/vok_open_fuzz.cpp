// Opens the input as a database file, damaged as it may be, and does with it
// what the windows do: every table of the program's two databases opened as
// a record set, its rows walked and read, a find run, and the first row
// edited and written back. Whatever the file holds, every failure is one of
// the database's errors, never a crash. A file that starts as the engine's
// plain files do is opened without a password, any other with one, so the
// engine's own reading is reached as well as the key check.
// Input: the file's bytes.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/db/db_error.h"
#include "platform/db/record_set.h"
#include "platform/db/vok_schema.h"

namespace {

QTemporaryDir* folder = nullptr;

void walk(const db::Database& vok, const db::Table& table) {
  db::RecordSet set = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM ") + table.name);
  for (set.moveFirst(); !set.eof(); set.moveNext()) {
    for (int i = 0; i < set.fieldCount(); ++i) {
      if (set.fieldType(i) == db::FieldType::Attachment)
        set.files(set.fieldName(i));
      else
        set.text(set.fieldName(i));
    }
  }
  if (set.fieldCount() == 0) return;
  set.findFirst(set.fieldName(0) + QStringLiteral(" like '*1*'"));
  set.moveFirst();
  if (set.eof()) return;
  set.edit();
  for (int i = 0; i < set.fieldCount(); ++i) {
    if (set.fieldType(i) != db::FieldType::Attachment &&
        set.fieldType(i) != db::FieldType::AutoNumber)
      set.setValue(set.fieldName(i), set.value(i));
  }
  set.update();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = folder->filePath(QStringLiteral("input.VOK"));
  // What an earlier input's open left beside its file goes with it.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    QFile::remove(path + QString::fromLatin1(suffix));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qsizetype(size)) != qsizetype(size)) {
      std::fprintf(stderr, "Cannot write the input.\n");
      std::abort();
    }
  }
  const bool plain = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))
                         .startsWith(QByteArrayLiteral("SQLite format 3"));
  try {
    const db::Database vok =
        db::Database::open(path, plain ? QString() : QStringLiteral(";Pwd =vokpw"));
    for (const auto* tables : {&db::userVokTables(), &db::bookVokTables()}) {
      for (const db::Table& table : *tables) {
        try {
          walk(vok, table);
        } catch (const db::DbError&) {
          // a table the file lacks, a row it cannot give, a value its field cannot hold
        }
      }
    }
  } catch (const db::DbError&) {
    // refused as no database, damaged, or not to be opened
  }
  return 0;
}
