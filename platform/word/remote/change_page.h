#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <optional>

namespace word::remote {

// The page a serving word processor keeps its change count in (change_count.h): a small file
// beside its socket, which its callers read to learn the count without a call. The file is made
// whole under another name, its space reserved, and then renamed into place; it names the
// process that keeps it, so that a caller tells its server's page from one a server before it
// left behind. Callers read it rather than map it: one cut short is then no page, not a crash.
struct ChangePage {
  std::atomic<quint64> count{0};
  qint64 pid = 0;
  // What a caller reads of a page.
  struct Read {
    quint64 count = 0;
    qint64 pid = 0;
  };
};
static_assert(std::atomic<quint64>::is_always_lock_free, "the count is read from other processes");

// The page's file for the socket file `socketPath`.
QByteArray changePagePath(const QByteArray& socketPath);

// The serving side's page; its file is removed when this ends.
class PublishedChanges {
 public:
  PublishedChanges() = default;
  ~PublishedChanges();
  PublishedChanges(const PublishedChanges&) = delete;
  PublishedChanges& operator=(const PublishedChanges&) = delete;

  // Makes the page for the socket file `socketPath`, replacing one left there, and returns its
  // count; null when it cannot be made (callers then ask at every key, as without a page).
  std::atomic<quint64>* publish(const QString& socketPath);

 private:
  ChangePage* page_ = nullptr;
  QByteArray path_;
  ino_t inode_ = 0;  // to remove the file only while it is still this one
};

// The calling side's view of the page of the server whose process is `pid`.
class WatchedChanges {
 public:
  WatchedChanges(QByteArray socketPath, pid_t pid) : path_(changePagePath(socketPath)), pid_(pid) {}
  ~WatchedChanges();
  WatchedChanges(const WatchedChanges&) = delete;
  WatchedChanges& operator=(const WatchedChanges&) = delete;

  // The count, read from the page of that server, which is opened at the first call that finds
  // it; unset while there is none or while the page is cut short.
  std::optional<quint64> count();

 private:
  std::optional<ChangePage::Read> read() const;

  QByteArray path_;
  pid_t pid_;
  int fd_ = -1;
};

}  // namespace word::remote
