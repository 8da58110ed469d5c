/*
 * Turns a SQLite result code into a Chinese message for the user, built from three parts: the
 * cause, chosen by the code; what became of the data, chosen by the access; and the engine's own
 * text in brackets.
 */
#include "platform/db/sqlite_failure.h"

#include <sqlcipher/sqlite3.h>

namespace db {

QString failureText(int code, const QString& engineText, Access access) {
  const QString left = access == Access::Read
                           ? QStringLiteral("这次没有读出任何数据，数据库文件保持原样。")
                           : QStringLiteral("这次的修改没有写入，数据库文件保持原样。");
  QString what;
  // 266, an extended I/O error, masks to 10, SQLITE_IOERR; without the mask it would get the
  // default text.
  switch (code & 0xff) {  // the primary code of an extended one
    case SQLITE_READONLY:
      what = QStringLiteral("数据库文件是只读的，不能写入：") + left;
      break;
    case SQLITE_FULL:
      what = QStringLiteral("磁盘已满：") + left;
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      what =
          QStringLiteral("数据库正被其他窗口或程序使用：") + left + QStringLiteral("请稍后再试。");
      break;
    case SQLITE_IOERR:
      what = QStringLiteral("读写数据库文件时磁盘出错：") + left;
      break;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      what = QStringLiteral("没有读写数据库文件的权限：") + left;
      break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      what = QStringLiteral("数据库文件已损坏：") + left;
      break;
    case SQLITE_CONSTRAINT:
      what = QStringLiteral("这条记录与数据库中已有的记录冲突：") + left;
      break;
    default:
      what = QStringLiteral("数据库操作失败：") + left;
      break;
  }
  return engineText.isEmpty() ? what : what + QStringLiteral("（%1）").arg(engineText);
}

// Call it before the handle is used again, since SQLite keeps only the latest call's code and
// message.
QString failureText(sqlite3* handle, Access access) {
  return failureText(sqlite3_extended_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)),
                     access);
}

}  // namespace db
