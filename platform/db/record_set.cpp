/*
 * Serves the rows of one table through SQLite. open() takes a snapshot of the rowids into keys_,
 * and the values are read later, one row at a time, when asked for. The position is at_ read
 * together with bof_, eof_ and deleted_, and every move goes through moveTo(). addNew() or edit()
 * fills buffer_, setValue() changes it, and update() writes it and the files in files_ in one
 * transaction; keys_ follows only after the commit. Finds match against searched_, one column's
 * texts parallel to keys_, so update() and remove() discard it.
 */
#include "platform/db/record_set.h"

#include <sqlcipher/sqlite3.h>

#include <QHash>
#include <QRegularExpression>
#include <memory>

#include "platform/db/criteria.h"
#include "platform/db/db_error.h"
#include "platform/db/error_texts.h"
#include "platform/db/sql_name.h"
#include "platform/db/sqlite_failure.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace db {
namespace {

// A statement, finalized when it goes.
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The kind of each stored value decides the variant, not the column's declared type: SQLite lets
// one column hold different kinds. The field type is applied later, by readValue().
QVariant columnValue(sqlite3_stmt* s, int column) {
  switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER:
      return QVariant::fromValue(qint64(sqlite3_column_int64(s, column)));
    case SQLITE_FLOAT:
      return sqlite3_column_double(s, column);
    case SQLITE_TEXT:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                               sqlite3_column_bytes(s, column));
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, column)),
                        sqlite3_column_bytes(s, column));
  }
  // SQLITE_NULL ends here, as an invalid QVariant; row comparison and the finds rely on this to
  // tell a Null from an empty text.
  return {};
}

// Parameters count from 1. Types without a branch of their own, a date for instance, are bound as
// the text toString() gives.
void bind(sqlite3_stmt* s, int index, const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    sqlite3_bind_null(s, index);
  } else if (v.typeId() == QMetaType::QByteArray) {
    const QByteArray bytes = v.toByteArray();
    // SQLITE_TRANSIENT makes SQLite take its own copy. It is needed because bytes goes out of
    // scope before the statement is stepped; the same holds for the text below.
    sqlite3_bind_blob(s, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
  } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
    sqlite3_bind_double(s, index, v.toDouble());
  } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
             v.typeId() == QMetaType::Bool) {
    // A bool is bound as 1 or 0, since SQLite has no truth type of its own.
    sqlite3_bind_int64(s, index, v.toLongLong());
  } else {
    const QByteArray text = v.toString().toUtf8();
    sqlite3_bind_text(s, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
  }
}

[[noreturn]] void fail(int number, const QString& description) {
  throw DbError(number, description);
}

// Steps a statement that reads: true with a row to read, false at its end. A read the engine
// cannot finish (a file held by another program, a disk error) is told as such, never taken for
// the end of the rows.
bool readRow(sqlite3_stmt* s, sqlite3* handle) {
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(err::kInvalidStatement, failureText(handle, Access::Read));
}

}  // namespace

RecordSet::RecordSet(Database db, QString table) : db_(std::move(db)), table_(std::move(table)) {}

// The caller owns the statement returned and must finalize it, which is why the results are
// wrapped in Statement. Access only chooses the wording of a failure; it does not restrict what
// the SQL may do.
sqlite3_stmt* RecordSet::prepare(const QString& sql, Access access) const {
  sqlite3_stmt* s = nullptr;
  sqlite3* handle = db_.handle();
  if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
    fail(err::kInvalidStatement, failureText(handle, access));
  }
  return s;
}

