#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// What the readable sources of the shipped files have in common.
namespace assets {

// A fault in a source, with the line it is on.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of one line of a source, split at blanks; a word with blanks is
// written in double quotes, and "" is an empty word.
QStringList sourceWords(const QString& line);

}  // namespace assets
