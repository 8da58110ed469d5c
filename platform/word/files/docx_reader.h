#pragma once

#include <QString>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <memory>

#include "platform/word/document/document_model.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/list_model.h"

namespace word::docx {

// Reads a .docx package into a new document named `name`: text, runs and
// their formats, fields, paragraphs and their formats, lists, headers, page
// set-up, settings, floating shapes and inline objects. Lists made from a
// gallery template are linked to that template of `galleries` again. Anything it does not know it
// skips; a package it cannot read raises ooxml::PackageError (kind Corrupt).
std::shared_ptr<model::Document> readDocx(const ooxml::Package& package, const QString& name,
                                          const model::ListGalleries& galleries);

// Runs `read` over the root element of XML part `name`; a part that is
// missing or no well-formed XML raises PackageError with the place of the fault.
void readPart(const ooxml::Package& package, const QString& name,
              const std::function<void(QXmlStreamReader&)>& read);
// The target of the first relationship of `type` in `rels`, "" for none.
QString relatedPart(const std::map<QString, ooxml::Relationship>& rels, const QString& type);

// Reads the package `load` gives, made of the file at `path` (read as it is, or converted): the
// document is named after the file, and a package that `load` or reading refuses raises
// PackageError with the file named.
std::shared_ptr<model::Document> openPackage(const std::function<ooxml::Package()>& load,
                                             const QString& path,
                                             const model::ListGalleries& galleries);
// Reads the file at `path`; the document is named after the file.
std::shared_ptr<model::Document> openDocx(const QString& path,
                                          const model::ListGalleries& galleries);

}  // namespace word::docx
