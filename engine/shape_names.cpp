#include "engine/shape_names.h"

#include <limits>

#include "engine/shared_state.h"
#include "platform/settings/chinese_dates.h"
#include "platform/word/base/automation_error.h"

namespace engine {

QString UniqueShapeName(const QDateTime& now) {
  int& counter = shared().ShapeCounter;
  // At its end the counter cannot go on to a number not given yet.
  if (counter == std::numeric_limits<int>::max()) word::raise(word::err::kOverflow);
  return vb::ShortDateText(now.date()) + vb::ShortTimeText(now.time()) + QString::number(counter++);
}

void InitShapeCounter() {
  SharedState& s = shared();
  if (s.ShapeCounter != 0) return;
  try {
    s.ShapeCounter = s.WordApp.activeDocument().shapes().count() + 1;
  } catch (const word::AutomationError&) {
  }
}

}  // namespace engine
