#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/word/files/ooxml_package.h"

namespace word::docx {

// The namespace of a Word 2003 XML document (w:wordDocument).
inline const QString kWord2003Namespace =
    QStringLiteral("http://schemas.microsoft.com/office/word/2003/wordml");

// A Word 2003 XML document as the package of the later markup it says the same in, and what of
// it that package leaves out, in the user's words.
struct Word2003Package {
  ooxml::Package package;
  QStringList unread;
};

// Rewrites a Word 2003 XML document in the markup of a .docx: its text, paragraphs and runs
// with their formats, tables, styles, lists, sections with their headers and footers, notes,
// bookmarks, hyperlinks, fields and pictures (w:binData), drawings of the older markup as
// they are. Comments, tracked changes (the text is read as if they were accepted) and embedded
// objects' data are left out and named. Raises PackageError (Corrupt) naming `path` when the
// file is no well-formed Word 2003 XML, or TooLarge past the limits of a package.
Word2003Package convertWord2003(const QByteArray& xml, const QString& path);

}  // namespace word::docx
