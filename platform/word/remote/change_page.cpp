#include "platform/word/remote/change_page.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace word::remote {

QByteArray changePagePath(const QByteArray& socketPath) { return socketPath + ".changes"; }

// The page itself stays mapped until the process ends: the count kept in it may be bumped
// until the very last object that holds it goes.
PublishedChanges::~PublishedChanges() {
  if (!page_) return;
  struct stat now {};
  if (::stat(path_.constData(), &now) == 0 && now.st_ino == inode_) ::unlink(path_.constData());
}

std::atomic<quint64>* PublishedChanges::publish(const QString& socketPath) {
  if (page_) return &page_->count;
  const QByteArray path = changePagePath(QFile::encodeName(socketPath));
  QByteArray temporary = path + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  void* mapped = MAP_FAILED;
  struct stat made {};
  // The page's blocks are taken now: a page written through the mapping into space the file
  // system does not have would end the process with a bus error (a full disk).
  if (::posix_fallocate(fd, 0, sizeof(ChangePage)) == 0 && ::fstat(fd, &made) == 0) {
    mapped = ::mmap(nullptr, sizeof(ChangePage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  ::close(fd);
  if (mapped == MAP_FAILED) {
    ::unlink(temporary.constData());
    return nullptr;
  }
  auto* page = new (mapped) ChangePage;
  page->pid = ::getpid();
  if (::rename(temporary.constData(), path.constData()) != 0) {
    ::munmap(mapped, sizeof(ChangePage));
    ::unlink(temporary.constData());
    return nullptr;
  }
  page_ = page;
  path_ = path;
  inode_ = made.st_ino;
  return &page_->count;
}

WatchedChanges::~WatchedChanges() {
  if (fd_ >= 0) ::close(fd_);
}

// Read, not mapped: the file may be cut by anyone who can write it, and a mapping read past the
// file's end ends the reader with a bus error; a read of a cut file is merely short.
std::optional<ChangePage::Read> WatchedChanges::read() const {
  unsigned char bytes[sizeof(ChangePage)];
  if (::pread(fd_, bytes, sizeof bytes, 0) != qint64(sizeof bytes)) return std::nullopt;
  ChangePage::Read page;
  std::memcpy(&page.count, bytes + offsetof(ChangePage, count), sizeof page.count);
  std::memcpy(&page.pid, bytes + offsetof(ChangePage, pid), sizeof page.pid);
  return page;
}

std::optional<quint64> WatchedChanges::count() {
  if (fd_ < 0) {
    fd_ = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return std::nullopt;
    const auto page = read();
    if (!page || page->pid != pid_) {  // none yet, or left by a server before ours
      ::close(fd_);
      fd_ = -1;
      return std::nullopt;
    }
    return page->count;
  }
  const auto page = read();
  if (!page) return std::nullopt;  // a short page is no page
  return page->count;
}

}  // namespace word::remote
