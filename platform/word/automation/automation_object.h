#pragma once

#include <memory>
#include <optional>

#include "platform/word/base/dispatch.h"
#include "platform/word/document/application_model.h"

namespace word {

// The application object of `app`, which every object answers as its
// "Application" member.
Variant applicationObjectOf(const std::shared_ptr<model::Application>& app);

// What every object does before its own members: raises 462 once the
// application behind it is gone, counts a call that may change something
// (before it runs, so that one failing half-way counts too), and answers its
// "Application".
inline std::optional<Variant> commonMember(const std::shared_ptr<model::Application>& app,
                                           const QString& member, CallKind kind,
                                           bool mayChange = true) {
  if (!app->alive()) raise(err::kServerGone);
  if (mayChange) app->changes.bump();
  if (kind == CallKind::Get &&
      member.compare(QStringLiteral("Application"), Qt::CaseInsensitive) == 0) {
    return applicationObjectOf(app);
  }
  return std::nullopt;
}

// Base of the in-process automation objects: every call first goes through
// commonMember.
template <class T>
class AutomationObject : public Dispatch {
 public:
  explicit AutomationObject(std::shared_ptr<model::Application> app) : app_(std::move(app)) {}

  Variant invoke(const QString& member, CallKind kind, const Args& args) final {
    if (auto common = commonMember(app_, member, kind, T::members().mayChange(member, kind)))
      return *common;
    T& self = static_cast<T&>(*this);
    // Objects that also answer another object's members (a paragraph answers
    // its format's) pass on what their own table lacks.
    if constexpr (requires { self.fallback(member, kind, args); }) {
      if (!T::members().has(member)) return self.fallback(member, kind, args);
    }
    // Objects that change shapes or objects outside the text hear of each
    // call before it is made, so that the document can keep what it changes.
    if constexpr (requires { self.beforeCall(member, kind); }) self.beforeCall(member, kind);
    Variant result = T::members().invoke(self, member, kind, args);
    // Objects whose members can change the document hear of each call that succeeded.
    if constexpr (requires { self.changedBy(member, kind); }) self.changedBy(member, kind);
    return result;
  }

  std::optional<quint64> changeCount() const final {
    if (!app_->alive()) return std::nullopt;
    return app_->changes.value();
  }

  const std::shared_ptr<model::Application>& app() const { return app_; }

 protected:
  template <class U, class... A>
  Variant wrap(A&&... a) const {
    return Variant(DispatchPtr(std::make_shared<U>(app_, std::forward<A>(a)...)));
  }

 private:
  std::shared_ptr<model::Application> app_;
};

}  // namespace word
