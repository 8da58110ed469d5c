#pragma once

#include <QImage>
#include <QString>

namespace drop {

// What a palette hands to the drop window for one item.
struct DropRequest {
  QString entry;       // the AutoText entry to insert
  double offsetX = 0;  // points, added to each placement
  double offsetY = 0;
  bool thinLine = false;      // the shape's line becomes 0.5 pt
  bool userTemplate = false;  // the entry is the user's (user.dot), not the shared template's
  QImage preview;             // the item's picture at its natural size
  // The palette's window name when it hides itself during the drop (the drop window shows it
  // again at its end); empty when it parks itself off-screen.
  QString callerName;
  // How much narrower and shorter than its preview the drop window is (twips).
  int windowLessTwips = 0;
  // A figure of the shipped templates wraps square, so that the text beside it makes room;
  // anything else keeps the wrap its entry was stored with.
  bool wrapsSquare = false;
};

// Starts a drop: writes the drop parameters, shows the preview at Word's zoom in the drop
// window at the pointer, brings the insertion point into view, and hides the calling window by
// its name. The coordinate window writes its curve flag and base line after this call. A
// failure of the word processor (no document open, Word gone, the insertion point not brought
// into view) escapes with the drop parameters written, the drop window not shown and the
// caller not hidden. The drop window and its key tips may be loaded by then, and screen updating
// left off: the caller's failure path unloads them and switches it on again.
void StartDrop(const DropRequest& request);

}  // namespace drop
