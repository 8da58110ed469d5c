#pragma once

#include <QString>

#include "engine/user_files.h"
#include "platform/db/db_error.h"

namespace resources {

// The user.VOK the library's windows open: they write it, so it is the user's own copy, made
// from the shipped one when they first open it. Raises 3051 with the reason when the copy cannot
// be made, as an unreadable file would.
inline QString writableUserVok() {
  QString error;
  const QString path = engine::writableFile(QStringLiteral("user.VOK"), &error);
  if (path.isEmpty()) throw db::DbError(db::err::kCannotOpen, error);
  return path;
}

}  // namespace resources
