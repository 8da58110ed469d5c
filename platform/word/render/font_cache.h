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

  // A font to draw with, and how wide a line its glyphs' outlines are to be stroked with (in
  // the font's pixels, a painter unit at the size asked for), 0 for none. Bold in a face that has
  // no bold of its own is its regular face stroked: Qt's own stand-in for it thins as the scale
  // grows and is lost altogether where Qt draws large glyphs as outlines, so that a page's picture
  // at print resolution would show bold text as regular.
  //
  // Qt sets a font at a whole number of pixels, and a painter's pixel is a point here: a size
  // between two whole ones is drawn from the nearest whole one made larger by `scale`, so that
  // text takes the room the layout measured (a bracket grown to 14.4 points reaches as far as
  // it was laid out to, not 14 points' worth).
  struct Drawn {
    QFont font;
    double embolden = 0;
    double scale = 1;
  };
  // qtFont(face, format, pointSize, the device's resolution), for `device`, kept; `face` is
  // one of the format's fonts.
  const Drawn& font(const QString& face, const CharFormat& format, double pointSize,
                    const QPaintDevice& device);

  // How much wider than its regular face's a face's bold is stroked, in ems: as much as the
  // face's regular glyphs gain when emboldened for the screen.
  static constexpr double kEmboldenEms = 1.0 / 24;

 private:
  // What qtFont reads: the face's name, the size, the device's resolution, bold and italic.
  using Key = std::tuple<QString, double, double, bool, bool>;
  std::map<Key, Drawn> fonts_;
};

// Whether the face a font stands for has a bold of its own.
bool hasBoldFace(const QFont& font);

}  // namespace word::model
