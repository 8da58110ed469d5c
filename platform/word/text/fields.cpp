#include "platform/word/text/fields.h"

#include <algorithm>

#include "platform/word/text/computed_fields.h"
#include "platform/word/text/number_formats.h"

namespace word::model {

// The fields of a story, their characters matched in one pass over those the story keeps track
// of: asking for each field in turn, and for those nested around it, costs that one pass instead
// of a walk from each field character to its end.
struct FieldMatches {
  std::uint64_t edits = 0;        // the story's count of edits they were matched at
  std::vector<FieldSpan> fields;  // in the order they begin
  std::vector<int> outer;         // by field: the one around it, -1 for none
};

namespace {

// The fields of the story, matched as one walk from each field's begin matches it: a separator
// is its first at its own depth, an end the first that closes it; a field the story does not
// close ends at its last mark. A field may hold paragraph marks.
const FieldMatches& matched(const Story& story) {
  std::shared_ptr<const FieldMatches>& kept = story.fieldMatches();
  if (kept && kept->edits == story.edits()) return *kept;
  auto m = std::make_shared<FieldMatches>();
  m->edits = story.edits();
  std::vector<int> open;
  for (const int i : story.fieldCharacters()) {
    const char16_t ch = story.charAt(i);
    if (ch == kFieldBegin) {
      m->outer.push_back(open.empty() ? -1 : open.back());
      open.push_back(int(m->fields.size()));
      m->fields.push_back({i, -1, -1});
    } else if (ch == kFieldSeparator && !open.empty()) {
      int& separator = m->fields[open.back()].separator;
      if (separator < 0) separator = i;
    } else if (ch == kFieldEnd && !open.empty()) {
      m->fields[open.back()].end = i;
      open.pop_back();
    }
  }
  for (const int f : open) m->fields[f].end = story.length() - 1;
  for (FieldSpan& f : m->fields) {
    if (f.separator < 0) f.separator = f.end;
  }
  kept = std::move(m);
  return *kept;
}

}  // namespace

FieldSpan fieldAt(const Story& story, int beginPos) {
  const FieldMatches& m = matched(story);
  const auto it = std::lower_bound(m.fields.begin(), m.fields.end(), beginPos,
                                   [](const FieldSpan& f, int pos) { return f.begin < pos; });
  if (it == m.fields.end() || it->begin != beginPos) return {beginPos, beginPos, beginPos};
  return *it;
}

std::optional<FieldSpan> fieldContaining(const Story& story, int pos) {
  const int before = std::min(pos, story.length()) - 1;
  if (before < 0) return std::nullopt;
  const FieldMatches& m = matched(story);
  // The last field begun before `pos`, then those around it, innermost first.
  int f = int(std::upper_bound(m.fields.begin(), m.fields.end(), before,
                               [](int at, const FieldSpan& field) { return at < field.begin; }) -
              m.fields.begin()) -
          1;
  for (; f >= 0; f = m.outer[f]) {
    if (m.fields[f].end >= pos) return m.fields[f];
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

QStringList fieldArguments(const QString& code) {
  QStringList out;
  QString word;
  bool quoted = false;
  bool inWord = false;
  for (const QChar c : code) {
    if (c == u'"') {
      quoted = !quoted;
      inWord = true;
      continue;
    }
    if (!quoted && c.isSpace()) {
      if (inWord) out << word;
      word.clear();
      inWord = false;
      continue;
    }
    word += c;
    inWord = true;
  }
  if (inWord) out << word;
  return out;
}

std::vector<CharFormat> fieldCodeFormats(const Story& story, const FieldSpan& f) {
  std::vector<CharFormat> formats;
  for (int i = f.begin + 1; i < f.separator; ++i) formats.push_back(story.formatAt(i));
  return formats;
}

QString fieldKeyword(const Story& story, const FieldSpan& f) {
  // Read from the code's start, not from a copy of a code that may hold a whole paragraph.
  int i = f.begin + 1;
  while (i < f.separator && QChar(story.charAt(i)).isSpace()) ++i;
  QString keyword;
  for (; i < f.separator && QChar(story.charAt(i)).isLetter(); ++i) keyword += story.charAt(i);
  return keyword.toUpper();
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

bool isPageField(const QString& keyword) {
  return keyword == u"PAGE" || keyword == u"NUMPAGES" || keyword == u"SECTIONPAGES";
}

std::optional<QString> pageFieldText(const Story& story, const FieldSpan& field,
                                     const PageNumbers& page) {
  const QString keyword = fieldKeyword(story, field);
  if (keyword == u"STYLEREF") {
    const auto found = page.styleRefs.find(fieldCode(story, field).trimmed());
    return found != page.styleRefs.end() ? found->second : kNoStyledText;
  }
  if (!isPageField(keyword)) return std::nullopt;
  const QString code = fieldCode(story, field);
  if (keyword == u"PAGE") return fieldNumber(page.page, code, page.pageFormat);
  return fieldNumber(keyword == u"NUMPAGES" ? page.pages : page.sectionPages, code);
}

bool showsPageText(const QString& keyword) {
  return keyword == u"STYLEREF" || isPageField(keyword);
}

bool countsPages(const QString& keyword) {
  return keyword == u"NUMPAGES" || keyword == u"SECTIONPAGES";
}

bool worksOutResult(const QString& keyword, bool pageKnown) {
  return keyword == u"EQ" || keyword == u"AUTONUM" || computesResult(keyword) ||
         (pageKnown && showsPageText(keyword));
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

namespace {

int nextUnit(const Story& story, int pos) {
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

int previousUnit(const Story& story, int pos) {
  if (pos <= 0) return 0;
  if (story.charAt(pos - 1) == kFieldEnd) {
    if (const auto f = fieldContaining(story, pos - 1)) {
      return showsCode(story, *f) ? f->separator : f->begin;
    }
  }
  return pos - 1;
}

}  // namespace

// Marks take no place the caret could tell apart: it passes over them, and rests after them.
int nextCharacter(const Story& story, int pos) {
  const auto pastMarks = [&](int at) {
    while (at < story.length() - 1 && story.isMark(at)) ++at;
    return at;
  };
  if (pos >= story.length()) return story.length();
  return pastMarks(nextUnit(story, pastMarks(pos)));
}

int previousCharacter(const Story& story, int pos) {
  while (pos > 0 && story.isMark(pos - 1)) --pos;
  return previousUnit(story, pos);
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
        out += visibleText(story, std::min(f.separator + 1, end), std::min(f.end, end));
        if (f.end < end) out += QChar(kFieldEnd);
      }
      i = f.after();
      continue;
    }
    if (!story.isMark(i)) out += QChar(story.charAt(i));
    ++i;
  }
  return out;
}

}  // namespace word::model
