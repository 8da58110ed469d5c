/*
 * Finds paragraph styles by name, number or id, and moves paragraphs from one style to another.
 * Restyling works by comparison: what a format adds to its old style's base is taken out first,
 * then laid over the new style's base. A paragraph newly started after another gets the bare base
 * of the following style instead, with no difference carried over. A paragraph's own format is
 * read and edited at its mark, so edits of its text run up to and including that mark.
 */
#include "platform/word/text/paragraph_styles.h"

#include <algorithm>

namespace word::model {
namespace {

// Word's built-in style numbers (wdStyleNormal -1, wdStyleHeading1 -2 ...) by the names
// they stand for.
constexpr std::pair<int, QStringView> kBuiltIn[] = {
    {-1, u"Normal"}, {-2, u"heading 1"}, {-3, u"heading 2"}, {-4, u"heading 3"}};

}  // namespace

// Text that parses as an integer is taken as a built-in number and nothing else: "-2" looks for
// "heading 1", while "7" gives nullopt even if a style has that id. Other text is tried as a name
// first and as an id only when no name matches.
std::optional<QString> paragraphStyleNamed(const StyleSheet& sheet, const QString& name) {
  QString wanted = name;
  bool isNumber = false;
  const int number = name.toInt(&isNumber);
  if (isNumber) {
    const auto it = std::find_if(std::begin(kBuiltIn), std::end(kBuiltIn),
                                 [&](const auto& b) { return b.first == number; });
    if (it == std::end(kBuiltIn)) return std::nullopt;
    wanted = it->second.toString();
  }
  // Names are matched as Word matches them, without regard to case ("Heading 1" is the
  // built-in "heading 1").
  for (const auto& [id, style] : sheet.styles) {
    if (style.type == StyleType::Paragraph && style.name.compare(wanted, Qt::CaseInsensitive) == 0)
      return id;
  }
  if (!isNumber && sheet.find(name, StyleType::Paragraph)) return name;
  return std::nullopt;
}

QString paragraphStyleName(const StyleSheet& sheet, const QString& id) {
  const Style* style = sheet.find(id, StyleType::Paragraph);
  QString name = style && !style->name.isEmpty() ? style->name : id;
  // An id the sheet lacks shows the default style's name, while a style that is there but unnamed
  // shows its id.
  if (!style) {
    const Style* normal = sheet.defaultStyle(StyleType::Paragraph);
    name = normal && !normal->name.isEmpty() ? normal->name : QStringLiteral("Normal");
  }
  // Word shows its built-in headings capitalized, as files give their names in lower case.
  if (name.startsWith(u"heading ")) name[0] = u'H';
  return name;
}

void setParagraphStyle(Story& story, const DocumentLists& lists, int start, int end,
                       const QString& id) {
  const StoryContext& context = story.context();
  const int first = story.paragraphIndexAt(start);
  // `end` is exclusive, so a range ending just after a mark leaves the next paragraph alone; the
  // max lets an empty range still touch the paragraph at `start`.
  const int last = story.paragraphIndexAt(std::max(start, end - 1));
  for (int p = first; p <= last; ++p) {
    const int from = story.paragraphStartByIndex(p);
    const int mark = story.markPosition(p);
    // A copy, because the edits below overwrite the format it came from and still need its cell
    // and stated properties.
    const ParagraphFormat old = story.paragraphFormatAt(mark);
    const StyledBase was = context.styles.paragraphBase(old.style, context.tables, old.tableCell);
    const StyledBase now = context.styles.paragraphBase(id, context.tables, old.tableCell);
    story.editFormat(from, mark + 1, [&](CharFormat& f) {
      // Must be taken before `f` is overwritten. With an old style of 12 points and a new one of
      // 16, a run at 14 stays at 14 and a run at 12 becomes 16.
      const RunProperties own =
          RunProperties::difference(f, context.styles.runBase(was.run, f.style));
      f = context.styles.runBase(now.run, f.style);
      own.applyTo(f);
    });
    // Indents its list gave it are not its own.
    ParagraphFormat listed = was.paragraph;
    // The paragraph's list is lent to the old base only while the level sets its indents; the
    // base's own list is then put back, so that a list the paragraph joined itself still counts as
    // a difference.
    listed.listId = old.listId;
    listed.listLevel = old.listLevel;
    lists.indentAsLevel(listed, {});
    listed.listId = was.paragraph.listId;
    listed.listLevel = was.paragraph.listLevel;
    story.editParagraphs(mark, mark + 1, [&](ParagraphFormat& f) {
      ParagraphProperties own = ParagraphProperties::own(f, listed);
      // Otherwise the old style's id would be laid back over the new one.
      own.stated.reset(size_t(ParagraphProperty::Style));
      f = now.paragraph;
      own.applyTo(f);
      f.tableCell = old.tableCell;
      f.stated = old.stated;
      lists.indentAsLevel(f, own);
    });
  }
}

bool styleFollowingParagraph(Story& story, const DocumentLists& lists, int paragraph) {
  if (paragraph <= 0) return false;
  const StoryContext& context = story.context();
  const ParagraphFormat& before = story.paragraphFormatAt(story.markPosition(paragraph - 1));
  const Style* style = context.styles.find(before.style, StyleType::Paragraph);
  // Returning here leaves the new paragraph with the formatting it already has.
  if (!style || style->next.isEmpty() || style->next == before.style ||
      !context.styles.find(style->next, StyleType::Paragraph))
    return false;
  const std::uint32_t cell = before.tableCell;
  const StyledBase base = context.styles.paragraphBase(style->next, context.tables, cell);
  const int from = story.paragraphStartByIndex(paragraph);
  const int mark = story.markPosition(paragraph);
  story.editFormat(from, mark + 1, [&](CharFormat& f) { f = base.run; });
  story.editParagraphs(mark, mark + 1, [&](ParagraphFormat& f) {
    f = base.paragraph;
    f.tableCell = cell;
    lists.indentAsLevel(f, {});
  });
  return true;
}

// With "abc", a section's end at 3 and the mark at 4, position 4 becomes 3; any other position
// comes back unchanged.
int beforeSectionEnd(const Story& story, int pos, const InlineObjects& objects) {
  if (pos <= 0 || pos >= story.length() || story.charAt(pos) != kParagraphMark ||
      story.charAt(pos - 1) != kInlineObject)
    return pos;
  const auto it = objects.find(int(story.auxAt(pos - 1)));
  return it != objects.end() && it->second.section ? pos - 1 : pos;
}

void insertParagraphAfter(TextAnchor& span, const DocumentLists& lists,
                          const InlineObjects& objects) {
  Story& story = span.story();
  const int start = span.start();
  const int end = span.end();
  const int mark = end > 0 && story.charAt(end - 1) == kParagraphMark ? end - 1 : end;
  const bool atParagraphEnd = story.charAt(mark) == kParagraphMark;
  const int at = beforeSectionEnd(story, mark, objects);
  // The inserted mark closes the earlier paragraph, and the old mark, with any section end before
  // it, now closes the new one.
  story.insert(at, u"\r", story.formatIdAt(mark));
  span.set(start, end + 1);
  // Text split in its middle keeps its style in both halves.
  if (atParagraphEnd) styleFollowingParagraph(story, lists, story.paragraphIndexAt(at) + 1);
}

}  // namespace word::model
