#pragma once

// Packages made by the tests rather than kept as files: a part may repeat a piece of XML a
// million times and still take a few kilobytes, deflated once and its blocks repeated, as a
// hostile file is made.

#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

namespace word::generated {

// One part of a generated package: `head`, then `body` `repeat` times, then `tail`.
struct Part {
  QByteArray name, head, body;
  qint64 repeat = 1;
  QByteArray tail;
  qint64 claimed = -1;  // the unpacked size the zip's directory gives; -1: the true one
};

// The raw deflate of `bytes` as blocks that refer to nothing before them and, unless `last`,
// do not end the stream: such runs put one after the other make one stream.
inline QByteArray deflateRun(const QByteArray& bytes, bool last) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  QByteArray out(qsizetype(deflateBound(&z, uLong(bytes.size()))) + 64, Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  z.avail_in = uInt(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
  out.truncate(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

inline uLong crcOf(const QByteArray& bytes) {
  return crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
}

inline void put16(QByteArray& out, quint32 v) {
  out.append(char(v & 0xff));
  out.append(char((v >> 8) & 0xff));
}
inline void put32(QByteArray& out, quint32 v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// A zip of the parts, each part's repeated middle deflated once and its run repeated: a small
// file that unpacks to all the parts say.
inline QByteArray zipOf(const std::vector<Part>& parts) {
  QByteArray zip, directory;
  for (const Part& p : parts) {
    const QByteArray head = deflateRun(p.head, false);
    const QByteArray body = deflateRun(p.body, false);
    const QByteArray tail = deflateRun(p.tail, true);
    uLong crc = crcOf(p.head);
    const uLong bodyCrc = crcOf(p.body);
    for (qint64 i = 0; i < p.repeat; ++i) crc = crc32_combine(crc, bodyCrc, p.body.size());
    crc = crc32_combine(crc, crcOf(p.tail), p.tail.size());
    const quint64 size = p.head.size() + p.body.size() * p.repeat + p.tail.size();
    const quint64 packed = head.size() + body.size() * p.repeat + tail.size();
    const auto header = [&](QByteArray& out, bool central) {
      put32(out, central ? 0x02014b50 : 0x04034b50);
      if (central) put16(out, 20);  // made by
      put16(out, 20);               // needed
      put16(out, 0);                // flags
      put16(out, 8);                // deflated
      put16(out, 0);                // time
      put16(out, 0x21);             // date: 1980-01-01
      put32(out, quint32(crc));
      put32(out, quint32(packed));
      put32(out, quint32(p.claimed < 0 ? size : quint64(p.claimed)));
      put16(out, quint32(p.name.size()));
      put16(out, 0);  // extra field
      if (central) {
        put16(out, 0);  // comment
        put16(out, 0);  // disk
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, quint32(zip.size()));
      }
      out += p.name;
    };
    header(directory, true);
    header(zip, false);
    zip += head;
    for (qint64 i = 0; i < p.repeat; ++i) zip += body;
    zip += tail;
  }
  const quint32 at = quint32(zip.size());
  zip += directory;
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, quint32(parts.size()));
  put16(zip, quint32(parts.size()));
  put32(zip, quint32(directory.size()));
  put32(zip, at);
  put16(zip, 0);
  return zip;
}

inline const QByteArray kDocumentStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" xmlns:wpg="http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"><w:body>)";
inline const QByteArray kDocumentEnd = "</w:body></w:document>";
inline const QByteArray kTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";
inline const QByteArray kRels =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";

// The package holding document part `document`, and `more` parts beside it.
inline std::vector<Part> docx(Part document, std::vector<Part> more = {}) {
  document.name = "word/document.xml";
  std::vector<Part> parts{{"[Content_Types].xml", kTypes, {}, 0, {}},
                          {"_rels/.rels", kRels, {}, 0, {}},
                          std::move(document)};
  for (Part& p : more) parts.push_back(std::move(p));
  return parts;
}

// The package holding document part `document` and a styles part of the w:style elements
// `styles` gives (head, body repeated, tail), which the document relates to.
inline std::vector<Part> docxWithStyles(Part document, Part styles) {
  styles.name = "word/styles.xml";
  styles.head.prepend(
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)");
  styles.tail += "</w:styles>";
  Part rels{
      "word/_rels/document.xml.rels",
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)",
      {},
      0,
      {}};
  return docx(std::move(document), {std::move(rels), std::move(styles)});
}

// The package whose document part is `xml`, whole.
inline std::vector<Part> docx(const QByteArray& xml) { return docx(Part{{}, xml, {}, 0, {}, -1}); }

// Writes the package of `parts` to `path`; its size in bytes.
inline qint64 write(const QString& path, const std::vector<Part>& parts) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
  return file.write(zipOf(parts));
}

}  // namespace word::generated
