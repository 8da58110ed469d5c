#pragma once

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/ooxml_package.h"

namespace word {

// Opens in `f` a package whose main part holds the paragraphs and tables `body` gives and nothing
// else (no styles, no settings), written as the `n`th paper in `dir`.
inline Document openBody(const WordFixture& f, const QTemporaryDir& dir, int n,
                         const QByteArray& body) {
  ooxml::Package package;
  package.add(
      QStringLiteral("word/document.xml"),
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
          body + "</w:body></w:document>");
  const QString path = dir.filePath(QStringLiteral("paper%1.docx").arg(n));
  package.write(path);
  return f.app.documents().open(path);
}

}  // namespace word
