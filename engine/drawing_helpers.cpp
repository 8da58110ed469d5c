#include "engine/drawing_helpers.h"

#include <limits>

#include "engine/autotext_insertion.h"
#include "engine/shared_state.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"

namespace engine {

int NextShapeNumber() {
  int& counter = shared().ShapeCounter;
  if (counter == std::numeric_limits<int>::max()) {
    word::raise(word::err::kOverflow);
  }
  return ++counter;
}

word::Shape InsertAutoTextShape(const QString& templatePath, const QString& entry) {
  const word::Application& app = shared().WordApp;
  InsertAutoText(app.selection(), templatePath, entry);
  return app.activeDocument().shapes().item(entry);
}

void AnchorShape() {
  InsertAutoText(shared().WordApp.selection(), shared().TemplatePath, kAnchorShapeName);
}

void DeleteAnchorShape() {
  shared().WordApp.activeDocument().shapes().item(kAnchorShapeName).remove();
}

void DeleteAnchorShapeQuietly() {
  try {
    DeleteAnchorShape();
  } catch (const word::AutomationError&) {
  }
}

namespace drawing_helpers {

QString groupSelection(int selected) {
  const word::Selection sel = shared().WordApp.selection();
  QString name;
  if (selected > 1) {
    name = sel.shapeRange().group().name();
  } else {
    name = sel.shapeRange().name();
  }
  sel.endKey(word::wdLine);
  return name;
}

}  // namespace drawing_helpers

QString GroupNewShapes(const QStringList& names) {
  const word::Shapes shapes = shared().WordApp.activeDocument().shapes();
  for (const QString& name : names) shapes.item(name).select(false);
  return drawing_helpers::groupSelection(int(names.size()));
}

QString GroupNewShapes(int count) {
  const word::Shapes shapes = shared().WordApp.activeDocument().shapes();
  const int last = shapes.count();
  for (int i = 0; i < count; ++i) shapes.item(last - i).select(false);
  return drawing_helpers::groupSelection(count);
}

}  // namespace engine
