#pragma once

#include <QStringList>

#include "engine/chem_walk.h"

namespace engine {

// Three-character ion endings: a lead letter, a count and a minus, in the
// order they are compared. Text mode has no "H2-" keys.
const QStringList& ShortChargeEndings(WriteMode mode);

// Four-character ion endings: a lead letter or ")", a count, a charge digit
// and a sign, in the order they are compared. Text mode has no letter
// charges ("O8n-" and the like).
const QStringList& LongChargeEndings(WriteMode mode);

}  // namespace engine
