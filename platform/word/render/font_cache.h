#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QString>
#include <map>
#include <tuple>

#include "platform/word/text/char_format.h"

namespace word::model {

// The Qt fonts a painter draws with, each built once for the device drawn on. A QFont made anew
// for every character drawn, or merged anew with the device's font as a painter takes it, has
// Qt look its face up again each time (substitutes, the font database, the engine for the
// script); a font kept whole finds its face at once.
//
// A font kept holds on to Qt's engine for its face, which Qt cannot then let go: a document of
// thousands of faces would keep them all, and Qt walks its whole cache of engines for each new
// one once it is full. Past kMostFonts, all are let go at once.
class FontCache {
 public:
  // Many more than a page draws with.
  static constexpr std::size_t kMostFonts = 128;

  // qtFont(face, format, pointSize, the device's resolution), for `device`, kept; `face` is
  // one of the format's fonts.
  const QFont& font(const QString& face, const CharFormat& format, double pointSize,
                    const QPaintDevice& device);

 private:
  // What qtFont reads: the face's name, the size, the device's resolution, bold and italic.
  using Key = std::tuple<QString, double, double, bool, bool>;
  std::map<Key, QFont> fonts_;
};

}  // namespace word::model
