#include "platform/word/layout/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/word/base/value_limits.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/shape_model.h"

namespace word::model {

// The parts of the layout's state. Named, not anonymous: Layout::State, which has external
// linkage, holds them.
namespace laid_out {

struct Unit {
  int offset;        // from the paragraph's start
  double x;          // from the text area's left edge
  double below = 0;  // an inline object: its bottom edge below the baseline
  int leader = 0;    // a tab: the leader of the stop it reaches
};

struct Line {
  int start = 0;  // offsets from the paragraph's start
  int end = 0;    // just past the last unit (past the mark on the last line)
  int seen = 0;   // just past the last unit its break looked at
  double height = 0;
  double baseline = 0;  // from the line's top
  double endX = 0;
  std::optional<double> numberX;  // a list paragraph's first line
  bool pageBreakAfter = false;
  bool besidePrevious = false;  // stands right of the line before it, in the same row
  std::vector<Unit> units;
  int page = 1;
  int lineOnPage = 1;
  double y = 0;
};

// Where pagination stands after a paragraph.
struct PageState {
  int page = 1;
  int nextLine = 1;
  double y = 0;
  bool breakPending = false;
  int autoNumbers = 0;  // AUTONUM fields up to here
  bool operator==(const PageState&) const = default;
};

// What edits inside a paragraph, leaving its mark alone, changed since it
// was broken: offsets [from, to) hold new text, and what follows `to` is
// what followed `to - shift` before.
struct Change {
  int from = 0;
  int to = 0;
  int shift = 0;
};

// A table row as paginated: its page, top (from the text area's) and height.
struct RowBox {
  int page = 1;
  double top = 0;
  double height = 0;
};

// A floating shape as the layout keeps it: what it says, with its anchor counted from its
// paragraph's start where its place follows the anchor's line or character (and 0 elsewhere,
// so that typing before it in its paragraph changes nothing).
struct Float {
  FloatingShape shape;
  int para = 0;
  bool operator==(const Float&) const = default;
};

// A shape where its paragraph placed it: its page, the point its place counts from and the
// room it keeps free of text, in the text area's coordinates.
struct PlacedFloat {
  const void* key = nullptr;
  int page = 1;
  double x = 0;
  double y = 0;
  std::optional<WrapArea> area;
};

struct ParagraphLayout {
  bool broken = false;
  std::optional<RowBox> row;  // a paragraph in a table: the row it stands in
  // Its lines were set round shapes, for the place the paragraph had then.
  bool wrapped = false;
  // Where the paragraph starts before shapes move its lines, and the shapes it anchors.
  int topPage = 1;
  double topY = 0;
  std::vector<PlacedFloat> floats;
  std::optional<Change> changed;  // of a broken paragraph: its lines are out of date
  std::vector<Line> lines;
  std::vector<int> fieldBegins;  // offsets of its fields, as its lines have them
  PageState after;
  // The AUTONUM fields the paragraph holds and the count before it when it
  // was broken: their numbers, and so their widths, follow from these.
  int autoNumbers = 0;
  int autoNumbersBefore = 0;
};

bool isWide(char16_t ch) { return !FixedMeasurer::isHalfWidth(ch); }

void shift(Line& line, int by) {
  line.start += by;
  line.end += by;
  line.seen += by;
  for (Unit& u : line.units) u.offset += by;
}

}  // namespace laid_out

using namespace laid_out;

double unbrokenWidth(const Story& story, int paragraph, const TextMeasurer& measurer) {
  double width = 0;
  for (int i = story.paragraphStartByIndex(paragraph); i < story.markPosition(paragraph); ++i) {
    const CharFormat& f = story.formatAt(i);
    width += spacedWidth(measurer.width(QStringView(story.text(i, i + 1)), f), f);
  }
  return width;
}

struct Layout::State {
  std::shared_ptr<Story> story;
  std::function<LayoutFrame()> frameOf;
  std::shared_ptr<const TextMeasurer> measurer;
  const double* defaultTabStop;
  ObjectExtents objects;
  ListNumbers numbers;
  FloatingShapes floating;
  FloatsRevision floatsRevision;
  // The count floatsRevision gave when `floats` was last taken; unset after an edit of the
  // story, which moves the shapes' anchors.
  std::optional<std::uint64_t> floatsSeen;

  std::vector<ParagraphLayout> paras;
  // The floating shapes anchored in the story, by paragraph.
  std::vector<Float> floats;
  // The room the shapes placed so far on page `areasPage` keep free, as pagination stands
  // before paragraph `areasNext`: the areas a line is fitted round.
  std::vector<WrapArea> pageAreas;
  int areasPage = 0;
  int areasNext = -1;
  // Shapes whose room reaches lines of paragraphs before theirs on their page. The page is laid
  // out again with them known from its top, and they stay where they stood then (as the lines
  // they move would move them again).
  struct Ahead {
    const void* key;
    int page;
    double x;
    double y;
    WrapArea area;
  };
  std::vector<Ahead> ahead;
  int paginated = 0;  // paragraphs [0, paginated) have pages
  // The pages of paragraphs (edited, until) were right before an edit inside
  // paragraph `edited`, and still are if it ends where it did.
  struct KeptPages {
    int edited;
    int until;
  };
  std::optional<KeptPages> keptPages;
  LayoutFrame frame;
  ViewOptions view;
  double tabStop = 0;
  // While a paragraph is broken: where its AUTONUM fields begin and how many
  // come before it.
  std::vector<int> autoNumberAt;
  int autoNumbersBefore = 0;
  // The width of a character depends on nothing but the character and its
  // format, and measuring one means shaping it: each pair is measured once,
  // however often it recurs. Keyed by format id and character.
  std::unordered_map<std::uint64_t, double> charWidths;

