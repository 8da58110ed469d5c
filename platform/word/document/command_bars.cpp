/*
 * Keeps the list of command bars, refusing empty or taken names, and raises the revision whenever
 * a bar is added or removed.
 */
#include "platform/word/document/command_bars.h"

#include <algorithm>

namespace word::model {

std::shared_ptr<CommandBar> CommandBars::find(const QString& name) const {
  const auto it =
      std::find_if(bars_.begin(), bars_.end(), [&](const auto& bar) { return bar->name == name; });
  return it == bars_.end() ? nullptr : *it;
}

std::shared_ptr<CommandBar> CommandBars::add(const QString& name, int position, bool temporary) {
  if (name.isEmpty() || find(name)) raise(err::kInvalidCall);
  auto bar = std::make_shared<CommandBar>();
  bar->name = name;
  bar->position = position;
  bar->temporary = temporary;
  bars_.push_back(bar);
  changed();
  return bar;
}

void CommandBars::remove(const std::shared_ptr<CommandBar>& bar) {
  // A second removal returns here, so the revision does not rise again.
  if (bar->deleted) return;
  // Holders of the shared pointers can still see that the bar and its controls are gone.
  bar->deleted = true;
  for (const auto& control : bar->controls) control->deleted = true;
  std::erase(bars_, bar);
  changed();
}

}  // namespace word::model
