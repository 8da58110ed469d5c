#include "platform/db/database.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <utility>

#include "platform/db/db_error.h"
#include "platform/db/sqlite_failure.h"

namespace db {
namespace {

// The connect string the windows write: this prefix, then the password.
constexpr QStringView kPasswordPrefix = u";Pwd =";

// SQLITE_OK when every page of the file reads as it should.
int quickCheck(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      rc = text && QByteArrayView(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
  }
  sqlite3_finalize(check);
  return rc;
}

// Opens `path` with `password`; the handle, or the engine's failure code
// with the handle already closed.
std::pair<sqlite3*, int> openKeyed(const QString& path, const QString& password, int flags) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  // Without a password the file is read as it is, which an encrypted one
  // is not.
  // Other windows write the same file: its first read waits for them too.
  if (rc == SQLITE_OK) sqlite3_busy_timeout(db, 5000);
  if (rc == SQLITE_OK && !password.isEmpty()) {
    const QByteArray key = password.toUtf8();
    rc = sqlite3_key(db, key.constData(), int(key.size()));
    // The key is derived from the password at every open, about half a
    // millisecond per thousand rounds: this many keep a window's load
    // quick. Every file is made and read with it, for good.
    if (rc == SQLITE_OK)
      rc = sqlite3_exec(db, "PRAGMA kdf_iter = 20000", nullptr, nullptr, nullptr);
  }
  // The key is only tried on the first read: a wrong one makes the file
  // read as no database.
  if (rc == SQLITE_OK) {
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  }
  // A file damaged further in is found now, not at the first row that
  // happens to lie there.
  if (rc == SQLITE_OK) rc = quickCheck(db);
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    return {nullptr, rc};
  }
  return {db, rc};
}

// Whether the file holds a table of its own. An empty file opens as a new database and a file
// made elsewhere may hold none; either is no database of ours, whatever the key check says.
bool holdsTables(sqlite3* db) {
  sqlite3_stmt* count = nullptr;
  bool any = false;
  if (sqlite3_prepare_v2(db,
                         "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                         "'sqlite\\_%' ESCAPE '\\' AND name <> '_attached_files' LIMIT 1",
                         -1, &count, nullptr) == SQLITE_OK)
    any = sqlite3_step(count) == SQLITE_ROW;
  sqlite3_finalize(count);
  return any;
}

[[noreturn]] void raiseFor(int code, const QString& path) {
  switch (code) {
    case SQLITE_CANTOPEN:
      throw DbError(err::kFileNotFound, QStringLiteral("找不到文件“%1”。").arg(path));
    case SQLITE_NOTADB:
      throw DbError(err::kNotValidPassword,
                    QStringLiteral("不是有效的密码，或“%1”不是数据库文件。").arg(path));
    case SQLITE_CORRUPT:
      throw DbError(
          err::kUnrecognizedFormat,
          QStringLiteral("不可识别的数据库格式“%1”：文件已损坏，没有读出任何数据。").arg(path));
    default:
      // The file is there but cannot be read: no permission, a disk error,
      // or another window holding it longer than a read waits.
      throw DbError(err::kCannotOpen, QStringLiteral("不能打开文件“%1”。").arg(path) +
                                          failureText(code, QString(), Access::Read));
  }
}

}  // namespace

Database Database::open(const QString& path, const QString& connect) {
  // A missing file is reported, never made.
  if (!QFileInfo(path).isFile()) raiseFor(SQLITE_CANTOPEN, path);
  const QString password =
      connect.startsWith(kPasswordPrefix) ? connect.mid(kPasswordPrefix.size()) : QString();
  const auto [db, rc] = openKeyed(path, password, SQLITE_OPEN_READWRITE);
  if (!db) raiseFor(rc, path);
  if (!holdsTables(db)) {
    sqlite3_close_v2(db);
    raiseFor(SQLITE_NOTADB, path);
  }
  return Database(db, path);
}

Database Database::create(const QString& path, const QString& password) {
  if (QFileInfo::exists(path)) {
    throw DbError(err::kInvalidStatement, QStringLiteral("数据库“%1”已经存在。").arg(path));
  }
  // Made empty and private first, so the engine never writes it readable by others.
  QFile file(path);
  if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly) ||
      !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    raiseFor(SQLITE_CANTOPEN, path);
  }
  file.close();
  const auto [db, rc] = openKeyed(path, password, SQLITE_OPEN_READWRITE);
  if (!db) {
    QFile::remove(path);
    raiseFor(rc, path);
  }
  return Database(db, path);
}

Database::Database(sqlite3* db, QString path)
    : connection_(std::make_shared<Connection>(db, std::move(path))) {}

Database::Connection::~Connection() {
  if (db) sqlite3_close_v2(db);
}

void Database::close() {
  if (isOpen()) sqlite3_close_v2(std::exchange(connection_->db, nullptr));
}

sqlite3* Database::handle() const {
  if (!isOpen()) throw DbError(err::kInvalidStatement, QStringLiteral("数据库已经关闭。"));
  return connection_->db;
}

void Database::execute(const QString& sql) {
  sqlite3* db = handle();
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return;
  const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
  sqlite3_free(message);
  throw DbError(
      err::kInvalidStatement,
      QStringLiteral("%1（%2）").arg(failureText(rc, text, Access::Write), connection_->path));
}

bool Database::inTransaction() const {
  return isOpen() && sqlite3_get_autocommit(connection_->db) == 0;
}

}  // namespace db
