#pragma once

#include <QDateTime>

#include "platform/word/api/text_api.h"
#include "platform/word/base/revision_constants.h"

namespace word {

// A tracked change: who made it, when, what it records (wdRevisionInsert...) and the text it
// covers; accepting keeps what it made, rejecting brings back what was there.
class Revision : public Object {
 public:
  using Object::Object;
  QString author() const { return get(QStringLiteral("Author")).toString(); }
  QDateTime date() const {
    return QDateTime::fromString(get(QStringLiteral("Date")).toString(), Qt::ISODate);
  }
  int type() const { return get(QStringLiteral("Type")).toInt(); }
  Range range() const { return Range(object(QStringLiteral("Range"))); }
  void accept() const { run(QStringLiteral("Accept")); }
  void reject() const { run(QStringLiteral("Reject")); }
};

// The revisions of a document or of a span of it.
class Revisions : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Revision item(int index) const { return Revision(object(QStringLiteral("Item"), {index})); }
  void acceptAll() const { run(QStringLiteral("AcceptAll")); }
  void rejectAll() const { run(QStringLiteral("RejectAll")); }
};

inline Revisions TextSpan::revisions() const {
  return Revisions(object(QStringLiteral("Revisions")));
}

}  // namespace word
