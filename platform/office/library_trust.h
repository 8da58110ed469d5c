#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QString>

namespace office {

// The add-in library at a path as it would be loaded: the file the system resolves the path to
// (links and ".." followed in their order), and why it is not to be run in a process of user
// `user`, for the user; empty when it may be. A library is run with all the user's rights, so
// it must be named by an absolute path (not found through whatever folder is current), the path
// must lead where it reads (a ".." after a link leads elsewhere than the same path with the
// ".." taken away), and nobody but that user and the system may have been able to change it:
// the file and every folder on its way, as named and once links are followed, are owned by the
// user or by root and writable by no one else. What is loaded is `file`, the file checked.
struct LibraryCheck {
  QString file;
  QString why;
};
LibraryCheck checkLibrary(const QString& path, uid_t user = ::geteuid());

// checkLibrary's answer why.
QString whyUntrusted(const QString& path, uid_t user = ::geteuid());

}  // namespace office
