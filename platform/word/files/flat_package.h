#pragma once

#include <QByteArray>
#include <QString>

#include "platform/word/files/ooxml_package.h"

namespace word::docx {

// The namespace of a package written as one XML file (pkg:package), as Word saves "Word XML
// 文档" and puts documents on the clipboard.
inline const QString kFlatPackageNamespace =
    QStringLiteral("http://schemas.microsoft.com/office/2006/xmlPackage");

// The package a flat XML package holds: each pkg:part with its XML (pkg:xmlData) or its bytes
// (pkg:binaryData, base64) under its name, and [Content_Types].xml stating each part's
// pkg:contentType. Raises PackageError (Corrupt) naming `path` when the file is no well-formed
// flat package, or TooLarge past the limits of a package.
ooxml::Package readFlatPackage(const QByteArray& xml, const QString& path);

}  // namespace word::docx
