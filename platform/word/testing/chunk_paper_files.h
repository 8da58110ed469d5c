#pragma once

// A paper assembled from pieces, as Word users make one: chunks of another document, of HTML,
// of RTF and of a web archive embedded where they stand (w:altChunk), one in a table's cell.

#include <QFile>
#include <QTemporaryDir>

#include "platform/word/testing/word_paper_test_files.h"

namespace word::chunk_paper {

inline const QString kChunkRelation =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk");

// The body of the embedded document: a bold red run, a table, a numbered paragraph of its own
// list and a paragraph of a style the paper lacks.
inline const QByteArray kDocumentChunkBody = R"(<w:body>
<w:p><w:r><w:rPr><w:b/><w:color w:val="FF0000"/></w:rPr><w:t>实验原理</w:t></w:r><w:r><w:t xml:space="preserve"> 2KClO3 = 2KCl + 3O2</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblW w:w="4000" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:left w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:right w:val="single" w:sz="4" w:space="0" w:color="000000"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="000000"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>试剂</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>装置</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr></w:pPr><w:r><w:t>Numbered in the chunk</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="ChunkOnly"/></w:pPr><w:r><w:t>Chunk end</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>
</w:body>)";

inline const QByteArray kHtmlChunk =
    R"(<html><head><meta charset="utf-8"></head><body><p>Answer: <b>O₂</b> <span style="color:#0000ff">蓝色</span></p><p><i>Second</i> line</p></body></html>)";

inline const QByteArray kRtfChunk =
    R"({\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0 SimSun;}}{\colortbl;\red255\green0\blue0;}{\*\generator Test;}\f0\fs24 RTF \b bold\b0  and \cf1 crimson\cf0\par \u27687?\u27668? \'d1\'f5\par})";

inline const QByteArray kWebArchiveChunk =
    "MIME-Version: 1.0\r\nContent-Type: text/html; charset=\"utf-8\"\r\n\r\n<html><body><p>web "
    "archive</p></body></html>\r\n";

// The paper's body: a title, the document chunk, a table whose cell ends in the HTML chunk, the
// RTF chunk, a paragraph, the web archive chunk, which no reader here reads.
inline const QByteArray kChunkPaperBody = R"(<w:body>
<w:p><w:r><w:t>学案：氧气的制取</w:t></w:r></w:p>
<w:altChunk r:id="rIdChunkDocx"/>
<w:tbl><w:tblPr><w:tblW w:w="6000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="6000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="6000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>Cell before</w:t></w:r></w:p><w:altChunk r:id="rIdChunkHtml"/></w:tc></w:tr></w:tbl>
<w:altChunk r:id="rIdChunkRtf"/>
<w:p><w:r><w:t>After the chunks</w:t></w:r></w:p>
<w:altChunk r:id="rIdChunkMht"/>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>
</w:body>)";

// The bytes of a .docx whose body is `body`.
inline QByteArray documentBytes(const QByteArray& body) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chunk.docx"));
  word_paper_test::writePaper(path, body);
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// Writes a paper of the template with `body` to `path`, its main part relating by `rIdChunk...`
// ids to `chunks`: (id, part name, content type, bytes).
struct Chunk {
  QString id;
  QString part;
  QString contentType;
  QByteArray data;
};
inline void writeChunkPaper(const QString& path, const QByteArray& body,
                            const std::vector<Chunk>& chunks) {
  word_paper_test::writePaper(path, body);
  ooxml::Package package = ooxml::Package::read(path);
  const QString types = QStringLiteral("[Content_Types].xml");
  QByteArray typeList = *package.part(types);
  const QString rels = QStringLiteral("word/_rels/document.xml.rels");
  QByteArray relations = *package.part(rels);
  for (const Chunk& c : chunks) {
    package.add(c.part, c.data);
    typeList.replace("</Types>",
                     QStringLiteral(R"(<Override PartName="/%1" ContentType="%2"/></Types>)")
                         .arg(c.part, c.contentType)
                         .toUtf8());
    relations.replace(
        "</Relationships>",
        QStringLiteral(R"(<Relationship Id="%1" Type="%2" Target="%3"/></Relationships>)")
            .arg(c.id, kChunkRelation, c.part.section(u'/', 1))
            .toUtf8());
  }
  package.add(types, typeList);
  package.add(rels, relations);
  package.write(path);
}

// The paper above, written to `path`.
inline void writeChunkPaper(const QString& path) {
  writeChunkPaper(
      path, kChunkPaperBody,
      {{QStringLiteral("rIdChunkDocx"), QStringLiteral("word/afchunk.docx"),
        QStringLiteral(
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"),
        documentBytes(kDocumentChunkBody)},
       {QStringLiteral("rIdChunkHtml"), QStringLiteral("word/afchunk.htm"),
        QStringLiteral("text/html"), kHtmlChunk},
       {QStringLiteral("rIdChunkRtf"), QStringLiteral("word/afchunk.rtf"),
        QStringLiteral("application/rtf"), kRtfChunk},
       {QStringLiteral("rIdChunkMht"), QStringLiteral("word/afchunk.mht"),
        QStringLiteral("message/rfc822"), kWebArchiveChunk}});
}

}  // namespace word::chunk_paper
