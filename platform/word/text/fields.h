#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "platform/word/text/story.h"

namespace word::model {

// A field is kept in the text as begin, code, separator, result, end
// characters (codes 19, 20, 21 mark them). It shows either its code (begin,
// code and end are visible) or its result (the whole field is one unit).
struct FieldSpan {
  int begin = 0;
  int separator = 0;
  int end = 0;
  int after() const { return end + 1; }
};

// How deep Word nests fields: a file's fields nested deeper are read as their text.
constexpr int kDeepestField = 20;

// The field that begins at `beginPos` (which must hold a begin character).
FieldSpan fieldAt(const Story& story, int beginPos);
// The innermost field that holds `pos` strictly inside it (begin < pos <= end).
std::optional<FieldSpan> fieldContaining(const Story& story, int pos);
// Fields that overlap [start, end) in document order; an empty span gives
// the field that holds it, if any.
std::vector<FieldSpan> fieldsIn(const Story& story, int start, int end);

QString fieldCode(const Story& story, const FieldSpan& f);
// A field's code cut into its keyword and arguments, as Word reads it: words apart at blanks,
// a quoted argument one word without its quotes, switches ("\h") words of their own.
QStringList fieldArguments(const QString& code);
// The format of each character of the field's code.
std::vector<CharFormat> fieldCodeFormats(const Story& story, const FieldSpan& f);
// The field's keyword in capitals ("EQ", "AUTONUM"), "" when the code is empty.
QString fieldKeyword(const Story& story, const FieldSpan& f);
bool showsCode(const Story& story, const FieldSpan& f);
// The number an AUTONUM field shows: its place among the AUTONUM fields.
int autoNumber(const Story& story, const FieldSpan& f);

// The numbers of the page a header or footer is shown on: the page's own,
// the document's page count and the count of its section's pages; and the
// format its section shows page numbers in (as w:fmt names it, "" for Arabic
// digits). With them, what the STYLEREF fields of the header and footer show
// on the page, by their codes (trimmed): the text of the paragraph each finds.
struct PageNumbers {
  int page = 1;
  int pages = 1;
  int sectionPages = 1;
  QString pageFormat;
  std::map<QString, QString> styleRefs{};
  bool operator==(const PageNumbers&) const = default;
};

// Whether the keyword names a page field (PAGE, NUMPAGES, SECTIONPAGES).
bool isPageField(const QString& keyword);
// What field `field` of `story` shows on a page of these numbers: a page field its number in the
// format its \* switch names, else, for PAGE, in the section's page number format; a STYLEREF
// field the text its page found for it, else Word's error; nullopt for any other field.
std::optional<QString> pageFieldText(const Story& story, const FieldSpan& field,
                                     const PageNumbers& page);
// Whether a field of the keyword shows what the page it is shown on finds: a page field, or
// STYLEREF.
bool showsPageText(const QString& keyword);
// Whether the keyword names a field that shows a count of pages, which the
// whole document must be laid out to know.
bool countsPages(const QString& keyword);
// Whether a field of that keyword showing its result shows one worked out from its code or
// place (an EQ construct, an AUTONUM number, a page field's number where `pageKnown`, those of
// computed_fields.h), drawn as
// one unit; any other shows the result it keeps, laid out as the text it is.
bool worksOutResult(const QString& keyword, bool pageKnown);

// Inserts a field at `pos` in `format`. With a code it shows its result;
// without, its code is one placeholder blank and it shows the code.
// Returns the new field.
FieldSpan insertField(Story& story, int pos, const QString& code, FormatId format);

// Character steps that treat a field showing its result as one character,
// skip what a field showing its code hides, and pass over marks.
int nextCharacter(const Story& story, int pos);
int previousCharacter(const Story& story, int pos);

// The text as the window shows it: a field showing its result gives its
// result and its end character, one showing its code gives begin, code, end;
// marks give nothing.
QString visibleText(const Story& story, int start, int end);

}  // namespace word::model
