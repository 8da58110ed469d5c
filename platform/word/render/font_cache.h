#pragma once

#include <QFont>
#include <QString>
#include <map>
#include <tuple>

#include "platform/word/text/char_format.h"

namespace word::model {

// The Qt fonts a painter draws with, each built once. A QFont made anew for every character
// drawn has Qt look its face up again each time (substitutes, the font database, the engine for
// the script); a font kept finds its face at once.
class FontCache {
 public:
  // qtFont(format, pointSize, dpi), kept.
  const QFont& font(const CharFormat& format, double pointSize, double dpi);

 private:
  // What qtFont reads: the face's name, the size, the device's resolution, bold and italic.
  using Key = std::tuple<QString, double, double, bool, bool>;
  std::map<Key, QFont> fonts_;
};

}  // namespace word::model
