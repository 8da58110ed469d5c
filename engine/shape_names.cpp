#include "engine/shape_names.h"

#include <QLocale>

#include "engine/shared_state.h"

namespace engine {

QString UniqueShapeName(const QDateTime& now) {
  const QLocale locale = QLocale::system();
  return locale.toString(now.date(), QLocale::ShortFormat) +
         locale.toString(now.time(), QLocale::ShortFormat) +
         QString::number(shared().ShapeCounter++);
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
