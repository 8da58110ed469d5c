#pragma once

#include <QString>

namespace engine {

// The centre flag of a user condition resource, stored as text from a check
// box or a yes/no field: "1", "-1" and "true" (in any case) mean centred,
// anything else does not.
bool CentreFlagOn(const QString& flag);

}  // namespace engine
