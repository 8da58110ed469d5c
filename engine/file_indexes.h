#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// What was read of files, each read once while its file stays unchanged: an index read when it is
// first asked for, or ahead on a thread of its own. A file changed since is read again. A read
// ahead of a file changed meanwhile is let run out on its own: nothing waits for it, so the file's
// new contents are there at once however long the old read takes. `Index` is null for a file that
// cannot be read, which is read again at the next question.
template <class Index>
class FileIndexes {
 public:
  using Read = std::function<std::shared_ptr<Index>(const QString& path)>;

  // `read` runs on other threads too.
  explicit FileIndexes(Read read) : read_(std::move(read)) {}
  // Waits for the reads still running: they use what the program's end takes away.
  ~FileIndexes() = default;
  FileIndexes(const FileIndexes&) = delete;
  FileIndexes& operator=(const FileIndexes&) = delete;

  // Starts reading the file at `path` on a thread of its own, unless it is known as it is now.
  void readAhead(const QString& path) {
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    if (known(file, modified)) return;
    replace(file, {modified, std::async(std::launch::async, read_, path).share()});
  }

  // The file at `path` as it is now: known, waiting for a read of it ahead that has not ended,
  // or read now.
  std::shared_ptr<Index> get(const QString& path) {
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    Known* found = known(file, modified);
    if (!found) {
      std::promise<std::shared_ptr<Index>> now;
      now.set_value(read_(path));
      found = &replace(file, {modified, now.get_future().share()});
    }
    std::shared_ptr<Index> index = found->index.get();
    if (!index) known_.erase(file.absoluteFilePath());  // tried again next time
    return index;
  }

 private:
  struct Known {
    QDateTime modified;
    std::shared_future<std::shared_ptr<Index>> index;
  };

  static bool running(const std::shared_future<std::shared_ptr<Index>>& read) {
    return read.valid() && read.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }

  Known* known(const QFileInfo& file, const QDateTime& modified) {
    const auto it = known_.find(file.absoluteFilePath());
    if (it == known_.end() || it->second.modified != modified) return nullptr;
    return &it->second;
  }

  // The last hold on a read ahead waits for it when it goes: one still running is kept aside.
  Known& replace(const QFileInfo& file, Known now) {
    Known& slot = known_[file.absoluteFilePath()];
    if (running(slot.index)) outrun_.push_back(std::move(slot.index));
    std::erase_if(outrun_, [](const auto& read) { return !running(read); });
    slot = std::move(now);
    return slot;
  }

  Read read_;
  std::map<QString, Known> known_;
  // Reads ahead of files that changed while they ran.
  std::vector<std::shared_future<std::shared_ptr<Index>>> outrun_;
};

}  // namespace engine
