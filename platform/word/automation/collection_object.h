/*
 * Turns two callbacks into a scriptable list, asking count_ afresh on each call, so the list
 * follows its source as it grows or shrinks.
 */
#pragma once

#include <functional>

#include "platform/word/automation/automation_object.h"

namespace word {

// A read-only collection: Count and Item(index) (also as the default member).
class CollectionObject : public AutomationObject<CollectionObject> {
 public:
  CollectionObject(std::shared_ptr<model::Application> app, std::function<int()> count,
                   std::function<Variant(int)> item)
      : AutomationObject(std::move(app)), count_(std::move(count)), item_(std::move(item)) {}
  static const MemberTable<CollectionObject>& members();

  Variant item(int index) const {
    // Indices start at 1, so item_ never sees 0 or one past the count, and an empty list raises
    // for every index.
    if (index < 1 || index > count_()) raise(err::kNoSuchMember);
    return item_(index);
  }

 private:
  std::function<int()> count_;
  std::function<Variant(int)> item_;
};

}  // namespace word
