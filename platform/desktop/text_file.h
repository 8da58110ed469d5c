#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

// The lines of a text file, or why it could not be read.
struct TextLines {
  QStringList lines;
  QString error;  // empty when the file was read

  bool ok() const { return error.isEmpty(); }
};

// Reads a text file of the user's: UTF-8 (with or without a byte-order mark) when its bytes are
// valid UTF-8, else code page 936, the encoding of older Chinese text files; a byte-order mark
// decides for UTF-8 even when bytes further on are damaged. Lines end at CR LF, LF or a lone
// CR; a break at the very end starts no further line. A missing or unreadable file gives no
// lines and the reason in `error`.
TextLines readTextLines(const QString& path);

}  // namespace desktop
