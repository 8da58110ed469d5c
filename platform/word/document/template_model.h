#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/word/document/document_model.h"

namespace word::model {

// One AutoText entry: its content is a small document of its own (text,
// inline objects and floating shapes, anchored in its main story).
struct AutoTextEntry {
  QString name;
  std::shared_ptr<Document> content;
};

// A template loaded in the word processor: its file and its AutoText entries.
struct Template {
  QString fullName;  // the file's absolute path
  std::vector<AutoTextEntry> entries;

  QString name() const;  // the file name
  // The entry of that name: the one of exactly that name, else one differing only in case.
  AutoTextEntry* find(const QString& entryName);
};

}  // namespace word::model
