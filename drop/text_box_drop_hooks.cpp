/*
 * Holds one process-wide pointer without owning it; whoever sets it must clear it before the
 * object dies.
 */
#include "drop/text_box_drop_hooks.h"

namespace drop {

namespace {
BlockDiagramOptions* wiredOptions = nullptr;
}  // namespace

BlockDiagramOptions* blockDiagramOptions() { return wiredOptions; }

void setBlockDiagramOptions(BlockDiagramOptions* options) { wiredOptions = options; }

}  // namespace drop
