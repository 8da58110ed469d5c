#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/word/document/event_list.h"

namespace word::model {

// A button on a command bar. Its click runs whatever subscribed to it; a button nobody listens
// to does nothing.
struct CommandBarControl {
  int type = 1;  // msoControlButton, the only kind there is
  bool temporary = false;
  int style = 0;  // msoButtonAutomatic
  QImage face;    // 16 x 16, or null for a blank face
  QString tooltipText;
  int width = 23;  // pixels
  bool deleted = false;
  // Click(Ctrl, CancelDefault): the control clicked is passed along, since the control cannot
  // hold a reference to itself.
  EventList<const std::shared_ptr<CommandBarControl>&> click{QStringLiteral("Click")};
};

// A tool bar of the main window, owned by the word processor and filled by programs.
struct CommandBar {
  QString name;
  bool temporary = false;
  bool enabled = true;
  bool visible = false;
  int protection = 0;  // msoBarNoProtection; a sum of msoBarNo... flags
  int position = 4;    // msoBarFloating, as a bar added without a position starts
  bool deleted = false;
  std::vector<std::shared_ptr<CommandBarControl>> controls;
};

// The application's command bars in the order they were added. Names are unique: a bar is
// found by its exact name, and adding one under a name already taken is refused, so a program
// can always find and delete the bar it made. Nothing of them is kept between runs.
class CommandBars {
 public:
  const std::vector<std::shared_ptr<CommandBar>>& all() const { return bars_; }
  // The bar named exactly `name`, or null.
  std::shared_ptr<CommandBar> find(const QString& name) const;
  // Raises 5 when the name is empty or taken.
  std::shared_ptr<CommandBar> add(const QString& name, int position, bool temporary);
  // Takes the bar and its controls away; a bar already deleted stays so.
  void remove(const std::shared_ptr<CommandBar>& bar);

  // Counts the changes a window showing the bars has to catch up with.
  std::uint64_t revision() const { return revision_; }
  void changed() { ++revision_; }

 private:
  std::vector<std::shared_ptr<CommandBar>> bars_;
  std::uint64_t revision_ = 0;
};

}  // namespace word::model
