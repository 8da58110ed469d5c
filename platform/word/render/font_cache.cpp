#include "platform/word/render/font_cache.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>

#include "platform/word/text/word_fonts.h"

namespace word::model {

bool hasBoldFace(const QFont& font) {
  static QMutex mutex;
  static QHash<QString, bool> known;
  const QString family = QFontInfo(font).family();
  const QMutexLocker lock(&mutex);
  if (const auto it = known.constFind(family); it != known.constEnd()) return *it;
  const QStringList styles = QFontDatabase::styles(family);
  const bool bold = std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
    return QFontDatabase::weight(family, style) >= QFont::DemiBold;
  });
  known.insert(family, bold);
  return bold;
}

const FontCache::Drawn& FontCache::font(const QString& face, const CharFormat& format,
                                        double pointSize, const QPaintDevice& device) {
  const double dpi = device.logicalDpiY();
  Key key{face, pointSize, dpi, format.bold, format.italic};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    if (fonts_.size() >= kMostFonts) fonts_.clear();
    Drawn drawn{QFont(qtFont(face, format, pointSize, dpi), &device)};
    if (format.bold && !hasBoldFace(drawn.font)) {
      drawn.font.setBold(false);
      drawn.embolden = pointSize * kEmboldenEms;
    }
    // Made for the device, the font's pixel is a painter's unit, so it is asked for at
    // `pointSize` pixels; its engine has them rounded.
    if (const int whole = QFontInfo(drawn.font).pixelSize(); whole > 0 && whole != pointSize)
      drawn.scale = pointSize / whole;
    // Whatever the format leaves unsaid is Qt's default, on every device: a painter takes the
    // font as it is, sharing what it found of its face, instead of merging it with its own.
    drawn.font.setResolveMask(QFont::AllPropertiesResolved);
    it = fonts_.emplace(std::move(key), std::move(drawn)).first;
  }
  return it->second;
}

}  // namespace word::model
