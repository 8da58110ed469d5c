#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/word/text/table_model.h"

namespace word::model {

// Markup a file puts round runs (a hyperlink, a revision, a smart tag, custom XML, a text
// direction) is a property of the characters it covers: each character's format names the
// chain of such elements round it, outermost first. An element is kept as its start (name and
// attributes) with the properties it holds as children (w:smartTagPr, w:customXmlPr), never its
// content, which is the text itself.
using WrapperChain = std::vector<KeptXml>;

// A hyperlink to a URL keeps its target as its attribute of this name (in the files' own
// namespace), in place of the relationship by which a file names it: each part it is written to
// relates to the target afresh.
inline const QString kLinkTarget = QStringLiteral("target");
using WrapperId = std::uint32_t;

// Interns chains so that a character's format stores a small id: 0 is no wrapper at all.
class WrapperTable {
 public:
  WrapperTable();
  static constexpr WrapperId kNone = 0;

  WrapperId intern(const WrapperChain& chain);
  const WrapperChain& at(WrapperId id) const { return chains_[id]; }
  WrapperId size() const { return WrapperId(chains_.size()); }
  // The chain of `id` cut to its first `depth` elements.
  WrapperId prefix(WrapperId id, std::size_t depth);

 private:
  std::deque<WrapperChain> chains_;  // a deque keeps references stable as it grows
  QHash<QString, WrapperId> ids_;    // by a text that spells the chain out
};

// How many elements two chains share from the outside in.
std::size_t sharedDepth(const WrapperChain& a, const WrapperChain& b);
// Whether two kept elements are the same element: name, attributes, text and children.
bool sameElement(const KeptXml& a, const KeptXml& b);

// Whether `wrapper` records a revision (an insertion, a deletion or a move): text typed beside
// one never joins it, as it is the reviewer's, not the typist's.
bool isRevisionWrapper(const KeptXml& wrapper);

}  // namespace word::model
