#pragma once

#include <QString>
#include <QXmlStreamWriter>

#include "platform/word/document/document_model.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/list_model.h"

namespace word::docx {

class PackageMedia;

// The .docx package of a document: its main text, headers, lists, page
// set-up, settings, floating shapes and inline objects (pictures in media
// parts). `galleries` names the gallery templates its lists
// were made from, so that lists continue across a save and an open.
// `mainType` says which kind of package it is: a document or a template, with macros or without.
ooxml::Package documentPackage(model::Document& doc, const model::ListGalleries& galleries,
                               const QString& mainType = kTypeMain);

// The type of the main part of a package saved at `path`, as its name's extension says Word's
// files of that kind are: a .docm's carries macros, a .dotx is a template, a .dotm both.
QString mainTypeFor(const QString& path);

// Adds the parts of `doc` to `package`: its main part "word/document.xml",
// of content type `mainType` and related from the package, and the parts
// that part relates to.
void addDocumentParts(ooxml::PackageBuilder& package, PackageMedia& media, model::Document& doc,
                      const model::ListGalleries& galleries, const QString& mainType);

// Starts an XML part whose root element w:`root` declares the namespaces
// our parts use.
void startPart(QXmlStreamWriter& xml, const QString& root);

// Writes the document as a .docx file, safely (temporary file, then
// rename); raises ooxml::PackageError when the file cannot be written.
void saveDocx(model::Document& doc, const model::ListGalleries& galleries, const QString& path);

}  // namespace word::docx
