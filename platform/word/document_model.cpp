/*
 * Moves, extends and edits the user's selection in a story, and creates a document's layouts and
 * header stories when they are first asked for. The selection keeps three things in step: the
 * span, which of its ends is active, and the pending format that typing at a caret takes. A caret
 * is set through placeCaret, or by hand where its place or format has to differ from what
 * placeCaret would choose. Edits go to the Story itself, and the listeners that Document puts on
 * its stories then clear the saved flag.
 */
#include "platform/word/document_model.h"

#include <algorithm>

#include "platform/word/automation_error.h"
#include "platform/word/constants.h"
#include "platform/word/fields.h"
#include "platform/word/span_ops.h"
#include "platform/word/text_units.h"

namespace word::model {

Selection::Selection(std::shared_ptr<Story> story) : span_(std::move(story), 0, 0) {
  pending_ = span_.story().insertionFormat(0);
}

void Selection::setRange(int start, int end) {
  span_.set(start, end);
  if (collapsed()) placeCaret(span_.start());
}

void Selection::placeCaret(int pos) {
  // The last caret position is in front of the story's final paragraph mark: in a story of length
  // 6, position 10 becomes 5. The clamp needs a length of at least 1, which that mark provides.
  pos = std::clamp(pos, 0, story().length() - 1);
  // A field that shows its result is one character: the caret stays out of it.
  if (const auto f = fieldContaining(story(), pos); f && !showsCode(story(), *f)) pos = f->begin;
  span_.set(pos, pos);
  startActive_ = false;
  // Read last, so that the format belongs to the position after any move out of a field.
  pending_ = story().insertionFormat(pos);
}

void Selection::collapse(int direction) {
  placeCaret(direction == wdCollapseEnd ? end() : start());
}

QString Selection::text() const { return visibleText(story(), start(), end()); }

void Selection::select(const TextAnchor& span) {
  span_ = span;
  startActive_ = false;
  if (collapsed()) placeCaret(span_.start());
}

void Selection::addField(const QString& code) {
  // Taken before the removal, which may delete the very character the format comes from.
  const FormatId format = typingFormat();
  const int pos = std::min(start(), story().length() - 1);
  story().remove(pos, end());
  const FieldSpan f = insertField(story(), pos, code, format);
  // An empty field takes typing into its code, before its placeholder.
  const int caret = code.isEmpty() ? f.begin + 1 : f.after();
  span_.set(caret, caret);
  startActive_ = false;
  pending_ = format;
}

void Selection::toggleShowCodes() {
  for (const FieldSpan& f : fieldsIn(story(), start(), end())) {
    story().setFieldShowsCode(f.begin, !story().fieldShowsCode(f.begin));
  }
  // A caret left inside a field that now shows its result goes before it.
  if (const auto f = fieldContaining(story(), start()); f && !showsCode(story(), *f)) {
    span_.set(f->begin, f->begin);
    startActive_ = false;
  }
}

void Selection::selectCurrentColor() {
  const int from = start();
  const int last = story().length() - 1;
  int to = from;
  // The final paragraph mark is left out of the comparison. Before it, the character at `from`
  // matches its own colour, so at least one character gets selected; on it, the loop does not run
  // and a caret is placed.
  const int color = from < last ? story().formatAt(from).color : 0;
  while (to < last && story().formatAt(to).color == color) ++to;
  span_.set(from, to);
  startActive_ = false;
  if (collapsed()) placeCaret(from);
}

int Selection::moveVertical(Layout& layout, int unit, int count, bool extend) {
  if (unit == wdParagraph) {
    if (extend) return moveSide(unit, count, true);
    return move(unit, count);
  }
  if (unit != wdLine) raise(err::kBadParameter);
  const int active = startActive_ ? start() : end();
  const int to = layout.verticalMove(active, count);
  const int moved = to == active ? 0 : std::abs(count);
  if (extend) {
    // The anchor is the end that stays put. With the anchor at 5 and the active end at 9, a move
    // to 2 gives the span 2 to 5 with its start active, so the next extension goes on from 2.
    const int anchor = startActive_ ? end() : start();
    span_.set(std::min(anchor, to), std::max(anchor, to));
    startActive_ = to < anchor;
  } else {
    placeCaret(to);
  }
  return moved;
}

int Selection::homeKey(Layout& layout, int unit, bool extend) {
  if (unit != wdLine && unit != wdStory) raise(err::kBadParameter);
  const int active = startActive_ ? start() : end();
  const int to = unit == wdStory ? 0 : layout.lineStart(active);
  if (extend) {
    const int anchor = startActive_ ? end() : start();
    span_.set(to, std::max(anchor, to));
    startActive_ = true;
  } else {
    placeCaret(to);
  }
  return active == to ? 0 : 1;
}

int Selection::endKey(Layout& layout, int unit, bool extend) {
  if (unit != wdLine && unit != wdStory) raise(err::kBadParameter);
  const int active = startActive_ ? start() : end();
  // For the story this is the position in front of the final paragraph mark, the last one
  // placeCaret accepts.
  const int to = unit == wdStory ? story().length() - 1 : layout.lineEnd(active);
  if (extend) {
    const int anchor = startActive_ ? end() : start();
    span_.set(std::min(anchor, to), to);
    startActive_ = false;
  } else {
    placeCaret(to);
  }
  return active == to ? 0 : 1;
}

void Selection::goToPosition(int pos) { placeCaret(pos); }

bool Selection::goToField(bool forward, const QString& name) {
  std::optional<int> found;
  for (int i = 0; i < story().length(); ++i) {
    if (story().charAt(i) != kFieldBegin) continue;
    // Both tests are strict, so a field beginning at the selection's start is not found again.
    // With fields at 3, 10 and 20 and the start at 10, forward stops at 20, while backward keeps
    // overwriting `found` and ends with 3.
    if (forward ? i <= start() : i >= start()) continue;
    if (!name.isEmpty() && fieldKeyword(story(), fieldAt(story(), i)) != name.toUpper()) continue;
    found = i;
    if (forward) break;
  }
  if (!found) return false;
  // Set directly, because placeCaret would move the caret away if the position lay in a field that
  // shows its result.
  span_.set(*found, *found);
  startActive_ = false;
  pending_ = story().insertionFormat(*found);
  return true;
}

FormatId Selection::typingFormat() const {
  return collapsed() ? pending_ : story().formatIdAt(start());
}

void Selection::setText(QStringView text) {
  replaceText(span_, text, typingFormat());
  startActive_ = false;
}

void Selection::typeText(QStringView text) {
  if (text.isEmpty()) return;
  // Kept across the replacement and made pending again below, so that further typing goes on in
  // the same format whatever the text after the caret looks like.
  const FormatId format = typingFormat();
  replaceText(span_, text, format);
  span_.set(end(), end());
  startActive_ = false;
  pending_ = format;
}

void Selection::typeBackspace() { remove(wdCharacter, collapsed() ? -1 : 1); }

int Selection::remove(int unit, int count) {
  const int deleted = deleteUnits(span_, unit, count);
  // Makes the selection a caret and takes the pending format anew from the text now around it.
  placeCaret(start());
  return deleted;
}

void Selection::insertBefore(QStringView text) {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  model::insertBefore(span_, text, collapsed() ? pending_ : leadingFormat(span_));
}

void Selection::insertAfter(QStringView text) {
  model::insertAfter(span_, text, collapsed() ? pending_ : trailingFormat(span_));
}

void Selection::insertSymbol(int characterNumber, const QString& font, bool unicode) {
  // Only the low 16 bits count, so a negative number works as well: -3913 gives 0xF0B7. In the
  // Symbol font without Unicode, 183 (0xB7) gives the same character through the shift below.
  char16_t ch = static_cast<char16_t>(characterNumber & 0xFFFF);
  // Without Unicode a symbol font's codes 32-255 live in its private-use page.
  if (!unicode && ch < 0x100 && font.compare(u"Symbol", Qt::CaseInsensitive) == 0) ch += 0xF000;
  CharFormat format = story().formats().at(typingFormat());
  format.name = font;
  replaceText(span_, QStringView(&ch, 1), story().formats().intern(format));
  span_.set(end(), end());  // the insertion point keeps its own font
  startActive_ = false;
}

int Selection::moveSide(int unit, int count, bool extend) {
  if (count == 0) return 0;
  if (!extend) return move(unit, count);
  const int anchor = startActive_ ? end() : start();
  const int active = startActive_ ? start() : end();
  // The limit is the full length, not length() - 1, so an extended selection can take in the final
  // paragraph mark that a caret has to stay in front of.
  const auto [to, stepped] = stepUnits(story(), active, unit, count, story().length());
  span_.set(std::min(anchor, to), std::max(anchor, to));
  startActive_ = to < anchor;
  if (collapsed()) placeCaret(to);
  return std::abs(stepped);
}

int Selection::move(int unit, int count) {
  const int moved = moveSpan(span_, unit, count);
  placeCaret(start());
  return moved;
}

Variant Selection::font(FontProperty p) const {
  if (collapsed()) return readFont(story().formats().at(pending_), p);
  return readFontSpan(story(), start(), end(), p);
}

void Selection::setFont(FontProperty p, const Variant& value) {
  // At a caret only the pending format changes: a copy is edited and interned to get its id. The
  // story is not touched, so the document's saved flag stays as it is.
  if (collapsed()) {
    CharFormat f = story().formats().at(pending_);
    writeFont(f, p, value);
    pending_ = story().formats().intern(f);
    return;
  }
  story().editFormat(start(), end(), [&](CharFormat& f) { writeFont(f, p, value); });
}

// The initializers rely on the declaration order in the class: the main story needs the context,
// and the selection needs the main story.
Document::Document(QString name)
    : name_(std::move(name)),
      context_(std::make_shared<StoryContext>()),
      main_(std::make_shared<Story>(context_)),
      selection_(main_) {
  // The listener holds a plain pointer to this document, so the document must stay at its address
  // for as long as the story can report edits.
  main_->addListener([this](const StoryEdit&) { saved_ = false; });
}

}  // namespace word::model

