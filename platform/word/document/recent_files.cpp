/*
 * Holds a newest-first list of paths without repeats and carries it to and from the settings
 * store. Changes go through setMaximum() and add(), which cut the list to its maximum and then
 * call the hook; loading replays the stored paths through the same two calls.
 */
#include "platform/word/document/recent_files.h"

#include <algorithm>
#include <utility>

#include "platform/settings/settings_store.h"

namespace word::model {
namespace {

const QString kApp = QStringLiteral("wordhost");
const QString kSection = QStringLiteral("RecentFiles");
const QString kMaximum = QStringLiteral("Maximum");

QString fileKey(int number) { return QStringLiteral("File%1").arg(number); }

}  // namespace

void RecentFiles::setMaximum(int maximum) {
  maximum_ = std::clamp(maximum, 0, kLimit);
  if (int(paths_.size()) > maximum_) paths_.resize(maximum_);
  notify();
}

// Taking the old entry out first turns a repeat into a move: with a, b, c listed, adding b gives
// b, a, c. At maximum 0 the new path is cut off again.
void RecentFiles::add(const QString& path) {
  std::erase(paths_, path);
  paths_.insert(paths_.begin(), path);
  if (int(paths_.size()) > maximum_) paths_.resize(maximum_);
  notify();
}

void RecentFiles::notify() const {
  if (changed) changed();
}

void loadRecentFiles(RecentFiles& list, const settings::Store& store) {
  const int maximum = store.getInt(kApp, kSection, kMaximum, list.maximum());
  std::vector<QString> paths;
  for (int n = 1; n <= RecentFiles::kLimit; ++n) {
    const QString path = store.get(kApp, kSection, fileKey(n));
    if (path.isEmpty()) break;
    paths.push_back(path);
  }
  // Oldest first, so that the newest ends up in front.
  auto changed = std::exchange(list.changed, nullptr);  // nothing new to keep
  list.setMaximum(maximum);
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) list.add(*it);
  list.changed = std::move(changed);
}

void saveRecentFiles(const RecentFiles& list, settings::Store& store) {
  // Otherwise a list gone from five files to three would leave File4 and File5 to be read back.
  store.remove(kApp, kSection);
  store.save(kApp, kSection, kMaximum, QString::number(list.maximum()));
  int n = 0;
  for (const QString& path : list.paths()) store.save(kApp, kSection, fileKey(++n), path);
}

}  // namespace word::model
