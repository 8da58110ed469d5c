#pragma once

#include <QColor>
#include <cstdint>

// Colours as the windows store them: COLORREF values 0x00BBGGRR (red in the low byte), and
// OLE colours whose high bit names an entry of the system colour table (&H8000000F button face,
// &H80000012 button text). The table is fixed, so drawings come out the same on every machine.
namespace desktop {

using ColorRef = std::uint32_t;

constexpr ColorRef kSysButtonFace = 0x8000000F;
constexpr ColorRef kSysButtonText = 0x80000012;

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kGrey = 0x808080;
constexpr ColorRef kBlack = 0x000000;

// The colour of system colour index (0-30); black for an index outside the table.
ColorRef GetSysColor(int index);

// A system colour (high bit set) becomes GetSysColor of its low byte; any other value is
// returned unchanged.
ColorRef TranslateSysColor(ColorRef color);

inline int redOf(ColorRef c) { return int(c & 0xFF); }
inline int greenOf(ColorRef c) { return int((c >> 8) & 0xFF); }
inline int blueOf(ColorRef c) { return int((c >> 16) & 0xFF); }
inline ColorRef rgb(int r, int g, int b) {
  return ColorRef(r) | ColorRef(g) << 8 | ColorRef(b) << 16;
}

// Between COLORREF (system colours translated first) and Qt's colours and ARGB pixels.
QColor toQColor(ColorRef color);
QRgb toQRgb(ColorRef color);
ColorRef fromQColor(const QColor& color);
ColorRef fromQRgb(QRgb pixel);

}  // namespace desktop
