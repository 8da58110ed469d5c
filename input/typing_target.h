#pragma once

#include <QString>
#include <functional>

#include "engine/key_filter.h"

namespace input {

// Where the input line's key rules make their edits: the line itself, or the suggestion query
// that collects what is typed in its place, shown on the query label of the suggestion row.
struct TypingTarget {
  engine::ChemTextBox& line;
  QString& SuggestQuery;
  bool SuggestMode;
  // Puts a text on the query label.
  std::function<void(const QString&)> showQuery;
};

}  // namespace input
