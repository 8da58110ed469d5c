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

namespace drawing_helpers {

// Word's numbers for a drawing measured from its paragraph's top and for the top-and-bottom
// wrap.
constexpr int kRelativeToParagraph = 2;
constexpr int kWrapTopAndBottom = 4;
// How far below the line's top the drawing stands: another word processor counts a drawing whose
// top is just at its paragraph's top as crossing the line before, and moves that line below it.
constexpr double kBelowLineTop = 1;

}  // namespace drawing_helpers

void LeaveTextAboveTheCaret() {
  const word::Selection sel = shared().WordApp.selection();
  if (sel.start() != sel.end()) return;
  if (sel.information(word::wdFirstCharacterColumnNumber).toInt() <= 1) return;
  sel.typeParagraph();
  sel.range().listFormat().removeNumbers();
}

void StandAtCaretLine(const QString& name) {
  const word::Selection sel = shared().WordApp.selection();
  // The caret's line measured from the top of its paragraph, where the drawing is anchored:
  // measured so, it stays with its text, and another word processor whose lines are a little
  // taller or shorter puts it on the same line, not over the text before it.
  const int caret = sel.start();
  const double lineTop = sel.information(word::wdVerticalPositionRelativeToPage).toDouble();
  const int paragraphStart = sel.paragraphs().item(1).range().start();
  sel.setStart(paragraphStart);
  sel.setEnd(paragraphStart);
  const double paragraphTop = sel.information(word::wdVerticalPositionRelativeToPage).toDouble();
  sel.setEnd(caret);
  sel.setStart(caret);
  const word::Shape drawing = shared().WordApp.activeDocument().shapes().item(name);
  drawing.put(QStringLiteral("RelativeVerticalPosition"), drawing_helpers::kRelativeToParagraph);
  drawing.setTop(lineTop - paragraphTop + drawing_helpers::kBelowLineTop);
  drawing.setWrapType(drawing_helpers::kWrapTopAndBottom);
}

}  // namespace engine
