/*
 * Forwards the typed wrappers' calls to the Dispatch they hold, keeping an EditStep open until the
 * call returns. Reads and calls with a result go through invoke, writes and result-less methods
 * through post, and objects through fetch or part. A wrapper around nothing raises in target()
 * before anything is sent.
 */
#include "platform/word/api/object.h"

#include "platform/word/base/edit_step.h"

namespace word {

Dispatch& Object::target() const {
  if (!d_) raise(err::kObjectNotSet);
  return *d_;
}

// Each call is one step for undo, whatever it calls in turn.
Variant Object::get(const QString& member, const Args& args) const {
  const EditStep step;
  return target().invoke(member, CallKind::Get, args);
}

void Object::put(const QString& member, const Variant& value) const {
  const EditStep step;
  target().post(member, CallKind::Put, {value});
}

Variant Object::call(const QString& member, const Args& args) const {
  const EditStep step;
  return target().invoke(member, CallKind::Call, args);
}

void Object::run(const QString& member, const Args& args) const {
  const EditStep step;
  target().post(member, CallKind::Call, args);
}

DispatchPtr Object::object(const QString& member, const Args& args) const {
  const EditStep step;
  return target().fetch(member, args);
}

std::vector<Variant> Object::getAll(const QStringList& members) const {
  const EditStep step;
  return target().getAll(members);
}

// The first read's object carries the whole batch, so it must be set; an empty list returns at
// once, without a step.
std::vector<Variant> readTogether(const std::vector<Read>& reads) {
  if (reads.empty()) return {};
  if (!reads.front().object) raise(err::kObjectNotSet);
  const EditStep step;
  return reads.front().object->readTogether(reads);
}

DispatchPtr Object::part(const QString& member) const {
  const EditStep step;
  return target().part(member);
}

}  // namespace word
