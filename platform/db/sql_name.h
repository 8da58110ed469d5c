#pragma once

#include <QString>

namespace db {

// A table's or column's name as a statement writes it: between double
// quotes, a quote in it doubled, so that any name (blanks, brackets and
// all) stands for itself.
inline QString quotedName(const QString& name) {
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace db
