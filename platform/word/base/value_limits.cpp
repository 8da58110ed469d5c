/*
 * Converts automation values to doubles and checks them against a range, both ends included; the
 * property and argument versions differ only in the error they raise.
 */
#include "platform/word/base/value_limits.h"

#include "platform/word/base/automation_error.h"

namespace word {

double propertyValue(const Variant& v, ValueRange range) {
  const double value = v.toDouble();
  if (!within(value, range)) raise(err::kBadParameter);
  return value;
}

double argumentValue(const Variant& v, ValueRange range) {
  const double value = v.toDouble();
  if (!within(value, range)) raise(err::kInvalidCall);
  return value;
}

double argumentValue(const Args& args, std::size_t i, ValueRange range) {
  return argumentValue(argAt(args, i), range);
}

// `fallback` is returned without a range check, so it may lie outside `range`.
double argumentValue(const Args& args, std::size_t i, ValueRange range, double fallback) {
  return argAt(args, i).isMissing() ? fallback : argumentValue(args, i, range);
}

}  // namespace word
