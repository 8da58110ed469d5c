#pragma once

#include <QString>

struct sqlite3;

namespace db {

// What a failed operation was doing: reading rows, or writing a change.
enum class Access { Read, Write };

// What a failed database operation means for the user, in Chinese: what happened and what it
// left behind (a read: nothing was read; a write: the change was not written and the file keeps
// what it held), with the engine's own words after it. `code` is the engine's result code.
QString failureText(int code, const QString& engineText, Access access);
// The same for the last failure on the connection `handle`.
QString failureText(sqlite3* handle, Access access);

}  // namespace db
