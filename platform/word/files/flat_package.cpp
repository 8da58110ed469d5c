/*
 * Splits a package written as one XML document back into separate parts held in an ooxml::Package.
 * A single stream reader walks the decoded text, and its character offsets are used to cut each
 * XML part out of that same string, so reader and string must stay in step. Binary parts are
 * decoded from base64. Content types are gathered on the way and become a part of their own once
 * the walk is over.
 */
#include "platform/word/files/flat_package.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "platform/word/files/document_limits.h"

namespace word::docx {
namespace {

using ooxml::PackageError;

[[noreturn]] void broken(const QString& path, const QXmlStreamReader& xml) {
  throw PackageError(PackageError::Kind::Corrupt,
                     QStringLiteral("%1 不是完整的 Word XML 文档：第 %2 行第 %3 列的内容不是正确的 "
                                    "XML，文件可能不完整或已损坏。")
                         .arg(path)
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber()));
}

// The text of the file, by its byte order mark, else as UTF-8 (the encoding Word writes).
QString textOf(const QByteArray& bytes) {
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
  QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
  return decoder.decode(bytes);
}

// The element `xml` stands at the start of, from `from` in `text` to its end, with the
// namespaces `inherited` declares that it uses but does not declare itself: a part of the
// package, as its own file would hold it.
QByteArray partXml(QXmlStreamReader& xml, const QString& text, qsizetype from,
                   const QXmlStreamNamespaceDeclarations& inherited) {
  // The cut-out element loses its ancestors, so their namespace declarations are written into its
  // start tag. A prefix the element declares itself is left out, since declaring it twice in one
  // tag is malformed XML.
  QString declared;
  const QXmlStreamNamespaceDeclarations own = xml.namespaceDeclarations();
  for (const QXmlStreamNamespaceDeclaration& d : inherited) {
    const bool redeclared = std::any_of(own.begin(), own.end(),
                                        [&](const auto& o) { return o.prefix() == d.prefix(); });
    if (redeclared) continue;
    declared += d.prefix().isEmpty()
                    ? QStringLiteral(" xmlns=\"%1\"").arg(d.namespaceUri())
                    : QStringLiteral(" xmlns:%1=\"%2\"").arg(d.prefix(), d.namespaceUri());
  }
  const QString name = xml.qualifiedName().toString();
  xml.skipCurrentElement();
  // The slice starts right after the xmlData start tag, so trimming removes the whitespace before
  // the element. If anything else precedes it, such as a comment, the check below fails and the
  // result is empty.
  QString element = text.sliced(from, qsizetype(xml.characterOffset()) - from).trimmed();
  if (!element.startsWith(u'<' + name)) return {};
  // Goes in directly after the tag name: for `<w:document` the name has 10 characters, so the
  // insertion is at index 11.
  element.insert(1 + name.size(), declared);
  return QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") +
         element.toUtf8();
}

}  // namespace

ooxml::Package readFlatPackage(const QByteArray& bytes, const QString& path) {
  if (bytes.size() > limits::kMaxUnpackedBytes) {
    throw PackageError(PackageError::Kind::TooLarge, limits::unpacksTooLarge());
  }
  const QString text = textOf(bytes);
  QXmlStreamReader xml(text);
  if (!xml.readNextStartElement() || xml.namespaceUri() != kFlatPackageNamespace ||
      xml.name() != u"package") {
    broken(path, xml);
  }
  QXmlStreamNamespaceDeclarations inherited = xml.namespaceDeclarations();
  ooxml::Package package;
  std::map<QString, QString> types;
  while (xml.readNextStartElement()) {
    if (xml.namespaceUri() != kFlatPackageNamespace || xml.name() != u"part") {
      xml.skipCurrentElement();
      continue;
    }
    // Drops the leading slash: "/word/document.xml" becomes "word/document.xml".
    const QString name =
        xml.attributes().value(kFlatPackageNamespace, QStringLiteral("name")).toString().mid(1);
    const QString type =
        xml.attributes().value(kFlatPackageNamespace, QStringLiteral("contentType")).toString();
    // A fresh copy for each part, so one part's declarations do not reach the next.
    QXmlStreamNamespaceDeclarations around = inherited;
    around += xml.namespaceDeclarations();
    while (xml.readNextStartElement()) {
      QByteArray data;
      if (xml.name() == u"xmlData") {
        around += xml.namespaceDeclarations();
        const qsizetype from = qsizetype(xml.characterOffset());
        if (xml.readNextStartElement()) {
          data = partXml(xml, text, from, around);
          // Without this, the inner loop would stop at the end of xmlData and the outer one at the
          // end of the part, losing the parts that follow.
          xml.skipCurrentElement();  // the end of xmlData
        }
      } else if (xml.name() == u"binaryData") {
        data = QByteArray::fromBase64(xml.readElementText().toLatin1());
      } else {
        xml.skipCurrentElement();
        continue;
      }
      if (data.size() > limits::kMaxPartBytes) {
        throw PackageError(PackageError::Kind::TooLarge, limits::partTooLarge(name));
      }
      // Bracketed names are passed over because [Content_Types].xml is built below from the
      // collected types.
      if (!name.isEmpty() && !name.contains(u'[')) {
        package.add(name, std::move(data));
        if (!type.isEmpty()) types[name] = type;
      }
    }
  }
  // The loops simply end on malformed or truncated XML, so the error has to be checked before the
  // package is completed.
  if (xml.hasError()) broken(path, xml);
  QString overrides;
  for (const auto& [name, type] : types) {
    overrides += QStringLiteral(R"(<Override PartName="/%1" ContentType="%2"/>)")
                     .arg(name.toHtmlEscaped(), type.toHtmlEscaped());
  }
  package.add(
      QStringLiteral("[Content_Types].xml"),
      (QStringLiteral(
           R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)") +
       overrides + QStringLiteral("</Types>"))
          .toUtf8());
  return package;
}

}  // namespace word::docx
