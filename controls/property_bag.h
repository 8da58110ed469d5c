#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace controls {

// The design data of one control: named values in the order written, names compared without
// regard to case. A value equal to its default is not written, so reading it back gives the
// default again.
class PropertyBag {
 public:
  // The stored value, or def when the name is missing.
  QVariant ReadProperty(const QString& name, const QVariant& def = {}) const;
  // Stores the value unless it equals def; a null def means always store.
  void WriteProperty(const QString& name, const QVariant& value, const QVariant& def = {});

  bool contains(const QString& name) const;
  QStringList names() const;

 private:
  qsizetype indexOf(const QString& name) const;
  QList<std::pair<QString, QVariant>> entries_;
};

}  // namespace controls