  void onEdit(const StoryEdit& e);
  // Lays out anew what a change of the frame, the view, the default tab stop or the shapes
  // touches; each question the layout answers asks this once.
  void checkSettings();
  void refreshFloats();
  // Forgets the shapes known ahead on the pages from paragraph `p`'s on, which pagination from
  // there finds again.
  void dropAhead(int p);
  // The first paragraph before `p` with a line on page `page` in `area`'s rows; -1 for none.
  int firstReached(int p, int page, const WrapArea& area) const;
  void noteChange(int p, const StoryEdit& e);
  void findFields(int p, const std::optional<Change>& change);
  void breakParagraph(int p);
  // The line starting at `pos`, within `span` across the text area when given.
  Line breakLine(int p, int pos, std::optional<Span> span = std::nullopt);
  double unitWidth(int pos, double x, const ParagraphFormat& pf);
  // The default stops' interval.
  double tabInterval() const { return tabStop > 0 ? tabStop : kDefaultTabStop; }
  // Where the text after a list number at `x` starts.
  double afterNumber(double x, const ListNumber& n, const ParagraphFormat& pf) const;
  double charWidth(int pos);
  // The room of a unit drawn as a whole (an inline object, a field the
  // measurer knows), if it is one.
  std::optional<Extent> drawnExtent(int pos) const;
  void align(Line& line, const ParagraphFormat& pf, int start, double maxX) const;
  void measureHeight(Line& line, const ParagraphFormat& pf, int start, int mark) const;
  void paginateThrough(int p);
  // Where the lines of a paragraph of this format are laid: the text area,
  // or its cell's, from the text area's left edge and how wide.
  std::pair<double, double> textArea(const ParagraphFormat& pf) const;
  // Where a line of that area starts and how far it may reach, as the paragraph's indents say.
  std::pair<double, double> indented(double areaLeft, double areaWidth, const ParagraphFormat& pf,
                                     bool firstLine) const;
  std::uint32_t cellOf(int p) const {
    return story->paragraphFormatAt(story->markPosition(p)).tableCell;
  }
  bool sameRow(int a, int b) const;
  // Lays out and places the row of a table whose first paragraph is
  // `first`, its cells side by side; returns the paragraph after it.
  int paginateRow(int first);
  void paginateTo(int p);
  void newPage(PageState& st);
  // Places the shapes paragraph `p` anchors, from where it starts; false when one reaches lines
  // before the paragraph, and pagination goes back to them.
  bool placeFloats(int p);
  // Gives paragraph `p`'s lines their pages and places, fitting them round the shapes.
  void placeLines(int p, PageState& st);
  // Breaks paragraph `p` again from its line `from` on, row by row round the shapes.
  void wrapLines(int p, size_t from, PageState& st);
  // The paragraph and line that hold `pos`, laid out and paginated.
  std::pair<int, int> lineAt(int pos);
  Line& line(std::pair<int, int> at) { return paras[at.first].lines[at.second]; }
  int base(int p) const { return story->paragraphStartByIndex(p); }
  std::pair<int, int> step(std::pair<int, int> at, int count);
};

Layout::Layout(std::shared_ptr<Story> story, std::function<LayoutFrame()> frame,
               std::shared_ptr<const TextMeasurer> measurer, const double* defaultTabStop,
               ObjectExtents objects, ListNumbers numbers, FloatingShapes floating,
               FloatsRevision floatsRevision)
    : state_(std::make_shared<State>()) {
  state_->story = std::move(story);
  state_->frameOf = std::move(frame);
  state_->measurer = std::move(measurer);
  state_->defaultTabStop = defaultTabStop;
  state_->objects = std::move(objects);
  state_->numbers = std::move(numbers);
  state_->floating = std::move(floating);
  state_->floatsRevision = std::move(floatsRevision);
  state_->paras.resize(state_->story->paragraphCount());
  state_->frame = state_->frameOf();
  state_->view = state_->story->context().view;
  state_->tabStop = *defaultTabStop;
  std::weak_ptr<State> weak = state_;
  state_->story->addListener(
      [weak](const StoryEdit& e) {
        if (const auto s = weak.lock()) s->onEdit(e);
      },
      state_);
}

Layout::~Layout() = default;

void Layout::State::onEdit(const StoryEdit& e) {
  floatsSeen.reset();
  const int first = story->paragraphIndexAt(e.pos);
  const bool inside = e.marksRemoved == 0 && e.marksInserted == 0 &&
                      e.pos + e.inserted <= story->markPosition(first);
  // Pages kept past an earlier edit end where this one begins.
  if (keptPages && first > keptPages->edited) {
    keptPages->until = std::min(keptPages->until, first);
  } else if (keptPages && !(inside && first == keptPages->edited)) {
    keptPages.reset();
  }
  if (!keptPages && inside && paginated > first) keptPages = KeptPages{first, paginated};
  if (inside) {
    noteChange(first, e);
  } else if (e.removed == e.inserted && e.marksRemoved == 0 && e.marksInserted == 0) {
    const int last = story->paragraphIndexAt(e.pos + std::max(0, e.inserted - 1));
    for (int p = first; p <= last && p < int(paras.size()); ++p) paras[p].broken = false;
  } else {
    const int oldCount = std::min<int>(e.marksRemoved + 1, int(paras.size()) - first);
    paras.erase(paras.begin() + first, paras.begin() + first + oldCount);
    paras.insert(paras.begin() + first, e.marksInserted + 1, ParagraphLayout{});
  }
  paginated = std::min(paginated, first);
  dropAhead(first);
}

void Layout::State::noteChange(int p, const StoryEdit& e) {
  ParagraphLayout& para = paras[p];
  if (!para.broken) return;  // it is broken whole anyway
  const int pos = e.pos - base(p);
  Change& c = para.changed ? *para.changed : para.changed.emplace(Change{pos, pos, 0});
  const int shift = e.inserted - e.removed;
  if (c.to > pos) c.to = c.to >= pos + e.removed ? c.to + shift : pos + e.inserted;
  c.to = std::max(c.to, pos + e.inserted);
  c.from = std::min(c.from, pos);
  c.shift += shift;
}

void Layout::State::checkSettings() {
  const LayoutFrame now = frameOf();
  const ViewOptions& v = story->context().view;
  const bool same = now.width == frame.width && now.height == frame.height &&
                    now.linePitch == frame.linePitch && v.showFieldCodes == view.showFieldCodes &&
                    v.showHiddenText == view.showHiddenText && *defaultTabStop == tabStop;
  refreshFloats();
  if (same) return;
  frame = now;
  view = v;
  tabStop = *defaultTabStop;
  for (auto& p : paras) p.broken = false;
  paginated = 0;
  keptPages.reset();
  dropAhead(0);
}

void Layout::State::refreshFloats() {
  if (!floating) return;
  if (floatsRevision) {
    const std::uint64_t revision = floatsRevision();
    if (floatsSeen == revision) return;
    floatsSeen = revision;
  }
  std::vector<Float> now;
  for (FloatingShape& f : floating(*story)) {
    const int para = story->paragraphIndexAt(std::clamp(f.anchor, 0, story->length() - 1));
    const bool followsLine = f.relativeVertical == 3 || f.relativeHorizontal == 3;
    f.anchor = followsLine ? f.anchor - base(para) : 0;
    now.push_back({f, para});
  }
  std::stable_sort(now.begin(), now.end(),
                   [](const Float& a, const Float& b) { return a.para < b.para; });
  size_t k = 0;
  while (k < floats.size() && k < now.size() && floats[k] == now[k]) ++k;
  if (k == floats.size() && k == now.size()) return;
  int from = k < now.size() ? now[k].para : floats[k].para;
  if (k < floats.size()) from = std::min(from, floats[k].para);
  floats = std::move(now);
  paginated = std::min(paginated, from);
  dropAhead(from);
  if (keptPages && from <= keptPages->edited) {
    keptPages.reset();
  } else if (keptPages) {
    keptPages->until = std::min(keptPages->until, from);
  }
}

double Layout::State::unitWidth(int pos, double x, const ParagraphFormat& pf) {
  const Story& s = *story;
  const char16_t ch = s.charAt(pos);
  const CharFormat& f = s.formatAt(pos);
  if (f.hidden && !view.showHiddenText) return 0;
  if (ch == kParagraphMark || ch == kPageBreak || ch == kLineBreak) return 0;
  if (ch == u'\t') {
    return tabEnd(pf, x, tabInterval()).position - x;
  }
  if (const auto extent = drawnExtent(pos)) return extent->width;
  if (ch == kFieldBegin && !showsCode(s, fieldAt(s, pos))) {
    const FieldSpan field = fieldAt(s, pos);
    // AUTONUM shows its number; other fields are measured by their widest
    // argument, which is how wide a stacked construct is.
    const auto at = std::lower_bound(autoNumberAt.begin(), autoNumberAt.end(), pos);
    QString shown = QString::number(autoNumbersBefore + int(at - autoNumberAt.begin()) + 1);
    if (fieldKeyword(s, field) != QStringLiteral("AUTONUM")) {
      const QString code = fieldCode(s, field);
      const qsizetype open = code.indexOf(u'(');
      shown.clear();
      for (const QString& arg : code.mid(open + 1).split(u',')) {
        if (arg.size() > shown.size()) shown = arg;
      }
      shown.remove(u')');
    }
    return measurer->width(shown, f);
  }
  return charWidth(pos);
}

double Layout::State::afterNumber(double x, const ListNumber& n, const ParagraphFormat& pf) const {
  if (n.trailing == 1) return x + measurer->width(u" ", n.format);
  if (n.trailing != 0) return x;
  // The default stops count only when neither the paragraph nor the list
  // has a stop past the number.
  std::optional<double> to;
  if (const TabStop* stop = tabStopAfter(pf, x)) to = stop->position;
  for (const double at : {n.tabPosition, pf.leftIndent}) {
    if (at > x + 0.01) to = std::min(to.value_or(at), at);
  }
  return to.value_or(tabEnd(pf, x, tabInterval()).position);
}

double Layout::State::charWidth(int pos) {
  const Story& s = *story;
  const char16_t ch = s.charAt(pos);
  const auto [it, added] = charWidths.try_emplace(std::uint64_t(s.formatIdAt(pos)) << 16 | ch);
  if (!added) return it->second;
  const CharFormat& f = s.formatAt(pos);
  if (f.twoLinesInOne != 0) {
    // Set on two lines at half size: each character takes half its width.
    CharFormat half = f;
    half.size = f.size / 2;
    it->second = measurer->width(QStringView(&ch, 1), half) / 2;
  } else {
    it->second = measurer->width(QStringView(&ch, 1), f);
  }
  it->second = spacedWidth(it->second, f);
  return it->second;
}

std::optional<Extent> Layout::State::drawnExtent(int pos) const {
  const Story& s = *story;
  const CharFormat& f = s.formatAt(pos);
  if (f.hidden && !view.showHiddenText) return std::nullopt;
  const char16_t ch = s.charAt(pos);
  if (ch == kInlineObject && objects) return objects(s, pos);
  if (ch != kFieldBegin) return std::nullopt;
  const FieldSpan field = fieldAt(s, pos);
  if (showsCode(s, field) || fieldKeyword(s, field) == QStringLiteral("AUTONUM"))
    return std::nullopt;
  return measurer->fieldExtent(fieldCode(s, field), f, fieldCodeFormats(s, field));
}

// Centred and right-aligned lines move their units. A justified line,
// unless it ends its paragraph or page, reaches the margin: the gaps after
// its last tab at blanks and beside wide characters share the room left.
// Trailing blanks stand past the margin and do not count.
void Layout::State::align(Line& line, const ParagraphFormat& pf, int start, double maxX) const {
  if (pf.alignment < 1 || pf.alignment > 3) return;
  const auto charOf = [&](size_t k) { return story->charAt(start + line.units[k].offset); };
  size_t content = line.units.size();  // units before the trailing blanks
  while (content > 0 && (charOf(content - 1) == u' ' || charOf(content - 1) == kParagraphMark)) {
    --content;
  }
  const double contentEnd = content < line.units.size() ? line.units[content].x : line.endX;
  const double room = maxX - contentEnd;
  if (room <= 0) return;
  if (pf.alignment == 3) {
    const char16_t last = charOf(line.units.size() - 1);
    if (last == kParagraphMark || last == kPageBreak) return;
    std::vector<size_t> gaps;  // after these units
    for (size_t k = 0; k + 1 < content; ++k) {
      const char16_t ch = charOf(k);
      if (ch == u'\t') {
        gaps.clear();
      } else if (ch == u' ' || isWide(ch) || isWide(charOf(k + 1))) {
        gaps.push_back(k);
      }
    }
    if (gaps.empty()) return;
    const double share = room / double(gaps.size());
    double shift = 0;
    auto gap = gaps.begin();
    for (size_t k = 0; k < line.units.size(); ++k) {
      line.units[k].x += shift;
      if (gap != gaps.end() && *gap == k) {
        shift += share;
        ++gap;
      }
    }
    line.endX += shift;
    return;
  }
  const double shift = pf.alignment == 1 ? room / 2 : room;
  for (Unit& u : line.units) u.x += shift;
  if (line.numberX) *line.numberX += shift;
  line.endX += shift;
}

// A line is as tall as what it holds reaches above and below its baseline,
// plus the leading of its text: glyphs where sub- and superscripts and
// raised text put them, EQ constructs, and objects where the paragraph's
// baseline alignment puts them against the text.
void Layout::State::measureHeight(Line& line, const ParagraphFormat& pf, int start,
                                  int mark) const {
  const Story& s = *story;
  double textAscent = 0;  // of the text on its baseline, unraised
  double textDescent = 0;
  double leading = 0;
  double ascent = 0;
  double descent = 0;
  const auto addText = [&](const CharFormat& f) {
    CharFormat plain = f;
    plain.subscript = plain.superscript = false;
    plain.position = 0;
    const double a = measurer->ascent(plain);
    const double d = measurer->descent(plain);
    textAscent = std::max(textAscent, a);
    textDescent = std::max(textDescent, d);
    leading = std::max(leading, measurer->lineHeight(plain) - a - d);
    const double shift = baselineShift(f);
    ascent = std::max(ascent, measurer->ascent(f) - shift);
    descent = std::max(descent, measurer->descent(f) + shift);
  };
  addText(s.formatAt(mark));
  // How far text reaches above and below follows from its format alone: a
  // run of one format is measured once.
  std::optional<FormatId> measured;
  std::vector<std::pair<Unit*, Extent>> objects;
  for (Unit& u : line.units) {
    const int pos = start + u.offset;
    const CharFormat& f = s.formatAt(pos);
    if (f.hidden && !view.showHiddenText) continue;
    const auto extent = drawnExtent(pos);
    if (!extent) {
      if (measured != s.formatIdAt(pos)) addText(f);
      measured = s.formatIdAt(pos);
    } else if (s.charAt(pos) == kInlineObject) {
      objects.emplace_back(&u, *extent);
    } else {
      ascent = std::max(ascent, extent->ascent);
      descent = std::max(descent, extent->height - extent->ascent);
    }
  }
  for (auto& [unit, extent] : objects) {
    const double h = extent.height;
    double top = extent.ascent;  // above the baseline
    if (pf.baseLineAlignment == kBaselineAlignTop) {
      top = textAscent;
    } else if (pf.baseLineAlignment == kBaselineAlignCenter) {
      top = (textAscent - textDescent + h) / 2;
    } else if (pf.baseLineAlignment == kBaselineAlignBottom) {
      top = h - textDescent;
    }
    unit->below = h - top;
    ascent = std::max(ascent, top);
    descent = std::max(descent, h - top);
  }
  line.height = ascent + descent + leading;
  line.baseline = leading / 2 + ascent;
  // On a document grid the line takes as many pitches as it needs, its text
  // centred in them.
  if (frame.linePitch > 0 && !pf.disableLineHeightGrid) {
    const double pitches = std::max(1.0, std::ceil(line.height / frame.linePitch - 1e-9));
    const double onGrid = pitches * frame.linePitch;
    line.baseline += (onGrid - line.height) / 2;
    line.height = onGrid;
  }
}

// A line's units and where it ends follow from where it starts and the text
// up to the unit that did not fit, which `seen` records.
Line Layout::State::breakLine(int p, int pos, std::optional<Span> span) {
  const Story& s = *story;
  const int start = base(p);
  const int mark = s.markPosition(p);
  const ParagraphFormat& pf = s.paragraphFormatAt(mark);
  const auto [areaLeft, areaWidth] = textArea(pf);
  auto [x, maxX] = indented(areaLeft, areaWidth, pf, pos == start);
  Line line;
  line.start = pos - start;
  if (span) {
    // Beside a shape the text keeps its indents where they reach past the shape's room.
    x = std::max(x, span->left);
    maxX = std::min(maxX, span->right);
  }
  if (pos == start && numbers) {
    if (const auto number = numbers(s, p)) {
      const double w = measurer->width(number->text, number->format);
      line.numberX = x - w * number->alignment / 2;
      x = afterNumber(*line.numberX + w, *number, pf);
    }
  }
  int breakAt = -1;  // a line that overflows is cut back before this unit
  while (pos <= mark) {
    const int next = pos == mark ? mark + 1 : nextCharacter(s, pos);
    const char16_t ch = s.charAt(pos);
    const double w = unitWidth(pos, x, pf);
    bool canBreak = false;  // before this unit
    if (!line.units.empty()) {
      const char16_t prev = s.charAt(start + line.units.back().offset);
      canBreak = prev == u' ' || isWide(prev) || isWide(ch);
    }
    // Blanks and the paragraph mark may stand past the margin.
    if (!line.units.empty() && x + w > maxX + 0.01 && ch != u' ' && ch != kParagraphMark) {
      if (!canBreak && breakAt > 0) line.units.resize(breakAt);
      line.seen = next - start;
      break;
    }
    if (canBreak) breakAt = int(line.units.size());
    line.units.push_back(
        {pos - start, x, 0, ch == u'\t' ? tabEnd(pf, x, tabInterval()).leader : 0});
    x += w;
    pos = next;
    if (ch == kPageBreak) {
      line.pageBreakAfter = true;
      break;
    }
    if (ch == kLineBreak) break;
  }
  // The line ends after its last unit; the next line starts there.
  const Unit& lastUnit = line.units.back();
  const int lastPos = start + lastUnit.offset;
  line.end = (lastPos == mark ? mark + 1 : nextCharacter(s, lastPos)) - start;
  line.seen = std::max(line.seen, line.end);
  line.endX = lastUnit.x + unitWidth(lastPos, lastUnit.x, pf);
  measureHeight(line, pf, start, mark);
  align(line, pf, start, maxX);
  return line;
}

// Field begins are looked for only in the changed text: those before it
// stay, those after it move with it. Which fields count as AUTONUM is asked
// again, since an edit may change a field's code without touching its begin.
void Layout::State::findFields(int p, const std::optional<Change>& change) {
  const Story& s = *story;
  const int start = base(p);
  std::vector<int>& begins = paras[p].fieldBegins;
  int from = 0;
  int to = s.markPosition(p) - start;
  if (change) {
    from = change->from;
    to = change->to;
    const auto first = std::lower_bound(begins.begin(), begins.end(), from);
    const auto last = std::lower_bound(first, begins.end(), to - change->shift);
    for (auto it = last; it != begins.end(); ++it) *it += change->shift;
    begins.erase(first, last);
  } else {
    begins.clear();
  }
  std::vector<int> found;
  for (int i = from; i < to; ++i) {
    if (s.charAt(start + i) == kFieldBegin) found.push_back(i);
  }
  begins.insert(std::lower_bound(begins.begin(), begins.end(), from), found.begin(), found.end());
}

// After an edit inside the paragraph, the lines whose breaks looked only at
// text before it stay; breaking goes on from there until a line ends where
// an old one did past the edit. The next line then starts on the same text
// at the same indent, so the old lines from there on hold, shifted, unless
// AUTONUM fields were added or removed, which renumbers those after them.
void Layout::State::breakParagraph(int p) {
  const Story& s = *story;
  const int start = base(p);
  const int mark = s.markPosition(p);
  ParagraphLayout& para = paras[p];
  findFields(p, para.broken ? para.changed : std::nullopt);
  autoNumbersBefore = p == 0 ? 0 : paras[p - 1].after.autoNumbers;
  autoNumberAt.clear();
  for (const int i : para.fieldBegins) {
    if (fieldKeyword(s, fieldAt(s, start + i)) == QStringLiteral("AUTONUM")) {
      autoNumberAt.push_back(start + i);
    }
  }
  std::optional<Change> change;
  if (para.broken && para.autoNumbersBefore == autoNumbersBefore) change = para.changed;
  std::vector<Line> old = std::move(para.lines);
  std::vector<Line> lines;
  lines.reserve(old.size());
  for (size_t i = 0; change && i < old.size() && old[i].seen <= change->from; ++i) {
    lines.push_back(std::move(old[i]));
  }
  const bool canStop = change && int(autoNumberAt.size()) == para.autoNumbers;
  size_t next = lines.size();  // the first old line that may end where a new one does
  int pos = start + (lines.empty() ? 0 : lines.back().end);
  while (pos <= mark) {
    lines.push_back(breakLine(p, pos));
    const int end = lines.back().end;
    pos = start + end;
    if (!canStop || end < change->to) continue;
    while (next < old.size() && old[next].end + change->shift < end) ++next;
    if (next < old.size() && old[next].end + change->shift == end) {
      for (++next; next < old.size(); ++next) {
        shift(old[next], change->shift);
        lines.push_back(std::move(old[next]));
      }
      break;
    }
  }
  para.lines = std::move(lines);
  para.broken = true;
  para.changed.reset();
  para.autoNumbers = int(autoNumberAt.size());
  para.autoNumbersBefore = autoNumbersBefore;
}

void Layout::State::paginateThrough(int target) {
  target = std::min(target, int(paras.size()) - 1);
  paginateTo(target);
  // A shape hung further down the page may move lines before its paragraph: the rest of the
  // page is laid out too.
  while (!floats.empty() && floats.back().para > target && paginated < int(paras.size()) &&
         paras[paginated - 1].after.page <= paras[target].lines.back().page) {
    paginateTo(paginated);
  }
}

void Layout::State::paginateTo(int target) {
  while (paginated <= target) {
    // A row of a table is paginated whole, from its first paragraph.
    while (paginated > 0 && sameRow(paginated - 1, paginated)) --paginated;
    if (cellOf(paginated)) {
      paginated = paginateRow(paginated);
      continue;
    }
    const int p = paginated++;
    paras[p].row.reset();
    PageState st = p == 0 ? PageState{} : paras[p - 1].after;
    ParagraphLayout& para = paras[p];
    // A field added or removed earlier renumbers the AUTONUM fields after it.
    if (para.autoNumbers > 0 && para.autoNumbersBefore != st.autoNumbers) para.broken = false;
    // Lines set round shapes fit where the paragraph stood then; it is broken anew.
    if (para.wrapped) para.broken = false;
    if (!para.broken || para.changed) breakParagraph(p);
    para.wrapped = false;
    st.autoNumbers += para.autoNumbers;
    const ParagraphFormat& pf = story->paragraphFormatAt(story->markPosition(p));
    if (st.nextLine > 1) st.y += pf.spaceBefore;
    if (st.breakPending || (st.nextLine > 1 && st.y + para.lines.front().height > frame.height)) {
      newPage(st);
    }
    para.topPage = st.page;
    para.topY = st.y;
    if (!placeFloats(p)) continue;
    placeLines(p, st);
    areasNext = p + 1;
    st.y += pf.spaceAfter;
    if (keptPages && keptPages->edited == p) {
      if (st == para.after) paginated = std::max(paginated, keptPages->until);
      keptPages.reset();
    }
    para.after = st;
  }
}

void Layout::State::newPage(PageState& st) {
  ++st.page;
  st.nextLine = 1;
  st.y = 0;
  st.breakPending = false;
  pageAreas.clear();
  areasPage = st.page;
  for (const Ahead& a : ahead) {
    if (a.page == st.page) pageAreas.push_back(a.area);
  }
}

void Layout::State::dropAhead(int p) {
  const int page = p <= 0 || p > int(paras.size()) ? 0 : paras[p - 1].after.page;
  int first = INT_MAX;  // the first page they were known on
  for (const Ahead& a : ahead) {
    if (a.page >= page) first = std::min(first, a.page);
  }
  if (first == INT_MAX) return;
  std::erase_if(ahead, [page](const Ahead& a) { return a.page >= page; });
  keptPages.reset();
  // Those pages are laid out again from their tops, as they were when the shapes were found.
  while (paginated > 0 && paras[paginated - 1].lines.back().page >= first) --paginated;
}

int Layout::State::firstReached(int p, int page, const WrapArea& area) const {
  if (area.right <= 0 || area.left >= frame.width) return -1;
  int found = -1;
  for (int q = p - 1; q >= 0 && paras[q].lines.back().page >= page; --q) {
    for (const Line& l : paras[q].lines) {
      if (l.page == page && l.y < area.bottom - 0.01 && l.y + l.height > area.top + 0.01) {
        found = q;
        break;
      }
    }
  }
  return found;
}

bool Layout::State::placeFloats(int p) {
  ParagraphLayout& para = paras[p];
  // The areas of the page come from the shapes known ahead and the paragraphs before that start
  // on it, unless they are the ones pagination just went through.
  if (areasPage != para.topPage || areasNext != p) {
    pageAreas.clear();
    areasPage = para.topPage;
    for (const Ahead& a : ahead) {
      if (a.page == para.topPage) pageAreas.push_back(a.area);
    }
    for (int q = p - 1; q >= 0 && paras[q].topPage == para.topPage; --q) {
      for (const PlacedFloat& f : paras[q].floats) {
        if (f.area) pageAreas.push_back(*f.area);
      }
    }
  }
  areasNext = p;
  para.floats.clear();
  const auto first = std::partition_point(floats.begin(), floats.end(),
                                          [p](const Float& f) { return f.para < p; });
  for (auto it = first; it != floats.end() && it->para == p; ++it) {
    const FloatingShape& f = it->shape;
    // The anchor's line and place as the paragraph breaks unwrapped.
    size_t line = 0;
    while (line + 1 < para.lines.size() && para.lines[line + 1].start <= f.anchor) ++line;
    double lineY = para.topY;
    for (size_t k = 0; k < line; ++k) lineY += para.lines[k].height;
    double charX = para.lines[line].endX;
    for (const Unit& u : para.lines[line].units) {
      if (u.offset >= f.anchor) {
        charX = u.x;
        break;
      }
    }
    double x = 0;  // the margin and the column
    if (f.relativeHorizontal == 1 || f.relativeHorizontal == 4) x = -frame.left;
    if (f.relativeHorizontal == 3) x = charX;
    if (f.relativeHorizontal == 5) x = frame.width;
    double y = 0;  // the margin, inside and outside
    if (f.relativeVertical == 1 || f.relativeVertical == 4) y = -frame.top;
    if (f.relativeVertical == 2) y = para.topY;
    if (f.relativeVertical == 3) y = lineY;
    if (f.relativeVertical == 5) y = frame.height;
    PlacedFloat placed{f.key, para.topPage, x, y, std::nullopt};
    const auto known = std::find_if(ahead.begin(), ahead.end(), [&](const Ahead& a) {
      return a.key == f.key && a.page == para.topPage;
    });
    if (known != ahead.end()) {
      placed = {f.key, para.topPage, known->x, known->y, known->area};
    } else if (wrapsText(f.wrapType)) {
      placed.area = WrapArea{x + f.left - f.distanceLeft,
                             y + f.top - f.distanceTop,
                             x + f.left + f.width + f.distanceRight,
                             y + f.top + f.height + f.distanceBottom,
                             f.wrapType == 4,
                             f.wrapSide};
      const int reached = firstReached(p, para.topPage, *placed.area);
      if (reached >= 0) {
        ahead.push_back({f.key, para.topPage, x, y, *placed.area});
        paginated = reached;
        keptPages.reset();
        return false;
      }
    }
    if (placed.area) pageAreas.push_back(*placed.area);
    para.floats.push_back(placed);
  }
  return true;
}

void Layout::State::placeLines(int p, PageState& st) {
  std::vector<Line>& lines = paras[p].lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    Line& l = lines[i];
    if (st.breakPending || (st.nextLine > 1 && st.y + l.height > frame.height)) newPage(st);
    if (!pageAreas.empty()) {
      const Row row = fitRow(pageAreas, st.y, l.height, 0, frame.width);
      if (row.y != st.y || row.spans.size() != 1 || row.spans.front() != Span{0, frame.width}) {
        wrapLines(p, i, st);
        return;
      }
    }
    l.page = st.page;
    l.lineOnPage = st.nextLine++;
    l.y = st.y;
    st.y += l.height;
    st.breakPending = l.pageBreakAfter;
  }
}

