#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"

namespace drop {

// Where the key tips of size `tips` stand beside `target`, the drop window under the pointer
// (twips, like `screen`): `gap` right of it, their top level with its vertical middle; on its
// left where the right side would run off the screen, and under or over it where neither side
// has room. Always on the screen as far as it is large enough, never over the target, where the
// drawing lands.
QPoint keyTipsCorner(QSize tips, QRect target, QRect screen, int gap);

// The key-tip window: a grey panel of key tips that stands beside the drop window, or beside
// the text-box placement cursor with its text-box panel.
class fcs : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "fcs";
  static constexpr int kFollowMs = 10;
  static constexpr int kAlpha = 150;

  fcs();

  forms::Frame Frame1{this};  // the shape-key panel, above
  forms::Frame Frame6{this};  // the text-box panel
  std::unique_ptr<desktop::Timer> Timer1;

  // Keeps the window beside its target where keyTipsCorner puts it. A target that is not open
  // is not followed.
  void Timer1_Timer();

 protected:
  void Form_Load() override;
};

}  // namespace drop
