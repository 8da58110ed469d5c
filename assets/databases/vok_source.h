#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "assets/source_line.h"

// The readable source of a shipped database file:
//
//   database user|book       which file: user.VOK or book.VOK, with its
//                            tables and the password its windows open it with
//   table NAME FIELD...      a table and the fields the rows after it fill
//   VALUE...                 a row: one value per field, in that order
//   attach FIELD FILE        a file attached to the row before it
//   record                   a long row, one field a line, in any field of
//   FIELD: VALUE             the table (not only those of its table line);
//   attach FIELD FILE        the rest of the line after the first ":" is
//   end                      the value, blanks inside kept
//
// Values with blanks are written in double quotes, "" is the empty text; a
// value is taken as its field's type takes it ("7", "True"). A field that
// no line of a record names stays Null; "FIELD:" alone is the empty text.
// FILE is read when the database is made, relative to the source's folder.
// "#" starts a comment line, also inside a record.
namespace databases {

using assets::SourceError;

struct VokSource {
  struct File {
    int line = 0;
    QString field;
    QString path;
  };
  struct Row {
    int line = 0;        // in the source, for messages
    QStringList fields;  // those the row fills
    QStringList values;  // one per field
    std::vector<File> files;
  };
  struct TableRows {
    QString table;
    QStringList fields;
    std::vector<Row> rows;
  };
  QString database;  // "user" or "book"
  std::vector<TableRows> tables;
};

// `folder` is where the files that rows attach are looked for.
VokSource parseVokSource(const QString& source, const QString& folder = QString());

// Makes the database `source` describes at `path`, readable and writable by
// its user only. It is made whole under a temporary name and then renamed
// over `path`: a failure leaves what stood there before.
void writeVok(const VokSource& source, const QString& path);

}  // namespace databases
