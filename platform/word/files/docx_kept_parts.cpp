/*
 * Carries the parts of a package that the document model does not take apart from the file read to
 * the file written. On reading, it walks the relationships of the package and then of the main
 * part, storing each part reached as raw bytes with its own relationships. On writing, KeptWriter
 * puts those parts back under their old names and translates the relationship ids in kept markup
 * to the ids of the new package. That translation lives in one map shared by its methods, so kept
 * markup of the main part has to be written through the same KeptWriter that added the parts.
 */
#include "platform/word/files/docx_kept_parts.h"

#include <QXmlStreamReader>
#include <algorithm>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_vml_reader.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

const QString kRelCoreProperties = QStringLiteral(
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");

// Whether the main part's relationships of `type` are the writer's own to make: to the parts it
// writes from the document (styles, theme, settings, numbering, the last section's headers and
// footers, pictures, embedded chunks taken into the text). Parts of these kinds are kept only
// where kept markup names them.
bool writerMakes(const QString& type) {
  static const QStringList kKinds = {QStringLiteral("styles"),   QStringLiteral("theme"),
                                     QStringLiteral("settings"), QStringLiteral("numbering"),
                                     QStringLiteral("header"),   QStringLiteral("footer"),
                                     QStringLiteral("image"),    QStringLiteral("aFChunk")};
  // Compares only what follows the last slash, so a type ending in "/relationships/header" gives
  // "header" whatever namespace precedes it. Without a slash lastIndexOf gives -1, and mid(0)
  // compares the whole type.
  return kKinds.contains(type.mid(type.lastIndexOf(u'/') + 1));
}

// The parts that carry a document's macros: a package that is not macro-enabled leaves them out,
// as Word does saving such a document under a name that cannot carry them.
bool isMacroPart(const model::KeptPart& part) {
  return part.contentType == u"application/vnd.ms-office.vbaProject" ||
         part.contentType == u"application/vnd.ms-word.vbaData+xml";
}
// A relationship carries no content type, so it is told by the ending of its type instead. This
// and isMacroPart have to cover the same kinds, or a relationship could be written to a part that
// was left out.
bool isMacroRelation(const model::KeptRelation& r) {
  return r.type.endsWith(u"/vbaProject") || r.type.endsWith(u"/wordVbaData");
}

// A relationship of the main part whose part is kept whole, related again whether or not kept
// markup names it.
bool keptWhole(const model::KeptRelation& r) { return !r.external && !writerMakes(r.type); }

// The target stays as the file spells it, relative to the part it belongs to; whoever uses it
// resolves it against that part's name.
model::KeptRelation keptRelation(const ooxml::RelationshipEntry& e) {
  return {e.id, e.type, e.target, e.external};
}

// Declared ahead because partAsRead and keepPart call each other to follow relationships to any
// depth.
bool keepPart(const ooxml::Package& package, const QString& name, model::KeptPackage& kept,
              QSet<QString>& seen);

// Part `name` as read, with its relationships but those to parts the package does not have;
// the parts these relate to are kept in turn. Nothing when the package has no such part.
std::optional<model::KeptPart> partAsRead(const ooxml::Package& package, const QString& name,
                                          model::KeptPackage& kept, QSet<QString>& seen) {
  const QByteArray* data = package.part(name);
  if (!data) return std::nullopt;
  model::KeptPart part{name, package.contentType(name), *data, {}};
  if (part.contentType.isEmpty()) part.contentType = QStringLiteral("application/octet-stream");
  for (const ooxml::RelationshipEntry& e : ooxml::readRelationshipEntries(package, name)) {
    // An external target is no part of the package, so its relationship is kept without a lookup.
    // For the others, keepPart both stores the part and tells whether it exists.
    if (e.external || keepPart(package, ooxml::resolveTarget(name, e.target), kept, seen))
      part.relations.push_back(keptRelation(e));
  }
  return part;
}

// Keeps part `name` and, through its relationships, the parts it relates to; false when the
// package has no such part.
bool keepPart(const ooxml::Package& package, const QString& name, model::KeptPackage& kept,
              QSet<QString>& seen) {
  // A part met again may still be in the middle of being read, when two parts relate to each
  // other, and so not yet be in kept.parts. The package itself is asked instead.
  if (seen.contains(name)) return package.part(name) != nullptr;
  // Marked before its relationships are followed; otherwise a cycle of parts would recurse without
  // end.
  seen.insert(name);
  std::optional<model::KeptPart> part = partAsRead(package, name, kept, seen);
  if (part) kept.parts.push_back(std::move(*part));
  return part.has_value();
}

// How notes are numbered and which notes separate them from the text.
void keepNoteSettings(const ooxml::Package& package, const QString& settings,
                      model::KeptPackage& kept, ReadBudget& budget) {
  readPart(package, settings, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      if (isW(xml, u"footnotePr") || isW(xml, u"endnotePr")) {
        kept.settings.push_back(readKept(xml, budget));
      } else {
        xml.skipCurrentElement();
      }
    }
  });
}

