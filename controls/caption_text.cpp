/*
 * Turns a raw caption into what gets drawn and measured. Access marks come out first, then the
 * remaining text is split into lines, each a start and length into that text, and the lines are
 * measured. Widths come from the TextMeasurer passed in, so the wrapping itself depends on no
 * font.
 */
#include "controls/caption_text.h"

#include <algorithm>

namespace controls {

using namespace Qt::StringLiterals;

namespace {

// A plain threshold on the UTF-16 unit: 确 (U+786E) counts, and so do Hangul syllables, while
// accented Latin letters don't.
bool isCjk(QChar ch) { return ch.unicode() >= 0x2E80; }

bool isBreak(QChar ch) { return ch == u'\r' || ch == u'\n'; }

}  // namespace

QString withLineBreaks(const QString& caption) {
  QString text = caption;
  return text.replace(u"||"_s, u"\r\n"_s);
}

std::optional<QChar> accessKeyOf(const QString& caption) {
  std::optional<QChar> key;
  // Stops one short of the end so that caption[i + 1] exists; a trailing "&" therefore marks
  // nothing.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') {
      continue;
    }
    if (caption[i + 1] != u'&') {
      key = caption[i + 1];
    }
    ++i;  // "&&" is one literal ampersand; a marked character is not itself a mark
  }
  return key;
}

ShownText stripAccessMarks(const QString& caption) {
  ShownText shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != u'&') {
        // Taken before the append below, so the size is the index the marked character will get:
        // "&&&x" gives "&x" with position 1.
        shown.underline.append(shown.text.size());
      }
    }
    shown.text.append(caption[i]);
  }
  return shown;
}

QList<TextLine> wrapText(const QString& text, int width, const TextMeasurer& measurer) {
  QList<TextLine> lines;
  qsizetype paragraphStart = 0;
  // The test is <= so that text ending in a break gets one more round and an empty last line;
  // empty text gives one empty line.
  while (paragraphStart <= text.size()) {
    qsizetype paragraphEnd = paragraphStart;
    while (paragraphEnd < text.size() && !isBreak(text[paragraphEnd])) {
      ++paragraphEnd;
    }
    // Greedy filling: a line grows word by word while it fits.
    qsizetype lineStart = paragraphStart;
    qsizetype lineEnd = paragraphStart;  // end of the last word that fits
    qsizetype pos = paragraphStart;
    while (pos < paragraphEnd) {
      qsizetype wordStart = pos;
      // Blanks are skipped only past the start of the line, which keeps a paragraph's leading
      // blanks.
      while (wordStart < paragraphEnd && text[wordStart] == u' ' && wordStart > lineStart) {
        ++wordStart;
      }
      qsizetype wordEnd = wordStart;
      if (wordEnd < paragraphEnd && isCjk(text[wordEnd])) {
        ++wordEnd;
      } else {
        while (wordEnd < paragraphEnd && text[wordEnd] != u' ' && !isCjk(text[wordEnd])) {
          ++wordEnd;
        }
      }
      if (wordEnd == wordStart) {
        if (wordStart == paragraphEnd) {
          break;  // trailing blanks take no room
        }
        ++wordEnd;  // blanks at the start of a paragraph stay
      }
      // Measures the whole line so far, inner blanks included. At 6 pixels a character and width
      // 51, "one two" takes 42 and fits, "one two three" takes 78 and doesn't, so the next line
      // starts at index 8.
      const bool fits = measurer.width(text.mid(lineStart, wordEnd - lineStart)) <= width;
      // The second condition lets a line's first word stay even when it is too wide; without it an
      // empty line would come before that word.
      if (!fits && lineEnd > lineStart) {
        lines.append({lineStart, lineEnd - lineStart});
        lineStart = wordStart;
      }
      lineEnd = wordEnd;
      pos = wordEnd;
    }
    lines.append({lineStart, lineEnd - lineStart});
    if (paragraphEnd >= text.size()) {
      break;
    }
    // CR LF, a lone CR or a lone LF each end one line.
    paragraphStart = paragraphEnd + 1;
    if (text[paragraphEnd] == u'\r' && paragraphStart < text.size() &&
        text[paragraphStart] == u'\n') {
      ++paragraphStart;
    }
  }
  return lines;
}

QSize measureCaption(const QString& caption, int width, const TextMeasurer& measurer) {
  // Needed because wrapText gives one line even for empty text, which would count as one line
  // height.
  if (caption.isEmpty()) {
    return {0, 0};
  }
  const ShownText shown = stripAccessMarks(caption);
  const QList<TextLine> lines = wrapText(shown.text, width, measurer);
  int widest = 0;
  for (const TextLine& line : lines) {
    widest = std::max(widest, measurer.width(shown.text.mid(line.start, line.length)));
  }
  return {widest, int(lines.size()) * measurer.lineHeight()};
}

}  // namespace controls
