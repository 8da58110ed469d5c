#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/variant.h"

namespace word {

enum class CallKind { Get, Put, Call };

// One value to read with others: a member of an object, with its arguments.
struct Read {
  DispatchPtr object;
  QString member;
  Args args = {};
};

// Every automation object answers this one late-bound entry point. For a put
// the new value is the last argument. Member names are case-insensitive.
class Dispatch {
 public:
  virtual ~Dispatch() = default;
  virtual Variant invoke(const QString& member, CallKind kind, const Args& args) = 0;
  // A call whose result nobody reads: invoke, except that an object in
  // another process may send it ahead (calls_ahead.h).
  virtual void post(const QString& member, CallKind kind, const Args& args) {
    invoke(member, kind, args);
  }
  // The object a member names, to call on. An object in another process
  // may be fetched ahead where calls_ahead.h allows it.
  virtual DispatchPtr fetch(const QString& member, const Args& args) {
    return invoke(member, CallKind::Get, args).toObject();
  }
  // The object a member without arguments names (a selection's Font), to
  // call on; fetched now unless the object lives elsewhere and is cheaper
  // reached through this one each time it is used.
  virtual DispatchPtr part(const QString& member);
  // The values of several members without arguments, read in order; the
  // first that fails raises. One call where the object lives elsewhere.
  virtual std::vector<Variant> getAll(const QStringList& members);
  // The values of `reads`, of this object first and maybe of others, read in order; the first
  // that fails raises. One call where every object lives in the same other process as this one.
  virtual std::vector<Variant> readTogether(const std::vector<Read>& reads);
  // The change count of the word processor behind this object (change_count.h), read without a
  // call; unset when it cannot tell, and then anything may have changed.
  virtual std::optional<quint64> changeCount() const { return std::nullopt; }
};

inline DispatchPtr Dispatch::part(const QString& member) {
  return invoke(member, CallKind::Get, {}).toObject();
}

inline std::vector<Variant> Dispatch::getAll(const QStringList& members) {
  std::vector<Variant> values;
  for (const QString& m : members) values.push_back(invoke(m, CallKind::Get, {}));
  return values;
}

// Reads each of `reads` by itself, in order; the first that fails raises.
inline std::vector<Variant> readEach(const std::vector<Read>& reads) {
  std::vector<Variant> values;
  for (const Read& r : reads) {
    if (!r.object) raise(err::kObjectNotSet);
    values.push_back(r.object->invoke(r.member, CallKind::Get, r.args));
  }
  return values;
}

inline std::vector<Variant> Dispatch::readTogether(const std::vector<Read>& reads) {
  return readEach(reads);
}

// The members of one automation class: a get serves both property reads and
// method calls (automation does not tell them apart for most members), a put
// serves property writes. Unknown members raise 438.
template <class T>
class MemberTable {
 public:
  using Getter = std::function<Variant(T&, const Args&)>;
  using Putter = std::function<void(T&, const Args&, const Variant&)>;

  MemberTable& get(QStringView name, Getter g) {
    entry(name).get = std::move(g);
    return *this;
  }
  // A member whose get only reads: calling it changes nothing.
  MemberTable& read(QStringView name, Getter g) {
    Member& m = entry(name);
    m.get = std::move(g);
    m.readOnly = true;
    return *this;
  }
  MemberTable& put(QStringView name, Putter p) {
    entry(name).put = std::move(p);
    return *this;
  }

  bool has(const QString& member) const { return find(member) != members_.constEnd(); }
  // Whether `kind` of `member` may change something: all but the gets of read() members.
  bool mayChange(const QString& member, CallKind kind) const {
    if (kind == CallKind::Put) return true;
    const auto it = find(member);
    return it == members_.constEnd() || !it->readOnly;
  }

  Variant invoke(T& self, const QString& member, CallKind kind, const Args& args) const {
    const auto it = find(member);
    if (it == members_.constEnd()) raise(err::kNotSupported);
    if (kind == CallKind::Put) {
      if (!it->put || args.empty()) raise(err::kNotSupported);
      const Args index(args.begin(), args.end() - 1);
      it->put(self, index, args.back());
      return {};
    }
    if (!it->get) raise(err::kNotSupported);
    return it->get(self, args);
  }

 private:
  struct Member {
    Getter get;
    Putter put;
    bool readOnly = false;
  };
  Member& entry(QStringView name) {
    const QString key = name.toString().toLower();
    spelled_.insert(name.toString(), key);
    return members_[key];
  }
  // Callers mostly spell a member as it was declared: found without lowering the name.
  typename QHash<QString, Member>::const_iterator find(const QString& member) const {
    const auto spelled = spelled_.constFind(member);
    return members_.constFind(spelled != spelled_.constEnd() ? *spelled : member.toLower());
  }

  QHash<QString, Member> members_;  // by the name in lower case
  QHash<QString, QString> spelled_;  // the names as declared, to their keys
};

}  // namespace word
