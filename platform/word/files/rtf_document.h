#pragma once

#include <QByteArray>

#include "platform/word/files/ooxml_package.h"

namespace word::docx {

// The package an RTF document opens as: a document whose body is the RTF whole, as an embedded
// chunk, which the reader takes into the text with what RTF chunks keep (paragraphs, their runs'
// bold, italic, underline, size and colour), on an A4 page with a Chinese Word's margins.
ooxml::Package rtfDocumentPackage(const QByteArray& rtf);

}  // namespace word::docx
