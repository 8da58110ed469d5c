#pragma once

#include <memory>

#include "platform/word/base/dispatch.h"

namespace word {

// Passes every call on to another object, and wraps the objects it answers with in the same
// kind of forwarder, so that calls on them pass through it too; an object passed in goes on as
// itself. A subclass hears each call before and after it is made.
class ForwardingDispatch : public Dispatch {
 public:
  explicit ForwardingDispatch(DispatchPtr inner) : inner_(std::move(inner)) {}

  Variant invoke(const QString& member, CallKind kind, const Args& args) override {
    Args passed = args;
    for (Variant& arg : passed) {
      if (arg.type() != Variant::Type::Object) continue;
      if (auto forwarder = std::dynamic_pointer_cast<ForwardingDispatch>(arg.toObject()))
        arg = Variant(forwarder->inner_);
    }
    before(member);
    const Variant result = inner_->invoke(member, kind, passed);
    after();
    if (result.type() != Variant::Type::Object) return result;
    return DispatchPtr(wrap(result.toObject()));
  }

 protected:
  // May throw, as the object itself would, to refuse the call.
  virtual void before(const QString& /*member*/) {}
  virtual void after() {}
  // The forwarder for an object this one answered with.
  virtual std::shared_ptr<ForwardingDispatch> wrap(DispatchPtr inner) const = 0;

 private:
  DispatchPtr inner_;
};

}  // namespace word
