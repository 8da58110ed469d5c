/*
 * Reorders resources by moving their rows, not by a sort field: a row added last is read last.
 * Both passes use the same row move, with source and target swapped, inside one transaction.
 */
#include "resources/resource_order.h"

#include "platform/db/record_set.h"
#include "platform/db/transaction.h"
#include "resources/attachments.h"

namespace resources {
namespace {

// The fields copied by value; the pictures `zy` and `zy0` are attachments and go separately. A
// field missing from both lists is lost when its row moves.
const QStringList kPlainFields = {QStringLiteral("zyname"), QStringLiteral("zyfl"),
                                  QStringLiteral("cjr"),    QStringLiteral("cjtime"),
                                  QStringLiteral("wzhr"),   QStringLiteral("allin"),
                                  QStringLiteral("wzName"), QStringLiteral("wzName1")};

// Finds the resource in `from`, adds it to `to` whole and deletes it from `from`.
void moveRow(db::RecordSet& from, db::RecordSet& to, const QString& name) {
  if (from.recordCount() == 0) return;
  from.moveFirst();
  from.findFirst(QStringLiteral("zyname = '") + name + QStringLiteral("'"));
  if (from.noMatch()) return;
  to.addNew();
  for (const QString& field : {QStringLiteral("zy"), QStringLiteral("zy0")}) {
    const QByteArray bytes = ReadAttachmentFile(from, field);
    if (!bytes.isEmpty()) AddAttachmentFile(to, field, bytes);
  }
  for (const QString& field : kPlainFields) to.setValue(field, from.value(field));
  to.update();
  from.remove();
}

}  // namespace

void moveResourcesLast(db::Database& vok, db::RecordSet& userZY, db::RecordSet& userZYfb,
                       const QStringList& names, const std::function<void()>& eachRow) {
  db::Transaction together(vok);
  for (const QString& name : names) {
    moveRow(userZY, userZYfb, name);
    if (eachRow) eachRow();
  }
  // With rows c1, x1, c2 and names c2, c1, the first pass leaves x1, and this one adds c2, then
  // c1: x1, c2, c1.
  for (const QString& name : names) {
    if (eachRow) eachRow();
    moveRow(userZYfb, userZY, name);
  }
  together.commit();
}

}  // namespace resources
