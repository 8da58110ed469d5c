#pragma once

#include <QString>

namespace desktop {

// Tells the first running copy of a program from later ones, per user: the first copy holds an
// exclusive lock on a file for as long as it runs. The system drops the lock when that copy
// ends, however it ends, so a crashed copy never keeps the next one out.
class InstanceLock {
 public:
  // The lock file `name`.lock in the user's runtime folder.
  static QString defaultPath(const QString& name);

  explicit InstanceLock(const QString& path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True for the first copy; false while another copy holds the lock (or the file cannot be
  // opened at all, when there is no telling: then this copy runs as the first).
  bool first() const { return first_; }

 private:
  int fd_ = -1;
  bool first_ = true;
};

}  // namespace desktop