// Each row is as tall as its line would be across the whole width; a row the shapes leave no
// room in moves below them, and to the next page when it no longer fits on this one.
void Layout::State::wrapLines(int p, size_t from, PageState& st) {
  ParagraphLayout& para = paras[p];
  const int start = base(p);
  const int mark = story->markPosition(p);
  std::vector<Line>& lines = para.lines;
  int pos = start + lines[from].start;
  lines.resize(from);
  para.wrapped = true;
  const Span whole{0, frame.width};
  while (pos <= mark) {
    Line line = breakLine(p, pos);
    if (st.breakPending || (st.nextLine > 1 && st.y + line.height > frame.height)) newPage(st);
    const Row row = fitRow(pageAreas, st.y, line.height, 0, frame.width);
    if (st.nextLine > 1 && row.y + line.height > frame.height) {
      newPage(st);
      continue;
    }
    double rowHeight = 0;
    for (const Span& span : row.spans) {
      if (span != whole) line = breakLine(p, pos, span);
      line.besidePrevious = &span != &row.spans.front();
      line.page = st.page;
      line.lineOnPage = st.nextLine++;
      line.y = row.y;
      rowHeight = std::max(rowHeight, line.height);
      pos = start + line.end;
      st.breakPending = line.pageBreakAfter;
      lines.push_back(std::move(line));
      if (pos > mark || st.breakPending) break;
    }
    st.y = row.y + rowHeight;
  }
}

