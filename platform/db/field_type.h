#pragma once

#include <QString>
#include <QVariant>

namespace db {

// What a field holds. Each kind is kept in the file under a declared type
// of its own, so a record set that opens a table knows how to read and
// write each column.
enum class FieldType {
  AutoNumber,  // numbered by the database when a row is added; never written
  Text,
  Integer,     // 16-bit
  Long,        // 32-bit
  YesNo,       // a truth value
  Binary,      // bytes, kept as they are
  Attachment,  // files of their own (AttachedFiles), no value
};

// The column definition that declares a field of `type` in a new table.
QString columnDefinition(FieldType type);
// The type of a column declared as `declared` (any case); `primaryKey` for
// the table's key. Other declared types hold text.
FieldType fieldTypeOf(const QString& declared, bool primaryKey);

// `value` as a field of `type` keeps it: a number for a number field, a
// truth value for a yes/no field (a Null is No), text for a text field,
// Null kept. A value the type cannot hold raises 3421, a number outside
// its range 3349, and a field the program does not write (an AutoNumber,
// an attachment) 3164.
QVariant storedValue(FieldType type, const QVariant& value);
// The stored value as a field of `type` reads it: a yes/no field as a
// truth value, any other as it was stored.
QVariant readValue(FieldType type, const QVariant& stored);

}  // namespace db
