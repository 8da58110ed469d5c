#include "platform/word/text/revision_marks.h"

#include <QColor>
#include <QHash>
#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/word/text/kept_lists.h"

namespace word::model {
namespace {

struct ChangeStore {
  std::mutex lock;
  std::deque<PropertyChange> changes{PropertyChange{}};  // a deque keeps references stable
  QHash<QString, ChangeId> read;                         // changes read from files, by their text
};

ChangeStore& store() {
  static ChangeStore s;
  return s;
}

}  // namespace

ChangeId keepChange(PropertyChange change) {
  ChangeStore& s = store();
  // Alike records read from files are one change: the runs they stand on stay one run.
  QString key;
  if (change.read) spellKept(change.element, key);
  const std::lock_guard guard(s.lock);
  if (change.read) {
    if (const auto it = s.read.constFind(key); it != s.read.constEnd()) return *it;
  }
  const auto id = ChangeId(s.changes.size());
  s.changes.push_back(std::move(change));
  if (!key.isEmpty()) s.read.insert(key, id);
  return id;
}

const PropertyChange& keptChange(ChangeId id) {
  ChangeStore& s = store();
  const std::lock_guard guard(s.lock);
  return id < s.changes.size() ? s.changes[id] : s.changes.front();
}

QString revisionAuthor(const KeptXml& record) { return record.attribute(QStringLiteral("author")); }

QDateTime revisionDate(const KeptXml& record) {
  return QDateTime::fromString(record.attribute(QStringLiteral("date")), Qt::ISODate);
}

KeptXml revisionRecord(KeptKind kind, const QString& author, int id) {
  const QString now =
      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
  KeptXml record = newKept(kind);
  record.attributes = {{record.ns, QStringLiteral("id"), QString::number(id)},
                       {record.ns, QStringLiteral("author"), author},
                       {record.ns, QStringLiteral("date"), now}};
  return record;
}

bool isInsertion(const KeptXml& wrapper) { return isInsertionKind(wrapper.kind); }

bool isDeletion(const KeptXml& wrapper) { return isDeletionKind(wrapper.kind); }

const KeptXml* insertionOf(const WrapperChain& chain) {
  const auto it = std::find_if(chain.rbegin(), chain.rend(), isInsertion);
  return it == chain.rend() ? nullptr : &*it;
}

const KeptXml* deletionOf(const WrapperChain& chain) {
  const auto it = std::find_if(chain.rbegin(), chain.rend(), isDeletion);
  return it == chain.rend() ? nullptr : &*it;
}

QColor authorColor(Reviewing& reviewing, const QString& author) {
  static const QColor kColors[] = {QColor(0xC0, 0x14, 0x3C), QColor(0x1F, 0x5F, 0xBF),
                                   QColor(0x2E, 0x8B, 0x2E), QColor(0x8B, 0x2C, 0x9A),
                                   QColor(0xC2, 0x6C, 0x00), QColor(0x00, 0x7C, 0x80),
                                   QColor(0x7A, 0x4A, 0x1E), QColor(0xB0, 0x1C, 0x7A)};
  auto& seen = reviewing.authors;
  auto it = std::find(seen.begin(), seen.end(), author);
  if (it == seen.end()) it = seen.insert(seen.end(), author);
  return kColors[std::size_t(it - seen.begin()) % std::size(kColors)];
}

}  // namespace word::model
