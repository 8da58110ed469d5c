#include "platform/word/document/document_model.h"

#include <algorithm>
#include <functional>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/math_text.h"
#include "platform/word/text/paragraph_styles.h"
#include "platform/word/text/span_ops.h"
#include "platform/word/text/text_units.h"

namespace word::model {

Selection::Selection(Document& doc, std::shared_ptr<Story> story)
    : doc_(doc), span_(std::move(story), 0, 0) {
  pending_ = span_.story().insertionFormat(0);
}

void Selection::setRange(int start, int end) {
  ++placements_;
  shapes_.clear();
  span_.set(start, end);
  if (collapsed()) placeCaret(span_.start());
}

void Selection::placeCaret(int pos) {
  ++placements_;
  shapes_.clear();
  pos = std::clamp(pos, 0, story().length() - 1);
  // A field that shows its result is one character: the caret stays out of it, but for a form
  // field the user fills in.
  if (const auto f = fieldContaining(story(), pos);
      f && !showsCode(story(), *f) && !fillsInForm(story(), pos))
    pos = f->begin;
  // Marks take no place of their own: the caret rests after them, so that text typed at a
  // bookmark's end stays out of it and text typed at its start goes in.
  while (pos < story().length() - 1 && story().isMark(pos)) ++pos;
  // In a protected paper, the end of a range the user may edit keeps what is typed at it.
  pos = insideOpenRangeEnd(story(), pos);
  span_.set(pos, pos);
  startActive_ = false;
  pending_ = story().insertionFormat(pos);
}

void Selection::collapse(int direction) {
  if (!shapes_.empty()) {
    leaveShapes();
    return;
  }
  placeCaret(direction == wdCollapseEnd ? end() : start());
}

void Selection::selectShapes(const std::vector<std::shared_ptr<Shape>>& shapes, bool replace) {
  ++placements_;
  std::vector<std::shared_ptr<Shape>> chosen = replace ? shapes : shapes_;
  if (!replace) chosen.insert(chosen.end(), shapes.begin(), shapes.end());
  if (chosen.size() == 1 && chosen.front()->text) {
    const auto& story = chosen.front()->text;
    span_ = TextAnchor(story, 0, story->length() - 1);
    pending_ = story->insertionFormat(0);
  } else if (!chosen.empty() && chosen.front()->anchor) {
    const int at = chosen.front()->anchor->start();
    span_ = TextAnchor(doc_.mainStory(), at, at);
    pending_ = doc_.mainStory()->insertionFormat(at);
  }
  startActive_ = false;
  shapes_ = std::move(chosen);
}

std::vector<std::shared_ptr<Shape>> Selection::shapeRange() const {
  if (!shapes_.empty()) return shapes_;
  if (auto box = doc_.shapeOfStory(&story())) return {box};
  return {};
}

void Selection::leaveShapes(const std::vector<std::shared_ptr<Shape>>& range) {
  ++placements_;
  shapes_.clear();
  if (range.empty()) return;
  const Shape* top = range.front().get();
  while (top->parent) top = top->parent;
  const int at = top->anchor ? top->anchor->start() : 0;
  span_ = TextAnchor(doc_.mainStory(), at, at);
  startActive_ = false;
  pending_ = doc_.mainStory()->insertionFormat(at);
}

QString Selection::text() const { return doc_.text(story(), start(), end()); }

void Selection::select(const TextAnchor& span) {
  ++placements_;
  shapes_.clear();
  span_ = span;
  startActive_ = false;
  if (collapsed()) placeCaret(span_.start());
}

void Selection::addField(const QString& code) {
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
  // Marks have no colour: the text round them gives it.
  int first = from;
  while (first < last && story().isMark(first)) ++first;
  const int color = first < last ? story().formatAt(first).color : 0;
  while (to < last && (story().isMark(to) || story().formatAt(to).color == color)) ++to;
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
  moveActiveEnd(to, extend);
  return to == active ? 0 : std::abs(count);
}

void Selection::moveActiveEnd(int to, bool extend) {
  if (extend) {
    const int anchor = startActive_ ? end() : start();
    span_.set(std::min(anchor, to), std::max(anchor, to));
    startActive_ = to < anchor;
  } else {
    placeCaret(to);
  }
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
    if (forward ? i <= start() : i >= start()) continue;
    if (!name.isEmpty() && fieldKeyword(story(), fieldAt(story(), i)) != name.toUpper()) continue;
    found = i;
    if (forward) break;
  }
  if (!found) return false;
  span_.set(*found, *found);
  startActive_ = false;
  pending_ = story().insertionFormat(*found);
  return true;
}

