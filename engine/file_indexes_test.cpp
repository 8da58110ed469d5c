#include "engine/file_indexes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/watchdog.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

void writeFile(const QString& path, const QByteArray& bytes, int secondsFromNow) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  ASSERT_TRUE(file.flush());  // written before the time is set, or closing sets it again
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsFromNow),
                               QFileDevice::FileModificationTime));
}

// Reads a file's bytes as its index; a read of a file that holds "slow" waits until let go.
class Reads {
 public:
  std::shared_ptr<QByteArray> read(const QString& path) {
    ++count;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    auto bytes = std::make_shared<QByteArray>(file.readAll());
    if (*bytes == "slow") {
      std::unique_lock lock(mutex_);
      slowStarted_ = true;
      changed_.notify_all();
      changed_.wait(lock, [&] { return slowLetGo_; });
    }
    return bytes;
  }
  void waitForSlowRead() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return slowStarted_; });
  }
  void letSlowReadGo() {
    std::lock_guard lock(mutex_);
    slowLetGo_ = true;
    changed_.notify_all();
  }

  std::atomic<int> count = 0;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool slowStarted_ = false;
  bool slowLetGo_ = false;
};

// A template changed while its old contents are still being read ahead: its new contents are read
// and there at once, without waiting for the old read, which runs out on its own.
TEST(FileIndexesTest, AFileChangedWhileReadAheadIsThereAtOnce) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"user.dot"_s);
  Reads reads;
  {
    FileIndexes<QByteArray> indexes([&](const QString& p) { return reads.read(p); });
    writeFile(path, "slow", 0);
    indexes.readAhead(path);
    reads.waitForSlowRead();

    writeFile(path, "changed", 5);
    {
      const Watchdog watchdog("the index of a changed file", std::chrono::seconds(60));
      const std::shared_ptr<QByteArray> now = indexes.get(path);
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(*now, "changed");
      // A second read ahead of the same file as it is now starts nothing, and waits for nothing.
      indexes.readAhead(path);
      EXPECT_EQ(*indexes.get(path), "changed");
    }
    EXPECT_EQ(reads.count, 2);
    reads.letSlowReadGo();
  }
}

// A file read once is known while it stays as it is; one that cannot be read is tried again.
TEST(FileIndexesTest, AnUnchangedFileIsReadOnceAndAMissingOneAgain) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"tavo.dot"_s);
  Reads reads;
  FileIndexes<QByteArray> indexes([&](const QString& p) { return reads.read(p); });
  EXPECT_EQ(indexes.get(path), nullptr);
  EXPECT_EQ(indexes.get(path), nullptr);
  EXPECT_EQ(reads.count, 2);
  writeFile(path, "entries", 0);
  indexes.readAhead(path);
  EXPECT_EQ(*indexes.get(path), "entries");
  EXPECT_EQ(*indexes.get(path), "entries");
  EXPECT_EQ(reads.count, 3);
}

}  // namespace
}  // namespace engine
