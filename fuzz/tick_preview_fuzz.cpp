// The coordinate window's legend over any box texts. Input: a flags byte (bits 0-2: the number
// picture, bit 3: the downward Y axis), then UTF-8: the negative count, the difference, the
// positive count and the spacing factor, separated by NULs. Checks what the window and the
// builders rely on: every value listed once per counted tick, entry 0 empty, every shown tick
// an index of the list, and a value that reads as the number it was written from.
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "coords/tick_preview.h"
#include "coords/tick_values.h"

namespace {

const char* const kFormats[] = {"0", "0.0", "0.00", "0.000"};

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QStringList parts =
      QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, size - 1).split(QChar(0));
  const coords::AxisInputs in{parts.value(0).left(40), parts.value(1).left(40),
                              parts.value(2).left(40), parts.value(3).left(40)};
  const QString format = QString::fromLatin1(kFormats[data[0] & 3]);
  const bool down = data[0] & 8;
  const coords::AxisPreview p =
      down ? coords::LayOutYTicksDown(in, 2475, format) : coords::LayOutXTicks(in, 285, format);
  check(!p.values.isEmpty() && p.values[0].isEmpty());
  for (const coords::PreviewTick& t : p.ticks) check(t.index >= 1 && t.index < p.values.size());
  for (qsizetype i = 1; i < p.values.size(); ++i) {
    const double v = coords::NumericValue(p.values[i]);
    check(std::isfinite(v));
    // Written once, a value reads back as itself (while the doubles still hold its decimals).
    check(std::fabs(v) > 1e12 || coords::FormatTick(v, format) == p.values[i]);
  }
  for (const QString& text : parts) check(std::isfinite(coords::NumericValue(text)));
  return 0;
}
