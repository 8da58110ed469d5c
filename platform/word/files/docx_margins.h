#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "platform/word/document/document_model.h"
#include "platform/word/files/ooxml_package.h"

// The headers and footers of a document's sections as a package holds them: each a part the
// section's properties name by a relationship of the main part (w:headerReference,
// w:footerReference), read into a story, and written back as read while it is unchanged.
namespace word::docx {

class DrawingWriter;
class KeptWriter;
class PackageMedia;

// One of a section's references: whether a footer's, the kind (1 primary, 2 first page, 3 even
// pages) and the relationship's id.
struct MarginReference {
  bool footer = false;
  int kind = model::kPrimaryMargin;
  QString id;
};

// The reference `element` (w:headerReference or w:footerReference, given its name's local part
// and its w:type and r:id) makes; nothing for another element.
std::optional<MarginReference> marginReference(QStringView name, QStringView type,
                                               const QString& id);

// Takes the references out of a section's kept properties.
std::vector<MarginReference> takeReferences(model::KeptXml& sectPr);

// Reads the headers and footers the sections of `doc` name into stories with `read`, each part
// once however many sections name it: those of section `id` are `references[id]` (0 the last
// section's). Each keeps its part as read, with its relationships; the parts it relates to are
// kept in `doc.kept` beside the others.
void readMargins(const ooxml::Package& package, const QString& main,
                 const std::map<int, std::vector<MarginReference>>& references,
                 model::Document& doc,
                 const std::function<void(const QString& part, model::Story&)>& read);

// Relates the headers and footers the sections of `doc` read from a file have from the main part
// under the ids they had, before the kept parts take theirs.
void relateMarginsAsRead(model::Document& doc, KeptWriter& kept);

// Writes the parts of the headers and footers the sections of `doc` have of their own and relates
// the new ones from the main part through `kept`: those read from a file under the names they
// had, as read while unchanged; returns each section's references (w:headerReference,
// w:footerReference), by the section's id, in the order they were read, those added since
// after them.
std::map<int, std::vector<model::KeptXml>> addMarginParts(ooxml::PackageBuilder& package,
                                                          PackageMedia& media, model::Document& doc,
                                                          KeptWriter& kept);

}  // namespace word::docx
