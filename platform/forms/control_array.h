#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

namespace forms {

// An indexed control array of a window: elements are loaded and unloaded by index, each knows
// its index, and `wire` runs once for each new element so the window can connect its events
// with the index. The first element loaded is the one the window designs; each later one
// starts as a hidden copy of the array's first (its copyPropertiesFrom when it has one, else
// what every control shares), for the window to place and show. The parent owns them all.
template <class T>
class ControlArray {
 public:
  ControlArray(QWidget* parent, std::function<void(T&)> wire = {})
      : parent_(parent), wire_(std::move(wire)) {}

  // The element at `index`, created on its first load. Loading a loaded index returns it.
  T& Load(int index) {
    if (auto it = items_.find(index); it != items_.end() && it->second) return *it->second;
    T* item = new T(parent_);
    item->setIndex(index);
    if (!items_.empty() && items_.begin()->second) {
      const T& first = *items_.begin()->second;
      if constexpr (requires(T & t) { t.copyPropertiesFrom(first); })
        item->copyPropertiesFrom(first);
      else
        item->copyControlProperties(first);
      item->hide();
    }
    items_[index] = item;
    if (wire_) wire_(*item);
    return *item;
  }
  // Destroys the element at `index`; nothing when it is not loaded.
  void Unload(int index) {
    if (auto it = items_.find(index); it != items_.end()) {
      delete it->second.data();
      items_.erase(it);
    }
  }

  bool contains(int index) const { return items_.count(index) > 0; }
  // The loaded element at `index`; the index must be loaded.
  T& operator()(int index) const { return *items_.at(index); }
  int Count() const { return int(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

  // Every element in index order.
  template <class F>
  void forEach(F f) const {
    for (const auto& [index, item] : items_)
      if (item) f(*item);
  }

 private:
  QWidget* parent_;
  std::function<void(T&)> wire_;
  std::map<int, QPointer<T>> items_;
};

}  // namespace forms
