// The change page as a caller reads it while its file is changed under it: cut, grown, written
// over or replaced by another file. Input: operations, one byte each (the byte modulo 6 picks
// it), some followed by their operands:
//   0: the server bumps its count (skipped while its file is too short to hold it)
//   1 L: the file is cut to L % 17 bytes
//   2 L: the file grows to 16 + 256 * L bytes
//   3 O N bytes: N % 9 bytes are written at offset O % 24
//   4 N bytes: another file of N % 25 bytes takes the page's name
//   5: the caller reads the count; while nobody but the server changed the page, it must be the
//      server's count
// Each input starts from the server's own page, whole, with a count of 0.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/word/remote/change_page.h"

namespace {

using word::remote::ChangePage;

// The server's page, published once for the whole run: a page stays mapped until its process
// ends, so one per input would pile mappings up. A second name for its file brings it back
// after an input has replaced it.
struct Server {
  Server() {
    socket = dir.filePath(QStringLiteral("socket"));
    path = word::remote::changePagePath(QFile::encodeName(socket));
    kept = path + ".kept";
    spare = path + ".spare";
    count = published.publish(socket);
    if (!count || ::link(path.constData(), kept.constData()) != 0) std::abort();
  }
  QTemporaryDir dir;
  QString socket;
  QByteArray path;
  QByteArray kept;   // a second name of the server's page
  QByteArray spare;  // a name files are made under before they take the page's
  word::remote::PublishedChanges published;
  std::atomic<quint64>* count = nullptr;
};

Server& server() {
  static Server* made = new Server;  // lives as long as the process, as the page does
  return *made;
}

qint64 sizeOf(const QByteArray& path) {
  struct stat s {};
  return ::stat(path.constData(), &s) == 0 ? s.st_size : -1;
}

void replaceWith(const QByteArray& bytes) {
  Server& s = server();
  const int fd = ::open(s.spare.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  if (::write(fd, bytes.constData(), bytes.size()) != bytes.size()) std::abort();
  ::close(fd);
  if (::rename(s.spare.constData(), s.path.constData()) != 0) std::abort();
}

// The server's page back under its name, whole, with a count of 0.
void restore() {
  Server& s = server();
  ::unlink(s.spare.constData());
  if (::link(s.kept.constData(), s.spare.constData()) != 0 ||
      ::rename(s.spare.constData(), s.path.constData()) != 0 ||
      ::truncate(s.kept.constData(), sizeof(ChangePage)) != 0) {
    std::abort();
  }
  s.count->store(0);
  const qint64 pid = ::getpid();
  const int fd = ::open(s.kept.constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0 || ::pwrite(fd, &pid, sizeof pid, offsetof(ChangePage, pid)) != sizeof pid) {
    std::abort();
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Server& s = server();
  restore();
  word::remote::WatchedChanges watched(QFile::encodeName(s.socket), ::getpid());
  bool untouched = true;  // only the server changed the page since it was restored
  quint64 expected = 0;
  size_t at = 0;
  const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
  while (at < size) {
    switch (next() % 6) {
      case 0:
        if (sizeOf(s.kept) >= qint64(sizeof(ChangePage))) {
          s.count->fetch_add(1);
          ++expected;
        }
        break;
      case 1:
        if (::truncate(s.path.constData(), next() % 17) != 0) std::abort();
        untouched = false;
        break;
      case 2:
        if (::truncate(s.path.constData(), 16 + 256 * next()) != 0) std::abort();
        break;
      case 3: {
        const int offset = next() % 24;
        QByteArray bytes;
        for (int n = next() % 9; n > 0; --n) bytes.append(char(next()));
        const int fd = ::open(s.path.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::pwrite(fd, bytes.constData(), bytes.size(), offset) != bytes.size()) {
          std::abort();
        }
        ::close(fd);
        untouched = untouched && bytes.isEmpty();
        break;
      }
      case 4: {
        QByteArray bytes;
        for (int n = next() % 25; n > 0; --n) bytes.append(char(next()));
        replaceWith(bytes);
        untouched = false;
        break;
      }
      case 5: {
        const std::optional<quint64> count = watched.count();
        if (untouched && count != expected) {
          std::fprintf(stderr, "read %lld, the server's count is %llu\n",
                       count ? static_cast<long long>(*count) : -1LL,
                       static_cast<unsigned long long>(expected));
          std::abort();
        }
        break;
      }
    }
  }
  return 0;
}
