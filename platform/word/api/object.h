#pragma once

#include "platform/word/base/dispatch.h"

namespace word {

// Base of the typed wrappers: each call goes through Dispatch::invoke, so the
// same code drives the model in-process or the word processor in another
// process. A wrapper around nothing raises 91 when used.
class Object {
 public:
  Object() = default;
  explicit Object(DispatchPtr d) : d_(std::move(d)) {}

  const DispatchPtr& dispatch() const { return d_; }
  bool isNothing() const { return !d_; }

  Variant get(const QString& member, const Args& args = {}) const;
  void put(const QString& member, const Variant& value) const;
  Variant call(const QString& member, const Args& args = {}) const;
  // A method whose result nobody reads.
  void run(const QString& member, const Args& args = {}) const;
  DispatchPtr object(const QString& member, const Args& args = {}) const;
  // A part of this object (its Font, its ParagraphFormat): the same object
  // as object(member), but one in another process is reached through this
  // one when it is used, so fetching it costs no call of its own.
  DispatchPtr part(const QString& member) const;
  // Several members' values, read in order as one call.
  std::vector<Variant> getAll(const QStringList& members) const;

 private:
  Dispatch& target() const;
  DispatchPtr d_;
};

// The values of reads of several objects, in order, as one call where the objects live in
// another process; the first that fails raises.
std::vector<Variant> readTogether(const std::vector<Read>& reads);

}  // namespace word