// Goes by the namespace of an attribute, not its name, so r:id, r:embed and r:pict are all found,
// at any depth.
void collectLinks(const model::KeptXml& e, QSet<QString>& ids) {
  for (const auto& a : e.attributes) {
    if (a.ns == kR) ids.insert(a.value);
  }
  for (const model::KeptXml& child : e.children) collectLinks(child, ids);
}

}  // namespace

model::KeptPackage readKeptPackage(const ooxml::Package& package, const QString& main,
                                   const QSet<QString>& linked, ReadBudget& budget) {
  model::KeptPackage kept;
  // The main part counts as seen from the start, so a kept part that relates back to it keeps that
  // relationship without storing the main part as a kept one.
  QSet<QString> seen = {main};
  for (const ooxml::RelationshipEntry& e : ooxml::readRelationshipEntries(package, QString())) {
    if (e.type == kRelOfficeDocument) continue;
    if (e.external || keepPart(package, ooxml::resolveTarget(QString(), e.target), kept, seen))
      kept.packageRelations.push_back(keptRelation(e));
  }
  for (const ooxml::RelationshipEntry& e : ooxml::readRelationshipEntries(package, main)) {
    const model::KeptRelation r = keptRelation(e);
    const QString target = e.external ? QString() : ooxml::resolveTarget(main, e.target);
    const bool own = e.type == kRelSettings || e.type == kRelNumbering;
    // Only the first relationship to such a part is taken here. One whose target was already seen
    // falls through and, being of a kind the writer makes, is kept only if `linked` has its id.
    if (own && !seen.contains(target)) {
      seen.insert(target);
      // Read with partAsRead rather than keepPart, so the part itself stays out of kept.parts
      // while the parts it relates to still go there.
      std::optional<model::KeptPart> part = partAsRead(package, target, kept, seen);
      if (!part) continue;
      if (e.type == kRelSettings) {
        keepNoteSettings(package, target, kept, budget);
        kept.settingsPart = std::move(part);
      } else {
        kept.numberingPart = std::move(part);
      }
      continue;
    }
    // External relationships, such as hyperlinks, and those of the writer's own kinds pass only
    // when kept markup names their id.
    if (!keptWhole(r) && !linked.contains(e.id)) continue;
    if (e.external || keepPart(package, target, kept, seen)) kept.mainRelations.push_back(r);
  }
  return kept;
}

std::optional<model::KeptPart> partWithRelated(const ooxml::Package& package, const QString& name,
                                               model::KeptPackage& kept, QSet<QString>& seen) {
  return partAsRead(package, name, kept, seen);
}

const model::KeptPart* corePropertiesPart(const model::KeptPackage& kept) {
  for (const model::KeptRelation& r : kept.packageRelations) {
    if (r.type != kRelCoreProperties || r.external) continue;
    const QString name = ooxml::resolveTarget(QString(), r.target);
    for (const model::KeptPart& part : kept.parts) {
      // Points into kept.parts, so it holds only while that list is left unchanged.
      if (part.name == name) return &part;
    }
  }
  return nullptr;
}

QSet<QString> linkedIds(const model::InlineObjects& objects) {
  QSet<QString> ids;
  for (const auto& [id, o] : objects) {
    if (o.kept) collectLinks(*o.kept, ids);
    if (o.vml) ids.unite(vmlLinkedIds(*o.vml));
    // Drawings are searched through the overload for shapes, which goes on into the items of each
    // shape.
    for (const auto& s : o.drawing) ids.unite(linkedIds(*s));
  }
  return ids;
}

QSet<QString> linkedIds(const model::Shape& shape) {
  QSet<QString> ids;
  if (shape.graphic) collectLinks(*shape.graphic, ids);
  if (shape.alternate) collectLinks(*shape.alternate, ids);
  for (const auto& member : shape.items) ids.unite(linkedIds(*member));
  return ids;
}

QSet<QString> linkedIds(const model::KeptXml& element) {
  QSet<QString> ids;
  collectLinks(element, ids);
  return ids;
}

