#pragma once

#include <QString>

namespace drop {

// Placed boxes and text effects are named this followed by the shape counter.
inline const QString kBoxNamePrefix = QStringLiteral("Txtsme_VOK");
// The outline's half width (points), which the word processor draws outside a
// framed box and inside a frameless one: a framed box moves right by it, a
// frameless one left and down.
inline constexpr double kBorderCorrection = 0.25;

}  // namespace drop
