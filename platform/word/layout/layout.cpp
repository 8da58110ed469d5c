#include "platform/word/layout/layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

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

struct ParagraphLayout {
  bool broken = false;
  std::optional<RowBox> row;      // a paragraph in a table: the row it stands in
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

  std::vector<ParagraphLayout> paras;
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
  void checkSettings();
  void noteChange(int p, const StoryEdit& e);
  void findFields(int p, const std::optional<Change>& change);
  void breakParagraph(int p);
  Line breakLine(int p, int pos);
  double unitWidth(int pos, double x, const ParagraphFormat& pf);
  // The default stops' interval.
  double tabInterval() const { return tabStop > 0 ? tabStop : kDefaultTabStop; }
  // Where the text after a list number at `x` starts.
  double afterNumber(double x, const ListNumber& n, const ParagraphFormat& pf) const;
  double charWidth(int pos);
  // The room of a unit drawn as a whole (an inline object, a field the
  // measurer knows), if it is one.
  std::optional<Extent> drawnExtent(int pos) const;
  void align(Line& line, const ParagraphFormat& pf, int start) const;
  void measureHeight(Line& line, const ParagraphFormat& pf, int start, int mark) const;
  void paginateThrough(int p);
  // Where the lines of a paragraph of this format are laid: the text area,
  // or its cell's, from the text area's left edge and how wide.
  std::pair<double, double> textArea(const ParagraphFormat& pf) const;
  std::uint32_t cellOf(int p) const {
    return story->paragraphFormatAt(story->markPosition(p)).tableCell;
  }
  bool sameRow(int a, int b) const;
  // Lays out and places the row of a table whose first paragraph is
  // `first`, its cells side by side; returns the paragraph after it.
  int paginateRow(int first);
  // The paragraph and line that hold `pos`, laid out and paginated.
  std::pair<int, int> lineAt(int pos);
  Line& line(std::pair<int, int> at) { return paras[at.first].lines[at.second]; }
  int base(int p) const { return story->paragraphStartByIndex(p); }
  std::pair<int, int> step(std::pair<int, int> at, int count);
};

Layout::Layout(std::shared_ptr<Story> story, std::function<LayoutFrame()> frame,
               std::shared_ptr<const TextMeasurer> measurer, const double* defaultTabStop,
               ObjectExtents objects, ListNumbers numbers)
    : state_(std::make_shared<State>()) {
  state_->story = std::move(story);
  state_->frameOf = std::move(frame);
  state_->measurer = std::move(measurer);
  state_->defaultTabStop = defaultTabStop;
  state_->objects = std::move(objects);
  state_->numbers = std::move(numbers);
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
  if (same) return;
  frame = now;
  view = v;
  tabStop = *defaultTabStop;
  for (auto& p : paras) p.broken = false;
  paginated = 0;
  keptPages.reset();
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
void Layout::State::align(Line& line, const ParagraphFormat& pf, int start) const {
  if (pf.alignment < 1 || pf.alignment > 3) return;
  const auto charOf = [&](size_t k) { return story->charAt(start + line.units[k].offset); };
  size_t content = line.units.size();  // units before the trailing blanks
  while (content > 0 && (charOf(content - 1) == u' ' || charOf(content - 1) == kParagraphMark)) {
    --content;
  }
  const double contentEnd = content < line.units.size() ? line.units[content].x : line.endX;
  const auto [areaLeft, areaWidth] = textArea(pf);
  const double room = areaLeft + areaWidth - pf.rightIndent - contentEnd;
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
Line Layout::State::breakLine(int p, int pos) {
  const Story& s = *story;
  const int start = base(p);
  const int mark = s.markPosition(p);
  const ParagraphFormat& pf = s.paragraphFormatAt(mark);
  const auto [areaLeft, areaWidth] = textArea(pf);
  const double maxX = areaLeft + areaWidth - pf.rightIndent;
  Line line;
  line.start = pos - start;
  double x = areaLeft + pf.leftIndent + (pos == start ? pf.firstLineIndent : 0);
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
  align(line, pf, start);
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
  checkSettings();
  target = std::min(target, int(paras.size()) - 1);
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
    // A field added or removed earlier renumbers the AUTONUM fields after it.
    if (paras[p].autoNumbers > 0 && paras[p].autoNumbersBefore != st.autoNumbers) {
      paras[p].broken = false;
    }
    if (!paras[p].broken || paras[p].changed) breakParagraph(p);
    st.autoNumbers += paras[p].autoNumbers;
    const ParagraphFormat& pf = story->paragraphFormatAt(story->markPosition(p));
    if (st.nextLine > 1) st.y += pf.spaceBefore;
    for (Line& l : paras[p].lines) {
      if (st.breakPending || (st.nextLine > 1 && st.y + l.height > frame.height)) {
        ++st.page;
        st.nextLine = 1;
        st.y = 0;
      }
      l.page = st.page;
      l.lineOnPage = st.nextLine++;
      l.y = st.y;
      st.y += l.height;
      st.breakPending = l.pageBreakAfter;
    }
    st.y += pf.spaceAfter;
    if (keptPages && keptPages->edited == p) {
      if (st == paras[p].after) paginated = std::max(paginated, keptPages->until);
      keptPages.reset();
    }
    paras[p].after = st;
  }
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
        return e->attribute(QStringLiteral("w")).toDouble() / 20;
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
    const double given = rule->attribute(QStringLiteral("val")).toDouble() / 20;
    height = rule->attribute(QStringLiteral("hRule")) == u"exact" ? given : std::max(height, given);
  }
  if (st.breakPending || (st.nextLine > 1 && st.y + height > frame.height)) {
    ++st.page;
    st.nextLine = 1;
    st.y = 0;
  }
  st.breakPending = false;
  const RowBox row{st.page, st.y, height};
  for (int p = first; p <= last; ++p) {
    paras[p].row = row;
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
  State& s = *state_;
  s.paginateThrough(int(s.paras.size()) - 1);
  return s.paras.back().after.page;
}

int Layout::pageStart(int page) {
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
  const auto at = state_->lineAt(pos);
  return state_->base(at.first) + state_->line(at).start;
}

int Layout::lineEnd(int pos) {
  State& s = *state_;
  const auto at = s.lineAt(pos);
  const int end = s.base(at.first) + s.line(at).end;
  const bool last = at.second + 1 == int(s.paras[at.first].lines.size());
  return last ? end - 1 : end;
}

int Layout::lineStartFrom(int pos, int count) {
  State& s = *state_;
  const auto at = s.step(s.lineAt(pos), count);
  return s.base(at.first) + s.line(at).start;
}

int Layout::verticalMove(int pos, int count) {
  State& s = *state_;
  const auto from = s.lineAt(pos);
  const auto to = s.step(from, count);
  if (to == from) return pos;
  const double x = place(pos).x - s.frame.left;
  const Line& l = s.line(to);
  const Unit* best = &l.units.front();
  for (const Unit& u : l.units) {
    if (std::abs(u.x - x) < std::abs(best->x - x)) best = &u;
  }
  return s.base(to.first) + best->offset;
}

std::vector<LineBox> Layout::linesOfPage(int page) {
  State& s = *state_;
  std::vector<LineBox> out;
  for (int p = 0; p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    const int base = s.base(p);
    for (const Line& l : s.paras[p].lines) {
      if (l.page > page) return out;
      if (l.page < page) continue;
      const double top = s.frame.top + l.y;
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