namespace word::model {

Layout& Document::layoutFor(const std::shared_ptr<Story>& story) {
  auto& layout = layouts_[story.get()];
  if (!layout) {
    const bool main = story == main_;
    layout = std::make_unique<Layout>(
        story,
        [this, main] {
          // The page set-up is read whenever the layout asks for its frame, so later changes count
          // without a new layout. The default set-up gives a width of 595.3 - 90 - 90 = 415.3 and
          // a main text height of 841.9 - 72 - 72 = 697.9.
          const PageSetup& p = pageSetup;
          const double width = p.pageWidth - p.leftMargin - p.rightMargin;
          const double height = main ? p.pageHeight - p.topMargin - p.bottomMargin : 1e9;
          return LayoutFrame{width, height, p.leftMargin, p.topMargin};
        },
        measurer, &defaultTabStop);
  }
  return *layout;
}

const std::shared_ptr<Story>& Document::header(int kind) {
  // A kind outside 1 to 3 makes at() throw std::out_of_range. Asking for a header creates it,
  // empty, in the context it shares with the main story.
  auto& story = headers_.at(kind - 1);
  if (!story) {
    story = std::make_shared<Story>(context_);
    story->addListener([this](const StoryEdit&) { saved_ = false; });
  }
  return story;
}

}  // namespace word::model
