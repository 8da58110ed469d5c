#pragma once

#include <QString>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/field_type.h"

namespace db {

struct Field {
  QString name;
  FieldType type;
};

// A table's name and its fields in column order.
struct Table {
  QString name;
  std::vector<Field> fields;
};

// Makes `tables` in `db`, each with its fields in the order given: all of
// them, or, when one cannot be made, none.
void createTables(Database& db, const std::vector<Table>& tables);

}  // namespace db
