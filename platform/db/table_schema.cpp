/*
 * Builds one CREATE TABLE per entry inside a single transaction; when a statement throws, commit
 * is skipped and the destructor of Transaction undoes the tables already made.
 */
#include "platform/db/table_schema.h"

#include <QStringList>

#include "platform/db/sql_name.h"
#include "platform/db/transaction.h"

namespace db {

void createTables(Database& db, const std::vector<Table>& tables) {
  Transaction transaction(db);
  for (const Table& table : tables) {
    QStringList columns;
    for (const Field& f : table.fields)
      columns << quotedName(f.name) + u' ' + columnDefinition(f.type);
    db.execute(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedName(table.name), columns.join(u", ")));
  }
  transaction.commit();
}

}  // namespace db
