#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <vector>

#include "platform/db/attached_files.h"
#include "platform/db/database.h"
#include "platform/db/field_type.h"
#include "platform/db/sqlite_failure.h"

struct sqlite3_stmt;

namespace db {

// The rows of one table as the windows open them ("SELECT * FROM t"): all
// columns of all rows, in the order the rows were added (a row deleted and
// added again comes last), rows added through the set at its end. One row
// is current; its fields read and, between AddNew or Edit and Update,
// write. Each Update and Delete is one statement of the engine: a crash in
// the middle leaves the old row or the new one. Failures raise DbError.
class RecordSet {
 public:
  // Opens "SELECT * FROM <table>" of `db` (the table's name in any case);
  // the set keeps the database's connection.
  static RecordSet open(const Database& db, const QString& sql);

  // The fields, in column order: their count, names, types, and position
  // by name (any case; nothing when there is no such field).
  int fieldCount() const { return int(columns_.size()); }
  const QString& fieldName(int index) const { return columns_.at(index); }
  FieldType fieldType(int index) const { return types_.at(std::size_t(index)); }
  std::optional<int> fieldIndex(const QString& name) const;
  // The current row's value of a field, or what AddNew or Edit has set,
  // as its type reads it; a Null is an invalid QVariant. text() reads it as
  // the windows display it: a Null as "", a truth value as "True" or
  // "False". setValue() keeps the value as the field's type holds it, and
  // raises when the type cannot (see storedValue).
  QVariant value(int index) const;
  QVariant value(const QString& name) const;
  QString text(const QString& name) const;
  void setValue(const QString& name, const QVariant& value);
  // The files of an attachment field of the current row, or of the row
  // being added or edited, whose Update writes them with the row. The
  // reference holds until the set moves or starts, ends or drops an edit.
  AttachedFiles& files(const QString& name);

  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();
  // Before the first row, and after the last (both in an empty set).
  bool bof() const { return bof_; }
  bool eof() const { return eof_; }
  // The current row's bookmark, and moving back to it.
  qint64 bookmark() const;
  void setBookmark(qint64 bookmark);
  int recordCount() const { return int(keys_.size()); }

  // A new row, or changes to the current one, written by Update and
  // dropped by CancelUpdate; Delete removes the current row. The Update of
  // an Edit raises 3197 and ends the edit, writing nothing, when another
  // window or program changed the row since Edit read it: no window
  // overwrites what it has not seen. Edit again to read the row anew.
  void addNew();
  void edit();
  void update();
  void cancelUpdate();
  void remove();

  // The first row, or the next after the current one, that meets
  // `criteria` ("zyname ='" + name + "'", "w_fcs like '*" + text + "*'",
  // "ID=" + n); when none does, noMatch() and the current row stays.
  void findFirst(const QString& criteria);
  void findNext(const QString& criteria);
  bool noMatch() const { return noMatch_; }

  // Lets go of the rows and of the database's connection; using the set
  // afterwards raises 3420.
  void close();

 private:
  enum class Editing { None, New, Current };

  RecordSet(Database db, QString table);
  const std::vector<QVariant>& row() const;                          // the current row's values
  std::optional<std::vector<QVariant>> storedRow(qint64 key) const;  // nothing once deleted
  void checkOpen() const;                                            // raises 3420 once closed
  void moveTo(qsizetype index);
  void find(const QString& criteria, qsizetype from);
  std::vector<AttachedFile> storedFiles(int field) const;  // of the current row
  void dropFiles();
  bool filesTableExists() const;
  void writeFiles(qint64 key);  // the files the edit made, replacing the stored ones
  sqlite3_stmt* prepare(const QString& sql, Access access) const;
  int fieldOf(const QString& name) const;  // raises 3265 for no such field

  Database db_;
  QString table_;  // as the engine names it
  QStringList columns_;
  std::vector<FieldType> types_;  // per column
  std::vector<qint64> keys_;      // the rows' ids, in the set's order
  qsizetype at_ = 0;              // the current row, when neither bof_ nor eof_
  bool bof_ = true;
  bool eof_ = true;
  bool deleted_ = false;  // the current row was deleted: the next is at at_
  bool noMatch_ = false;
  bool closed_ = false;
  Editing editing_ = Editing::None;
  std::vector<QVariant> buffer_;        // what AddNew or Edit is making
  std::vector<QVariant> edited_;        // the row as Edit read it
  std::vector<bool> changed_;           // its fields set since
  std::map<int, AttachedFiles> files_;  // by field: the current row's, or the edit's
  qint64 filesOf_ = -1;                 // the row files_ were read for
  mutable std::optional<std::pair<qint64, std::vector<QVariant>>> cached_;
  // The texts of the column the last find searched, in the set's order,
  // until the set writes.
  struct {
    int field = -1;
    std::vector<std::optional<QString>> texts;  // a Null as nothing
  } searched_;
};

}  // namespace db
