#pragma once

#include "platform/pictures/picture.h"

namespace desktop {

// Pictures on the system clipboard. A picture goes there with its own bytes under our private
// type and as a PNG of its natural size for other programs; reading takes ours first, else any
// image another program left there.
class ClipboardService {
 public:
  virtual ~ClipboardService() = default;

  // Empties the clipboard and puts the picture there; the empty picture leaves it empty.
  virtual void setPicture(const pictures::Picture& picture) = 0;
  // The picture on the clipboard; the empty picture when it holds none.
  virtual pictures::Picture picture() const = 0;
  // Empties the clipboard and puts plain text there.
  virtual void setText(const QString& text) = 0;
  // The clipboard's plain text; empty when it holds none.
  virtual QString text() const = 0;
  // Empties the clipboard.
  virtual void clear() = 0;
};

class QtClipboardService : public ClipboardService {
 public:
  void setPicture(const pictures::Picture& picture) override;
  pictures::Picture picture() const override;
  void setText(const QString& text) override;
  QString text() const override;
  void clear() override;
};

}  // namespace desktop
