#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/word/document/document_model.h"
#include "platform/word/text/list_model.h"

namespace word::docx {

// The kinds of file the word processor opens, as their content tells them, whatever their name.
enum class FileKind {
  Package,      // a .docx (or .dotx, .docm) package: a zip
  Word97,       // a Word 97-2003 document: a compound file
  Rtf,          // RTF
  FlatPackage,  // a package written as one XML file (pkg:package)
  Word2003Xml,  // a Word 2003 XML document (w:wordDocument)
  Empty,
  Unknown,
};

// The kind of a file from its first bytes (up to a few kilobytes): their signature, or an XML
// file's root element.
FileKind fileKind(const QByteArray& head);

// A file opened as a document.
struct OpenedFile {
  std::shared_ptr<model::Document> document;
  // For a file that is no .docx, read or converted: what the user is told as it opens, and the
  // .docx beside it that saving writes (the file itself is never written over).
  QString notice;
  QString savePath;
};

// Opens the file at `path` by its kind: a package as it is, RTF, flat and Word 2003 XML by the
// readers of their own, a Word 97-2003 document converted by LibreOffice where it is installed.
// A file none of them reads raises PackageError with a message naming its kind and what to do.
OpenedFile openFile(const QString& path, const model::ListGalleries& galleries);

}  // namespace word::docx
