/*
 * Turns the readable text source of a database into a password-protected file. parseVokSource
 * reads the lines into a VokSource, checking table and field names against the schema of the
 * chosen database; writeVok then creates the tables and adds the rows in source order. The
 * "database" line must come first, then a "table" line, because each later line is judged by the
 * kind and table in force. Rows come either as one line of values or as a "record" block, and both
 * end up as the same Row. Errors in a line are thrown as SourceError with its 1-based number.
 */
#include "assets/databases/vok_source.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include "assets/source_line.h"
#include "engine/db_password.h"
#include "platform/db/db_error.h"
#include "platform/db/record_set.h"
#include "platform/db/vok_schema.h"
#include "refdata/book_password.h"

using namespace Qt::StringLiterals;

namespace databases {
namespace {

// Each database file: its tables and the password its windows open it with.
struct Kind {
  const char16_t* name;
  const std::vector<db::Table>& (*tables)();
  QString (*password)();
};

// The names a "database" line accepts; the error text in parseVokSource repeats them by hand, so a
// new kind has to be added there too.
const Kind kKinds[] = {
    {u"user", db::userVokTables, engine::GetDbPassword},
    {u"book", db::bookVokTables, refdata::BuildBookPassword},
};

const Kind* kindNamed(const QString& name) {
  for (const Kind& k : kKinds) {
    if (name == QStringView(k.name)) return &k;
  }
  return nullptr;
}

// Being noreturn lets tableNamed and readRecord end in a call to it without a return value.
[[noreturn]] void fail(const QString& message) { throw SourceError(message.toStdString()); }

// Matches without regard to case and throws when nothing fits. The parser keeps the address of the
// result across lines, so the list behind kind.tables() has to outlive the parse.
const db::Table& tableNamed(const Kind& kind, const QString& name) {
  for (const db::Table& t : kind.tables()) {
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t;
  }
  fail(u"no table "_s + name + u" in the "_s + QString::fromUtf16(kind.name) + u" database"_s);
}

const db::Field* fieldNamed(const db::Table& table, const QString& name) {
  for (const db::Field& d : table.fields) {
    if (d.name.compare(name, Qt::CaseInsensitive) == 0) return &d;
  }
  return nullptr;
}

void checkFields(const db::Table& table, const QStringList& fields) {
  for (const QString& f : fields) {
    if (!fieldNamed(table, f)) fail(u"no field "_s + f + u" in "_s + table.name);
  }
  QStringList once = fields;
  if (once.removeDuplicates() > 0) fail(u"a field named twice in "_s + table.name);
}

VokSource::File attachment(const db::Table& table, const QStringList& words, int line,
                           const QString& folder) {
  // The count includes the word "attach" itself.
  if (words.size() != 3) fail(u"attach takes a field and a file"_s);
  const db::Field* field = fieldNamed(table, words[1]);
  if (!field) fail(u"no field "_s + words[1] + u" in "_s + table.name);
  if (field->type != db::FieldType::Attachment) fail(words[1] + u" takes no files"_s);
  // With folder "pics", the word "a.png" becomes "pics/a.png"; an absolute path is kept as it is.
  return {line, field->name, folder.isEmpty() ? words[2] : QDir(folder).filePath(words[2])};
}

void fill(db::Database& db, const VokSource::TableRows& rows) {
  db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM "_s + rows.table);
  for (const VokSource::Row& row : rows.rows) {
    // Follows the step being done, so a file that fails to load is reported at its attach line and
    // any other failure at the row's own line.
    int line = row.line;
    try {
      set.addNew();
      for (qsizetype i = 0; i < row.fields.size(); ++i) set.setValue(row.fields[i], row.values[i]);
      for (const VokSource::File& file : row.files) {
        line = file.line;
        db::AttachedFiles& files = set.files(file.field);
        files.addNew();
        files.loadFromFile(file.path);
        files.update();
      }
      line = row.line;
      set.update();
    } catch (const db::DbError& e) {
      fail(QStringLiteral("line %1: %2").arg(line).arg(e.description()));
    }
  }
}

// Reads the lines of a record up to its "end" into `row`; returns the index
// of the "end" line.
int readRecord(const QStringList& lines, int n, const db::Table& table, const QString& folder,
               VokSource::Row& row) {
  // n comes in as the index of the "record" line, so it is advanced before the first read.
  for (++n; n < lines.size(); ++n) {
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    try {
      if (line == u"end") return n;
      if (line.startsWith(u"attach "_s)) {
        row.files.push_back(attachment(table, assets::sourceWords(line), n + 1, folder));
        continue;
      }
      // Only the first colon separates, so "a: b: c" gives field "a" the value "b: c".
      const qsizetype colon = line.indexOf(u':');
      if (colon < 0) fail(u"a record's line takes a field, \":\" and its value"_s);
      const QString name = line.left(colon).trimmed();
      const db::Field* field = fieldNamed(table, name);
      if (!field) fail(u"no field "_s + name + u" in "_s + table.name);
      // Compares the schema's spelling, so the same field written in another case still counts as
      // a repeat.
      if (row.fields.contains(field->name)) fail(name + u" named twice in one record"_s);
      row.fields << field->name;
      row.values << line.mid(colon + 1).trimmed();
    } catch (const SourceError& e) {
      fail(QStringLiteral("line %1: %2").arg(n + 1).arg(QString::fromUtf8(e.what())));
    }
  }
  fail(QStringLiteral("line %1: a record without its end").arg(row.line));
}

}  // namespace

VokSource parseVokSource(const QString& source, const QString& folder) {
  VokSource result;
  const Kind* kind = nullptr;
  const db::Table* table = nullptr;
  const QStringList lines = source.split(u'\n');
  for (int n = 0; n < lines.size(); ++n) {
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // Handled outside the try below because readRecord puts line numbers in its own errors;
    // catching them here would add a second one.
    if (line == u"record" && table) {
      VokSource::Row row{n + 1, {}, {}, {}};
      // n is now at the "end" line, and the loop's own increment steps past it.
      n = readRecord(lines, n, *table, folder, row);
      result.tables.back().rows.push_back(row);
      continue;
    }
    try {
      const QStringList words = assets::sourceWords(line);
      if (words[0] == u"database") {
        if (kind) fail(u"a second database line"_s);
        // kindNamed runs only when there are exactly two words; an unknown name leaves kind null
        // and fails here.
        if (words.size() != 2 || !(kind = kindNamed(words[1])))
          fail(u"database takes one of: user, book"_s);
        result.database = words[1];
      } else if (!kind) {
        fail(u"no database line before the first table"_s);
      } else if (words[0] == u"table") {
        if (words.size() < 3) fail(u"table takes a name and its fields"_s);
        table = &tableNamed(*kind, words[1]);
        checkFields(*table, words.mid(2));
        result.tables.push_back({table->name, words.mid(2), {}});
      } else if (!table) {
        fail(u"a row before the first table"_s);
      } else if (words[0] == u"record") {
        fail(u"record takes nothing on its line"_s);
      } else if (words[0] == u"end") {
        fail(u"end without its record"_s);
      } else if (words[0] == u"attach") {
        // The file goes to the latest row of the current table, whether that was a one-line row or
        // a record.
        VokSource::TableRows& rows = result.tables.back();
        if (rows.rows.empty()) fail(u"attach before the first row of "_s + rows.table);
        rows.rows.back().files.push_back(attachment(*table, words, n + 1, folder));
      } else {
        VokSource::TableRows& rows = result.tables.back();
        if (words.size() != rows.fields.size()) {
          fail(QStringLiteral("%1 values for %2 fields").arg(words.size()).arg(rows.fields.size()));
        }
        // The row carries its own copy of the table's field list, as a record carries the fields
        // it names, so fill treats both alike.
        rows.rows.push_back({n + 1, rows.fields, words, {}});
      }
    } catch (const SourceError& e) {
      fail(QStringLiteral("line %1: %2").arg(n + 1).arg(QString::fromUtf8(e.what())));
    }
  }
  if (!kind) fail(u"no database line"_s);
  return result;
}

// Builds the file under a temporary name beside the target and renames it last, so a failed build
// leaves an existing file at path untouched.
void writeVok(const VokSource& source, const QString& path) {
  const Kind* kind = kindNamed(source.database);
  if (!kind) fail(u"no database named "_s + source.database);
  const QString temporary = path + u".part"_s;
  // Left by a run that was stopped: a journal beside a new file would be
  // taken for that file's.
  QFile::remove(temporary);
  QFile::remove(temporary + u"-journal"_s);
  try {
    db::Database db = db::Database::create(temporary, kind->password());
    db::createTables(db, kind->tables());
    for (const VokSource::TableRows& rows : source.tables) fill(db, rows);
    db.close();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()))
      fail(u"cannot replace "_s + path);
  } catch (...) {
    // The database object was already destroyed by unwinding when this runs.
    QFile::remove(temporary);
    throw;
  }
}

}  // namespace databases
