#pragma once

#include <QString>

#include "platform/word/text/char_format.h"
#include "platform/word/text/kept_lists.h"

namespace word::model {

// A phonetic guide as drawn over its base: its text in its format, where its baseline stands
// above the base's (points), and how it is aligned over the base (w:rubyAlign: "center",
// "left", "right", "distributeLetter", "distributeSpace").
struct RubyGuide {
  QString text;
  CharFormat format;
  double raise = 0;
  QString alignment;
};

// The guide that CharFormat::ruby `id` keeps (the w:ruby element less its base: the run's
// properties, w:rubyPr and w:rt), over base text of format `base`.
RubyGuide rubyGuide(KeptId id, const CharFormat& base);

}  // namespace word::model
