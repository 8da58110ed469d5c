#pragma once

#include <QString>
#include <optional>

#include "platform/word/files/ooxml_package.h"

namespace word::docx {

// How long LibreOffice may take to convert a document, and how much memory it may map: a
// hostile or huge file stops it there, not the word processor.
inline constexpr int kConversionTimeLimitMs = 180000;
inline constexpr qint64 kConversionMemoryLimit = 3ll << 30;

// Whether LibreOffice is installed to convert documents the word processor cannot read.
bool canConvertDocuments();

// The Word 97-2003 document (.doc) at `path` as a .docx package, converted by LibreOffice in a
// child process of its own, on a copy of the file in a folder of its own, so that the original
// is never touched, within the limits above. Raises PackageError (Corrupt) saying why in the
// user's words when LibreOffice fails, is stopped, or writes no document.
ooxml::Package convertDoc(const QString& path);

}  // namespace word::docx
