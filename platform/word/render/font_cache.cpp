#include "platform/word/render/font_cache.h"

#include "platform/word/text/word_fonts.h"

namespace word::model {

const QFont& FontCache::font(const QString& face, const CharFormat& format, double pointSize,
                             const QPaintDevice& device) {
  const double dpi = device.logicalDpiY();
  Key key{face, pointSize, dpi, format.bold, format.italic};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    if (fonts_.size() >= kMostFonts) fonts_.clear();
    QFont font(qtFont(face, format, pointSize, dpi), &device);
    // Whatever the format leaves unsaid is Qt's default, on every device: a painter takes the
    // font as it is, sharing what it found of its face, instead of merging it with its own.
    font.setResolveMask(QFont::AllPropertiesResolved);
    it = fonts_.emplace(std::move(key), std::move(font)).first;
  }
  return it->second;
}

}  // namespace word::model
