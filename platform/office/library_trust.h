#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QString>

namespace office {

// Why the add-in library at `path` is not to be run in a process of user `user`, for the user;
// empty when it may be. A library is run with all the user's rights, so it must be named by an
// absolute path (not found through whatever folder is current), and nobody but that user and
// the system may have been able to change it: the file and every folder on its way, as named
// and once links are followed, are owned by the user or by root and writable by no one else.
QString whyUntrusted(const QString& path, uid_t user = ::geteuid());

}  // namespace office
