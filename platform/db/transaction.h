#pragma once

#include "platform/db/database.h"
#include "platform/db/db_error.h"

namespace db {

// Writes made while it lives happen together: committed, or rolled back
// when it goes first (a failure on the way).
class Transaction {
 public:
  explicit Transaction(Database& db) : db_(db) { db_.execute(QStringLiteral("BEGIN IMMEDIATE")); }
  ~Transaction() {
    if (!done_) {
      try {
        db_.execute(QStringLiteral("ROLLBACK"));
      } catch (const DbError&) {
        // The engine rolls back a failed statement's transaction itself.
      }
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit() {
    db_.execute(QStringLiteral("COMMIT"));
    done_ = true;
  }

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace db
