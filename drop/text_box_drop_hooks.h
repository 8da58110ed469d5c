#pragma once

namespace drop {

// What the text-box placement cursor touches of the block-diagram window,
// which lives in a higher layer; the program wires the real window, tests wire
// a fake. Touching it loads the window when it is not loaded.
class BlockDiagramOptions {
 public:
  virtual ~BlockDiagramOptions() = default;
  // Whether "不粘附" is chosen: placed boxes attach to nothing.
  virtual bool noAttaching() = 0;
  // Enables "与前一文本框大小相等" once a box exists to take the size of.
  virtual void enableSameSize() = 0;
  // Chooses "默认粘附" or "中心粘附" as a click on the option does.
  virtual void chooseDefaultAttaching() = 0;
  virtual void chooseCentreAttaching() = 0;
};

// The block-diagram window in force; none until the program wires one.
BlockDiagramOptions* blockDiagramOptions();
void setBlockDiagramOptions(BlockDiagramOptions* options);

}  // namespace drop
