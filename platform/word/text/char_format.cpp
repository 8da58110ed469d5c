/*
 * Keeps one copy of each distinct character format: the hash and equality find one already
 * interned, and a new one is appended, its position serving as its id.
 */
#include "platform/word/text/char_format.h"

namespace word::model {

size_t qHash(const FontSlots& s, size_t seed) {
  return qHashMulti(seed, s.ascii, s.other, s.farEast, s.bi);
}

size_t qHash(const Languages& l, size_t seed) { return qHashMulti(seed, l.latin, l.farEast, l.bi); }

// textFill and textOutline are left out: formats differing only there hash alike, and equality
// still tells them apart.
size_t qHash(const CharFormat& f, size_t seed) {
  seed = qHashMulti(seed, f.name, f.nameOther, f.nameFarEast, f.nameBi, f.themes, f.hint, f.size,
                    f.bold, f.italic, f.underline, f.color);
  seed = qHashMulti(seed, f.hidden, f.specVanish, f.subscript, f.superscript, f.spacing, f.position,
                    f.twoLinesInOne, f.acrossInVertical, f.lang, f.style, f.stated, f.wrappers,
                    f.change);
  return qHashMulti(seed, f.strike, f.doubleStrike, f.allCaps, f.smallCaps, f.emphasis, f.scaling,
                    f.highlight, f.border, f.shading, f.ruby, f.kept, f.offGrid);
}

// Must be the first format interned, so that kDefault names it.
FormatTable::FormatTable() { intern(CharFormat{}); }

FormatId FormatTable::intern(const CharFormat& f) {
  const auto it = ids_.constFind(f);
  if (it != ids_.constEnd()) return *it;
  // Taken before the append, so the id is the new entry's index.
  const auto id = static_cast<FormatId>(formats_.size());
  formats_.push_back(f);
  ids_.insert(f, id);
  return id;
}

}  // namespace word::model
