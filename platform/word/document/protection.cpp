/*
 * Rebuilds a document's edit protection from what its stories and sections hold. protect() clears
 * the old state, then files the edGrp and ed values of each permission start under its mark, and
 * asks leftOpen() about each section's properties. A kind that restricts nothing stops after the
 * reset, with no ranges or sections gathered.
 */
#include "platform/word/document/protection.h"

#include "platform/word/document/document_model.h"

namespace word::model {
namespace {

// Whether a section's properties leave it open in a forms paper: a section is protected unless
// its w:formProt says off.
bool leftOpen(const std::optional<KeptXml>& sectPr) {
  const KeptXml* formProt = sectPr ? sectPr->child(KeptKind::FormProtection) : nullptr;
  if (!formProt) return false;
  const QString val = formProt->attribute(QStringLiteral("val"));
  return val == u"0" || val == u"false" || val == u"off";
}

}  // namespace

void protect(Document& doc, ProtectionKind kind) {
  EditProtection& p = doc.context().protection;
  p = EditProtection{};
  p.kind = kind;
  if (!p.restricts()) return;
  const auto& marks = doc.context().marks;
  for (const auto& [id, object] : doc.inlineObjects) {
    if (!object.kept || object.kept->kind != KeptKind::PermissionStart) continue;
    const auto mark = marks.find(std::uint32_t(id));
    if (mark == marks.end()) continue;
    p.ranges[mark->second] = {object.kept->attribute(QStringLiteral("edGrp")),
                              object.kept->attribute(QStringLiteral("ed"))};
  }
  p.main = doc.mainStory();
  for (const Document::TextSection& section : doc.sections()) {
    // Section 0 has its properties in the document itself, the others in the inline object of the
    // same id; one whose object is not found counts as protected.
    const auto object = doc.inlineObjects.find(section.id);
    p.openSections[std::uint32_t(section.id)] =
        leftOpen(section.id == 0                     ? doc.kept.section
                 : object != doc.inlineObjects.end() ? object->second.kept
                                                     : std::nullopt);
  }
}

}  // namespace word::model
