#pragma once

#include <QString>
#include <memory>

struct sqlite3;

namespace db {

// A password-protected database file, open shared and read-write: several
// windows may hold one file open at once, and what one writes the others'
// new record sets see. Failures raise DbError.
class Database {
 public:
  // Opens the file at `path` with the password that `connect` gives the
  // way the windows write it: ";Pwd =" followed at once by the password.
  // A missing file raises 3024 and is never created; a wrong password, or a
  // file that is no database (an empty one, or one that holds no table),
  // raises 3031; a damaged one 3343. A failed open changes nothing in the
  // file.
  static Database open(const QString& path, const QString& connect);
  // Makes a new database file at `path` under `password`, readable and
  // writable by its user only. Raises when the file exists already.
  static Database create(const QString& path, const QString& password);

  // Copies share the one connection: the record sets opened on a database
  // keep it, and closing it through any copy closes it for all of them.
  bool isOpen() const { return connection_ && connection_->db; }
  void close();
  // Runs statements that return no rows (a table's definition, a change);
  // one the engine refuses raises 3129.
  void execute(const QString& sql);
  // Whether a transaction is open on the connection.
  bool inTransaction() const;

 private:
  friend class RecordSet;
  // Closed when the last copy and record set lets go of it.
  struct Connection {
    Connection(sqlite3* db, QString path) : db(db), path(std::move(path)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();
    sqlite3* db;
    QString path;
  };
  Database() = default;  // none: what a closed record set keeps
  Database(sqlite3* db, QString path);
  sqlite3* handle() const;  // raises when closed

  std::shared_ptr<Connection> connection_;
};

}  // namespace db