std::pair<double, double> Layout::State::indented(double areaLeft, double areaWidth,
                                                  const ParagraphFormat& pf, bool firstLine) const {
  // Indents never leave a line less room than a few characters (or than its area has), nor
  // start it left of the page's edge.
  constexpr double kLeastLine = 21;
  const double least = std::min(areaWidth, kLeastLine);
  double x = areaLeft + pf.leftIndent + (firstLine ? pf.firstLineIndent : 0);
  x = std::max(std::min(x, areaLeft + areaWidth - least), -frame.left);
  const double maxX = std::max(areaLeft + areaWidth - pf.rightIndent, x + least);
  return {x, maxX};
}

std::pair<double, double> Layout::State::textArea(const ParagraphFormat& pf) const {
  if (!pf.tableCell) return {0, frame.width};
  const CellGeometry g = cellGeometry(story->context().tables, pf.tableCell);
  return {g.textLeft, g.textWidth};
}

bool Layout::State::sameRow(int a, int b) const {
  const std::uint32_t ca = cellOf(a);
  const std::uint32_t cb = cellOf(b);
  if (!ca || !cb) return false;
  const TableStore& tables = story->context().tables;
  return tables.place(ca).table == tables.place(cb).table &&
         tables.place(ca).row == tables.place(cb).row;
}

