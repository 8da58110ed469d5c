#pragma once

#include <QString>

#include "platform/word/document_model.h"
#include "platform/word/list_model.h"
#include "platform/word/ooxml_package.h"

namespace word::docx {

// The .docx package of a document: its main text, headers, lists, page
// set-up and settings. `galleries` names the gallery templates its lists
// were made from, so that lists continue across a save and an open.
ooxml::Package documentPackage(model::Document& doc, const model::ListGalleries& galleries);

// Writes the document as a .docx file, safely (temporary file, then
// rename); raises ooxml::PackageError when the file cannot be written.
void saveDocx(model::Document& doc, const model::ListGalleries& galleries, const QString& path);

}  // namespace word::docx
