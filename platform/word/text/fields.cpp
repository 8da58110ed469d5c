#include "platform/word/text/fields.h"

namespace word::model {

FieldSpan fieldAt(const Story& story, int beginPos) {
  FieldSpan f{beginPos, -1, story.length() - 1};
  int depth = 0;
  for (int i = beginPos + 1; i < story.length(); ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == kFieldBegin) {
      ++depth;
    } else if (ch == kFieldSeparator && depth == 0 && f.separator < 0) {
      f.separator = i;
    } else if (ch == kFieldEnd) {
      if (depth == 0) {
        f.end = i;
        break;
      }
      --depth;
    }
  }
  if (f.separator < 0) f.separator = f.end;
  return f;
}

std::optional<FieldSpan> fieldContaining(const Story& story, int pos) {
  int depth = 0;
  for (int i = std::min(pos, story.length()) - 1; i >= 0; --i) {
    const char16_t ch = story.charAt(i);
    if (ch == kFieldEnd) {
      ++depth;
    } else if (ch == kFieldBegin) {
      if (depth == 0) {
        const FieldSpan f = fieldAt(story, i);
        if (f.end >= pos) return f;
      } else {
        --depth;
      }
    } else if (ch == kParagraphMark) {
      break;  // fields do not cross paragraphs
    }
  }
  return std::nullopt;
}

std::vector<FieldSpan> fieldsIn(const Story& story, int start, int end) {
  std::vector<FieldSpan> out;
  if (const auto outer = fieldContaining(story, start)) out.push_back(*outer);
  for (int i = start; i < end; ++i) {
    if (story.charAt(i) == kFieldBegin) out.push_back(fieldAt(story, i));
  }
  return out;
}

QString fieldCode(const Story& story, const FieldSpan& f) {
  return story.text(f.begin + 1, f.separator);
}

std::vector<CharFormat> fieldCodeFormats(const Story& story, const FieldSpan& f) {
  std::vector<CharFormat> formats;
  for (int i = f.begin + 1; i < f.separator; ++i) formats.push_back(story.formatAt(i));
  return formats;
}

QString fieldKeyword(const Story& story, const FieldSpan& f) {
  const QString code = fieldCode(story, f).trimmed();
  qsizetype n = 0;
  while (n < code.size() && code[n].isLetter()) ++n;
  return code.left(n).toUpper();
}

bool showsCode(const Story& story, const FieldSpan& f) {
  return story.context().view.showFieldCodes || story.fieldShowsCode(f.begin);
}

int autoNumber(const Story& story, const FieldSpan& f) {
  int n = 0;
  for (int i = 0; i <= f.begin; ++i) {
    if (story.charAt(i) == kFieldBegin &&
        fieldKeyword(story, fieldAt(story, i)) == QStringLiteral("AUTONUM")) {
      ++n;
    }
  }
  return n;
}

std::optional<QString> pageFieldText(const QString& keyword, const PageNumbers& page) {
  if (keyword == u"PAGE") return QString::number(page.page);
  if (keyword == u"NUMPAGES") return QString::number(page.pages);
  if (keyword == u"SECTIONPAGES") return QString::number(page.sectionPages);
  return std::nullopt;
}

bool countsPages(const QString& keyword) {
  return keyword == u"NUMPAGES" || keyword == u"SECTIONPAGES";
}

FieldSpan insertField(Story& story, int pos, const QString& code, FormatId format) {
  const bool empty = code.isEmpty();
  const QString body = QChar(kFieldBegin) + (empty ? QStringLiteral(" ") : code) +
                       QChar(kFieldSeparator) + QChar(kFieldEnd);
  story.insert(pos, body, format);
  const FieldSpan f = fieldAt(story, pos);
  if (empty) story.setFieldShowsCode(f.begin, true);
  return f;
}

int nextCharacter(const Story& story, int pos) {
  if (pos >= story.length()) return story.length();
  const char16_t ch = story.charAt(pos);
  if (ch == kFieldBegin) {
    const FieldSpan f = fieldAt(story, pos);
    return showsCode(story, f) ? pos + 1 : f.after();
  }
  if (ch == kFieldSeparator) {
    if (const auto f = fieldContaining(story, pos)) return f->after();
  }
  return pos + 1;
}

int previousCharacter(const Story& story, int pos) {
  if (pos <= 0) return 0;
  if (story.charAt(pos - 1) == kFieldEnd) {
    if (const auto f = fieldContaining(story, pos - 1)) {
      return showsCode(story, *f) ? f->separator : f->begin;
    }
  }
  return pos - 1;
}

QString visibleText(const Story& story, int start, int end) {
  QString out;
  int i = start;
  while (i < end) {
    if (story.charAt(i) == kFieldBegin) {
      const FieldSpan f = fieldAt(story, i);
      if (showsCode(story, f)) {
        out += story.text(i, std::min(f.separator, end));
        if (f.end < end) out += QChar(kFieldEnd);
      } else {
        out += story.text(std::min(f.separator + 1, end), std::min(f.after(), end));
      }
      i = f.after();
      continue;
    }
    out += QChar(story.charAt(i));
    ++i;
  }
  return out;
}

}  // namespace word::model
