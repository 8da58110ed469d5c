#pragma once

#include <QStringList>
#include <functional>

namespace db {
class Database;
class RecordSet;
}  // namespace db

namespace resources {

// Puts the named resources at the end of `userZY`, in the order given, behind every resource
// not named: each is taken out into the staging table `userZYfb` and added back, with its
// pictures and all its fields. It happens in one transaction: a failure, or the program ending
// on the way, leaves the old order whole, and `userZYfb` is empty afterwards either way. A
// name not found is passed over. `eachRow` runs after each row of both passes.
void moveResourcesLast(db::Database& vok, db::RecordSet& userZY, db::RecordSet& userZYfb,
                       const QStringList& names, const std::function<void()>& eachRow = {});

}  // namespace resources
