#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace settings {
class Store;
}

namespace word::model {

// The files the user opened or saved lately, newest first, at most
// maximum() of them.
class RecentFiles {
 public:
  static constexpr int kLimit = 50;  // the most the list can be asked to hold

  const std::vector<QString>& paths() const { return paths_; }
  int maximum() const { return maximum_; }
  // Takes 0 to kLimit; a smaller maximum drops the oldest entries.
  void setMaximum(int maximum);
  // Puts `path` first; it is listed once however often it is used.
  void add(const QString& path);

  // Called after every change, so that the list can be kept between runs.
  std::function<void()> changed;

 private:
  void notify() const;

  std::vector<QString> paths_;
  int maximum_ = 9;
};

// The list as the word processor keeps it between runs: application
// "wordhost", section "RecentFiles", the maximum and the files newest
// first. A value that does not read leaves that part of `list` as it was.
void loadRecentFiles(RecentFiles& list, const settings::Store& store);
void saveRecentFiles(const RecentFiles& list, settings::Store& store);

}  // namespace word::model
