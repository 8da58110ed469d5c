#pragma once

#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace word {

class Dispatch;
using DispatchPtr = std::shared_ptr<Dispatch>;
class Variant;
using VariantArray = std::vector<Variant>;

// The value an automation call takes or returns. Conversions follow the
// automation rules: True is -1, text converts to numbers the VB way, and a
// conversion that cannot be made raises a type mismatch (13).
class Variant {
 public:
  enum class Type { Empty, Missing, Bool, Int, Double, String, Object, Array };

  Variant() = default;
  Variant(bool v) : value_(v) {}
  Variant(int v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(QString v) : value_(std::move(v)) {}
  Variant(const char16_t* v) : value_(QString::fromUtf16(v)) {}
  Variant(DispatchPtr v) : value_(std::move(v)) {}
  Variant(VariantArray v) : value_(std::make_shared<const VariantArray>(std::move(v))) {}

  // An argument left out of a call.
  static Variant missing();

  Type type() const;
  bool isMissing() const { return type() == Type::Missing; }
  bool isEmpty() const { return type() == Type::Empty; }

  int toInt() const;  // rounds half to even, like CLng
  double toDouble() const;
  bool toBool() const;
  QString toString() const;
  DispatchPtr toObject() const;         // raises 424 when the value is no object
  const VariantArray& toArray() const;  // raises 13 when the value is no array

  bool operator==(const Variant& other) const;

 private:
  struct MissingTag {
    bool operator==(const MissingTag&) const = default;
  };
  using Value = std::variant<std::monostate, MissingTag, bool, int, double, QString, DispatchPtr,
                             std::shared_ptr<const VariantArray>>;
  explicit Variant(Value v) : value_(std::move(v)) {}
  Value value_;
};

using Args = std::vector<Variant>;

// Argument `i`, or a missing value when the caller gave fewer arguments.
const Variant& argAt(const Args& args, std::size_t i);
int intArg(const Args& args, std::size_t i, int fallback);
// A count of units to move or delete. A count past any story's length moves
// as far as there is to go, so it is clamped where position arithmetic and
// negation cannot overflow.
int countArg(const Args& args, std::size_t i, int fallback);
bool boolArg(const Args& args, std::size_t i, bool fallback);
double doubleArg(const Args& args, std::size_t i, double fallback);
QString stringArg(const Args& args, std::size_t i, const QString& fallback = {});

}  // namespace word
