#include "platform/word/api/object.h"

namespace word {

Dispatch& Object::target() const {
  if (!d_) raise(err::kObjectNotSet);
  return *d_;
}

Variant Object::get(const QString& member, const Args& args) const {
  return target().invoke(member, CallKind::Get, args);
}

void Object::put(const QString& member, const Variant& value) const {
  target().invoke(member, CallKind::Put, {value});
}

Variant Object::call(const QString& member, const Args& args) const {
  return target().invoke(member, CallKind::Call, args);
}

DispatchPtr Object::object(const QString& member, const Args& args) const {
  return get(member, args).toObject();
}

}  // namespace word
