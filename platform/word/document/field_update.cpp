#include "platform/word/document/field_update.h"

#include <algorithm>
#include <functional>

#include "platform/word/document/bookmarks.h"
#include "platform/word/document/sequence_numbers.h"
#include "platform/word/text/computed_fields.h"
#include "platform/word/text/date_pictures.h"
#include "platform/word/text/fields.h"

namespace word::model {
namespace {

// What Word shows for a reference to a bookmark the document lacks.
const QString kNoReference = QStringLiteral("错误！未找到引用源。");
const QString kNoBookmark = QStringLiteral("错误！未定义书签。");

// A result to put in: its characters, each with its format.
struct Piece {
  char16_t ch;
  FormatId format;
};

// The text [from, to) of `story` shows, each character in its own format: fields as they show,
// no marks or objects (a result has no room for copies of them), and not the markup round it.
void appendShown(const Story& story, int from, int to, std::vector<Piece>& out) {
  for (int i = from; i < to; ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == kFieldBegin) {
      const FieldSpan f = fieldAt(story, i);
      if (!showsCode(story, f)) appendShown(story, f.separator + 1, std::min(f.end, to), out);
      i = f.end;
      continue;
    }
    if (ch == kInlineObject || ch == kFieldSeparator || ch == kFieldEnd) continue;
    CharFormat f = story.formatAt(i);
    f.wrappers = WrapperTable::kNone;
    out.push_back({ch, story.formats().intern(f)});
  }
}

// Puts `pieces` in as the result of field `f`, each in its format but for the markup round the
// field, which its result takes.
void setResult(Story& story, const FieldSpan& f, const std::vector<Piece>& pieces) {
  const WrapperId round = story.formatAt(f.begin).wrappers;
  int at = f.separator + 1;
  if (f.separator == f.end) {  // a field without a result gets room for one
    const char16_t separator = kFieldSeparator;
    story.insert(f.end, QStringView(&separator, 1), story.formatIdAt(f.begin));
  } else {
    story.remove(at, f.end);
  }
  for (std::size_t i = 0; i < pieces.size();) {
    std::size_t j = i;
    QString text;
    for (; j < pieces.size() && pieces[j].format == pieces[i].format; ++j) text += pieces[j].ch;
    CharFormat format = story.formats().at(pieces[i].format);
    format.wrappers = round;
    story.insert(at, text, story.formats().intern(format));
    at += int(text.size());
    i = j;
  }
}

// The format a result in one format takes: that of the result's first character, else the
// code's.
FormatId resultFormat(const Story& story, const FieldSpan& f) {
  if (f.separator + 1 < f.end) return story.formatIdAt(f.separator + 1);
  return story.formatIdAt(std::min(f.begin + 1, f.end));
}

std::vector<Piece> plain(const QString& text, FormatId format) {
  std::vector<Piece> out;
  for (const QChar c : text) out.push_back({c.unicode(), format});
  return out;
}

// Puts `text` in as the result of field `f`, in the format its result has.
void setPlainResult(Story& story, const FieldSpan& f, const QString& text) {
  setResult(story, f, plain(text, resultFormat(story, f)));
}

// A field that shows a date, and the picture it shows it in without one of its own: Word's on a
// Chinese system.
struct Dated {
  QStringView keyword;
  QStringView picture;
};
constexpr Dated kDated[] = {{u"DATE", u"yyyy/M/d"},
                            {u"TIME", u"H:mm"},
                            {u"CREATEDATE", u"yyyy/M/d H:mm:ss"},
                            {u"SAVEDATE", u"yyyy/M/d H:mm:ss"},
                            {u"PRINTDATE", u"yyyy/M/d H:mm:ss"}};

// What the dated field `f` with arguments `args` shows at `now`; nullopt for another field, or
// for a date the document does not record. Dates are shown in local time.
std::optional<QString> datedText(const Document& doc, const Story& story, const FieldSpan& f,
                                 const QStringList& args, const QDateTime& now) {
  if (args.isEmpty()) return std::nullopt;
  const QString keyword = args.front().toUpper();
  const auto dated = std::find_if(std::begin(kDated), std::end(kDated),
                                  [&](const Dated& d) { return d.keyword == keyword; });
  if (dated == std::end(kDated)) return std::nullopt;
  std::optional<QDateTime> when = now;
  if (keyword == u"CREATEDATE") when = doc.dates.created;
  if (keyword == u"SAVEDATE") when = doc.dates.saved;
  if (keyword == u"PRINTDATE") when = doc.dates.printed;
  if (!when) return std::nullopt;
  QString picture = dated->picture.toString();
  const qsizetype at = args.indexOf(QStringLiteral("\\@"));
  if (at > 0 && at + 1 < args.size()) picture = args[at + 1];
  const bool chinese = story.formatAt(f.begin).lang.latin.startsWith(u"zh", Qt::CaseInsensitive);
  return dateInPicture(when->toLocalTime(), picture, chinese);
}

// Calls `update` with each field beginning at one of `begins` and its place among them (from
// 0), the last first: a result put in moves only what follows it.
void updateLastFirst(Story& story, std::vector<int> begins,
                     const std::function<void(const FieldSpan&, int)>& update) {
  std::sort(begins.begin(), begins.end());
  begins.erase(std::unique(begins.begin(), begins.end()), begins.end());
  for (int k = int(begins.size()) - 1; k >= 0; --k) update(fieldAt(story, begins[k]), k);
}

}  // namespace

