/*
 * Keeps paths newest first and cuts the oldest from the back when they outgrow the maximum.
 */
#include "platform/word/recent_files.h"

#include <algorithm>

namespace word::model {

void RecentFiles::setMaximum(int maximum) {
  maximum_ = std::clamp(maximum, 0, kLimit);
  if (int(paths_.size()) > maximum_) paths_.resize(maximum_);
}

void RecentFiles::add(const QString& path) {
  // Erasing first keeps a path used again from pushing out another.
  std::erase(paths_, path);
  paths_.insert(paths_.begin(), path);
  if (int(paths_.size()) > maximum_) paths_.resize(maximum_);
}

}  // namespace word::model