// Rows that other connections add later do not join the set, because keys_ is filled once here.
// Rows they delete keep their place and raise when read.
RecordSet RecordSet::open(const Database& db, const QString& sql) {
  // Accepts a plain select of one whole table, with optional brackets and semicolon: "select *
  // from [kinds];" captures kinds. A name with a space does not match even in brackets, and
  // neither does a WHERE or an ORDER BY.
  static const QRegularExpression select(
      QStringLiteral(R"(^\s*SELECT\s+\*\s+FROM\s+\[?([^\]\s;]+)\]?\s*;?\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = select.match(sql);
  if (!m.hasMatch()) fail(err::kInvalidStatement, QStringLiteral("无效的查询语句：%1").arg(sql));
  RecordSet set(db, QString());
  // The table as the engine spells it, whatever case the query wrote.
  const Statement tables(set.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                    "'table'"),
                                     Access::Read),
                         sqlite3_finalize);
  while (readRow(tables.get(), db.handle())) {
    const QString name = columnValue(tables.get(), 0).toString();
    if (name.compare(m.captured(1), Qt::CaseInsensitive) == 0) set.table_ = name;
  }
  if (set.table_.isEmpty()) {
    fail(err::kNoSuchTable, QStringLiteral("找不到输入表“%1”。").arg(m.captured(1)));
  }
  const Statement info(
      set.prepare(u"PRAGMA table_info("_s + quotedName(set.table_) + u')', Access::Read),
      sqlite3_finalize);
  // In a table_info row, column 1 is the name, 2 the declared type, and 5 the place in the primary
  // key, 0 for a column outside it. columns_ and types_ grow together, so one index serves both.
  while (readRow(info.get(), db.handle())) {
    set.columns_ << columnValue(info.get(), 1).toString();
    set.types_.push_back(
        fieldTypeOf(columnValue(info.get(), 2).toString(), sqlite3_column_int(info.get(), 5) != 0));
  }
  // The rowid identifies a row for the rest of the set's life: it is the bookmark, the key of the
  // cache and the owner of attached files. Ordering by it gives the set its order.
  const Statement keys(
      set.prepare(u"SELECT rowid FROM "_s + quotedName(set.table_) + u" ORDER BY rowid"_s,
                  Access::Read),
      sqlite3_finalize);
  while (readRow(keys.get(), db.handle())) set.keys_.push_back(sqlite3_column_int64(keys.get(), 0));
  // The set starts with bof_ and eof_ both true; this clears them when there is a row and leaves
  // both true for an empty table.
  set.moveFirst();
  return set;
}