QSet<QString> linkedIds(const model::WrapperTable& wrappers) {
  QSet<QString> ids;
  for (model::WrapperId id = 0; id < wrappers.size(); ++id) {
    for (const model::KeptXml& w : wrappers.at(id)) collectLinks(w, ids);
  }
  return ids;
}

// The builder and the kept package are held by reference and must outlive the writer.
KeptWriter::KeptWriter(ooxml::PackageBuilder& package, const model::KeptPackage& kept, QString main,
                       bool macros)
    : package_(package), kept_(kept), main_(std::move(main)), macros_(macros) {}

void KeptWriter::addParts(const std::optional<SaveStamp>& stamp) {
  for (const model::KeptRelation& r : kept_.packageRelations)
    package_.relateAs(QString(), {r.id, r.type, r.target, r.external});
  const model::KeptPart* core = corePropertiesPart(kept_);
  for (const model::KeptPart& part : kept_.parts) {
    if (!macros_ && isMacroPart(part)) continue;
    // The core part is recognised by its address in kept_.parts, so this loop has to run over the
    // same list corePropertiesPart searched, not a copy.
    package_.add(part.name, part.contentType,
                 stamp && &part == core ? stampedCoreProperties(part.data, *stamp) : part.data);
    for (const model::KeptRelation& r : part.relations)
      package_.relateAs(part.name, {r.id, r.type, r.target, r.external});
  }
  // Only relationships kept whole are made now. External ones and those of the writer's own kinds
  // wait until relationId is first asked for them, so one that no written markup names is not
  // made.
  for (const model::KeptRelation& r : kept_.mainRelations) {
    if (!macros_ && isMacroRelation(r)) continue;
    if (keptWhole(r))
      ids_[r.id] = package_.relate(main_, r.type, ooxml::resolveTarget(main_, r.target));
  }
}

void KeptWriter::relateAs(const model::KeptRelation& relation) {
  package_.relateAs(main_, {relation.id, relation.type, relation.target, relation.external});
  ids_[relation.id] = relation.id;
}

// The id returned is a key into ids_, not necessarily the id in the package; write() and
// writeAttributes() swap it for the real one. With kept ids rId1 and rId2 and nothing else in
// ids_, the loop tries both, finds them taken and settles on rId3.
QString KeptWriter::relateNew(const QString& type, const QString& target) {
  // An id no kept markup names otherwise.
  QString id;
  for (int n = 1; id.isEmpty() || ids_.count(id) ||
                  std::any_of(kept_.mainRelations.begin(), kept_.mainRelations.end(),
                              [&](const model::KeptRelation& r) { return r.id == id; });
       ++n) {
    id = QStringLiteral("rId%1").arg(n);
  }
  ids_[id] = package_.relate(main_, type, target);
  return id;
}

QString KeptWriter::value(const model::KeptXml::Attribute& a) {
  // An id that is not known is written as read, as are attributes outside the relationship
  // namespace.
  return a.ns == kR ? relationId(a.value).value_or(a.value) : a.value;
}

void KeptWriter::write(QXmlStreamWriter& xml, const model::KeptXml& element) {
  writeKept(xml, element, [this](const model::KeptXml::Attribute& a) { return value(a); });
}

void KeptWriter::writeAttributes(QXmlStreamWriter& xml, const model::KeptXml& element) {
  writeKeptAttributes(xml, element,
                      [this](const model::KeptXml::Attribute& a) { return value(a); });
}

void writeKeptThrough(QXmlStreamWriter& xml, const model::KeptXml& element, KeptWriter* kept) {
  if (kept) {
    kept->write(xml, element);
  } else {
    writeKept(xml, element);
  }
}

void writeKeptAttributesThrough(QXmlStreamWriter& xml, const model::KeptXml& element,
                                KeptWriter* kept) {
  if (kept) {
    kept->writeAttributes(xml, element);
  } else {
    writeKeptAttributes(xml, element);
  }
}

// If kept id rId7 becomes rId3 in the new package, the first call makes the relationship and
// records the pair; later calls find rId3 in ids_ and add no second relationship.
std::optional<QString> KeptWriter::relationId(const QString& id) {
  if (const auto it = ids_.find(id); it != ids_.end()) return it->second;
  for (const model::KeptRelation& r : kept_.mainRelations) {
    if (r.id != id) continue;
    const QString made =
        r.external ? package_.relateExternal(main_, r.type, r.target)
                   : package_.relate(main_, r.type, ooxml::resolveTarget(main_, r.target));
    ids_[id] = made;
    return made;
  }
  return std::nullopt;
}

}  // namespace word::docx