// Each cell's paragraphs stack from the row's top, and the row is as tall
// as its tallest cell, or as its row height says. A row goes to the next
// page whole when it does not fit on this one.
int Layout::State::paginateRow(int first) {
  int last = first;
  while (last + 1 < int(paras.size()) && sameRow(first, last + 1)) ++last;
  const PageState oldEnd = paras[last].after;
  PageState st = first == 0 ? PageState{} : paras[first - 1].after;
  const TableStore& tables = story->context().tables;
  // The room a cell keeps above and below its text: its own margin, else its table's.
  const auto margin = [&tables](std::uint32_t cell, const QString& side) {
    const TableCell& c = tables.cell(cell);
    const Table& t = tables.table(tables.place(cell).table);
    for (const KeptXml* group :
         {c.props ? c.props->child(QStringLiteral("tcMar")) : nullptr,
          t.props ? t.props->child(QStringLiteral("tblCellMar")) : nullptr}) {
      if (const KeptXml* e = group ? group->child(side) : nullptr)
        return fileLength(e->attribute(QStringLiteral("w")).toDouble() / 20, kExtentRange)
            .value_or(0);
    }
    return 0.0;
  };
  std::vector<double> tops;  // of each paragraph, from the row's top
  double height = 0;
  double y = 0;
  for (int p = first; p <= last; ++p) {
    if (paras[p].autoNumbers > 0 && paras[p].autoNumbersBefore != st.autoNumbers) {
      paras[p].broken = false;
    }
    if (!paras[p].broken || paras[p].changed) breakParagraph(p);
    st.autoNumbers += paras[p].autoNumbers;
    paras[p].after.autoNumbers = st.autoNumbers;
    const ParagraphFormat& pf = story->paragraphFormatAt(story->markPosition(p));
    const bool firstInCell = p == first || cellOf(p - 1) != pf.tableCell;
    y = firstInCell ? margin(pf.tableCell, QStringLiteral("top")) : y + pf.spaceBefore;
    tops.push_back(y);
    for (const Line& l : paras[p].lines) y += l.height;
    y += pf.spaceAfter;
    const bool lastInCell = p == last || cellOf(p + 1) != pf.tableCell;
    height =
        std::max(height, y + (lastInCell ? margin(pf.tableCell, QStringLiteral("bottom")) : 0));
  }
  const CellPlace& place = tables.place(cellOf(first));
  for (const KeptXml& props : tables.table(place.table).rows[place.row].props) {
    const KeptXml* rule = props.child(QStringLiteral("trHeight"));
    if (!rule) continue;
    const double given =
        fileLength(rule->attribute(QStringLiteral("val")).toDouble() / 20, kExtentRange)
            .value_or(0);
    height = rule->attribute(QStringLiteral("hRule")) == u"exact" ? given : std::max(height, given);
  }
  if (st.breakPending || (st.nextLine > 1 && st.y + height > frame.height)) newPage(st);
  st.breakPending = false;
  const RowBox row{st.page, st.y, height};
  for (int p = first; p <= last; ++p) {
    // Cells are laid out without the shapes of the page: no text wraps inside a table.
    paras[p].row = row;
    paras[p].wrapped = false;
    paras[p].topPage = row.page;
    paras[p].topY = row.top;
    paras[p].floats.clear();
    double lineTop = row.top + tops[p - first];
    for (Line& l : paras[p].lines) {
      l.page = st.page;
      l.lineOnPage = st.nextLine++;
      l.y = lineTop;
      lineTop += l.height;
    }
  }
  st.y += height;
  for (int p = first; p <= last; ++p) {
    const int autoNumbers = paras[p].after.autoNumbers;
    paras[p].after = st;
    paras[p].after.autoNumbers = autoNumbers;
  }
  int next = last + 1;
  if (keptPages && keptPages->edited >= first && keptPages->edited <= last) {
    if (st == oldEnd) next = std::max(next, keptPages->until);
    keptPages.reset();
  }
  return next;
}

