/*
 * Gives each distinct chain of wrapping elements one small id, so that equal chains share an id
 * and can be compared as numbers. A chain is spelled out as a text key and looked up; a new one is
 * appended, and its index becomes the id. Nothing is removed, so an id stays valid for the table's
 * life.
 */
#include "platform/word/text/wrappers.h"

#include <algorithm>

#include "platform/word/text/kept_lists.h"

namespace word::model {
// The empty chain goes in first and so takes index 0, which is what makes kNone mean no wrapper.
WrapperTable::WrapperTable() { intern({}); }

WrapperId WrapperTable::intern(const WrapperChain& chain) {
  QString key;
  for (const KeptXml& e : chain) spellKept(e, key);
  const auto it = ids_.constFind(key);
  if (it != ids_.constEnd()) return *it;
  const auto id = WrapperId(chains_.size());
  chains_.push_back(chain);
  ids_.insert(key, id);
  return id;
}

WrapperId WrapperTable::prefix(WrapperId id, std::size_t depth) {
  // This reference outlasts the intern below even when that appends, because a deque's push_back
  // moves no element.
  const WrapperChain& chain = at(id);
  if (depth >= chain.size()) return id;
  return intern(WrapperChain(chain.begin(), chain.begin() + qsizetype(depth)));
}

bool sameElement(const KeptXml& a, const KeptXml& b) {
  const auto sameAttribute = [](const KeptXml::Attribute& x, const KeptXml::Attribute& y) {
    return x.ns == y.ns && x.name == y.name && x.value == y.value;
  };
  // Attributes and children are compared in order, so the same attributes listed differently make
  // two different elements.
  return a.kind == b.kind && a.ns == b.ns && a.name == b.name && a.text == b.text &&
         std::equal(a.attributes.begin(), a.attributes.end(), b.attributes.begin(),
                    b.attributes.end(), sameAttribute) &&
         std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(),
                    sameElement);
}

std::size_t sharedDepth(const WrapperChain& a, const WrapperChain& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && sameElement(a[n], b[n])) ++n;
  return n;
}

bool isRevisionWrapper(const KeptXml& wrapper) { return isRevisionKind(wrapper.kind); }

}  // namespace word::model
