#pragma once

#include <map>

#include "platform/word/text/font_access.h"

namespace word::model {

// A partial character format: the properties a search looks for or a list
// number carries. An unset property reads wdUndefined ("" for the name);
// writing wdUndefined (or "" to the name) unsets it again.
struct FontSpec {
  std::map<FontProperty, Variant> values;

  bool empty() const { return values.empty(); }
  bool matches(const CharFormat& f) const;
  void applyTo(CharFormat& f) const;
};

}  // namespace word::model