FormatId Selection::typingFormat() const {
  return collapsed() ? pending_ : story().formatIdAt(start());
}

void Selection::setText(QStringView text) {
  shapes_.clear();
  replaceText(span_, text, typingFormat());
  startActive_ = false;
}

void Selection::typeText(QStringView text) {
  if (text.isEmpty()) return;
  shapes_.clear();
  const FormatId format = typingFormat();
  if (collapsed()) {
    const int at = beforeSectionEnd(story(), start(), doc_.inlineObjects);
    span_.set(at, at);
  }
  replaceText(span_, text, format);
  const int first = story().paragraphIndexAt(start());
  span_.set(end(), end());
  startActive_ = false;
  pending_ = format;
  // Paragraphs typed at the end of another start in the style its style names to follow it, and
  // typing goes on in that style.
  if (story().charAt(end()) != kParagraphMark) return;
  bool restyled = false;
  for (int p = first + 1; p <= story().paragraphIndexAt(end()); ++p) {
    restyled = styleFollowingParagraph(story(), doc_.lists, p);
  }
  if (restyled) pending_ = story().insertionFormat(end());
}

void Selection::typeKeystrokes(QStringView text) {
  for (const char16_t ch : {kParagraphMark, u'\n', kPageBreak, kColumnBreak}) {
    if (text.contains(QChar(ch))) {
      typeText(text);
      return;
    }
  }
  doc_.journal().typing([&] { typeText(text); });
}

void Selection::typeBackspace() {
  doc_.journal().typing([&] { remove(wdCharacter, collapsed() ? -1 : 1); });
}

void Selection::typeDelete() {
  doc_.journal().typing([&] { remove(wdCharacter, 1); });
}

int Selection::remove(int unit, int count) {
  if (!shapes_.empty()) {
    // Selected shapes go as a whole, a text box too; its text alone is
    // deleted once typing or a move has put the selection into it.
    const auto selected = shapes_;
    for (const auto& s : selected) doc_.deleteShape(*s);
    return 1;
  }
  // The mark that ends a cell stays, as the edge of a table does: deleting
  // it would move text from cell to cell, or into or out of the table.
  if (collapsed() && unit == wdCharacter && (count == 1 || count == -1)) {
    const int at = count < 0 ? start() - 1 : start();
    const Story& s = story();
    if (at >= 0 && at + 1 < s.length() && s.charAt(at) == kParagraphMark &&
        s.paragraphFormatAt(at).tableCell != s.paragraphFormatAt(at + 1).tableCell)
      return 0;
  }
  const int deleted = deleteUnits(span_, unit, count);
  placeCaret(start());
  return deleted;
}

void Selection::insertBefore(QStringView text) {
  model::insertBefore(span_, text, collapsed() ? pending_ : leadingFormat(span_));
}

void Selection::insertAfter(QStringView text) {
  model::insertAfter(span_, text, collapsed() ? pending_ : trailingFormat(span_));
}

void Selection::insertSymbol(int characterNumber, const QString& font, bool unicode) {
  char16_t ch = static_cast<char16_t>(characterNumber & 0xFFFF);
  // Without Unicode a symbol font's codes 32-255 live in its private-use page.
  if (!unicode && ch < 0x100 && font.compare(u"Symbol", Qt::CaseInsensitive) == 0) ch += 0xF000;
  CharFormat format = story().formats().at(typingFormat());
  writeFont(format, FontProperty::Name, font);
  replaceText(span_, QStringView(&ch, 1), story().formats().intern(format));
  span_.set(end(), end());  // the insertion point keeps its own font
  startActive_ = false;
}

