#pragma once

#include <QString>

#include "platform/word/document/document_model.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/list_model.h"

namespace word::docx {

// Adds the numbering part of `doc` (its lists' definitions) to `package`, related from main
// part `main`: the part the document was read with, as read, and the lists the word processor
// made since; or, for a document read without one, a part of its lists (none when it has none).
// `galleries` names the gallery templates lists were made from, so that they continue across a
// save and an open.
void addNumberingPart(ooxml::PackageBuilder& package, const model::Document& doc,
                      const model::ListGalleries& galleries, const QString& main);

}  // namespace word::docx
