#pragma once

#include <QSet>
#include <QXmlStreamWriter>
#include <map>
#include <optional>

#include "platform/word/document/document_model.h"
#include "platform/word/files/docx_core_properties.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/files/read_budget.h"

namespace word::docx {

// The parts of `package` a document keeps without reading them, and, in turn, whatever these
// relate to: those the package relates to beside the main part `main` (document properties, a
// thumbnail); those `main` relates to that the writer does not make from the document (notes,
// comments, the font table, web settings, custom XML...) or that it relates to by an id kept
// markup names (`linked`: an embedded object's data and picture, an earlier section's headers);
// and its settings and numbering parts, kept apart, with the note properties of the settings,
// their elements counted against `budget`.
model::KeptPackage readKeptPackage(const ooxml::Package& package, const QString& main,
                                   const QSet<QString>& linked, ReadBudget& budget);

// Part `name` as read with its relationships but those to parts the package does not have, for
// a part the document writes back as read while what it read of it is unchanged; the parts it
// relates to are kept in `kept` as those readKeptPackage keeps. `seen` holds the parts kept or
// written otherwise (`name` among them), which are not kept again; nothing when the package has
// no such part.
std::optional<model::KeptPart> partWithRelated(const ooxml::Package& package, const QString& name,
                                               model::KeptPackage& kept, QSet<QString>& seen);

// The document properties part (docProps/core.xml) among the kept parts; null when there is
// none.
const model::KeptPart* corePropertiesPart(const model::KeptPackage& kept);

// The ids of the main part's relationships that kept markup in `objects`
// names.
QSet<QString> linkedIds(const model::InlineObjects& objects);
// The ids of relationships `element` names.
QSet<QString> linkedIds(const model::KeptXml& element);
// The relationships the markup a shape keeps as read names (a chart's, a fallback's picture).
QSet<QString> linkedIds(const model::Shape& shape);
// The ids of relationships the markup round runs of `wrappers` names.
QSet<QString> linkedIds(const model::WrapperTable& wrappers);

// Puts what a document kept back into a package being written.
class KeptWriter {
 public:
  // `macros`: whether the package carries the macros a document kept (its vbaProject and the
  // parts that go with it), as a macro-enabled document or template does.
  KeptWriter(ooxml::PackageBuilder& package, const model::KeptPackage& kept, QString main,
             bool macros = false);

  // Adds the kept parts under their own names, before any other part takes a name, relates
  // them from the package and the main part as they were, and records `stamp`, a save of
  // changes, in the core properties.
  void addParts(const std::optional<SaveStamp>& stamp);
  // Relates the main part as `relation` does, under its id, which kept markup names it by;
  // before addParts, so that the id is still free.
  void relateAs(const model::KeptRelation& relation);
  // Relates part `target` from the main part by a new relationship of `type`; returns the id
  // kept markup written through this names it by.
  QString relateNew(const QString& type, const QString& target);
  // Writes a kept element of the main part; the relationships it names are
  // made again, under the ids the new package gives them.
  void write(QXmlStreamWriter& xml, const model::KeptXml& element);
  // Writes the attributes of such an element, into the element just started.
  void writeAttributes(QXmlStreamWriter& xml, const model::KeptXml& element);
  // The id the new package gives the main part's kept relationship `id`, made on first use;
  // nothing when the part kept no such relationship.
  std::optional<QString> relationId(const QString& id);

 private:
  ooxml::PackageBuilder& package_;
  const model::KeptPackage& kept_;
  const QString main_;
  const bool macros_;
  // The value to write of a kept attribute: a relationship's id as the new package gives it.
  QString value(const model::KeptXml::Attribute& a);

  std::map<QString, QString> ids_;  // a kept relationship's id -> its id in the new package
};

// Writes a kept element, or its attributes into the element just started, through `kept` where
// the part has one (the main part), else as read.
void writeKeptThrough(QXmlStreamWriter& xml, const model::KeptXml& element, KeptWriter* kept);
void writeKeptAttributesThrough(QXmlStreamWriter& xml, const model::KeptXml& element,
                                KeptWriter* kept);

}  // namespace word::docx