std::pair<int, int> Layout::State::lineAt(int pos) {
  const int p = story->paragraphIndexAt(std::min(pos, story->length() - 1));
  paginateThrough(p);
  const int offset = pos - base(p);
  const auto& lines = paras[p].lines;
  int i = 0;
  while (i + 1 < int(lines.size()) && lines[i + 1].start <= offset) ++i;
  return {p, i};
}

std::pair<int, int> Layout::State::step(std::pair<int, int> at, int count) {
  for (; count > 0; --count) {
    if (at.second + 1 < int(paras[at.first].lines.size())) {
      ++at.second;
    } else if (at.first + 1 < int(paras.size())) {
      paginateThrough(at.first + 1);
      at = {at.first + 1, 0};
    } else {
      break;
    }
  }
  for (; count < 0; ++count) {
    if (at.second > 0) {
      --at.second;
    } else if (at.first > 0) {
      at = {at.first - 1, int(paras[at.first - 1].lines.size()) - 1};
    } else {
      break;
    }
  }
  return at;
}

Place Layout::place(int pos) {
  state_->checkSettings();
  State& s = *state_;
  const auto at = s.lineAt(pos);
  const Line& l = s.line(at);
  const int offset = pos - s.base(at.first);
  int column = 1;
  double x = l.endX;
  for (const Unit& u : l.units) {
    if (u.offset >= offset) {
      x = u.x;
      break;
    }
    ++column;
  }
  return Place{l.page, l.lineOnPage, column, s.frame.left + x, s.frame.top + l.y};
}

