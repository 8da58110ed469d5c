#pragma once

#include "platform/db/database.h"
#include "platform/db/db_error.h"

namespace db {

// Writes made while it lives happen together: committed, or rolled back when it goes first (a
// failure on the way). One begun inside another is a part of it, which the outer one commits
// or rolls back with the rest.
class Transaction {
 public:
  explicit Transaction(Database& db) : db_(db), nested_(db.inTransaction()) {
    db_.execute(nested_ ? QStringLiteral("SAVEPOINT nested") : QStringLiteral("BEGIN IMMEDIATE"));
  }
  ~Transaction() {
    if (!done_) {
      try {
        if (nested_) {
          db_.execute(QStringLiteral("ROLLBACK TO nested"));
          db_.execute(QStringLiteral("RELEASE nested"));
        } else {
          db_.execute(QStringLiteral("ROLLBACK"));
        }
      } catch (const DbError&) {
        // The engine rolls back a failed statement's transaction itself.
      }
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit() {
    db_.execute(nested_ ? QStringLiteral("RELEASE nested") : QStringLiteral("COMMIT"));
    done_ = true;
  }

 private:
  Database& db_;
  bool nested_;
  bool done_ = false;
};

}  // namespace db
