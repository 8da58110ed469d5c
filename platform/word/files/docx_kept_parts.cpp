#include "platform/word/files/docx_kept_parts.h"

#include <QXmlStreamReader>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

// The last word of the relationship types of the parts that hold notes and
// comments, and those that belong to comments (their state, ids, authors).
bool isAnnotation(const QString& type) {
  static const QStringList kKinds = {
      QStringLiteral("footnotes"),   QStringLiteral("endnotes"),
      QStringLiteral("comments"),    QStringLiteral("commentsExtended"),
      QStringLiteral("commentsIds"), QStringLiteral("commentsExtensible"),
      QStringLiteral("people")};
  return kKinds.contains(type.mid(type.lastIndexOf(u'/') + 1));
}

model::KeptRelation keptRelation(const ooxml::RelationshipEntry& e) {
  return {e.id, e.type, e.target, e.external};
}

// Keeps part `name` and, through its relationships, the parts it relates to.
void keepPart(const ooxml::Package& package, const QString& name, model::KeptPackage& kept,
              QSet<QString>& seen) {
  const QByteArray* data = package.part(name);
  if (!data || seen.contains(name)) return;
  seen.insert(name);
  model::KeptPart part{name, ooxml::contentType(package, name), *data, {}};
  if (part.contentType.isEmpty()) part.contentType = QStringLiteral("application/octet-stream");
  const auto entries = ooxml::readRelationshipEntries(package, name);
  for (const ooxml::RelationshipEntry& e : entries) part.relations.push_back(keptRelation(e));
  kept.parts.push_back(std::move(part));
  for (const ooxml::RelationshipEntry& e : entries) {
    if (!e.external) keepPart(package, ooxml::resolveTarget(name, e.target), kept, seen);
  }
}

// How notes are numbered and which notes separate them from the text.
void keepNoteSettings(const ooxml::Package& package, const QString& settings,
                      model::KeptPackage& kept, ReadBudget& budget) {
  if (!package.part(settings)) return;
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

void collectLinks(const model::KeptXml& e, QSet<QString>& ids) {
  for (const auto& a : e.attributes) {
    if (a.ns == kR) ids.insert(a.value);
  }
  for (const model::KeptXml& child : e.children) collectLinks(child, ids);
}

}  // namespace

model::KeptPackage readKeptPackage(const ooxml::Package& package, const QString& main,
                                   const QSet<QString>& linked, const QString& settings,
                                   ReadBudget& budget) {
  model::KeptPackage kept;
  QSet<QString> seen = {main};
  for (const ooxml::RelationshipEntry& e : ooxml::readRelationshipEntries(package, main)) {
    if (!isAnnotation(e.type) && !linked.contains(e.id)) continue;
    kept.mainRelations.push_back(keptRelation(e));
    if (!e.external) keepPart(package, ooxml::resolveTarget(main, e.target), kept, seen);
  }
  keepNoteSettings(package, settings, kept, budget);
  return kept;
}

QSet<QString> linkedIds(const model::InlineObjects& objects) {
  QSet<QString> ids;
  for (const auto& [id, o] : objects) {
    if (o.kept) collectLinks(*o.kept, ids);
  }
  return ids;
}

KeptWriter::KeptWriter(ooxml::PackageBuilder& package, const model::KeptPackage& kept, QString main)
    : package_(package), kept_(kept), main_(std::move(main)) {}

void KeptWriter::addParts() {
  for (const model::KeptPart& part : kept_.parts) {
    package_.add(part.name, part.contentType, part.data);
    for (const model::KeptRelation& r : part.relations)
      package_.relateAs(part.name, {r.id, r.type, r.target, r.external});
  }
  for (const model::KeptRelation& r : kept_.mainRelations) {
    if (isAnnotation(r.type)) {
      ids_[r.id] = package_.relate(main_, r.type, ooxml::resolveTarget(main_, r.target));
    }
  }
}

void KeptWriter::write(QXmlStreamWriter& xml, const model::KeptXml& element) {
  writeKept(xml, element, [this](const model::KeptXml::Attribute& a) {
    if (a.ns != kR) return a.value;
    if (const auto it = ids_.find(a.value); it != ids_.end()) return it->second;
    for (const model::KeptRelation& r : kept_.mainRelations) {
      if (r.id != a.value) continue;
      const QString id =
          r.external ? package_.relateExternal(main_, r.type, r.target)
                     : package_.relate(main_, r.type, ooxml::resolveTarget(main_, r.target));
      ids_[a.value] = id;
      return id;
    }
    return a.value;
  });
}

}  // namespace word::docx
