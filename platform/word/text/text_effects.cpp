/*
 * Reads and sets East Asian text effects on a span of a story. Two lines in one is a value in the
 * character format, so setting it leaves the text alone, while character width lies in the
 * characters themselves and is changed by swapping them one for one. A phonetic guide replaces the
 * span's text by a field that holds both the text and the guide.
 */
#include "platform/word/text/text_effects.h"

#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/span_ops.h"

namespace word::model {
namespace {

bool isFullWidthForm(char16_t ch) { return (ch >= 0xFF01 && ch <= 0xFF5E) || ch == 0x3000; }
bool isHalfWidthForm(char16_t ch) { return ch >= 0x20 && ch <= 0x7E; }

// The full-width forms run parallel to 0x21 to 0x7E, so one offset serves: 0xFF41 less 0xFF01 plus
// 0x21 is 0x61, 'a'. The space lies outside that run and is mapped by itself.
char16_t toHalf(char16_t ch) { return ch == 0x3000 ? u' ' : char16_t(ch - 0xFF01 + 0x21); }
char16_t toFull(char16_t ch) {
  return ch == u' ' ? char16_t(0x3000) : char16_t(ch - 0x21 + 0xFF01);
}

}  // namespace

Variant readTwoLinesInOne(const Story& story, int start, int end) {
  const int first = story.formatAt(start).twoLinesInOne;
  for (int i = start + 1; i < end; ++i) {
    if (story.formatAt(i).twoLinesInOne != first) return Variant(wdUndefined);
  }
  return Variant(first);
}

void setTwoLinesInOne(Story& story, int start, int end, int kind) {
  story.editFormat(start, end, [kind](CharFormat& f) { f.twoLinesInOne = kind; });
}

int characterWidth(const Story& story, int start, int end) {
  bool half = false;
  bool full = false;
  for (int i = start; i < end; ++i) {
    half |= isHalfWidthForm(story.charAt(i));
    full |= isFullWidthForm(story.charAt(i));
  }
  if (half && full) return wdUndefined;
  // Text with neither form, such as Chinese characters alone or an empty span, counts as
  // half-width.
  return full ? kWidthFull : kWidthHalf;
}

void setCharacterWidth(TextAnchor& span, int width) {
  if (width != kWidthHalf && width != kWidthFull) raise(err::kBadParameter);
  Story& s = span.story();
  for (int i = span.start(); i < span.end(); ++i) {
    const char16_t ch = s.charAt(i);
    if (width == kWidthHalf && isFullWidthForm(ch)) s.setChar(i, toHalf(ch));
    if (width == kWidthFull && isHalfWidthForm(ch)) s.setChar(i, toFull(ch));
  }
}

void addPhoneticGuide(TextAnchor& span, const QString& ruby, int alignment, int raise, int fontSize,
                      const QString& fontName) {
  Story& s = span.story();
  const QString base = s.text(span.start(), span.end());
  if (base.isEmpty() || ruby.isEmpty()) word::raise(err::kInvalidCall);
  // The size goes in doubled, so 8 becomes hps16. The last arg call fills in guide and text
  // together, so a %6 inside the guide is not taken for a place marker.
  const QString code =
      QStringLiteral("EQ \\* jc%1 \\* \"Font:%2\" \\* hps%3 \\o\\ad(\\s\\up %4(%5),%6)")
          .arg(alignment)
          .arg(fontName)
          .arg(fontSize * 2)
          .arg(raise)
          .arg(ruby, base);
  // Taken before the remove below, while the span still has its characters.
  const FormatId format = leadingFormat(span);
  const int pos = span.start();
  s.remove(pos, span.end());
  const FieldSpan f = insertField(s, pos, code, format);
  span.set(f.begin, f.after());
}

}  // namespace word::model
