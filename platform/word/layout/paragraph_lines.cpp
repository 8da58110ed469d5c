#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/word/layout/layout_state.h"
#include "platform/word/text/computed_fields.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/font_slots.h"
#include "platform/word/text/revision_view.h"
#include "platform/word/text/ruby_guide.h"
#include "platform/word/text/shape_model.h"

namespace word::model {

using namespace laid_out;

namespace laid_out {

bool isWide(char16_t ch) { return !FixedMeasurer::isHalfWidth(ch); }

void shift(Line& line, int by) {
  line.start += by;
  line.end += by;
  line.seen += by;
  for (Unit& u : line.units) u.offset += by;
}

}  // namespace laid_out

double unbrokenWidth(const Story& story, int paragraph, const TextMeasurer& measurer) {
  double width = 0;
  for (int i = story.paragraphStartByIndex(paragraph); i < story.markPosition(paragraph); ++i) {
    const CharFormat& f = story.formatAt(i);
    width += spacedWidth(measurer.width(QStringView(story.text(i, i + 1)), f), f);
  }
  return width;
}

bool Layout::State::isTab(int pos) const {
  if (story->charAt(pos) == kInlineObject) return positionTab(pos).has_value();
  return story->charAt(pos) == u'\t' && !concealed(*story, pos, view);
}

double Layout::State::unitWidth(int pos) {
  const Story& s = *story;
  const char16_t ch = s.charAt(pos);
  const CharFormat& f = s.formatAt(pos);
  if (concealed(s, pos, view)) return 0;
  if (ch == kParagraphMark || ch == kPageBreak || ch == kColumnBreak || ch == kLineBreak) return 0;
  if (const auto extent = drawnExtent(pos)) return extent->width;
  if (showsNothing(pos)) return 0;
  if (ch == kFieldBegin) {
    const FieldSpan field = fieldAt(s, pos);
    if (!showsCode(s, field)) return measurer->width(fieldText(field), f);
  }
  // Text set across in text that runs down takes the room of one character along its line.
  if (f.acrossInVertical != 0 && runsDown(pos)) {
    const bool starts = pos == 0 || s.charAt(pos - 1) == kParagraphMark ||
                        s.formatAt(pos - 1).acrossInVertical != f.acrossInVertical;
    return starts ? f.size : 0;
  }
  if (f.ruby && (pos + 1 >= s.length() || s.formatAt(pos + 1).ruby != f.ruby))
    return charWidth(pos) + rubyOverhang(pos);
  if (f.kept) return onCharGrid(pos, compressed(pos, charWidth(pos))) + fittedExtra(pos);
  return onCharGrid(pos, compressed(pos, charWidth(pos)));
}

namespace {

// Full-width punctuation whose glyph stands in the left half of its room, the right half blank.
bool closesTight(char16_t ch) {
  static constexpr std::u16string_view kClosing = u"，。、；：！？）」』】》〉〕］｝”’";
  return kClosing.find(ch) != std::u16string_view::npos;
}

bool fullWidthPunctuation(char16_t ch) {
  static constexpr std::u16string_view kOpening = u"（「『【《〈〔［｛“‘";
  return closesTight(ch) || kOpening.find(ch) != std::u16string_view::npos;
}

}  // namespace

// Compressed, a closing mark followed by another mark gives up the blank half of its room, but
// never the room its glyph's ink takes: the next glyph never overlaps it.
double Layout::State::compressed(int pos, double width) const {
  const Story& s = *story;
  if (!s.context().compressPunctuation || pos + 1 >= s.length()) return width;
  const char16_t ch = s.charAt(pos);
  if (!closesTight(ch) || !fullWidthPunctuation(s.charAt(pos + 1))) return width;
  const CharFormat& f = s.formatAt(pos);
  const std::optional<QRectF> ink = measurer->inkBox(QStringView(&ch, 1), f);
  if (!ink) return width;
  return std::clamp(ink->right() + f.size * 0.05, width / 2, width);
}

// On a character grid an East Asian character takes as many of the grid's steps as it needs,
// its glyph at the start of its room; Latin text keeps its own widths.
double Layout::State::onCharGrid(int pos, double width) const {
  if (frame.charPitch <= 0 || !isWide(story->charAt(pos))) return width;
  const ParagraphFormat& pf = story->paragraphFormatAt(pos);
  if (pf.disableLineHeightGrid || story->formatAt(pos).offGrid) return width;
  return std::max(1.0, std::ceil(width / frame.charPitch - 1e-6)) * frame.charPitch;
}

bool Layout::State::showsNothing(int pos) const {
  const Story& s = *story;
  const char16_t ch = s.charAt(pos);
  if (ch == kFieldBegin) {
    const FieldSpan field = fieldAt(s, pos);
    return !showsCode(s, field) && !worksOut(field);
  }
  // A unit on a field's end stands for the end of a result laid out as text (else its code's
  // closing brace).
  if (ch == kFieldEnd) {
    const auto field = fieldContaining(s, pos);
    return field && !showsCode(s, *field);
  }
  return false;
}

bool Layout::State::worksOut(const FieldSpan& field) const {
  return worksOutResult(fieldKeyword(*story, field), shownPage.has_value());
}

int Layout::State::unitAfter(int pos, int mark) const {
  if (pos >= mark) return mark + 1;
  const Story& s = *story;
  const char16_t ch = s.charAt(pos);
  if (ch == kFieldBegin) {
    const FieldSpan f = fieldAt(s, pos);
    if (showsCode(s, f)) return pos + 1;
    return std::min(worksOut(f) ? f.after() : f.separator + 1, mark);
  }
  if (ch == kFieldSeparator) {
    if (const auto f = fieldContaining(s, pos); f && showsCode(s, *f))
      return std::min(f->after(), mark);
  }
  return pos + 1;
}

int Layout::State::shownFrom(int pos, int mark) const {
  const Story& s = *story;
  for (auto f = fieldContaining(s, pos); f && pos < mark; f = fieldContaining(s, f->begin)) {
    int hidden = pos;
    if (showsCode(s, *f)) {
      if (pos > f->separator) hidden = f->after();
    } else if (worksOut(*f)) {
      hidden = f->after();
    } else if (pos <= f->separator) {
      hidden = f->separator + 1;
    }
    pos = std::max(pos, hidden);
  }
  return std::min(pos, mark);
}

// A phonetic guide wider than its base widens it: its last character takes the room the guide
// needs past the base's own.
double Layout::State::rubyOverhang(int last) {
  const Story& s = *story;
  const KeptId ruby = s.formatAt(last).ruby;
  double base = 0;
  for (int i = last; i >= 0 && s.formatAt(i).ruby == ruby && s.charAt(i) != kParagraphMark; --i)
    base += charWidth(i);
  const RubyGuide guide = rubyGuide(ruby, s.formatAt(last));
  return std::max(0.0, measurer->width(guide.text, guide.format) - base);
}

// Stops count from the edge of the paragraph's area (the margin, or its cell's text), not from
// its indent. A tab to a left stop reaches the stop. One to a centre, right or decimal stop
// leaves the text after it, up to the next tab or the line's end, centred on the stop, ending at
// it or with its first decimal point at it (its end, when it has none); where that text needs
// more room than there is before the stop, the tab takes none and the text runs on past it.
Layout::State::TabReach Layout::State::tabReach(int pos, int mark, double x, double areaLeft,
                                                const ParagraphFormat& pf) {
  const std::optional<PositionTab> own = positionTab(pos);
  const TabStop stop = own ? positionStop(*own, pf) : tabEnd(pf, x - areaLeft, tabInterval());
  TabReach reach{0, stop.leader, areaLeft + stop.position, 0, pos + 1};
  const bool aligns = stop.alignment == kAlignTabCenter || stop.alignment == kAlignTabRight ||
                      stop.alignment == kAlignTabDecimal;
  if (!aligns) {
    // A position tab whose place the text has passed takes no room.
    reach.width = own ? std::max(0.0, reach.stop - x) : reach.stop - x;
    return reach;
  }
  const Story& s = *story;
  double before = -1;  // the text's width up to its decimal point, once met
  int q = pos + 1;
  while (q < mark) {
    const char16_t ch = s.charAt(q);
    if (ch == u'\t' || ch == kLineBreak || ch == kPageBreak || ch == kColumnBreak || positionTab(q))
      break;
    if (ch == u'.' && before < 0) before = reach.text;
    reach.text += unitWidth(q);
    q = unitAfter(q, mark);
  }
  reach.lookedTo = q;
  if (stop.alignment != kAlignTabDecimal || before < 0) before = reach.text;
  if (stop.alignment == kAlignTabCenter) before = reach.text / 2;
  reach.width = std::max(0.0, reach.stop - before - x);
  return reach;
}

// AUTONUM shows its number, a page field in a header or footer its page's; an EQ field whose
// construct the measurer does not know is as wide as its widest argument, which is how wide a
// stacked construct is.
QString Layout::State::fieldText(const FieldSpan& field) const {
  const Story& s = *story;
  const QString keyword = fieldKeyword(s, field);
  if (keyword == u"AUTONUM") {
    const auto at = std::lower_bound(autoNumberAt.begin(), autoNumberAt.end(), field.begin);
    return QString::number(autoNumbersBefore + int(at - autoNumberAt.begin()) + 1);
  }
  if (auto text = computedFieldText(s, field)) return *text;
  if (shownPage) {
    if (auto text = pageFieldText(s, field, *shownPage)) return *text;
  }
  const QString code = fieldCode(s, field);
  const qsizetype open = code.indexOf(u'(');
  QString widest;
  for (const QString& arg : code.mid(open + 1).split(u',')) {
    if (arg.size() > widest.size()) widest = arg;
  }
  widest.remove(u')');
  return widest;
}

double ListNumber::width(const TextMeasurer& measurer) const {
  return picture ? pictureSize.width() : measurer.width(text, format);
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
  if (concealed(s, pos, view)) return std::nullopt;
  const char16_t ch = s.charAt(pos);
  if (ch == kInlineObject && objects) return objects(s, pos);
  if (ch != kFieldBegin) return std::nullopt;
  const FieldSpan field = fieldAt(s, pos);
  // Only an EQ construct takes the room its drawing takes: the formats of any other field's
  // code, which may hold all the fields nested in it, are not worth copying at every look.
  if (showsCode(s, field) || fieldKeyword(s, field) != QStringLiteral("EQ")) return std::nullopt;
  return measurer->fieldExtent(fieldCode(s, field), f, fieldCodeFormats(s, field));
}

std::optional<int> Layout::State::ownLine(int pos) const {
  if (story->charAt(pos) != kInlineObject) return std::nullopt;
  const auto extent = drawnExtent(pos);
  return extent ? extent->ownLine : std::nullopt;
}

// Centred and right-aligned lines move their units. A justified line,
// unless it ends its paragraph or page, reaches the margin: the gaps after
// its last tab at blanks and beside wide characters share the room left.
// Trailing blanks stand past the margin and do not count.
void Layout::State::align(Line& line, const ParagraphFormat& pf, int start, double maxX) const {
  if (pf.alignment < 1 || pf.alignment > 3 || line.displayed) return;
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
    if (last == kParagraphMark || last == kPageBreak || last == kColumnBreak) return;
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
  const auto addText = [&](const CharFormat& f, char16_t ch) {
    CharFormat plain = f;
    plain.subscript = plain.superscript = false;
    plain.position = 0;
    const double a = measurer->ascent(plain, ch);
    const double d = measurer->descent(plain, ch);
    textAscent = std::max(textAscent, a);
    textDescent = std::max(textDescent, d);
    leading = std::max(leading, measurer->lineHeight(plain, ch) - a - d);
    const double shift = baselineShift(f);
    ascent = std::max(ascent, measurer->ascent(f, ch) - shift);
    descent = std::max(descent, measurer->descent(f, ch) + shift);
  };
  // The paragraph mark counts in the font of the line's first character:
  // a line of East Asian text is as tall as its East Asian font makes it,
  // whatever the Latin one.
  char16_t markScript = kParagraphMark;
  for (const Unit& u : line.units) {
    if (s.charAt(start + u.offset) >= 0x20) {
      markScript = s.charAt(start + u.offset);
      break;
    }
  }
  addText(s.formatAt(mark), markScript);
  // How far text reaches above and below follows from its format and the
  // font its characters are set in: a run of one format and font is
  // measured once.
  std::optional<std::pair<FormatId, FontSlot>> measured;
  std::vector<std::pair<Unit*, Extent>> objects;
  for (Unit& u : line.units) {
    const int pos = start + u.offset;
    const CharFormat& f = s.formatAt(pos);
    if (concealed(s, pos, view) || showsNothing(pos)) continue;
    const auto extent = drawnExtent(pos);
    if (!extent) {
      const char16_t ch = s.charAt(pos);
      const std::pair key{s.formatIdAt(pos), fontSlot(f, ch)};
      if (measured != key) {
        addText(f, ch);
        // A phonetic guide stands over its base, its baseline raised above the base's.
        if (f.ruby) {
          const RubyGuide guide = rubyGuide(f.ruby, f);
          if (!guide.text.isEmpty()) {
            ascent =
                std::max(ascent, guide.raise - baselineShift(f) +
                                     measurer->ascent(guide.format, guide.text.front().unicode()));
          }
        }
      }
      measured = key;
    } else if (s.charAt(pos) == kInlineObject) {
      objects.emplace_back(&u, *extent);
    } else {
      ascent = std::max(ascent, extent->ascent);
      descent = std::max(descent, extent->height - extent->ascent);
    }
  }
  const double descentOfText = descent;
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
  // The paragraph's line spacing makes room or takes it. Proportional spacing (one and a half
  // lines, double, a multiple) adds its room below the text, as Word and LibreOffice set it, so
  // that a drawing placed from the paragraph's top stands against the text where they show it;
  // exact and at-least heights make their room above the text, and a multiple under one line
  // takes its room from there.
  const double spaced = spacedLineHeight(pf, line.height);
  const bool proportional = pf.lineSpacingRule == kLineSpace1pt5 ||
                            pf.lineSpacingRule == kLineSpaceDouble ||
                            pf.lineSpacingRule == kLineSpaceMultiple;
  if (spaced < line.height || !proportional) line.baseline += spaced - line.height;
  // An exact height keeps the text where its font puts it, whatever objects stand on the line
  // (a condition sign centred on the text): they reach past the line rather than pushing the
  // text into the line above.
  if (pf.lineSpacingRule == kLineSpaceExactly) line.baseline = spaced - descentOfText - leading / 2;
  line.height = spaced;
  // On a document grid the line takes as many pitches as it needs, its text
  // centred in them.
  if (frame.linePitch > 0 && !pf.disableLineHeightGrid && pf.lineSpacingRule != kLineSpaceExactly) {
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
  const bool first = pos == start;
  if (first) pos = shownFrom(pos, mark);
  if (span) {
    // Beside a shape the text keeps its indents where they reach past the shape's room.
    x = std::max(x, span->left);
    maxX = std::min(maxX, span->right);
  }
  // A first line going on another paragraph's last line starts where that one ends.
  if (first && joinedX) x = *joinedX;
  if (first && numbers && !joinedX) {
    if (const auto number = numbers(s, p)) {
      const double w = number->width(*measurer);
      line.numberX = x - w * number->alignment / 2;
      x = afterNumber(*line.numberX + w, *number, pf);
    }
  }
  for (const TabStop& t : pf.tabStops) {
    if (t.alignment == kAlignTabBar) line.bars.push_back(areaLeft + t.position);
  }
  int breakAt = -1;    // a line that overflows is cut back before this unit
  int lookedTo = pos;  // past the text that tabs taken so far aligned
  // Text a tab aligns at a stop past the margin may run on to where the stop puts it.
  int overTo = pos;
  double overX = maxX;
  while (pos <= mark) {
    const int next = unitAfter(pos, mark);
    const char16_t ch = s.charAt(pos);
    double w = 0;
    int leader = 0;
    if (isTab(pos)) {
      const TabReach tab = tabReach(pos, mark, x, areaLeft, pf);
      w = tab.width;
      leader = tab.leader;
      lookedTo = std::max(lookedTo, tab.lookedTo);
      if (tab.stop > maxX && tab.text > 0) {
        overTo = tab.lookedTo;
        overX = x + w + tab.text;
      }
    } else {
      w = unitWidth(pos);
    }
    // An equation displayed on a line of its own ends the line before it, and the line it
    // stands on with it, unless only its paragraph's mark follows.
    if (const std::optional<int> own = ownLine(pos)) {
      if (!line.units.empty()) {
        line.seen = next - start;
        break;
      }
      line.displayed = true;
      x += std::max(0.0, maxX - x - w) * std::clamp(*own, 0, 2) / 2;
      line.units.push_back({pos - start, x, 0, leader});
      x += w;
      pos = next;
      if (s.charAt(pos) != kParagraphMark) break;
      continue;
    }
    const double limit = pos < overTo ? std::max(maxX, overX) : maxX;
    bool canBreak = false;  // before this unit
    if (!line.units.empty()) {
      const char16_t prev = s.charAt(start + line.units.back().offset);
      canBreak = prev == u' ' || isWide(prev) || isWide(ch);
    }
    // Blanks and the paragraph mark may stand past the margin.
    if (!line.units.empty() && x + w > limit + 0.01 && ch != u' ' && ch != kParagraphMark) {
      if (!canBreak && breakAt > 0) line.units.resize(breakAt);
      line.seen = next - start;
      break;
    }
    if (canBreak) breakAt = int(line.units.size());
    line.units.push_back({pos - start, x, 0, leader});
    x += w;
    pos = next;
    if (ch == kPageBreak) {
      line.pageBreakAfter = true;
      break;
    }
    if (ch == kColumnBreak) {
      line.columnBreakAfter = true;
      break;
    }
    if (ch == kLineBreak) break;
  }
  // The line ends after its last unit; the next line starts there.
  const Unit& lastUnit = line.units.back();
  const int lastPos = start + lastUnit.offset;
  line.end = unitAfter(lastPos, mark) - start;
  line.seen = std::max({line.seen, line.end, lookedTo - start});
  line.endX = lastUnit.x + (isTab(lastPos) ? tabReach(lastPos, mark, lastUnit.x, areaLeft, pf).width
                                           : unitWidth(lastPos));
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
  frame = paraFrame(p);
  const int joined = joinedFrom(p);
  joinedX.reset();
  if (joined >= 0 && !paras[joined].lines.empty()) joinedX = paras[joined].lines.back().endX;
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
    lines.push_back(breakLine(p, pos, besideDropCap(p, lines.size())));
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
  para.joined = joinedX.has_value();
  joinedX.reset();
  para.lines = std::move(lines);
  para.width = column.right - column.left;
  para.broken = true;
  para.besideCap = besideDropCap(p, 0).has_value();
  para.changed.reset();
  para.autoNumbers = int(autoNumberAt.size());
  para.autoNumbersBefore = autoNumbersBefore;
}

}  // namespace word::model
