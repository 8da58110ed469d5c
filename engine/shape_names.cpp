#include "engine/shape_names.h"

#include <QLocale>
#include <limits>

#include "engine/shared_state.h"
#include "platform/word/base/automation_error.h"

namespace engine {

QString UniqueShapeName(const QDateTime& now) {
  int& counter = shared().ShapeCounter;
  // At its end the counter cannot go on to a number not given yet.
  if (counter == std::numeric_limits<int>::max()) word::raise(word::err::kOverflow);
  const QLocale locale = QLocale::system();
  return locale.toString(now.date(), QLocale::ShortFormat) +
         locale.toString(now.time(), QLocale::ShortFormat) + QString::number(counter++);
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