int Layout::pageCount() {
  state_->checkSettings();
  State& s = *state_;
  s.paginateThrough(int(s.paras.size()) - 1);
  return s.paras.back().after.page;
}

int Layout::pageStart(int page) {
  state_->checkSettings();
  State& s = *state_;
  s.paginateThrough(0);
  // Among the paragraphs that have pages, whose pages only grow, the first reaching the page is
  // found by halves; past them, pagination goes on until it reaches the page.
  int from = s.paginated;
  if (s.paras[s.paginated - 1].after.page >= page) {
    const auto first = std::partition_point(
        s.paras.begin(), s.paras.begin() + s.paginated,
        [page](const ParagraphLayout& para) { return para.after.page < page; });
    from = int(first - s.paras.begin());
  }
  for (int p = from; p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    for (const Line& l : s.paras[p].lines) {
      if (l.page >= page) return s.base(p) + l.start;
    }
  }
  const int last = int(s.paras.size()) - 1;
  const auto& lines = s.paras[last].lines;
  int i = int(lines.size()) - 1;
  while (i > 0 && lines[i - 1].page == lines.back().page) --i;
  return s.base(last) + lines[i].start;
}

int Layout::lineStart(int pos) {
  state_->checkSettings();
  const auto at = state_->lineAt(pos);
  return state_->base(at.first) + state_->line(at).start;
}

