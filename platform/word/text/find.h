#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "platform/word/text/font_spec.h"
#include "platform/word/text/story.h"

namespace word::model {

constexpr int kFindStop = 0;
constexpr int kFindContinue = 1;
constexpr int kReplaceNone = 0;
constexpr int kReplaceOne = 1;
constexpr int kReplaceAll = 2;

// The settings of a search and its replacement.
struct FindState {
  QString text;
  bool matchCase = false;
  bool forward = true;
  int wrap = kFindStop;
  bool format = false;
  FontSpec font;
  QString replacementText;
  FontSpec replacementFont;

  // The next match at or after `from` (before `from` when searching
  // backwards), wrapping around the story when asked. Text searches match
  // the text; with Format the characters must have the font asked for, and
  // an empty text matches each longest stretch of such characters.
  std::optional<std::pair<int, int>> findFrom(const Story& story, int from) const;

  // Replaces every match in the story: the text (unless the search text is
  // empty, which changes the format only) and then the replacement font.
  // Returns the number of replacements.
  int replaceAll(Story& story) const;
  // Replaces one match; the span of the new text.
  std::pair<int, int> replace(Story& story, std::pair<int, int> match) const;
};

}  // namespace word::model
