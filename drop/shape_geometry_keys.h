#pragma once

#include <functional>

#include "drop/shape_keys.h"
#include "platform/word/api/shape_api.h"

namespace drop {

// Runs a geometry row of the shape-key table (a move, flip, turn or scale) on the shape that
// `shape` looks up, each Word call a step of its own whose failure is skipped, as the drop
// windows' keys do. Returns false, doing nothing, for a row that is not a geometry row.
bool applyGeometryKey(const ShapeKey& key, const std::function<word::Shape()>& shape);

}  // namespace drop
