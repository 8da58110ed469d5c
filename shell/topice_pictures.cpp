/*
 * Draws the key-hint window's pictures in code, each at the pixel size the caller passes. A
 * picture number selects either a one-line title or a row of key entries, and both are painted on
 * a blank filled with the tooltip background. Both start at a 12-pixel font and step down towards
 * 9 while the text is too wide; a row is measured before it is painted, so that its leftover width
 * can be shared among the entries. Nothing is kept between calls.
 */
#include "shell/topice_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <vector>

#include "platform/desktop/sys_color.h"

namespace shell {
namespace key_hint_pictures {

constexpr desktop::ColorRef kHintBack = 0x80000018;  // the tooltip background
constexpr desktop::ColorRef kHintText = 0x80000017;  // the tooltip text
constexpr desktop::ColorRef kKeyText = 0x800000;     // key names stand out in dark blue
constexpr int kFontPixels = 12;
constexpr int kSmallestFontPixels = 9;
constexpr int kEntryGapPixels = 12;

// A key and what it types while the modifier is held.
struct Entry {
  // Both strings are decoded with QString::fromUtf8, so the compiler must emit these literals as
  // UTF-8.
  const char* key;
  const char* types;
};

const Entry kShiftKeys[] = {
    {"F1～F8", "Ⅰ～Ⅷ"},
    {".", "＞"},
    {",", "＜"},
};

const Entry kCtrlKeys[] = {
    {"F1～F10", "①～⑩"}, {"1～0", "⑴～⑽"},   {"/", "≥"},        {",", "≤"},    {".", "."},
    {";", "∶"},          {"N", "6.02×10²³"}, {"B", "标准状况"}, {"S", "保存"}, {"Z", "恢复上次"},
};

// The Alt keys, in the three pieces of the strip.
const Entry kAltKeys1[] = {
    {"X", "激活Word"}, {".", "·"}, {"↑", "↑"}, {"↓", "↓"},   {"→", "→"}, {"←", "←"},
    {"2", "℃"},        {"8", "×"}, {"3", "□"}, {"\\", "、"}, {"6", "△"},
};
const Entry kAltKeys2[] = {
    {"7", "ˇ(下标)"}, {"J", "(JR)"}, {"K", "(KN)"}, {";", "(CJ)"}, {"'", "(NJ)"},
    {"Y", "(YJ)"},    {"-", "─→"},   {"G", " (g)"}, {"L", " (l)"}, {"S", " (s)"},
};
const Entry kAltKeys3[] = {
    {"H", "(H)＝"},       {"M", "mol·L⁻¹"}, {"E", "kJ·mol⁻¹"},     {"V", "L·mol⁻¹"},
    {"U", "mol·L⁻¹·s⁻¹"}, {"A", "(aq)"},    {"N", "阿加常数符号"},
};

// Sized in pixels, not points, so that the text widths compare directly with the picture's width.
QFont hintFont(int pixels, bool bold) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QImage blank(QSize pixels) {
  QImage image(pixels, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so the fill has to come before any painting.
  image.fill(desktop::toQColor(kHintBack));
  return image;
}

QImage title(const QString& text, QSize pixels) {
  QImage image = blank(pixels);
  QPainter painter(&image);
  int size = kFontPixels;
  // Stops at the smallest size even if the text is still too wide; the centred text then loses
  // both ends.
  while (size > kSmallestFontPixels &&
         QFontMetrics(hintFont(size, true)).horizontalAdvance(text) > pixels.width()) {
    --size;
  }
  painter.setFont(hintFont(size, true));
  painter.setPen(desktop::toQColor(kHintText));
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

// An entry as drawn: the key, bold, then what it types.
struct DrawnEntry {
  QString key;
  QString types;
  int keyWidth;
  int width;
};

// The widths hold only for `size`, so a change of font size means measuring again. The key's width
// includes its full-width colon.
template <size_t N>
std::vector<DrawnEntry> measure(const Entry (&entries)[N], int size) {
  const QFontMetrics keyMetrics(hintFont(size, true));
  const QFontMetrics typesMetrics(hintFont(size, false));
  std::vector<DrawnEntry> drawn;
  for (const Entry& entry : entries) {
    DrawnEntry d{QString::fromUtf8(entry.key) + QStringLiteral("："),
                 QString::fromUtf8(entry.types), 0, 0};
    d.keyWidth = keyMetrics.horizontalAdvance(d.key);
    d.width = d.keyWidth + typesMetrics.horizontalAdvance(d.types);
    drawn.push_back(d);
  }
  return drawn;
}

// The entries spread evenly over the picture, in the largest font in which they fit with room
// between them.
template <size_t N>
QImage keys(const Entry (&entries)[N], QSize pixels) {
  int size = kFontPixels;
  std::vector<DrawnEntry> drawn = measure(entries, size);
  const auto total = [&] {
    int sum = 0;
    for (const DrawnEntry& d : drawn) sum += d.width;
    return sum;
  };
  // Ten entries need 120 pixels beyond their text to keep the current size. `total` captures
  // `drawn` by reference and so sees each new measurement.
  while (size > kSmallestFontPixels && total() + int(N) * kEntryGapPixels > pixels.width()) {
    drawn = measure(entries, --size);
  }
  // With 400 pixels, 250 of text and ten entries, the gap is 15 and the first entry starts at 7.5,
  // drawn at 7. If the text is too wide even in the smallest font, the gap is negative and entries
  // overlap.
  const double gap = double(pixels.width() - total()) / N;
  QImage image = blank(pixels);
  QPainter painter(&image);
  double x = gap / 2;
  for (const DrawnEntry& d : drawn) {
    const int left = int(x);
    painter.setFont(hintFont(size, true));
    painter.setPen(desktop::toQColor(kKeyText));
    painter.drawText(QRect(left, 0, d.keyWidth, pixels.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     d.key);
    painter.setFont(hintFont(size, false));
    painter.setPen(desktop::toQColor(kHintText));
    painter.drawText(QRect(left + d.keyWidth, 0, d.width - d.keyWidth, pixels.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, d.types);
    // The sum stays fractional and only `left` is truncated, so rounding errors don't build up
    // along the row.
    x += d.width + gap;
  }
  return image;
}

}  // namespace key_hint_pictures

QImage keyHintPicture(int image, QSize pixels) {
  using namespace key_hint_pictures;
  // The Alt strip runs 6, 8, 7 from left to right, as Topice::placeStrip lays it out, so the
  // second table belongs to 8. Other numbers give a null image.
  switch (image) {
    case 1:
      return title(QStringLiteral("按住Shift键，再按下列键之一："), pixels);
    case 2:
      return keys(kShiftKeys, pixels);
    case 3:
      return title(QStringLiteral("按住Ctrl键，再按下列键之一："), pixels);
    case 4:
      return keys(kCtrlKeys, pixels);
    case 5:
      return title(QStringLiteral("按住Alt键，再按下列键之一（同时按下Ctrl键可停止滚动）："),
                   pixels);
    case 6:
      return keys(kAltKeys1, pixels);
    case 8:
      return keys(kAltKeys2, pixels);
    case 7:
      return keys(kAltKeys3, pixels);
    default:
      return {};
  }
}

}  // namespace shell
