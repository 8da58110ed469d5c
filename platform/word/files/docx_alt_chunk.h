#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/format_properties.h"

namespace word::docx {

// What an embedded chunk (w:altChunk) holds: another document, given whole in a part of the
// paper, whose content stands where the chunk does.
enum class ChunkKind { Document, Html, Rtf, Text, Unknown };

struct AltChunk {
  ChunkKind kind = ChunkKind::Unknown;
  QString part;  // its name in the package
  const QByteArray* data = nullptr;
};

// The chunk relationship `id` of part `source` names; nullopt when the package has no such part.
std::optional<AltChunk> findAltChunk(const ooxml::Package& package, const QString& source,
                                     const QString& id);

// A run of a chunk given as HTML, RTF or plain text: its text (a manual line break as 0x0B) and
// the formatting it carries.
struct ChunkRun {
  QString text;
  model::RunProperties format;
};
using ChunkParagraph = std::vector<ChunkRun>;

// The paragraphs of a chunk given as HTML, RTF or plain text, and whether pictures it holds
// were left out.
struct ChunkText {
  std::vector<ChunkParagraph> paragraphs;
  bool leftPictures = false;
};
ChunkText chunkText(const AltChunk& chunk);

}  // namespace word::docx
