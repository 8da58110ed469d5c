/*
 * Wraps RTF bytes, unparsed, in a minimal package: they become a part of their own, and the main
 * document's body points to it through an altChunk element.
 */
#include "platform/word/files/rtf_document.h"

#include "platform/word/files/docx_schema.h"

namespace word::docx {

ooxml::Package rtfDocumentPackage(const QByteArray& rtf) {
  ooxml::PackageBuilder b;
  const QString main = QStringLiteral("word/document.xml");
  const QString chunk = QStringLiteral("word/document.rtf");
  b.add(chunk, QStringLiteral("application/rtf"), rtf);
  // The relationship comes before the body is written because the altChunk's r:id must be the id
  // returned here.
  const QString id = b.relate(
      main,
      QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk"),
      chunk);
  b.add(
      main, kTypeMain,
      QStringLiteral(
          R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body><w:altChunk r:id="%1"/><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:body></w:document>)")
          .arg(id)
          .toUtf8());
  // The empty source stands for the package itself, whose relationship leads a reader to the main
  // part.
  b.relate(QString(), kRelOfficeDocument, main);
  return b.finish();
}

}  // namespace word::docx
