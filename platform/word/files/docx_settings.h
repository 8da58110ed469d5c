#pragma once

#include <QString>
#include <vector>

#include "platform/word/document/document_model.h"
#include "platform/word/files/ooxml_package.h"

// The settings part (word/settings.xml): a part the document holds only some of (its view, the
// attached template, tab stops, headers of odd and even pages, how notes are numbered), the rest
// kept as the file gave it.
namespace word::docx {

// Reads settings part `name` of `package` into `doc`: what the document holds of it (view, zoom,
// attached template, default tab stop, headers of odd and even pages) and the compatibility mode
// it is laid out by. Returns the East Asian language the document's theme fonts are chosen for
// ("" when it names none).
QString readSettings(const ooxml::Package& package, const QString& name, model::Document& doc);

// The attached template a relationship's target names: a local file by its path, anything else
// as written.
QString templatePath(const QString& target);

// The elements of the settings part stating what `doc` holds, in the part's order, its attached
// template named by relationship `templateId`; what the document leaves at its default where a
// file may leave it out (no template, styles not updated on opening) states nothing.
std::vector<model::KeptXml> heldSettings(const model::Document& doc, const QString& templateId);

// The relationship of the settings part `doc` was read with that names its attached template
// now; "" when none does.
QString keptTemplateId(const model::Document& doc);

// Adds the settings part of `doc` to `package`, related from main part `main`: the part the
// document was read with, its relationships and its elements as read but for what the document
// changed since, stated again in place; or, for a document read without one, a new part.
void addSettingsPart(ooxml::PackageBuilder& package, const model::Document& doc,
                     const QString& main);

}  // namespace word::docx
