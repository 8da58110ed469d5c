#pragma once

#include <QString>
#include <vector>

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

 private:
  std::vector<QString> paths_;
  int maximum_ = 9;
};

}  // namespace word::model
