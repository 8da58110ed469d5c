#pragma once

#include <QStringView>

#include "platform/word/text/story.h"

namespace word::model {

// Edits shared by ranges and the selection. Text never goes after the final
// paragraph mark: an insertion there lands just before it.

// The format of the span's first character, or the insertion point's format
// when the span is empty.
FormatId leadingFormat(const TextAnchor& span);
// The format of the span's last character, or the insertion point's format.
FormatId trailingFormat(const TextAnchor& span);

// Replaces the span's text; the span then covers the new text.
void replaceText(TextAnchor& span, QStringView text, FormatId format);
// Inserts before / after the span, which grows to cover the new text.
void insertBefore(TextAnchor& span, QStringView text, FormatId format);
void insertAfter(TextAnchor& span, QStringView text, FormatId format);

// Deletes the span when it is not empty (one unit), then `count` - 1 more
// units; an empty span deletes `count` units after it (before it when
// negative). Returns the units deleted; the span ends collapsed.
int deleteUnits(TextAnchor& span, int unit, int count);

// Collapses the span (to its end when moving forward) and moves it `count`
// units; collapsing a non-empty span counts as one unit. Returns the units moved.
int moveSpan(TextAnchor& span, int unit, int count);

}  // namespace word::model
