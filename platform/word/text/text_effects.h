#pragma once

#include <QString>

#include "platform/word/base/variant.h"
#include "platform/word/text/story.h"

namespace word::model {

// Two lines in one: the characters of a span set on two half-height lines.
Variant readTwoLinesInOne(const Story& story, int start, int end);
void setTwoLinesInOne(Story& story, int start, int end, int kind);

constexpr int kWidthHalf = 6;
constexpr int kWidthFull = 7;

// Character width: 6 when the span's Latin letters, digits and signs are all
// half-width, 7 when all full-width, wdUndefined when mixed. Setting it
// rewrites them in that width.
int characterWidth(const Story& story, int start, int end);
void setCharacterWidth(TextAnchor& span, int width);

// Replaces the span's text by a phonetic guide over it: an EQ field that
// sets `ruby` above the text. Raises 5 when the text or the guide is empty.
void addPhoneticGuide(TextAnchor& span, const QString& ruby, int alignment, int raise, int fontSize,
                      const QString& fontName);

}  // namespace word::model
