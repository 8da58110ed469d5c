#include "platform/word/base/variant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/settings/vb_convert.h"
#include "platform/word/base/automation_error.h"

namespace word {

Variant Variant::missing() { return Variant(Value(MissingTag{})); }

// The cast works only while the enumerators of Type stand in the same order as the alternatives of
// Value.
Variant::Type Variant::type() const { return static_cast<Type>(value_.index()); }

int Variant::toInt() const {
  const double d = toDouble();
  const double r = std::nearbyint(d);  // the default rounding mode is half to even
  // The range is tested after rounding, so 2147483647.4 passes as 2147483647 while 2147483647.5
  // rounds to 2147483648 and raises. The negated test also turns away a NaN, for which both
  // comparisons are false.
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) {
    raise(err::kOverflow);
  }
  return static_cast<int>(r);
}

double Variant::toDouble() const {
  switch (type()) {
    case Type::Empty:
      return 0;
    case Type::Bool:
      return std::get<bool>(value_) ? -1 : 0;
    case Type::Int:
      return std::get<int>(value_);
    case Type::Double:
      // No member takes an infinity or a NaN, and VB holds neither: its
      // arithmetic overflows instead.
      if (!std::isfinite(std::get<double>(value_))) raise(err::kOverflow);
      return std::get<double>(value_);
    case Type::String:
      if (const auto d = vb::CDbl(std::get<QString>(value_))) return *d;
      break;
    case Type::Missing:
    case Type::Object:
    case Type::Array:
      break;
  }
  raise(err::kTypeMismatch);
}

bool Variant::toBool() const {
  if (type() == Type::String) {
    if (const auto b = vb::CBool(std::get<QString>(value_))) return *b;
    raise(err::kTypeMismatch);
  }
  return toDouble() != 0;
}

QString Variant::toString() const {
  switch (type()) {
    case Type::Empty:
      return {};
    case Type::Bool:
      return std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Int:
      return QString::number(std::get<int>(value_));
    case Type::Double:
      // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3.
      return QString::number(std::get<double>(value_), 'g', 15);
    case Type::String:
      return std::get<QString>(value_);
    case Type::Missing:
    case Type::Object:
    case Type::Array:
      break;
  }
  raise(err::kTypeMismatch);
}

DispatchPtr Variant::toObject() const {
  // A null pointer still has type Object, so it needs its own test.
  if (type() != Type::Object || !std::get<DispatchPtr>(value_)) raise(err::kObjectRequired);
  return std::get<DispatchPtr>(value_);
}

const VariantArray& Variant::toArray() const {
  if (type() != Type::Array) raise(err::kTypeMismatch);
  return *std::get<std::shared_ptr<const VariantArray>>(value_);
}

bool Variant::operator==(const Variant& other) const {
  // Arrays are compared element by element, since the shared pointers alone would be equal only
  // for the same array. Values of different types are unequal, so 1 and 1.0 differ.
  if (type() == Type::Array && other.type() == Type::Array) return toArray() == other.toArray();
  return value_ == other.value_;
}

const Variant& argAt(const Args& args, std::size_t i) {
  // Static, because the function returns a reference that must outlive the call.
  static const Variant kMissing = Variant::missing();
  return i < args.size() ? args[i] : kMissing;
}

int intArg(const Args& args, std::size_t i, int fallback) {
  const Variant& v = argAt(args, i);
  return v.isMissing() ? fallback : v.toInt();
}

int countArg(const Args& args, std::size_t i, int fallback) {
  constexpr int kMaxCount = 1 << 30;
  // A count of 2000000000 becomes 1073741824, but one that does not fit an int has already raised
  // in toInt.
  return std::clamp(intArg(args, i, fallback), -kMaxCount, kMaxCount);
}

bool boolArg(const Args& args, std::size_t i, bool fallback) {
  const Variant& v = argAt(args, i);
  return v.isMissing() ? fallback : v.toBool();
}

double doubleArg(const Args& args, std::size_t i, double fallback) {
  const Variant& v = argAt(args, i);
  return v.isMissing() ? fallback : v.toDouble();
}

QString stringArg(const Args& args, std::size_t i, const QString& fallback) {
  const Variant& v = argAt(args, i);
  return v.isMissing() ? fallback : v.toString();
}

}  // namespace word
