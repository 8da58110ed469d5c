/*
 * Turns a font member's name into a property read or written on target_.
 */
#include "platform/word/font_object.h"

namespace word {

Variant FontObject::invoke(const QString& member, CallKind kind, const Args& args) {
  if (!app_->alive()) raise(err::kServerGone);
  model::FontProperty p;
  if (!model::fontPropertyByName(member, &p)) raise(err::kNotSupported);
  // A call of any kind but Put reads.
  if (kind != CallKind::Put) return target_->get(p);
  if (args.empty()) raise(err::kNotSupported);
  target_->set(p, args.back());
  return {};
}

}  // namespace word