std::optional<int> RecordSet::fieldIndex(const QString& name) const {
  for (int i = 0; i < fieldCount(); ++i) {
    if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  return std::nullopt;
}

int RecordSet::fieldOf(const QString& name) const {
  const auto index = fieldIndex(name);
  if (!index) fail(err::kItemNotFound, QStringLiteral("在此集合中找不到项目：%1").arg(name));
  return *index;
}

void RecordSet::checkOpen() const {
  if (closed_) raiseError(err::kObjectClosed);
}

// Assigning an empty Database gives up this set's hold on the connection. columns_ and types_
// stay, so field names can still be looked up; row access is stopped by closed_.
void RecordSet::close() {
  keys_.clear();
  cached_.reset();
  searched_.field = -1;
  searched_.texts.clear();
  editing_ = Editing::None;
  dropFiles();
  bof_ = eof_ = true;
  closed_ = true;
  db_ = Database();
}

// Holds at most one row, the one last read, and reads it from the file only when the key differs
// or the cache was reset. The reference returned is good until the next reset, so callers copy
// what they keep.
const std::vector<QVariant>& RecordSet::row() const {
  checkOpen();
  if (bof_ || eof_) raiseError(err::kNoCurrentRecord);
  // Must come before keys_ is indexed: after a Delete, at_ already points at the following row,
  // whose values would otherwise be returned as the deleted one's.
  if (deleted_) raiseError(err::kRecordDeleted);
  const qint64 key = keys_[std::size_t(at_)];
  if (!cached_ || cached_->first != key) {
    std::optional<std::vector<QVariant>> values = storedRow(key);
    if (!values) raiseError(err::kRecordDeleted);  // by another
    cached_.emplace(key, std::move(*values));
  }
  return cached_->second;
}

// Goes past the cache to the file, which lets update() compare the row as it is now with what
// edit() saw. SELECT * yields the columns in table order, the order of columns_.
std::optional<std::vector<QVariant>> RecordSet::storedRow(qint64 key) const {
  const Statement s(
      prepare(u"SELECT * FROM "_s + quotedName(table_) + u" WHERE rowid = ?"_s, Access::Read),
      sqlite3_finalize);
  sqlite3_bind_int64(s.get(), 1, key);
  if (!readRow(s.get(), db_.handle())) return std::nullopt;
  std::vector<QVariant> values;
  for (int i = 0; i < fieldCount(); ++i) values.push_back(columnValue(s.get(), i));
  return values;
}

QVariant RecordSet::value(int index) const {
  if (index < 0 || index >= fieldCount()) {
    fail(err::kItemNotFound, QStringLiteral("在此集合中找不到项目：%1").arg(index));
  }
  // While an edit is open the buffer answers, so after addNew() fields can be read with no current
  // row at all.
  const QVariant& stored =
      editing_ != Editing::None ? buffer_[std::size_t(index)] : row()[std::size_t(index)];
  return readValue(types_[std::size_t(index)], stored);
}

QVariant RecordSet::value(const QString& name) const { return value(fieldOf(name)); }

QString RecordSet::text(const QString& name) const {
  const QVariant v = value(name);
  // A truth value reads as the windows show one.
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? u"True"_s : u"False"_s;
  return v.toString();
}

void RecordSet::setValue(const QString& name, const QVariant& value) {
  const int index = fieldOf(name);
  if (editing_ == Editing::None) {
    raiseError(err::kUpdateWithoutEdit);
  }
  // The conversion comes first: if storedValue() raises, the buffer and the changed flag stay as
  // they were and the edit remains open.
  buffer_[std::size_t(index)] = storedValue(types_[std::size_t(index)], value);
  changed_[std::size_t(index)] = true;
}

// The attached files of every row live in one table of their own, in the
// order they were added, made when the first file is written.
constexpr auto kFilesTable = u"_attached_files";

// Needs at_ to stand on a row; files() sees to that through bookmark(), or through the edit
// already begun on the row. Ordering by rowid returns the files as they were inserted.
std::vector<AttachedFile> RecordSet::storedFiles(int field) const {
  std::vector<AttachedFile> files;
  // Preparing a select on a missing table would fail and raise, so the absence has to be caught
  // beforehand.
  if (!filesTableExists()) return files;  // no file was ever attached
  const Statement s(prepare(u"SELECT name, data FROM "_s + QString::fromUtf16(kFilesTable) +
                                u" WHERE owner = ? AND row = ? AND field = ? ORDER BY rowid"_s,
                            Access::Read),
                    sqlite3_finalize);
  const QByteArray owner = table_.toUtf8();
  const QByteArray column = columns_[field].toUtf8();
  sqlite3_bind_text(s.get(), 1, owner.constData(), int(owner.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(s.get(), 2, keys_[std::size_t(at_)]);
  sqlite3_bind_text(s.get(), 3, column.constData(), int(column.size()), SQLITE_TRANSIENT);
  while (readRow(s.get(), db_.handle())) {
    files.push_back({columnValue(s.get(), 0).toString(), columnValue(s.get(), 1).toByteArray()});
  }
  return files;
}

bool RecordSet::filesTableExists() const {
  // With no column name given, this call only reports whether the table exists.
  return sqlite3_table_column_metadata(db_.handle(), nullptr, "_attached_files", nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A field's files are loaded when first asked for and then kept in files_. During an edit this
// also decides what update() rewrites: an attachment field never asked for is not in the map, and
// its stored files are left alone.
AttachedFiles& RecordSet::files(const QString& name) {
  const int field = fieldOf(name);
  if (types_[std::size_t(field)] != FieldType::Attachment) {
    fail(err::kNotAttachment, QStringLiteral("无效的字段数据类型：字段“%1”不存放附件。").arg(name));
  }
  if (editing_ == Editing::None) {
    const qint64 key = bookmark();  // a current row
    // Outside an edit the map belongs to one row. Moves do not clear it, so a changed key is
    // noticed here and the previous row's files are dropped.
    if (filesOf_ != key) files_.clear();
    filesOf_ = key;
  }
  auto it = files_.find(field);
  if (it == files_.end()) {
    const bool editing = editing_ != Editing::None;
    // A new row has no key yet, so its list starts empty; reading stored files would bring in
    // those of the row at at_.
    it = files_
             .emplace(field, AttachedFiles(editing_ == Editing::New ? std::vector<AttachedFile>()
                                                                    : storedFiles(field),
                                           editing))
             .first;
  }
  return it->second;
}

// Runs inside the transaction of update(), so the delete and the inserts below take effect
// together with the row. Each field's list is replaced as a whole: if two files were stored and
// one remains in the list, two rows are deleted and one is inserted. An empty list only deletes.
void RecordSet::writeFiles(qint64 key) {
  const QString files = QString::fromUtf16(kFilesTable);
  db_.execute(u"CREATE TABLE IF NOT EXISTS "_s + files +
              u" (owner TEXT, row INTEGER, field TEXT, name TEXT, data BLOB)"_s);
  for (const auto& [field, attached] : files_) {
    const Statement clear(
        prepare(u"DELETE FROM "_s + files + u" WHERE owner = ? AND row = ? AND field = ?"_s,
                Access::Write),
        sqlite3_finalize);
    const QByteArray owner = table_.toUtf8();
    const QByteArray column = columns_[field].toUtf8();
    sqlite3_bind_text(clear.get(), 1, owner.constData(), int(owner.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(clear.get(), 2, key);
    sqlite3_bind_text(clear.get(), 3, column.constData(), int(column.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(clear.get()) != SQLITE_DONE) {
      fail(err::kInvalidStatement, failureText(db_.handle(), Access::Write));
    }
    for (const AttachedFile& f : attached.files()) {
      const Statement add(prepare(u"INSERT INTO "_s + files +
                                      u" (owner, row, field, name, data) VALUES (?, ?, ?, ?, ?)"_s,
                                  Access::Write),
                          sqlite3_finalize);
      sqlite3_bind_text(add.get(), 1, owner.constData(), int(owner.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(add.get(), 2, key);
      sqlite3_bind_text(add.get(), 3, column.constData(), int(column.size()), SQLITE_TRANSIENT);
      bind(add.get(), 4, f.name);
      sqlite3_bind_blob(add.get(), 5, f.data.constData(), int(f.data.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(add.get()) != SQLITE_DONE) {
        fail(err::kInvalidStatement, failureText(db_.handle(), Access::Write));
      }
    }
  }
}

// With three rows, index -1 gives bof_ with at_ 0, and index 3 gives eof_ with at_ 3. In an empty
// set both flags are true whatever the index. An edit still open is dropped without being written.
void RecordSet::moveTo(qsizetype index) {
  checkOpen();
  cached_.reset();  // a row is read afresh each time it becomes current
  if (editing_ != Editing::None) dropFiles();
  editing_ = Editing::None;
  deleted_ = false;
  bof_ = index < 0 || keys_.empty();
  eof_ = index >= qsizetype(keys_.size()) || keys_.empty();
  at_ = std::clamp<qsizetype>(index, 0, qsizetype(keys_.size()));
}

void RecordSet::moveFirst() { moveTo(0); }
// In an empty set this passes -1, which moveTo() turns into both flags set.
void RecordSet::moveLast() { moveTo(qsizetype(keys_.size()) - 1); }

// With keys 1, 2, 3 and the second row deleted, keys_ is 1, 3 and at_ is still 1, so the next row
// is index 1, not 2. If the last row was deleted, at_ equals the size and the move ends at eof_.
void RecordSet::moveNext() {
  checkOpen();
  if (eof_) raiseError(err::kNoCurrentRecord);
  // After a Delete the next row already stands where the deleted one was.
  moveTo(bof_ ? 0 : deleted_ ? at_ : at_ + 1);
}

void RecordSet::movePrevious() {
  checkOpen();
  if (bof_) raiseError(err::kNoCurrentRecord);
  // A deleted row needs no case of its own: the row before the gap is at at_ - 1 either way. From
  // the first row this gives -1, which is bof_.
  moveTo(eof_ ? qsizetype(keys_.size()) - 1 : at_ - 1);
}

// The bookmark is the rowid and not a position, so it stays right when other rows are removed from
// the set.
qint64 RecordSet::bookmark() const {
  row();  // a current row, not deleted
  return keys_[std::size_t(at_)];
}

// The key is looked up in the snapshot only; whether the row still exists in the file shows when
// it is read.
void RecordSet::setBookmark(qint64 bookmark) {
  const auto it = std::find(keys_.begin(), keys_.end(), bookmark);
  if (it == keys_.end()) raiseError(err::kRecordDeleted);
  moveTo(it - keys_.begin());
}

// Needs no current row and does not move the set. Any edit already open is replaced, and its
// values and files are lost.
void RecordSet::addNew() {
  checkOpen();
  editing_ = Editing::New;
  buffer_.assign(std::size_t(fieldCount()), QVariant());
  changed_.assign(std::size_t(fieldCount()), false);
  dropFiles();
}

void RecordSet::edit() {
  checkOpen();
  // The row as it stands in the file now: another window may have changed it.
  cached_.reset();
  // row() raises when there is no row to edit, before the buffer or editing_ is touched. edited_
  // keeps the values as read, for the comparison in update().
  buffer_ = edited_ = row();
  changed_.assign(std::size_t(fieldCount()), false);
  editing_ = Editing::Current;
  // Files loaded for viewing were made with editing off; dropping them makes files() load them
  // again as editable.
  dropFiles();
}

void RecordSet::cancelUpdate() {
  if (editing_ == Editing::None) {
    raiseError(err::kUpdateWithoutEdit);
  }
  editing_ = Editing::None;
  dropFiles();
}

void RecordSet::dropFiles() {
  files_.clear();
  filesOf_ = -1;
}

// When the engine refuses the write, the exception leaves buffer_ and editing_ as they were, so
// the caller can try again or call cancelUpdate(). A conflict with another writer is different: it
// ends the edit.
void RecordSet::update() {
  checkOpen();
  if (editing_ == Editing::None) {
    raiseError(err::kUpdateWithoutEdit);
  }
  QStringList names;
  for (const QString& c : columns_) names << quotedName(c);
  // Fields left Null in a new row take their column's default (an ID the
  // engine numbers).
  std::vector<int> written;
  // A field set to Null on purpose has its changed flag set, so it is written as NULL and does not
  // take the column's default.
  for (int i = 0; i < fieldCount(); ++i) {
    // An edit writes only what it changed, leaving the rest to other windows' edits.
    if (changed_[std::size_t(i)] || (editing_ == Editing::New && buffer_[std::size_t(i)].isValid()))
      written.push_back(i);
  }
  QString sql;
  if (editing_ == Editing::New) {
    QStringList into, marks;
    // names runs parallel to columns_, so the indexes in written pick the right ones. The same
    // order is used again for binding.
    for (const int i : written) into << names[i], marks << QStringLiteral("?");
    sql = written.empty() ? u"INSERT INTO "_s + quotedName(table_) + u" DEFAULT VALUES"_s
                          : u"INSERT INTO "_s + quotedName(table_) + u" ("_s + into.join(u',') +
                                u") VALUES ("_s + marks.join(u',') + u')';
  } else {
    // An edit that set t and i gives, with the names quoted, UPDATE kinds SET t = ?,i = ? WHERE
    // rowid = ?.
    QStringList sets;
    for (const int i : written) sets << names[i] + u" = ?"_s;
    // SQL needs at least one assignment after SET; this one changes nothing and keeps the path the
    // same for an edit of files alone.
    if (sets.isEmpty()) sets << u"rowid = rowid"_s;  // only its files changed, if anything
    sql = u"UPDATE "_s + quotedName(table_) + u" SET "_s + sets.join(u',') + u" WHERE rowid = ?"_s;
  }
  // The row and its files are written together, or not at all. The transaction holds the
  // file's write lock from here on, so the row cannot change between the check and the write.
  Transaction transaction(db_);
  if (editing_ == Editing::Current) {
    const std::optional<std::vector<QVariant>> now = storedRow(keys_[std::size_t(at_)]);
    // The whole row is compared, so a change to any column counts, even one this edit did not set.
    // A row that is gone gives an empty optional, which equals no row.
    if (now != edited_) {
      editing_ = Editing::None;
      dropFiles();
      cached_.reset();
      raiseError(now ? err::kWriteConflict : err::kRecordDeleted);
    }
  }
  const Statement s(prepare(sql, Access::Write), sqlite3_finalize);
  // The values take parameters 1 up to the size of written, and for an edit the rowid takes the
  // one after: with two fields set, it is parameter 3.
  int n = 0;
  for (const int i : written) bind(s.get(), ++n, buffer_[std::size_t(i)]);
  if (editing_ == Editing::Current) sqlite3_bind_int64(s.get(), ++n, keys_[std::size_t(at_)]);
  if (sqlite3_step(s.get()) != SQLITE_DONE) {
    fail(err::kInvalidStatement, failureText(db_.handle(), Access::Write));
  }
  // Must be read before writeFiles(): its inserts into the files table would change the last
  // inserted rowid.
  const qint64 key =
      editing_ == Editing::New ? sqlite3_last_insert_rowid(db_.handle()) : keys_[std::size_t(at_)];
  // Skipped when no attachment field was asked for, so a database without attachments never gets
  // the files table from here.
  if (!files_.empty()) writeFiles(key);
  transaction.commit();
  // Waits for the commit, so that a failed write leaves no key of a row that does not exist. The
  // new row goes to the end and the current row stays where it was.
  if (editing_ == Editing::New) keys_.push_back(key);
  if (editing_ == Editing::Current) cached_.reset();
  // After an insert searched_.texts would be one shorter than keys_, and after an edit it could
  // hold an old text; the next find reads the column again.
  searched_.field = -1;
  editing_ = Editing::None;
  dropFiles();
  // A set that was empty has its new row current.
  if (bof_ && eof_ && !keys_.empty()) moveFirst();
}

// bookmark() raises when there is no current row, before a transaction is begun.
void RecordSet::remove() {
  const qint64 key = bookmark();
  // The row goes with its attached files.
  Transaction transaction(db_);
  const Statement s(
      prepare(u"DELETE FROM "_s + quotedName(table_) + u" WHERE rowid = ?"_s, Access::Write),
      sqlite3_finalize);
  sqlite3_bind_int64(s.get(), 1, key);
  if (sqlite3_step(s.get()) != SQLITE_DONE) {
    fail(err::kInvalidStatement, failureText(db_.handle(), Access::Write));
  }
  // The files table may be missing even when the table has an attachment column, as it is made
  // only when files are first written.
  if (std::find(types_.begin(), types_.end(), FieldType::Attachment) != types_.end() &&
      filesTableExists()) {
    const Statement files(prepare(u"DELETE FROM "_s + QString::fromUtf16(kFilesTable) +
                                      u" WHERE owner = ? AND row = ?"_s,
                                  Access::Write),
                          sqlite3_finalize);
    bind(files.get(), 1, table_);
    sqlite3_bind_int64(files.get(), 2, key);
    if (sqlite3_step(files.get()) != SQLITE_DONE) {
      fail(err::kInvalidStatement, failureText(db_.handle(), Access::Write));
    }
  }
  transaction.commit();
  dropFiles();
  // at_ is left alone and now indexes the row that followed. deleted_, set below, keeps that row
  // from being taken for the current one until the set moves.
  keys_.erase(keys_.begin() + at_);
  cached_.reset();
  searched_.field = -1;
  deleted_ = true;
}

void RecordSet::findFirst(const QString& criteria) {
  searched_.field = -1;  // a new run of finds sees what other windows wrote
  find(criteria, 0);
}

void RecordSet::findNext(const QString& criteria) {
  // Starts at the row after the current one, so repeated calls walk forward. After a Delete the
  // following row is already at at_, and adding 1 would skip it. At eof_ the start equals the size
  // and nothing matches.
  find(criteria, bof_ ? 0 : eof_ ? qsizetype(keys_.size()) : deleted_ ? at_ : at_ + 1);
}

void RecordSet::find(const QString& criteria, qsizetype from) {
  checkOpen();
  const auto c = parseCriterion(criteria);
  if (!c) fail(err::kBadCriterion, QStringLiteral("条件表达式中有语法错误：%1").arg(criteria));
  const auto field = fieldIndex(c->column);
  if (!field) {
    fail(err::kUnknownField,
         QStringLiteral("数据库引擎不能将“%1”识别为有效的字段名或表达式。").arg(c->column));
  }
  // The column is read once for a run of finds, matched in the set's order.
  if (searched_.field != *field) {
    // The select has no ORDER BY and may return rows added by others since open(), so the texts
    // are collected by rowid and then laid out along keys_.
    QHash<qint64, std::optional<QString>> texts;
    const Statement s(prepare(u"SELECT rowid, "_s + quotedName(columns_[*field]) + u" FROM "_s +
                                  quotedName(table_),
                              Access::Read),
                      sqlite3_finalize);
    while (readRow(s.get(), db_.handle())) {
      // The stored value is matched as it is, without readValue(), so a yes/no field is compared
      // by the text of what is stored and not by the True or False that text() shows.
      const QVariant value = columnValue(s.get(), 1);
      texts.insert(sqlite3_column_int64(s.get(), 0),
                   value.isNull() ? std::nullopt : std::optional(value.toString()));
    }
    searched_.texts.clear();
    // A key no longer in the file yields an empty optional, the same as a Null, so a row deleted
    // by another program is passed over.
    for (const qint64 key : keys_) searched_.texts.push_back(texts.value(key));
    searched_.field = *field;
  }
  for (qsizetype i = from; i < qsizetype(keys_.size()); ++i) {
    // A Null meets no criterion, not even one for an empty text.
    const std::optional<QString>& text = searched_.texts[std::size_t(i)];
    if (text && meets(*c, *text)) {
      noMatch_ = false;
      // A match moves the set and so drops an open edit; a miss touches neither the position nor
      // the edit.
      moveTo(i);
      return;
    }
  }
  noMatch_ = true;
}

}  // namespace db
