#include "platform/word/remote/change_page.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstdlib>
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
  if (::ftruncate(fd, sizeof(ChangePage)) == 0 && ::fstat(fd, &made) == 0) {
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
  if (page_) ::munmap(const_cast<ChangePage*>(page_), sizeof(ChangePage));
}

std::optional<quint64> WatchedChanges::count() {
  if (!page_) {
    const int fd = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat file {};
    void* mapped = MAP_FAILED;
    if (::fstat(fd, &file) == 0 && file.st_size >= qint64(sizeof(ChangePage))) {
      mapped = ::mmap(nullptr, sizeof(ChangePage), PROT_READ, MAP_SHARED, fd, 0);
    }
    ::close(fd);
    if (mapped == MAP_FAILED) return std::nullopt;
    const auto* page = static_cast<const ChangePage*>(mapped);
    if (page->pid != pid_) {  // left by a server before ours: ours has not made its own yet
      ::munmap(mapped, sizeof(ChangePage));
      return std::nullopt;
    }
    page_ = page;
  }
  return page_->count.load(std::memory_order_acquire);
}

}  // namespace word::remote
