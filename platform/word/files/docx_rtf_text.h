#pragma once

#include <QByteArray>

#include "platform/word/files/docx_alt_chunk.h"

namespace word::docx {

// The paragraphs of an RTF document with the character formatting they carry (bold, italic,
// underline, size, colour); what else it holds (pictures, objects, styles, tables' frames) is
// left out, its text kept, a table's cells apart by tabs.
ChunkText rtfText(const QByteArray& data);

}  // namespace word::docx
