/*
 * Judges edits and caret positions against the protection held in the story's context, and changes
 * nothing. editLocked picks the test by the kind of protection: editable ranges, found by walking
 * the story's marks, or form field results and open sections. The two caret functions share its
 * helpers, so they go by the same bounds.
 */
#include "platform/word/text/edit_protection.h"

#include <optional>
#include <vector>

#include "platform/word/text/fields.h"
#include "platform/word/text/story.h"

namespace word::model {
namespace {

bool openTo(const RangeEditors& editors, const QString& user) {
  // An empty user name matches nobody; otherwise a range naming no one would open to an author
  // whose name is empty too.
  return editors.group.compare(u"everyone", Qt::CaseInsensitive) == 0 ||
         (!editors.user.isEmpty() && editors.user.compare(user, Qt::CaseInsensitive) == 0);
}

// Whether [start, end) lies inside an editable range open to the user, between its bounds.
bool inOpenRange(const Story& story, int start, int end) {
  const StoryContext& c = story.context();
  QHash<QString, int> opened;
  // A name's first mark opens its range, the second closes it. The walk stops short of `end`, so a
  // closing mark at `end` leaves the range open: with bounds at 3 and 8, [4, 8) and an insertion
  // at 8 pass, [3, 5) and [4, 9) do not.
  for (int i = 0; i < story.length() && i < end; ++i) {
    if (!story.isMark(i)) continue;
    const QString& name = c.marks.at(story.auxAt(i));
    const auto range = c.protection.ranges.constFind(name);
    if (range == c.protection.ranges.cend()) continue;
    const auto at = opened.constFind(name);
    if (at == opened.cend()) {
      opened.insert(name, i);
      continue;
    }
    const int from = *at;
    opened.erase(at);
    if (from < start && end <= i && openTo(*range, c.reviewing.author)) return true;
  }
  // A range still open where the span ends has its end past the span, or none (it reaches to
  // the story's end).
  for (auto it = opened.cbegin(); it != opened.cend(); ++it) {
    if (it.value() < start && openTo(c.protection.ranges.value(it.key()), c.reviewing.author))
      return true;
  }
  return false;
}

bool inTextFormResult(const Story& story, int start, int end) {
  // Goes outwards through the enclosing fields, so a span in a field nested in a text form field's
  // result passes too.
  for (auto f = fieldContaining(story, start); f; f = fieldContaining(story, f->begin)) {
    if (f->separator < start && end <= f->end && fieldKeyword(story, *f) == u"FORMTEXT")
      return true;
  }
  return false;
}

// The object that ends the section holding `pos` of the main text, 0 for the last section.
std::uint32_t sectionAt(const Story& story, int pos) {
  const auto& open = story.context().protection.openSections;
  for (int p = story.paragraphIndexAt(pos); p < story.paragraphCount(); ++p) {
    const int mark = story.markPosition(p);
    // The object ending a section stands right before a paragraph mark; one without an entry in
    // openSections ends none.
    if (mark > 0 && story.charAt(mark - 1) == kObjectCharacter &&
        open.count(story.auxAt(mark - 1)) != 0)
      return story.auxAt(mark - 1);
  }
  return 0;
}

bool inOpenSection(const Story& story, int start, int end) {
  const EditProtection& p = story.context().protection;
  if (p.main.lock().get() != &story) return false;
  const std::uint32_t section = sectionAt(story, start);
  const auto open = p.openSections.find(section);
  // Both ends must lie in one section: [5, 9) is checked at 5 and 8, an insertion at 5 twice at 5.
  // A section without an entry counts as closed.
  return open != p.openSections.end() && open->second &&
         sectionAt(story, std::max(start, end - 1)) == section;
}

}  // namespace

bool editLocked(const Story& story, int start, int end) {
  switch (story.context().protection.kind) {
    case ProtectionKind::Reading:
    case ProtectionKind::Comments:
      return !inOpenRange(story, start, end);
    case ProtectionKind::FormFields:
      return !inTextFormResult(story, start, end) && !inOpenSection(story, start, end);
    default:
      return false;
  }
}

int insideOpenRangeEnd(const Story& story, int pos) {
  const StoryContext& c = story.context();
  if (c.protection.kind != ProtectionKind::Reading && c.protection.kind != ProtectionKind::Comments)
    return pos;
  // With bounds at 3 and 8, a caret at 9 steps back over the mark at 8 and gets 8, which
  // inOpenRange accepts.
  for (int i = pos - 1; i >= 0 && story.isMark(i); --i) {
    const QString& name = c.marks.at(story.auxAt(i));
    const auto range = c.protection.ranges.constFind(name);
    if (range == c.protection.ranges.cend() || !openTo(*range, c.reviewing.author)) continue;
    // The range's end when its start stands before it.
    for (int j = i - 1; j >= 0; --j) {
      if (story.isMark(j) && c.marks.at(story.auxAt(j)) == name) return i;
    }
  }
  return pos;
}

bool fillsInForm(const Story& story, int pos) {
  return story.context().protection.kind == ProtectionKind::FormFields &&
         inTextFormResult(story, pos, pos);
}

}  // namespace word::model
