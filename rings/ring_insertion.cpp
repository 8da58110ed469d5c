#include "rings/ring_insertion.h"

#include <QLocale>

#include "engine/drawing_helpers.h"
#include "engine/inline_placement.h"
#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "platform/desktop/message_box.h"
#include "platform/word/base/automation_error.h"
#include "rings/frm_yjjg1.h"

namespace rings {
namespace ring_insertion {

// The ring's line weight in the document.
constexpr double kRingLineWeight = 0.5;

// The editors in the order the window looks for the visible one.
constexpr int kWriteOrder[4] = {1, 3, 2, 4};

void screenUpdatingOnQuietly() {
  try {
    engine::shared().WordApp.setScreenUpdating(true);
  } catch (const word::AutomationError&) {
    // The first failure is the one to report.
  }
}

void writeShownRing(frmYJjg1& w, const engine::SavedCaret& caret) {
  engine::SharedState& s = engine::shared();
  const int before = s.ShapeCounter;
  engine::AnchorShape();
  engine::DeleteAnchorShape();
  for (int number : kWriteOrder) {
    const RingEditorSlot& slot = w.UCtr(number);
    if (!slot || !slot.control->isVisibleTo(&w)) continue;
    if (slot.editor->circleRequested()) {
      // The circle keeps its entry's name; it is counted with the ring's shapes.
      engine::InsertAutoTextShape(s.TemplatePath, slot.editor->circleEntry());
      engine::NextShapeNumber();
    }
    slot.editor->write();
    break;
  }
  const int n = s.ShapeCounter - before;
  // Nothing written: nothing to gather, and the window stays as it is.
  if (n <= 0) return;

  s.WordApp.setScreenUpdating(false);
  const word::Shapes shapes = s.WordApp.activeDocument().shapes();
  const int c = shapes.count();
  for (int i = c; i > c - n; --i) shapes.item(i).select(false);
  for (int i = c; i > c - n; --i) shapes.item(i).line().setWeight(kRingLineWeight);
  if (w.Check2.Value() == 1) {
    engine::EmbedAsWordPicture(caret);
  } else {
    shapes.item(engine::GroupNewShapes(n)).select();
    engine::SetInLine(caret);
  }
  s.WordApp.setScreenUpdating(true);
}

}  // namespace ring_insertion

std::optional<float> ringLabelSize(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return 10.0F;
  bool ok = false;
  const float size = QLocale::c().toFloat(trimmed, &ok);
  if (!ok || size < 0) return std::nullopt;
  return size == 0 ? 10.0F : size;
}

void InsertRing(frmYJjg1& w) {
  engine::SharedState& s = engine::shared();
  const std::optional<float> size = ringLabelSize(w.Combo1.Text());
  if (!size) {
    engine::showMessage(QStringLiteral("字号应是一个数，例如 10.5。"), desktop::vbExclamation);
    return;
  }
  try {
    // The group goes on a line of its own below a question written before the caret.
    if (w.Check2.Value() != 1) engine::LeaveTextAboveTheCaret();
    const engine::SavedCaret caret = engine::SaveCaret();
    s.ChemFontName = w.Combo2.Text();
    s.ChemFontSize = *size;
    ring_insertion::writeShownRing(w, caret);
  } catch (const word::AutomationError& error) {
    w.Hide();
    ring_insertion::screenUpdatingOnQuietly();
    engine::HandleWordError(error);
  }
}

}  // namespace rings
