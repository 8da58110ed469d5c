/*
 * Compares a full character format with a partial one, or lays the partial one over it, going
 * through writeFont in both cases.
 */
#include "platform/word/text/font_spec.h"

namespace word::model {

bool FontSpec::matches(const CharFormat& f) const {
  for (const auto& [p, v] : values) {
    // Writing the value to a copy and reading it back puts both sides in readFont's form before
    // they are compared.
    CharFormat wanted = f;
    writeFont(wanted, p, v);
    if (!(readFont(wanted, p) == readFont(f, p))) return false;
  }
  return true;
}

void FontSpec::applyTo(CharFormat& f) const {
  for (const auto& [p, v] : values) writeFont(f, p, v);
}

}  // namespace word::model
