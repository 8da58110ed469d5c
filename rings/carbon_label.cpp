#include "rings/carbon_label.h"

#include "engine/label_box.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "platform/word/base/automation_error.h"

namespace rings {

word::Shape putCelTxt(const QString& text) {
  return engine::WriteLabelBox(text, engine::RingLabelHeight);
}

word::Shape NamedLabelBox(const QString& text, QString& name) {
  try {
    const word::Shape box = putCelTxt(text);
    const QString unique = engine::UniqueShapeName();
    box.setName(unique);
    name = unique;
    return box;
  } catch (const word::AutomationError&) {
    try {
      engine::shared().WordApp.activeDocument().shapes().item(engine::kLabelBoxEntry).remove();
    } catch (const word::AutomationError&) {
      // Not inserted at all, or the document is gone: the first failure is the one to report.
    }
    throw;
  }
}

}  // namespace rings
