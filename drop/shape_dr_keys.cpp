/*
 * Carries out the keys pressed during a drop. A table lookup turns key code and shift state into
 * an action with an amount, and one switch either changes the current drawing in Word, adjusts
 * Word's view or works on the tip windows. Copying and grouping give CurrentShapeName a new value,
 * so the next key acts on the result. Calls to Word made here run in steps that ignore errors, so
 * a key that cannot be carried out leaves the drop running.
 */
#include "drop/drop_names.h"
#include "drop/shape_dr.h"
#include "drop/shape_geometry_keys.h"
#include "drop/shape_keys.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/forms/form_registry.h"
#include "platform/word/base/constants.h"
#include "shell/ympb.h"

namespace drop {
namespace shape_dr_keys {

using engine::ignoreError;
using engine::step;

// Looks the drawing up by name on each call, so it follows CurrentShapeName after a copy or a
// group. The lookup can fail once the drawing is gone, so call it inside a step.
word::Shape currentShape() {
  return engine::shared().WordApp.activeDocument().shapes().item(shapeDr::CurrentShapeName);
}

void showHiddenTipsNotice(const shapeDr& window) {
  auto* notice = forms::registry().touch<shell::YMPB>(QString::fromLatin1(shell::YMPB::kFormName));
  if (!notice) return;
  notice->Label1.setCaption(QStringLiteral("您可以再次按下“N”键以显示提示窗口."));
  notice->Move(window.Left(), window.Top() + window.Height(), notice->Label1.Width(),
               notice->Label1.Height());
  notice->Show();
}

// Walks the arrowhead style of one end and gives it medium width and length.
void nextArrowhead(const QString& end) {
  // Style, width and length are set in separate steps, so if Word refuses one the others are still
  // tried.
  step(ignoreError, [&] {
    const word::LineFormat line = currentShape().line();
    line.put(end + QStringLiteral("ArrowheadStyle"),
             nextArrowheadStyle(line.get(end + QStringLiteral("ArrowheadStyle")).toInt()));
  });
  step(ignoreError, [&] { currentShape().line().put(end + QStringLiteral("ArrowheadWidth"), 2); });
  step(ignoreError, [&] { currentShape().line().put(end + QStringLiteral("ArrowheadLength"), 2); });
}

// Works on the end whose arrowhead was changed last. LastArrowEnd 1 gives "Begin"; 2 and the
// initial 0 both give "End", so "Width" before any arrowhead key means EndArrowheadWidth.
void nextArrowheadMeasure(const QString& measure) {
  const QString member =
      (shapeDr::LastArrowEnd == 1 ? QStringLiteral("Begin") : QStringLiteral("End")) +
      QStringLiteral("Arrowhead") + measure;
  step(ignoreError, [&] {
    const word::LineFormat line = currentShape().line();
    line.put(member, nextArrowheadSize(line.get(member).toInt()));
  });
}

// A copy is named from a counter that went up: at the counter's end no copy is made rather than
// one that bears another shape's name.
void copyCurrentShape() {
  int number = 0;
  try {
    number = engine::NextShapeNumber();
  } catch (const word::AutomationError&) {
    return;
  }
  const QString name = DropShapeName(number);
  step(ignoreError, [&] { currentShape().duplicate().setName(name); });
  shapeDr::CurrentShapeName = name;
}

// Takes the two highest-numbered shapes of the document, 5 and 4 when there are five.
// select(false) adds to the selection instead of replacing it, which is how both come into one
// range. If grouping fails, the assignment is not reached and the current name stays.
void groupLastTwo() {
  const word::Application& app = engine::shared().WordApp;
  int n = 0;
  step(ignoreError, [&] { n = app.activeDocument().shapes().count(); });
  step(ignoreError, [&] { app.activeDocument().shapes().item(n).select(false); });
  step(ignoreError, [&] { app.activeDocument().shapes().item(n - 1).select(false); });
  step(ignoreError,
       [&] { shapeDr::CurrentShapeName = app.selection().shapeRange().group().name(); });
  step(ignoreError, [&] { app.selection().endKey(word::wdLine); });
}

}  // namespace shape_dr_keys

void shapeDr::Form_KeyDown(int keyCode, int shift) {
  using namespace shape_dr_keys;
  using A = ShapeKeyAction;
  // What the amount means depends on the action: a scroll distance for one, a z-order command for
  // another. A key not in the table does nothing.
  const ShapeKey* key = findShapeKey(shapeKeys(), keyCode, shift);
  if (!key) return;
  engine::SharedState& s = engine::shared();
  const double amount = key->amount;
  switch (key->action) {
    case A::Delete:
      step(ignoreError, [] { currentShape().remove(); });
      break;
    case A::EndDrop:
      endBySpace();
      break;
    case A::CloseTips:
      UnloadKeyTips();
      break;
    // The tips apply their opacity only while loading, so they are unloaded, the flag is changed
    // and they are shown again. The ~ switches between 0 and -1, the two values the flag is tested
    // for. Clearing TextBoxMode makes the tips follow this window.
    case A::SwitchTipsOpaque:
      s.TextBoxMode = 0;
      UnloadKeyTips();
      s.TipsOpaque = ~s.TipsOpaque;
      ShowKeyTips();
      setFocus();
      break;
    case A::SwitchTipsHidden:
      s.TipsHidden = ~s.TipsHidden;
      if (s.TipsHidden == -1) {
        UnloadKeyTips();
        showHiddenTipsNotice(*this);
      } else {
        ShowKeyTips();
      }
      // The window takes the focus back, so that the next key arrives here and not at a window
      // just shown.
      setFocus();
      break;
    case A::MoveVertically:
    case A::MoveHorizontally:
    case A::Flip:
    case A::Rotate:
    case A::ScaleWidth:
    case A::ScaleHeight:
    case A::ScaleWithAspect:
      // Passes the lookup function itself, not a drawing already fetched.
      applyGeometryKey(*key, currentShape);
      break;
    case A::ScrollVertically:
      step(ignoreError,
           [&] { s.WordApp.activeDocument().activeWindow().smallScroll(int(amount)); });
      break;
    case A::ScrollHorizontally:
      step(ignoreError,
           [&] { s.WordApp.activeDocument().activeWindow().smallScroll(0, 0, 0, int(amount)); });
      break;
    case A::CycleZoom: {
      // Decides the preview's size if Word does not answer: 100 percent when the zoom cannot be
      // read, and the zoom just read when setting the new one fails.
      int zoom = 100;
      step(ignoreError, [&] {
        const word::View view = s.WordApp.activeDocument().activeWindow().view();
        zoom = view.zoom();
        if (nextZoom(zoom) != zoom) {
          view.setZoom(nextZoom(zoom));
          zoom = nextZoom(zoom);
        }
      });
      sizePreview(zoom);
      update();
      break;
    }
    case A::Copy:
      copyCurrentShape();
      break;
    case A::GroupLastTwo:
      groupLastTwo();
      break;
    case A::Reorder:
      step(ignoreError, [&] { currentShape().zOrder(int(amount)); });
      break;
    case A::BeginArrowhead:
      nextArrowhead(QStringLiteral("Begin"));
      // Remembers the end, so that the width and length keys pressed next change this arrowhead.
      LastArrowEnd = 1;
      break;
    case A::EndArrowhead:
      nextArrowhead(QStringLiteral("End"));
      LastArrowEnd = 2;
      break;
    case A::ArrowheadWidth:
      nextArrowheadMeasure(QStringLiteral("Width"));
      break;
    case A::ArrowheadLength:
      nextArrowheadMeasure(QStringLiteral("Length"));
      break;
  }
  // A copy or a group the key made is the current drawing now.
  Placed.note(CurrentShapeName);
}

}  // namespace drop
