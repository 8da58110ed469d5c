/*
 * Reads a nuclear charge from text in three ways, from a strict pattern for configurations to a
 * lenient leading number for names, each returning nothing when its own limits are not met.
 */
#include "atoms/nuclear_charge.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/settings/vb_convert.h"

namespace atoms {
namespace {

constexpr int kHighestConfiguration = 88;
constexpr int kHighestName = 103;

}  // namespace

std::optional<int> DiagramCharge(const QString& text) {
  // Only decimal numbers are charges: the general conversion would also take "True" or "&H1F".
  static const QRegularExpression decimal(
      QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
  if (!decimal.match(text).hasMatch()) return std::nullopt;
  return vb::CInt(text);
}

std::optional<int> ConfigurationCharge(const QString& text) {
  static const QRegularExpression plain(QStringLiteral(R"(^[1-9][0-9]?$)"));
  const QString t = text.trimmed();
  if (!plain.match(t).hasMatch()) return std::nullopt;
  const int charge = t.toInt();
  // The pattern admits 1 to 99, so 89 to 99 are turned away here.
  if (charge > kHighestConfiguration) return std::nullopt;
  return charge;
}

std::optional<int> NamedCharge(const QString& text) {
  const double value = vb::Val(text);
  double rounded = std::round(value);
  // std::round takes halves away from zero, so an exact half is redone through its half: 2.5 first
  // gives 3, then 2 * round(1.25) = 2.
  if (std::abs(value - rounded) == 0.5) rounded = 2 * std::round(value / 2);
  if (rounded < 0 || rounded > kHighestName) return std::nullopt;
  return int(rounded);
}

}  // namespace atoms
