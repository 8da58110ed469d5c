#pragma once

#include <QString>

namespace word::model {

// An add-in registered with the word processor: a library it loads into its own process, known
// by its ProgID. Load behaviour 3 means loaded and connected when the word processor starts.
struct ComAddIn {
  QString progId;
  QString path;  // the library's full path
  QString friendlyName;
  QString description;
  int loadBehavior = 0;
  bool connected = false;  // loaded and connected in this run

  bool operator==(const ComAddIn&) const = default;
};

}  // namespace word::model
