#pragma once

#include <QSet>
#include <QXmlStreamWriter>
#include <map>

#include "platform/word/document/document_model.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/files/read_budget.h"

namespace word::docx {

// The parts of `package` a document keeps without reading them: those the
// main part `main` relates to for notes and comments, and those it relates to
// by an id that kept markup of the main text names (`linked`: an embedded
// object's data and picture, an earlier section's headers); and, in turn,
// whatever these relate to. `settings`: the main part's settings part, whose
// note properties are kept too, their elements counted against `budget`.
model::KeptPackage readKeptPackage(const ooxml::Package& package, const QString& main,
                                   const QSet<QString>& linked, const QString& settings,
                                   ReadBudget& budget);

// The ids of the main part's relationships that kept markup in `objects`
// names.
QSet<QString> linkedIds(const model::InlineObjects& objects);

// Puts what a document kept back into a package being written.
class KeptWriter {
 public:
  KeptWriter(ooxml::PackageBuilder& package, const model::KeptPackage& kept, QString main);

  // Adds the kept parts under their own names, before any other part takes
  // a name, and relates the notes' and comments' parts from the main part.
  void addParts();
  // Writes a kept element of the main part; the relationships it names are
  // made again, under the ids the new package gives them.
  void write(QXmlStreamWriter& xml, const model::KeptXml& element);

 private:
  ooxml::PackageBuilder& package_;
  const model::KeptPackage& kept_;
  const QString main_;
  std::map<QString, QString> ids_;  // a kept relationship's id -> its id in the new package
};

}  // namespace word::docx
