#include "platform/word/render/font_cache.h"

#include "platform/word/text/word_fonts.h"

namespace word::model {

const QFont& FontCache::font(const CharFormat& format, double pointSize, double dpi) {
  Key key{format.name, pointSize, dpi, format.bold, format.italic};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    it = fonts_.emplace(std::move(key), qtFont(format, pointSize, dpi)).first;
  }
  return it->second;
}

}  // namespace word::model
