#include "drop/drop_start.h"

#include "drop/drop_placement.h"
#include "drop/shape_dr.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"

namespace drop {

void StartDrop(const DropRequest& request) {
  engine::SharedState& s = engine::shared();
  s.DropCallerName.clear();
  s.DropAutoTextName = request.entry;
  s.DropOffsetX = request.offsetX;
  s.DropOffsetY = request.offsetY;
  if (request.thinLine) s.DropThinLine = -1;

  // Read first: with no document open or the word processor gone, the caller's failure path
  // runs before any window is touched.
  const int zoom = s.WordApp.activeDocument().activeWindow().view().zoom();
  auto* window = forms::registry().touch<shapeDr>(QString::fromLatin1(shapeDr::kFormName));
  if (!window) return;
  window->Image1.setStretch(false);
  window->Image1.setPicture(request.preview);
  window->WrapsSquare = request.wrapsSquare;
  window->sizePreview(zoom);
  if (request.windowLessTwips) {
    window->Move(window->Left(), window->Top(), window->Width() - request.windowLessTwips,
                 window->Height() - request.windowLessTwips);
  }
  const QPoint corner = followCorner(desktop::cursor().pos());
  window->Move(corner.x(), corner.y());

  // A failure here escapes too, before the drop window shows: a drop into a document whose
  // insertion point cannot be brought into view would land out of the user's sight.
  s.WordApp.setScreenUpdating(false);
  s.WordApp.activeWindow().run(QStringLiteral("ScrollIntoView"),
                               {word::Variant(s.WordApp.selection().range().dispatch()), false});
  s.WordApp.setScreenUpdating(true);

  window->Show();
  s.DropUseUserTemplate = request.userTemplate ? -1 : 0;
  if (!request.callerName.isEmpty()) {
    if (forms::Form* caller = forms::registry().find(request.callerName)) caller->Hide();
    s.DropCallerName = request.callerName;
  }
}

}  // namespace drop
