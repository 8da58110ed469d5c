#pragma once

#include <QString>
#include <memory>

#include "platform/word/document_model.h"
#include "platform/word/list_model.h"
#include "platform/word/ooxml_package.h"

namespace word::docx {

// Reads a .docx package into a new document named `name`: text, runs and
// their formats, fields, paragraphs and their formats, lists, headers, page
// set-up and settings. Lists made from a gallery template are linked to
// that template of `galleries` again. Anything it does not know it skips;
// a package it cannot read raises ooxml::PackageError (kind Corrupt).
std::shared_ptr<model::Document> readDocx(const ooxml::Package& package, const QString& name,
                                          const model::ListGalleries& galleries);

// Reads the file at `path`; the document is named after the file.
std::shared_ptr<model::Document> openDocx(const QString& path,
                                          const model::ListGalleries& galleries);

}  // namespace word::docx
