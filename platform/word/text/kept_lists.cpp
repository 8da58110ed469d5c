/*
 * Interns lists of kept elements in one pool for the whole process, keyed by their spelling, so
 * that an id can stand for a list. keepList() enters a list and returns its id, retain() and
 * release() pass each holder's coming and going on to the pool, and keptList() turns an id back
 * into the list that keptElement() and keptChild() look through. keepList() gives an empty list
 * the default id without entering it.
 */
#include "platform/word/text/kept_lists.h"

#include "platform/word/text/intern_pool.h"
#include "platform/word/text/math_text.h"
#include "platform/word/text/wrappers.h"

namespace word::model {
namespace {

QString spelledList(const std::vector<KeptXml>& list) {
  QString key;
  for (const KeptXml& e : list) spellKept(e, key);
  return key;
}

using KeptPool = InternPool<std::vector<KeptXml>, spelledList>;

// Never destroyed: formats that outlive it at exit still let their lists go.
KeptPool& keptPool() {
  static KeptPool* const p = new KeptPool;
  return *p;
}

}  // namespace

void spellKept(const KeptXml& e, QString& out) {
  out += u'<' + QString::number(int(e.kind)) + u'|' + e.ns + u'|' + e.name;
  for (const KeptXml::Attribute& a : e.attributes) {
    // The length in front lets a value hold any of the marks used here: `a b` is spelled `3:a b`,
    // so its end is never in doubt.
    out += u' ' + a.ns + u'|' + a.name + u'=' + QString::number(a.value.size()) + u':' + a.value;
  }
  out += u'>' + QString::number(e.text.size()) + u':' + e.text;
  // Children are spelled before the closing slash, which tells a child from a following sibling.
  for (const KeptXml& child : e.children) spellKept(child, out);
  out += u'/';
}

void KeptLists::retain(std::uint32_t index) { keptPool().retain(index); }

void KeptLists::release(std::uint32_t index) { keptPool().release(index); }

KeptId keepList(const std::vector<KeptXml>& list) {
  return list.empty() ? KeptId() : KeptId::adopt(keptPool().keep(list));
}

const std::vector<KeptXml>& keptList(const KeptId& id) { return keptPool().at(id.index()); }

KeptId keepElement(const std::optional<KeptXml>& element) {
  return element ? keepList({*element}) : 0;
}

const KeptXml* keptElement(const KeptId& id) {
  const std::vector<KeptXml>& list = keptList(id);
  return list.empty() ? nullptr : &list.front();
}

const KeptXml* keptChild(const KeptId& id, KeptKind kind) {
  for (const KeptXml& e : keptList(id)) {
    if (e.kind == kind) return &e;
  }
  return nullptr;
}

KeptXml newKept(KeptKind kind) {
  const KeptSpelling& spelling = spellingOf(kind);
  KeptXml e;
  e.ns = spelling.vocabulary == KeptVocabulary::Math       ? kMathNamespace
         : spelling.vocabulary == KeptVocabulary::Word2010 ? kWord2010Markup
                                                           : kWordMarkup;
  e.name = spelling.name;
  e.kind = kind;
  return e;
}

}  // namespace word::model
