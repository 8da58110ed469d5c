#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>

namespace settings {

// The contents of one application's settings file: "[Section]" lines, each followed by its
// "key=value" lines. Section and key names match case-insensitively, as registry names do,
// and keep the case they were first written with.
//
// Names and values are escaped so that any text survives the trip through the file: "\\",
// "\n", "\r", "\t" and "\=" stand for themselves, and "\s" for a space at either end (blanks
// around names and values are otherwise trimmed, so hand-edited files may use "key = value").
// Lines that are neither a section nor a key under a section are ignored.
class IniDocument {
 public:
  static IniDocument parse(const QByteArray& utf8);
  QByteArray serialize() const;

  std::optional<QString> value(QStringView section, QStringView key) const;
  bool hasSections() const;
  // The section names in file order.
  QStringList sectionNames() const;

  void setValue(const QString& section, const QString& key, const QString& value);
  bool removeKey(QStringView section, QStringView key);
  bool removeSection(QStringView section);
  // Replaces the section's keys with `entries`, creating the section where it is missing.
  void replaceSection(const QString& section, const QList<std::pair<QString, QString>>& entries);

 private:
  struct Entry {
    QString key;
    QString value;
  };
  struct Section {
    QString name;
    QList<Entry> entries;
  };

  qsizetype findSection(QStringView name) const;
  Section& sectionNamed(const QString& name);

  QList<Section> sections_;
};

}  // namespace settings