int updateFields(Document& doc, const std::shared_ptr<Story>& story, int start, int end) {
  std::vector<int> begins;
  for (const FieldSpan& f : fieldsIn(*story, start, end)) begins.push_back(f.begin);
  int failed = 0;
  updateLastFirst(*story, std::move(begins), [&](const FieldSpan& f, int k) {
    if (const auto number = sequenceFieldText(*story, f)) {
      setResult(*story, f, plain(*number, resultFormat(*story, f)));
      return;
    }
    const QStringList args = fieldArguments(fieldCode(*story, f));
    if (args.isEmpty()) return;
    const QString keyword = args.front().toUpper();
    if (const auto date = datedText(doc, *story, f, args, QDateTime::currentDateTime())) {
      setPlainResult(*story, f, *date);
      return;
    }
    if (keyword == u"STYLEREF") {
      // Only the main text has paragraphs of the styles it looks for.
      if (story != doc.mainStory()) return;
      const auto text = styleRefText(*story, fieldCode(*story, f), f.begin, f.begin);
      setPlainResult(*story, f, text.value_or(kNoStyledText));
      if (!text) failed = k + 1;
      return;
    }
    const bool pageRef = keyword == u"PAGEREF";
    const bool ref = keyword == u"REF";
    // A bare name refers to the bookmark it names.
    const QString name = pageRef || ref ? args.value(1) : args.front();
    std::optional<Bookmark> target;
    if (!name.startsWith(u'\\')) target = findBookmark(doc, name);
    if (!pageRef && !ref && !target) return;
    if (!target) {
      setPlainResult(*story, f, pageRef ? kNoBookmark : kNoReference);
      failed = k + 1;
      return;
    }
    if (pageRef) {
      // Only the main text has pages.
      if (target->story != doc.mainStory()) return;
      const int page = doc.layoutFor(doc.mainStory()).place(target->start()).page;
      setPlainResult(*story, f, QString::number(page));
      return;
    }
    std::vector<Piece> pieces;
    int to = target->end();
    // A bookmark that takes in its paragraph's mark refers to that paragraph's text.
    if (to > target->start() && target->story->charAt(to - 1) == kParagraphMark) --to;
    appendShown(*target->story, target->start(), to, pieces);
    // \* MERGEFORMAT keeps the format the result had.
    if (args.contains(QStringLiteral("MERGEFORMAT"), Qt::CaseInsensitive)) {
      const FormatId format = resultFormat(*story, f);
      for (Piece& p : pieces) p.format = format;
    }
    setResult(*story, f, pieces);
  });
  return failed;
}

void updateDatedFields(Document& doc) {
  const QDateTime now = QDateTime::currentDateTime();
  for (const std::shared_ptr<Story>& story : doc.textStories()) {
    std::vector<int> begins;
    for (const int i : story->fieldCharacters()) {
      if (story->charAt(i) == kFieldBegin) begins.push_back(i);
    }
    updateLastFirst(*story, std::move(begins), [&](const FieldSpan& f, int) {
      if (const auto date = datedText(doc, *story, f, fieldArguments(fieldCode(*story, f)), now))
        setPlainResult(*story, f, *date);
    });
  }
}

}  // namespace word::model
