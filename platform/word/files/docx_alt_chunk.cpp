/*
 * Finds the part an embedded chunk's relationship names, tells its kind from content type and
 * first bytes, and turns HTML and plain text into paragraphs of formatted runs, leaving RTF to
 * rtfText. findAltChunk comes first; chunkText then reads through the pointer it stored, which is
 * not a copy, so the package's data must stay in place until then. A Document or Unknown chunk
 * yields no paragraphs here.
 */
#include "platform/word/files/docx_alt_chunk.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/word/files/docx_rtf_text.h"
#include "platform/word/text/char_format.h"

namespace word::docx {
namespace {

constexpr int kUnderlineSingle = 1;

// By the part's content type, else by what it starts with.
ChunkKind kindOf(const QString& contentType, const QByteArray& data) {
  // Must come before the HTML test: an archive may show "<html" within its first 1024 bytes.
  if (contentType.contains(u"rfc822")) return ChunkKind::Unknown;  // a web archive
  // The mark of a zip, which outweighs whatever content type is given below.
  if (data.startsWith("PK")) return ChunkKind::Document;
  if (data.startsWith("{\\rtf") || contentType.contains(u"rtf")) return ChunkKind::Rtf;
  if (contentType.contains(u"html") || data.left(1024).toLower().contains("<html"))
    return ChunkKind::Html;
  if (contentType.startsWith(u"text/plain")) return ChunkKind::Text;
  return ChunkKind::Unknown;
}

// Word's colour number (blue, green, red from the high byte down).
int wordColor(const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; }

// A value counts as given only with its bit set, so each value htmlText fills in is paired with
// this call.
void state(model::RunProperties& run, model::RunProperty p) { run.stated.set(size_t(p)); }

ChunkText htmlText(const QByteArray& data) {
  QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
  QTextDocument document;
  // The decoder is invalid when the HTML names a charset Qt cannot decode; the bytes are then read
  // as UTF-8.
  document.setHtml(decoder.isValid() ? decoder.decode(data) : QString::fromUtf8(data));
  ChunkText out;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    ChunkParagraph& paragraph = out.paragraphs.emplace_back();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat f = fragment.charFormat();
      QString text = fragment.text();
      // Qt puts this character where an image stands. It goes before the empty test, so a fragment
      // of pictures alone makes no run.
      if (text.contains(QChar::ObjectReplacementCharacter)) {
        out.leftPictures = true;
        text.remove(QChar::ObjectReplacementCharacter);
      }
      // Qt holds a <br> as a line separator.
      text.replace(QChar::LineSeparator, QChar(0x0B));
      if (text.isEmpty()) continue;
      ChunkRun run{text, {}};
      model::CharFormat& v = run.format.values;
      if (f.fontWeight() >= QFont::Bold) {
        v.bold = true;
        state(run.format, model::RunProperty::Bold);
      }
      if (f.fontItalic()) {
        v.italic = true;
        state(run.format, model::RunProperty::Italic);
      }
      if (f.fontUnderline()) {
        v.underline = kUnderlineSingle;
        state(run.format, model::RunProperty::Underline);
      }
      if (f.foreground().style() != Qt::NoBrush) {
        // Red #FF0000 becomes 0x0000FF.
        v.color = wordColor(f.foreground().color());
        state(run.format, model::RunProperty::Color);
      }
      // Zero when the fragment sets no point size; the size then stays unstated.
      if (f.fontPointSize() > 0) {
        v.size = f.fontPointSize();
        state(run.format, model::RunProperty::Size);
      }
      paragraph.push_back(std::move(run));
    }
  }
  return out;
}

ChunkText plainText(const QByteArray& data) {
  ChunkText out;
  QString text = QString::fromUtf8(data);
  // Otherwise each line would keep a trailing \r. "a\r\nb\n" gives three paragraphs, the last
  // without runs.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QString& line : text.split(u'\n')) {
    ChunkParagraph& paragraph = out.paragraphs.emplace_back();
    if (!line.isEmpty()) paragraph.push_back({line, {}});
  }
  return out;
}

}  // namespace

std::optional<AltChunk> findAltChunk(const ooxml::Package& package, const QString& source,
                                     const QString& id) {
  const auto rels = ooxml::readRelationships(package, source);
  const auto rel = rels.find(id);
  if (rel == rels.end()) return std::nullopt;
  const QByteArray* data = package.part(rel->second.target);
  if (!data) return std::nullopt;
  return AltChunk{kindOf(package.contentType(rel->second.target), *data), rel->second.target, data};
}

ChunkText chunkText(const AltChunk& chunk) {
  switch (chunk.kind) {
    case ChunkKind::Html:
      return htmlText(*chunk.data);
    case ChunkKind::Rtf:
      return rtfText(*chunk.data);
    case ChunkKind::Text:
      return plainText(*chunk.data);
    default:
      return {};
  }
}

}  // namespace word::docx
