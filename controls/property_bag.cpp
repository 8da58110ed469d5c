/*
 * Keeps the values in a plain list searched from the front, so reads and writes share one
 * case-blind lookup.
 */
#include "controls/property_bag.h"

namespace controls {

qsizetype PropertyBag::indexOf(const QString& name) const {
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) {
      return i;
    }
  }
  return -1;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& def) const {
  const qsizetype i = indexOf(name);
  return i < 0 ? def : entries_[i].second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& def) {
  const qsizetype i = indexOf(name);
  if (!def.isNull() && value == def) {
    if (i >= 0) {
      // Drops the earlier value; otherwise a later read would return it instead of the default.
      entries_.removeAt(i);
    }
    return;
  }
  if (i >= 0) {
    // Replacing keeps the entry's place and the spelling it was first written with.
    entries_[i].second = value;
  } else {
    entries_.append({name, value});
  }
}

bool PropertyBag::contains(const QString& name) const { return indexOf(name) >= 0; }

QStringList PropertyBag::names() const {
  QStringList names;
  for (const auto& entry : entries_) {
    names << entry.first;
  }
  return names;
}

}  // namespace controls