int Layout::lineEnd(int pos) {
  state_->checkSettings();
  State& s = *state_;
  const auto at = s.lineAt(pos);
  const int end = s.base(at.first) + s.line(at).end;
  const bool last = at.second + 1 == int(s.paras[at.first].lines.size());
  return last ? end - 1 : end;
}

int Layout::lineStartFrom(int pos, int count) {
  state_->checkSettings();
  State& s = *state_;
  const auto at = s.step(s.lineAt(pos), count);
  return s.base(at.first) + s.line(at).start;
}

// Lines side by side count as one row: a move goes from row to row, to the place nearest
// across in any line of the row it reaches.
int Layout::verticalMove(int pos, int count) {
  state_->checkSettings();
  State& s = *state_;
  const auto rowStart = [&](std::pair<int, int> at) {
    while (s.line(at).besidePrevious) at = s.step(at, -1);
    return at;
  };
  const auto from = rowStart(s.lineAt(pos));
  auto to = from;
  for (; count > 0; --count) {
    auto next = s.step(to, 1);
    while (next != to && s.line(next).besidePrevious) {
      to = next;
      next = s.step(to, 1);
    }
    if (next == to) break;
    to = next;
  }
  for (; count < 0; ++count) {
    const auto next = s.step(to, -1);
    if (next == to) break;
    to = rowStart(next);
  }
  if (to == from) return pos;
  const double x = place(pos).x - s.frame.left;
  const Unit* best = &s.line(to).units.front();
  int bestPos = s.base(to.first) + best->offset;
  for (auto at = to;; at = s.step(at, 1)) {
    for (const Unit& u : s.line(at).units) {
      if (std::abs(u.x - x) < std::abs(best->x - x)) {
        best = &u;
        bestPos = s.base(at.first) + u.offset;
      }
    }
    const auto next = s.step(at, 1);
    if (next == at || !s.line(next).besidePrevious) break;
  }
  return bestPos;
}

std::optional<FloatOrigin> Layout::floatOrigin(const void* key) {
  State& s = *state_;
  s.checkSettings();
  const auto it = std::find_if(s.floats.begin(), s.floats.end(),
                               [key](const Float& f) { return f.shape.key == key; });
  if (it == s.floats.end()) return std::nullopt;
  const int para = it->para;
  s.paginateThrough(para);
  for (const PlacedFloat& f : s.paras[para].floats) {
    if (f.key == key) return FloatOrigin{f.page, s.frame.left + f.x, s.frame.top + f.y};
  }
  return std::nullopt;
}

std::vector<std::pair<const void*, FloatOrigin>> Layout::floatsOfPage(int page) {
  State& s = *state_;
  s.checkSettings();
  std::vector<std::pair<const void*, FloatOrigin>> out;
  for (int p = 0; p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    const ParagraphLayout& para = s.paras[p];
    if (para.topPage > page) break;
    if (para.topPage < page) continue;
    for (const PlacedFloat& f : para.floats) {
      out.emplace_back(f.key, FloatOrigin{f.page, s.frame.left + f.x, s.frame.top + f.y});
    }
  }
  return out;
}

std::vector<LineBox> Layout::linesOfPage(int page) {
  const double far = std::numeric_limits<double>::infinity();
  return linesOfPage(page, -far, far);
}

std::vector<LineBox> Layout::linesOfPage(int page, double from, double to) {
  state_->checkSettings();
  State& s = *state_;
  std::vector<LineBox> out;
  for (int p = 0; p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    const int base = s.base(p);
    for (const Line& l : s.paras[p].lines) {
      if (l.page > page) return out;
      if (l.page < page) continue;
      const double top = s.frame.top + l.y;
      // Lines of a table row's cells stand side by side: a line further on may stand higher.
      if (top + l.height < from || top > to) continue;
      LineBox box{base + l.start, base + l.end, l.page, top, l.height, top + l.baseline, {}, {}, 0};
      for (const Unit& u : l.units) {
        box.units.push_back({base + u.offset, s.frame.left + u.x, u.below, u.leader});
      }
      // The number is asked for as the line is drawn: paragraphs added or
      // removed before this one renumber it without breaking it again.
      if (l.numberX && s.numbers) {
        box.number = s.numbers(*s.story, p);
        box.numberX = s.frame.left + *l.numberX;
      }
      out.push_back(std::move(box));
    }
  }
  return out;
}

std::optional<std::pair<double, double>> Layout::reachOfPage(int page) {
  state_->checkSettings();
  State& s = *state_;
  std::optional<std::pair<double, double>> reach;
  for (int p = 0; p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    for (const Line& l : s.paras[p].lines) {
      if (l.page > page) return reach;
      if (l.page < page) continue;
      const double top = s.frame.top + l.y;
      if (!reach) reach.emplace(top, top + l.height);
      reach->second = std::max(reach->second, top + l.height);
    }
  }
  return reach;
}

std::vector<CellBox> Layout::cellsOfPage(int page) {
  State& s = *state_;
  std::vector<CellBox> out;
  std::uint32_t drawn = 0;  // the cell drawn last: a cell's paragraphs follow one another
  for (int p = 0; p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    const auto& lines = s.paras[p].lines;
    if (!lines.empty() && lines.front().page > page) break;
    const auto& row = s.paras[p].row;
    const std::uint32_t cell = s.cellOf(p);
    if (!row || row->page != page || cell == drawn) continue;
    drawn = cell;
    const CellGeometry g = cellGeometry(s.story->context().tables, cell);
    out.push_back({QRectF(s.frame.left + g.left, s.frame.top + row->top, g.width, row->height), g});
  }
  return out;
}

}  // namespace word::model