int Selection::moveSide(int unit, int count, bool extend) {
  if (count == 0) return 0;
  if (!extend) return move(unit, count);
  const int anchor = startActive_ ? end() : start();
  const int active = startActive_ ? start() : end();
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
  if (collapsed()) {
    CharFormat f = story().formats().at(pending_);
    writeFont(f, p, value);
    pending_ = story().formats().intern(f);
    return;
  }
  story().editFormat(start(), end(), [&](CharFormat& f) { writeFont(f, p, value); });
}

Document::Document(QString name)
    : name_(std::move(name)),
      context_(std::make_shared<StoryContext>()),
      main_(std::make_shared<Story>(context_)),
      selection_(*this, main_) {
  main_->addListener([this](const StoryEdit&) {
    setSaved(false);
    taken_.valid = false;  // the anchors after the edit moved
  });
  recordStory(*main_);
}

}  // namespace word::model

namespace word::model {

Layout& Document::layoutFor(const std::shared_ptr<Story>& story) {
  auto& layout = layouts_[story.get()];
  if (!layout) {
    const bool main = story == main_;
    layout = std::make_unique<Layout>(
        story,
        [this, main, raw = story.get()] {
          const PageSetup& p = pageSetup;
          const bool grid = main && p.gridType != DocGridType::None;
          LayoutFrame f = sectionFrame(p, grid ? p.linePitch : 0);
          // A character grid gives each character the room of the Normal style's font size
          // and the grid's spacing.
          if (grid && (p.gridType == DocGridType::LinesAndChars ||
                       p.gridType == DocGridType::SnapToChars)) {
            const double size =
                context().styles.paragraphBase(QString(), context().tables, 0).run.size;
            f.charPitch = std::max(1.0, size + p.charSpace / 4096.0);
          }
          if (main) return f;
          f = pageShown ? *pageShown : asOnPage(f);
          f.height = 1e9;
          f.linePitch = 0;
          f.charPitch = 0;
          // Headers, footers and notes run across on pages whose text runs down.
          f.vertical = false;
          f.start = SectionStart::NextPage;
          // Headers, footers and notes stand across the page's text, whatever its columns;
          // footnotes in the column citing them.
          f.columns = {};
          if (const auto width = noteWidths_.find(raw); width != noteWidths_.end())
            f.width = width->second;
          return f;
        },
        measurer, &defaultTabStop, extentsOf(&inlineObjects, measurer),
        [this](const Story& s, int paragraph) -> std::optional<ListNumber> {
          const ListLevel* level = lists.levelOf(s, paragraph);
          if (!level) return std::nullopt;
          // In the paragraph mark's format, changed by the level's font.
          CharFormat format = s.formatAt(s.markPosition(paragraph));
          level->font.applyTo(format);
          // A picture bullet of no size of its own is as large as the text is high.
          const QSizeF picture =
              level->pictureSize.isEmpty() ? QSizeF(format.size, format.size) : level->pictureSize;
          return ListNumber{lists.numberText(s, paragraph),
                            format,
                            level->alignment,
                            level->trailingCharacter,
                            level->tabPosition,
                            level->picture,
                            picture};
        },
        [this, main](const Story& s) { return floatingShapesIn(s, main); },
        [this] { return revision_; },
        [this, main](const Story&, int paragraph) -> std::optional<SectionSetup> {
          const InlineObject* end = main ? sectionEnd(paragraph) : nullptr;
          return end ? end->section : std::nullopt;
        },
        [this, main](const Story& s, int pos, double width) -> std::optional<FootNote> {
          const std::shared_ptr<Story> note = main ? footnoteAt(s, pos) : nullptr;
          if (!note) return std::nullopt;
          noteWidths_[note.get()] = width;
          // Its lines as they stand apart, with the spacing of its paragraphs between them.
          const std::vector<LineBox> lines = layoutFor(note).linesOfPage(1);
          FootNote n{note.get(), {}};
          for (size_t i = 0; i < lines.size(); ++i) {
            n.lines.push_back(i + 1 < lines.size() ? lines[i + 1].top - lines[i].top
                                                   : lines[i].height);
          }
          return n;
        });
  }
  return *layout;
}

const InlineObject* Document::sectionEnd(int paragraph) const {
  const int mark = main_->markPosition(paragraph);
  if (mark == 0 || main_->charAt(mark - 1) != kInlineObject) return nullptr;
  const auto object = inlineObjects.find(int(main_->auxAt(mark - 1)));
  return object != inlineObjects.end() && object->second.section ? &object->second : nullptr;
}

// A shape without an anchor hangs at the start of the main text. A hidden shape takes no room.
// Text keeps clear of the outline as others draw it, half of it past the frame.
std::optional<FloatingShape> Document::floatingShape(const Shape& sh, const Story& story,
                                                     bool main) const {
  if (sh.deleted) return std::nullopt;
  if (sh.anchor ? sh.anchor->storyPtr().get() != &story : !main) return std::nullopt;
  return floatingAt(sh, sh.anchor ? sh.anchor->start() : 0);
}

FloatingShape Document::floatingAt(const Shape& sh, int anchor) const {
  // A drawing of the older markup gives others no room for its outline: text keeps clear of its
  // frame alone.
  const double outline = wrapsText(sh.wrapType) && !sh.vml ? figures_.reach(sh) : 0;
  return FloatingShape{.key = &sh,
                       .anchor = anchor,
                       .relativeHorizontal = sh.relativeHorizontalPosition,
                       .relativeVertical = sh.relativeVerticalPosition,
                       .lineAlignment = sh.lineAlignment,
                       .left = sh.left,
                       .top = sh.top,
                       .width = sh.width,
                       .height = sh.height,
                       .wrapType = sh.visible ? sh.wrapType : wdWrapNone,
                       .wrapSide = sh.wrapSide,
                       .distanceTop = sh.wrapDistanceTop + outline,
                       .distanceBottom = sh.wrapDistanceBottom + outline,
                       .distanceLeft = sh.wrapDistanceLeft + outline,
                       .distanceRight = sh.wrapDistanceRight + outline};
}

void Document::shapeNamed(const Shape& shape) {
  figures_.changing(shape);
  if (!taken_.valid) return;
  const Shape* top = &shape;
  while (top->parent) top = top->parent;
  taken_.named.push_back(top);
}

std::vector<FloatingShape> Document::floatingShapesIn(const Story& story, bool main) const {
  const auto& all = shapes.all();
  std::vector<FloatingShape> out;
  out.reserve(all.size());
  if (!main || &story != main_.get()) {
    for (const auto& s : all) {
      if (auto f = floatingShape(*s, story, main)) out.push_back(*f);
    }
    // Drawings that float from their objects in the text, as a header's do.
    for (int i = 0; i < story.length(); ++i) {
      if (story.charAt(i) != kInlineObject) continue;
      const auto it = inlineObjects.find(int(story.auxAt(i)));
      if (it != inlineObjects.end() && it->second.floating)
        out.push_back(floatingAt(*it->second.floating, i));
    }
    return out;
  }
  std::vector<const Shape*> named = taken_.named;
  std::sort(named.begin(), named.end());
  const auto kept = [&](size_t k) {
    return taken_.valid && k < taken_.shapes.size() && taken_.shapes[k] == all[k].get() &&
           !std::binary_search(named.begin(), named.end(), all[k].get());
  };
  TakenFloats now;
  now.shapes.reserve(all.size());
  now.taken.reserve(all.size());
  for (size_t k = 0; k < all.size(); ++k) {
    now.shapes.push_back(all[k].get());
    now.taken.push_back(kept(k) ? taken_.taken[k] : floatingShape(*all[k], story, true));
    if (now.taken.back()) out.push_back(*now.taken.back());
  }
  // While a change announced may still be under way, a drawing read may be read before the
  // change is made: what was taken then is not kept, and the drawings named stay named.
  if (figures_.settled()) {
    now.valid = true;
    taken_ = std::move(now);
  }
  return out;
}

ObjectExtents extentsOf(const InlineObjects* objects,
                        std::shared_ptr<const TextMeasurer> measurer) {
  return [objects, measurer](const Story& s, int pos) -> std::optional<Extent> {
    if (!objects) return std::nullopt;
    const auto it = objects->find(int(s.auxAt(pos)));
    if (it == objects->end()) return std::nullopt;
    const std::optional<KeptXml>& kept = it->second.kept;
    if (kept && measurer && isEquation(*kept)) {
      if (auto extent = measurer->equationExtent(*kept, s.formatAt(pos))) return extent;
    }
    if (kept) {
      if (const auto tab = positionTabOf(*kept)) return Extent{0, 0, 0, {}, tab};
    }
    // On the baseline, unless the paragraph places it otherwise.
    return Extent{it->second.width, it->second.height, it->second.height};
  };
}

QString Document::text(const Story& story, int start, int end) const {
  QString out;
  int from = start;
  for (int i = start; i < end; ++i) {
    if (story.charAt(i) != kInlineObject) continue;
    const auto object = inlineObjects.find(int(story.auxAt(i)));
    if (object == inlineObjects.end()) continue;
    const std::optional<KeptXml>& kept = object->second.kept;
    const bool note = kept && (kept->kind == KeptKind::FootnoteReference ||
                               kept->kind == KeptKind::EndnoteReference);
    const bool section = object->second.section.has_value();
    const bool equation = kept && isEquation(*kept);
    // A floating drawing is not in the text it hangs from.
    const bool floating = object->second.floating != nullptr;
    if (!note && !section && !equation && !floating) continue;
    out += visibleText(story, from, i);
    if (equation) {
      out += equationText(*kept);
    } else if (!floating) {
      out += QChar(note ? 0x02 : kPageBreak);
    }
    from = i + 1;
    if (section && from < end && story.charAt(from) == kParagraphMark) ++from;
    i = from - 1;
  }
  return out + visibleText(story, from, end);
}

std::shared_ptr<Story> Document::footnoteAt(const Story& story, int pos) const {
  if (footnotes.empty() || story.charAt(pos) != kInlineObject) return nullptr;
  const auto object = inlineObjects.find(int(story.auxAt(pos)));
  if (object == inlineObjects.end() || !object->second.kept ||
      object->second.kept->kind != KeptKind::FootnoteReference)
    return nullptr;
  const auto note = footnotes.find(object->second.kept->attribute(QStringLiteral("id")));
  return note == footnotes.end() ? nullptr : note->second;
}

std::vector<Document::CitedNote> Document::citedNotes(bool endnotes) const {
  std::vector<CitedNote> out;
  const auto& notes = endnotes ? this->endnotes : footnotes;
  if (notes.empty()) return out;
  const KeptKind reference = endnotes ? KeptKind::EndnoteReference : KeptKind::FootnoteReference;
  for (int i = 0; i < main_->length(); ++i) {
    if (main_->charAt(i) != kInlineObject) continue;
    const auto object = inlineObjects.find(int(main_->auxAt(i)));
    if (object == inlineObjects.end() || !object->second.kept ||
        object->second.kept->kind != reference)
      continue;
    const auto note = notes.find(object->second.kept->attribute(QStringLiteral("id")));
    if (note != notes.end()) out.push_back({i, note->second});
  }
  return out;
}

std::vector<std::shared_ptr<Story>> Document::citedEndnotes() const {
  std::vector<std::shared_ptr<Story>> out;
  for (const CitedNote& cited : citedNotes(true)) out.push_back(cited.note);
  return out;
}

int Document::noteTextStart(const Story& note) const {
  if (note.length() == 0 || note.charAt(0) != kInlineObject) return 0;
  const auto object = inlineObjects.find(int(note.auxAt(0)));
  const bool mark =
      object != inlineObjects.end() && object->second.kept &&
      (object->second.kept->kind == KeptKind::FootnoteRef ||
       object->second.kept->kind == KeptKind::EndnoteRef);
  return mark ? 1 : 0;
}

std::shared_ptr<Story> Document::newStory() {
  auto story = std::make_shared<Story>(context_);
  story->addListener([this](const StoryEdit&) { setSaved(false); });
  recordStory(*story);
  return story;
}

std::shared_ptr<Shape> Document::shapeOfStory(const Story* story) const {
  if (!story || story == main_.get()) return nullptr;
  for (const auto& margin : margins()) {
    if (margin->story.get() == story) return nullptr;
  }
  // A text box indexed earlier stands for its story while the document still holds it and it
  // still has that story; anything else (a box pasted or brought back by undo, one deleted)
  // has the index built again from the shapes the document holds.
  if (const auto it = storyShapes_.find(story); it != storyShapes_.end()) {
    if (auto s = it->second.lock(); s && s->text.get() == story && shapes.holds(*s)) return s;
  }
  storyShapes_.clear();
  const std::function<void(const std::vector<std::shared_ptr<Shape>>&)> index =
      [&](const std::vector<std::shared_ptr<Shape>>& list) {
        for (const auto& s : list) {
          // The first in document order stands for a story, as a search would find it.
          if (s->text) storyShapes_.try_emplace(s->text.get(), s);
          index(s->items);
        }
      };
  index(shapes.all());
  const auto it = storyShapes_.find(story);
  return it == storyShapes_.end() ? nullptr : it->second.lock();
}

TextAnchor Document::anchorForNewShape() {
  if (selection_.span().storyPtr() != main_) raise(err::kUnspecified);
  const int at = std::min(selection_.start(), main_->length() - 1);
  return TextAnchor(main_, at, at);
}

void Document::addShape(const std::shared_ptr<Shape>& shape, const TextAnchor& anchor) {
  journal_->tablesChanging();
  const std::function<void(const Shape&)> record = [&](const Shape& s) {
    if (s.text) recordStory(*s.text);
    for (const auto& item : s.items) record(*item);
  };
  record(*shape);
  shape->anchor = anchor;
  shapes.add(shape);
  if (shape->text) storyShapes_.insert_or_assign(shape->text.get(), shape);
  setSaved(false);
  if (shape->text) {
    std::weak_ptr<Shape> weak = shape;
    shape->text->addListener([this, weak](const StoryEdit&) {
      if (auto s = weak.lock()) fitTextBox(*s);
    });
    fitTextBox(*shape);
  }
}

void Document::fitTextBox(Shape& shape) {
  if (!shape.text || !shape.textFrame.autoSize) return;
  journal_->shapePropertiesChanging(shape);
  const Story& story = *shape.text;
  double widest = 0;
  for (int p = 0; p < story.paragraphCount(); ++p) {
    widest = std::max(widest, unbrokenWidth(story, p, *measurer));
  }
  // As tall as its lines are laid out at the width it is drawn at: lines
  // with sub- and superscripts or objects are taller than their text.
  const LayoutFrame frame{std::max(1.0, widest), 1e9, 0, 0};
  Layout layout(
      shape.text, [frame] { return frame; }, measurer, &defaultTabStop,
      extentsOf(&inlineObjects, measurer));
  const std::vector<LineBox> lines = layout.linesOfPage(1);
  const TextFrameFormat& f = shape.textFrame;
  const double depth = lines.back().top + lines.back().height;
  // Turned text is as long as the box is tall.
  shape.width = (f.turned() ? depth : widest) + f.marginLeft + f.marginRight;
  shape.height = (f.turned() ? widest : depth) + f.marginTop + f.marginBottom;
}

void Document::deleteShape(Shape& shape) {
  journal_->shapeChanging(shape);
  for (const auto& s : selection_.shapeRange()) {
    const Shape* top = s.get();
    while (top && top != &shape) top = top->parent;
    if (top) {
      selection_.leaveShapes();
      break;
    }
  }
  shapes.remove(shape);
  setSaved(false);
}

int Document::addInlineObject(InlineObject object) {
  journal_->tablesChanging();
  const std::function<void(const Shape&)> record = [&](const Shape& s) {
    if (s.text) recordStory(*s.text);
    for (const auto& item : s.items) record(*item);
  };
  for (const auto& s : object.drawing) record(*s);
  const int id = ++lastInlineId_;
  // Kept markup between runs that bounds a range (a bookmark's, a comment's, a move's) is a mark;
  // the bounds of one range name it alike, by the kind of range and its id. Other markup between
  // runs (an equation) is an object. Markup on its own between paragraphs (a chunk the word
  // processor cannot show) is a mark of a range of its own.
  if (object.kept && object.keptPlace == KeptPlace::BeforeParagraph)
    context_->marks[std::uint32_t(id)] = QStringLiteral("chunk ") + QString::number(id);
  if (object.kept && object.keptPlace == KeptPlace::BetweenRuns) {
    if (const std::optional<MarkBound> bound = markBound(object.kept->kind)) {
      context_->marks[std::uint32_t(id)] =
          QString::number(int(bound->range)) + u' ' + object.kept->attribute(QStringLiteral("id"));
    }
  }
  inlineObjects[id] = std::move(object);
  return id;
}

ShapeCopier Document::copierFrom(const std::map<int, InlineObject>& objects) {
  return {[this] { return shapes.nextId(); }, context_, &objects,
          [this](InlineObject object) { return addInlineObject(std::move(object)); }};
}

int Document::insertInlineObject(Story& story, int pos, InlineObject object, FormatId format) {
  const int id = addInlineObject(std::move(object));
  const char16_t mark = kInlineObject;
  story.insert(pos, QStringView(&mark, 1), format);
  story.setAux(pos, id);
  return id;
}

std::vector<std::shared_ptr<Story>> Document::textStories() const {
  std::vector<std::shared_ptr<Story>> out{main_};
  for (const std::shared_ptr<Margin>& margin : margins()) out.push_back(margin->story);
  for (const auto& [id, note] : footnotes) out.push_back(note);
  const std::function<void(const Shape&)> boxes = [&](const Shape& s) {
    if (s.deleted) return;
    if (s.text) out.push_back(s.text);
    for (const auto& member : s.items) boxes(*member);
  };
  for (const auto& s : shapes.all()) boxes(*s);
  return out;
}

std::vector<Document::TextSection> Document::sections() const {
  std::vector<TextSection> out;
  const int last = main_->paragraphCount() - 1;
  for (int p = 0; p < last; ++p) {
    const int mark = main_->markPosition(p);
    if (mark > 0 && main_->charAt(mark - 1) == kInlineObject && sectionEnd(p))
      out.push_back({int(main_->auxAt(mark - 1)), p});
  }
  out.push_back({0, last});
  return out;
}

const SectionSetup& Document::sectionSetup(int id) const {
  const auto end = inlineObjects.find(id);
  return id != 0 && end != inlineObjects.end() && end->second.section ? *end->second.section
                                                                      : pageSetup;
}

const std::shared_ptr<Margin>& Document::ownMargin(int id, bool footer, int kind) {
  std::shared_ptr<Margin>& margin = margins_[id].of(footer, kind);
  if (!margin) {
    margin = std::make_shared<Margin>();
    margin->story = std::make_shared<Story>(context_);
    margin->story->addListener([this](const StoryEdit&) { setSaved(false); });
    std::weak_ptr<Margin> weak = margin;
    margin->story->addListener([weak](const StoryEdit&) {
      if (const auto m = weak.lock()) m->changed = true;
    });
    recordStory(*margin->story);
  }
  return margin;
}

std::shared_ptr<Margin> Document::marginShown(const std::vector<TextSection>& sections,
                                              size_t index, bool footer, int kind) const {
  for (size_t i = std::min(index + 1, sections.size()); i-- > 0;) {
    const auto own = margins_.find(sections[i].id);
    if (own != margins_.end() && own->second.of(footer, kind)) return own->second.of(footer, kind);
  }
  return nullptr;
}

std::shared_ptr<Story> Document::marginToEdit(const std::vector<TextSection>& sections,
                                              size_t index, bool footer, int kind) {
  if (const std::shared_ptr<Margin> shown = marginShown(sections, index, footer, kind))
    return shown->story;
  return ownMargin(sections.front().id, footer, kind)->story;
}

std::optional<Document::MarginPlace> Document::marginPlaceOf(const Story& story) const {
  for (const auto& [id, own] : margins_) {
    for (const bool footer : {false, true}) {
      for (int kind = kPrimaryMargin; kind <= kEvenPagesMargin; ++kind) {
        const std::shared_ptr<Margin>& m = own.of(footer, kind);
        if (m && m->story.get() == &story) return MarginPlace{id, footer, kind};
      }
    }
  }
  return std::nullopt;
}

std::vector<std::shared_ptr<Margin>> Document::margins() const {
  std::vector<std::shared_ptr<Margin>> out;
  for (const auto& [id, own] : margins_) {
    for (const bool footer : {false, true}) {
      for (int kind = kPrimaryMargin; kind <= kEvenPagesMargin; ++kind) {
        const std::shared_ptr<Margin>& m = own.of(footer, kind);
        if (m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
      }
    }
  }
  return out;
}

}  // namespace word::model
