#pragma once

#include <QString>

namespace db {

// The Chinese text a window shows for one of the engine's error numbers that needs no detail
// (no current record, a field that cannot be updated, ...), as a Chinese installation words it.
QString errorText(int number);

// Throws the DbError of `number` with that text.
[[noreturn]] void raiseError(int number);

}  // namespace db
