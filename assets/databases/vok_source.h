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
//
// Values with blanks are written in double quotes, "" is the empty text; a
// value is taken as its field's type takes it ("7", "True"). "#" starts a
// comment line.
namespace databases {

using assets::SourceError;

struct VokSource {
  struct Row {
    int line = 0;  // in the source, for messages
    QStringList values;
  };
  struct TableRows {
    QString table;
    QStringList fields;
    std::vector<Row> rows;
  };
  QString database;  // "user" or "book"
  std::vector<TableRows> tables;
};

VokSource parseVokSource(const QString& source);

// Makes the database `source` describes at `path`, readable and writable by
// its user only. It is made whole under a temporary name and then renamed
// over `path`: a failure leaves what stood there before.
void writeVok(const VokSource& source, const QString& path);

}  // namespace databases
