/*
 * Maps a namespace and local name to a KeptKind in two steps: the namespace picks a vocabulary,
 * then that vocabulary's hash table is asked for the name. An unknown namespace or name gives
 * Other.
 */
#include "platform/word/files/docx_kinds.h"

#include <QHash>
#include <array>
#include <optional>

#include "platform/word/files/docx_schema.h"

namespace word::docx {
namespace {

std::optional<model::KeptVocabulary> vocabularyOf(QStringView ns) {
  if (ns == kW || ns == kStrictW) return model::KeptVocabulary::Word;
  if (ns == kM || ns == kStrictM) return model::KeptVocabulary::Math;
  if (ns == kW14) return model::KeptVocabulary::Word2010;
  return std::nullopt;
}

// Each vocabulary's names, from the kinds' spellings.
const QHash<QString, model::KeptKind>& namesOf(model::KeptVocabulary vocabulary) {
  // Built once, on first use. Kind 0 and kinds without a name are left out, and the vocabulary's
  // value is the array index, so a fourth vocabulary needs a larger array.
  static const auto tables = [] {
    std::array<QHash<QString, model::KeptKind>, 3> t;
    for (int k = 1; k < int(model::KeptKind::Count); ++k) {
      const model::KeptSpelling& s = model::spellingOf(model::KeptKind(k));
      if (!s.name.isEmpty()) t[std::size_t(s.vocabulary)].insert(s.name, model::KeptKind(k));
    }
    return t;
  }();
  return tables[std::size_t(vocabulary)];
}

}  // namespace

model::KeptKind keptKindOf(QStringView ns, QStringView name) {
  const std::optional<model::KeptVocabulary> vocabulary = vocabularyOf(ns);
  if (!vocabulary) return model::KeptKind::Other;
  return namesOf(*vocabulary).value(name.toString(), model::KeptKind::Other);
}

}  // namespace word::docx
