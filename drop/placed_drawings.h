#pragma once

#include <QString>
#include <QStringList>

namespace drop {

// The drawings a drop window placed, moved, copied or grouped while it was open. While the drop
// lasts they hang where the window inserted them, at the caret, from where its keys and its
// attaching measure them. When the drop ends each is let go where the user left it: anchored at
// the paragraph beside which it stands, as after the user's drag, so that text typed above it
// later moves it with its neighbours and never onto other text.
class PlacedDrawings {
 public:
  void clear() { names_.clear(); }
  // The drawing of that name (an empty name is none) is one to let go at the end.
  void note(const QString& name);
  // Anchors each noted drawing beside its paragraph and forgets them. A drawing gone since
  // (deleted, or grouped into another) and a word processor gone are passed over.
  void letGo();

 private:
  QStringList names_;
};

}  // namespace drop
