#include "platform/word/text/kept_lists.h"

#include <QHash>
#include <QMutex>
#include <deque>

#include "platform/word/text/math_text.h"
#include "platform/word/text/wrappers.h"

namespace word::model {
namespace {

class Pool {
 public:
  Pool() { lists_.emplace_back(); }

  KeptId keep(const std::vector<KeptXml>& list) {
    if (list.empty()) return 0;
    QString key;
    for (const KeptXml& e : list) spellKept(e, key);
    const QMutexLocker lock(&mutex_);
    const auto it = ids_.constFind(key);
    if (it != ids_.constEnd()) return *it;
    const auto id = KeptId(lists_.size());
    lists_.push_back(list);
    ids_.insert(key, id);
    return id;
  }

  const std::vector<KeptXml>& at(KeptId id) {
    const QMutexLocker lock(&mutex_);
    return id < lists_.size() ? lists_[id] : lists_.front();
  }

 private:
  QMutex mutex_;
  std::deque<std::vector<KeptXml>> lists_;  // a deque keeps references stable as it grows
  QHash<QString, KeptId> ids_;
};

Pool& pool() {
  static Pool p;
  return p;
}

}  // namespace

void spellKept(const KeptXml& e, QString& out) {
  out += u'<' + QString::number(int(e.kind)) + u'|' + e.ns + u'|' + e.name;
  for (const KeptXml::Attribute& a : e.attributes) {
    out += u' ' + a.ns + u'|' + a.name + u'=' + QString::number(a.value.size()) + u':' + a.value;
  }
  out += u'>' + QString::number(e.text.size()) + u':' + e.text;
  for (const KeptXml& child : e.children) spellKept(child, out);
  out += u'/';
}

KeptId keepList(const std::vector<KeptXml>& list) { return pool().keep(list); }

const std::vector<KeptXml>& keptList(KeptId id) { return pool().at(id); }

KeptId keepElement(const std::optional<KeptXml>& element) {
  return element ? keepList({*element}) : 0;
}

const KeptXml* keptElement(KeptId id) {
  const std::vector<KeptXml>& list = keptList(id);
  return list.empty() ? nullptr : &list.front();
}

const KeptXml* keptChild(KeptId id, KeptKind kind) {
  for (const KeptXml& e : keptList(id)) {
    if (e.kind == kind) return &e;
  }
  return nullptr;
}

KeptXml newKept(KeptKind kind) {
  const KeptSpelling& spelling = spellingOf(kind);
  KeptXml e;
  e.ns = spelling.vocabulary == KeptVocabulary::Math ? kMathNamespace : kWordMarkup;
  e.name = spelling.name;
  e.kind = kind;
  return e;
}

}  // namespace word::model
