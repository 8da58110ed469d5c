/*
 * Handles formats as sets of separately stated properties: a full set of values plus a bit for
 * each property that counts. The two copy functions decide which fields belong to a property, and
 * setting, applying, overlaying and comparing all go through them. Subtracting a base format gives
 * the properties that differ, and applying those to the base brings them back. Tab stops stand
 * outside the bits, as lists of stops set and positions cleared, and are merged by position.
 */
#include "platform/word/text/format_properties.h"

#include <algorithm>
#include <cmath>

namespace word::model {
namespace {

// Copies every field that makes up one property. Since agree() also compares through this
// function, a field left out here is neither applied nor noticed as a difference.
void copyRun(CharFormat& to, const CharFormat& from, RunProperty p) {
  switch (p) {
    case RunProperty::Style:
      to.style = from.style;
      return;
    case RunProperty::Ascii:
      // A font's name and its theme reference move together, so that a copied name is not left
      // with the theme of the font it replaced.
      to.name = from.name;
      to.themes.ascii = from.themes.ascii;
      return;
    case RunProperty::Other:
      to.nameOther = from.nameOther;
      to.themes.other = from.themes.other;
      return;
    case RunProperty::FarEast:
      to.nameFarEast = from.nameFarEast;
      to.themes.farEast = from.themes.farEast;
      return;
    case RunProperty::Bi:
      to.nameBi = from.nameBi;
      to.themes.bi = from.themes.bi;
      return;
    case RunProperty::Hint:
      to.hint = from.hint;
      return;
    case RunProperty::Bold:
      to.bold = from.bold;
      return;
    case RunProperty::Italic:
      to.italic = from.italic;
      return;
    case RunProperty::Hidden:
      to.hidden = from.hidden;
      return;
    case RunProperty::Color:
      to.color = from.color;
      return;
    case RunProperty::Spacing:
      to.spacing = from.spacing;
      return;
    case RunProperty::Position:
      to.position = from.position;
      return;
    case RunProperty::Size:
      to.size = from.size;
      return;
    case RunProperty::Underline:
      to.underline = from.underline;
      return;
    case RunProperty::VerticalAlign:
      // Both flags form one property: copying subscript over a superscript format also brings
      // superscript = false, so the two do not end up on together.
      to.subscript = from.subscript;
      to.superscript = from.superscript;
      return;
    case RunProperty::Lang:
      to.lang.latin = from.lang.latin;
      return;
    case RunProperty::LangFarEast:
      to.lang.farEast = from.lang.farEast;
      return;
    case RunProperty::LangBi:
      to.lang.bi = from.lang.bi;
      return;
    case RunProperty::TwoLines:
      to.twoLinesInOne = from.twoLinesInOne;
      to.acrossInVertical = from.acrossInVertical;
      return;
    case RunProperty::Change:
      to.change = from.change;
      return;
    case RunProperty::AllCaps:
      to.allCaps = from.allCaps;
      return;
    case RunProperty::SmallCaps:
      to.smallCaps = from.smallCaps;
      return;
    case RunProperty::Strike:
      to.strike = from.strike;
      return;
    case RunProperty::DoubleStrike:
      to.doubleStrike = from.doubleStrike;
      return;
    case RunProperty::Scaling:
      to.scaling = from.scaling;
      return;
    case RunProperty::Highlight:
      to.highlight = from.highlight;
      return;
    case RunProperty::Border:
      to.border = from.border;
      return;
    case RunProperty::Shading:
      to.shading = from.shading;
      return;
    case RunProperty::Emphasis:
      to.emphasis = from.emphasis;
      return;
    case RunProperty::SpecVanish:
      to.specVanish = from.specVanish;
      return;
    case RunProperty::Kept:
      // The letters' fill and outline are read from what is kept, and go with it.
      to.kept = from.kept;
      to.textFill = from.textFill;
      to.textOutline = from.textOutline;
      return;
    case RunProperty::OffGrid:
      to.offGrid = from.offGrid;
      return;
    // Count is the number of properties, not one of them, so there is nothing to copy.
    case RunProperty::Count:
      return;
  }
}

// The paragraph counterpart of copyRun. Tab stops have no case here, because they are merged stop
// by stop in applyTo and overlay, and the format's own stated mask is not copied either.
void copyParagraph(ParagraphFormat& to, const ParagraphFormat& from, ParagraphProperty p) {
  switch (p) {
    case ParagraphProperty::Style:
      to.style = from.style;
      return;
    case ParagraphProperty::ListId:
      to.listId = from.listId;
      return;
    case ParagraphProperty::ListLevel:
      to.listLevel = from.listLevel;
      return;
    case ParagraphProperty::NoGrid:
      to.disableLineHeightGrid = from.disableLineHeightGrid;
      return;
    case ParagraphProperty::SpaceBefore:
      to.spaceBefore = from.spaceBefore;
      return;
    case ParagraphProperty::SpaceAfter:
      to.spaceAfter = from.spaceAfter;
      return;
    case ParagraphProperty::LineSpacing:
      // The rule and the amount are copied as a pair, since the amount is read according to the
      // rule.
      to.lineSpacingRule = from.lineSpacingRule;
      to.lineSpacing = from.lineSpacing;
      return;
    case ParagraphProperty::LeftIndent:
      to.leftIndent = from.leftIndent;
      return;
    case ParagraphProperty::RightIndent:
      to.rightIndent = from.rightIndent;
      return;
    case ParagraphProperty::FirstLineIndent:
      to.firstLineIndent = from.firstLineIndent;
      return;
    case ParagraphProperty::CharacterUnitLeftIndent:
      to.characterUnitLeftIndent = from.characterUnitLeftIndent;
      return;
    case ParagraphProperty::CharacterUnitFirstLineIndent:
      to.characterUnitFirstLineIndent = from.characterUnitFirstLineIndent;
      return;
    case ParagraphProperty::ContextualSpacing:
      to.contextualSpacing = from.contextualSpacing;
      return;
    case ParagraphProperty::Alignment:
      to.alignment = from.alignment;
      return;
    case ParagraphProperty::BaselineAlignment:
      to.baseLineAlignment = from.baseLineAlignment;
      return;
    case ParagraphProperty::Change:
      to.change = from.change;
      return;
    case ParagraphProperty::NumberingChange:
      to.numberingChange = from.numberingChange;
      return;
    case ParagraphProperty::Borders:
      to.borders = from.borders;
      return;
    case ParagraphProperty::Shading:
      to.shading = from.shading;
      return;
    case ParagraphProperty::Frame:
      to.frame = from.frame;
      return;
    case ParagraphProperty::KeepNext:
      to.keepWithNext = from.keepWithNext;
      return;
    case ParagraphProperty::KeepLines:
      to.keepTogether = from.keepTogether;
      return;
    case ParagraphProperty::PageBreakBefore:
      to.pageBreakBefore = from.pageBreakBefore;
      return;
    case ParagraphProperty::WidowControl:
      to.widowControl = from.widowControl;
      return;
    case ParagraphProperty::Kept:
      to.kept = from.kept;
      return;
    case ParagraphProperty::Count:
      return;
  }
}

// Whether `a` and `b` agree in `p`: `a` with `b`'s value of it is still `a`.
template <class Format, class Property>
bool agree(const Format& a, const Format& b, Property p,
           void (*copy)(Format&, const Format&, Property)) {
  // Comparing whole formats means a property of several fields differs as soon as one of them
  // does. A field that the format's operator== ignored would count as agreeing.
  Format t = a;
  copy(t, b, p);
  return t == a;
}

bool samePosition(double a, double b) { return std::abs(a - b) < 0.01; }

bool clears(const QList<double>& cleared, double at) {
  return std::any_of(cleared.begin(), cleared.end(), [&](double c) { return samePosition(c, at); });
}

// Only the position counts here; a stop with other settings at the same place is still found.
bool sets(const QList<TabStop>& stops, double at) {
  return std::any_of(stops.begin(), stops.end(),
                     [&](const TabStop& t) { return samePosition(t.position, at); });
}

}  // namespace

// The bit is what makes a property count: a value equal to the default is still stated once set,
// and values without their bit mean nothing.
void RunProperties::set(RunProperty p, const CharFormat& from) {
  copyRun(values, from, p);
  stated.set(size_t(p));
}

void RunProperties::applyTo(CharFormat& f) const {
  for (size_t i = 0; i < stated.size(); ++i) {
    if (stated[i]) copyRun(f, values, RunProperty(i));
  }
}

// The properties stated above win and the rest stay: bold and size 12 here under size 14 above
// give bold and size 14, both stated.
void RunProperties::overlay(const RunProperties& above) {
  above.applyTo(values);
  stated |= above.stated;
}

RunProperties RunProperties::difference(const CharFormat& f, const CharFormat& base) {
  RunProperties d;
  // Equal formats are answered at once, as the loop below copies a whole format for each property.
  if (f == base) return d;
  for (size_t i = 0; i < d.stated.size(); ++i) {
    if (!agree(base, f, RunProperty(i), copyRun)) d.set(RunProperty(i), f);
  }
  return d;
}

void ParagraphProperties::set(ParagraphProperty p, const ParagraphFormat& from) {
  copyParagraph(values, from, p);
  stated.set(size_t(p));
}

// Copies the stated properties first, then merges the tab stops. With stops at 36 and 72 in f, 36
// cleared and 72 and 108 set here, f ends with this set's 72 and its 108.
void ParagraphProperties::applyTo(ParagraphFormat& f) const {
  for (size_t i = 0; i < stated.size(); ++i) {
    if (stated[i]) copyParagraph(f, values, ParagraphProperty(i));
  }
  // Without tab changes the stops of f are left untouched, order included.
  if (tabs.isEmpty() && clearedTabs.isEmpty()) return;
  auto& stops = f.tabStops;
  // Stops about to be set are removed as well as cleared ones, so that appending them does not
  // leave two at one position.
  stops.erase(std::remove_if(stops.begin(), stops.end(),
                             [&](const TabStop& t) {
                               return clears(clearedTabs, t.position) || sets(tabs, t.position);
                             }),
              stops.end());
  stops.append(tabs);
  // Appended stops may lie before the ones that stayed, so the list is put back in ascending
  // order.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
}

void ParagraphProperties::overlay(const ParagraphProperties& above) {
  // applyTo would also merge the tabs above into values.tabStops, so it runs on a copy and only
  // the stated properties are taken from it. The tabs are combined in the lists below instead.
  ParagraphFormat merged = values;
  above.applyTo(merged);
  for (size_t i = 0; i < stated.size(); ++i) {
    if (above.stated[i]) copyParagraph(values, merged, ParagraphProperty(i));
  }
  stated |= above.stated;
  // Stops set here and cleared above go; those above replace these at their places.
  QList<TabStop> kept;
  for (const TabStop& t : tabs) {
    if (!clears(above.clearedTabs, t.position) && !sets(above.tabs, t.position)) kept.append(t);
  }
  // The result is not sorted here; applyTo sorts once the stops reach a format.
  tabs = kept + above.tabs;
  for (const double at : above.clearedTabs) {
    // A clearing is recorded even where a stop set here has just been dropped, since the format
    // this is later applied to may have a stop there too. Where a stop is set above at the same
    // place, no clearing is needed, because applyTo replaces what it finds.
    if (!sets(tabs, at) && !clears(clearedTabs, at)) clearedTabs.append(at);
  }
}

ParagraphProperties ParagraphProperties::difference(const ParagraphFormat& f,
                                                    const ParagraphFormat& base) {
  ParagraphProperties d;
  if (f == base) return d;
  for (size_t i = 0; i < d.stated.size(); ++i) {
    if (!agree(base, f, ParagraphProperty(i), copyParagraph)) d.set(ParagraphProperty(i), f);
  }
  // A level says nothing outside a list.
  if (f.listId == 0 && base.listId == 0) d.stated.reset(size_t(ParagraphProperty::ListLevel));
  // Whole stops are compared here but only positions below, so a stop changed in place is set
  // again without being cleared. From a base with 36 and 72 to a format with a changed 72 and 108,
  // the result sets 72 and 108 and clears 36.
  for (const TabStop& t : f.tabStops) {
    if (!base.tabStops.contains(t)) d.tabs.append(t);
  }
  for (const TabStop& t : base.tabStops) {
    if (!sets(f.tabStops, t.position)) d.clearedTabs.append(t.position);
  }
  return d;
}

// Starts from the difference and adds what the paragraph's stated mask marks as its own, even
// where the value equals the base's. The list properties and indents are then adjusted, so the
// order matters: the loop can set bits that the later steps take away.
ParagraphProperties ParagraphProperties::own(const ParagraphFormat& f,
                                             const ParagraphFormat& base) {
  ParagraphProperties d = difference(f, base);
  for (size_t i = 0; i < d.stated.size(); ++i) {
    if (statesOwn(f, ParagraphProperty(i))) d.set(ParagraphProperty(i), f);
  }
  // Neither a list nor a level says anything outside a list, but a tracked change of the
  // numbering is recorded in what names the list, none here.
  if (f.listId == 0 && base.listId == 0) {
    if (!d.has(ParagraphProperty::NumberingChange))
      d.stated.reset(size_t(ParagraphProperty::ListId));
    // difference() has already dropped the level, but the loop above may have stated it again from
    // the paragraph's mask.
    d.stated.reset(size_t(ParagraphProperty::ListLevel));
  }
  // In a list, these four indents count only when the paragraph states them itself, as a list
  // level can supply them too. With listId 3, a left indent of 21 over a base of 0 is left out
  // unless its bit is set in f.stated; a differing right indent stays.
  if (f.listId != 0) {
    for (const ParagraphProperty p :
         {ParagraphProperty::LeftIndent, ParagraphProperty::FirstLineIndent,
          ParagraphProperty::CharacterUnitLeftIndent,
          ParagraphProperty::CharacterUnitFirstLineIndent}) {
      // Only the bit is cleared; the value stays in d.values, where applyTo passes over it.
      if (!statesOwn(f, p)) d.stated.reset(size_t(p));
    }
  }
  return d;
}

// Bit n of the format's mask stands for the property whose enum value is n, so reordering the enum
// changes what a stored mask means.
bool statesOwn(const ParagraphFormat& f, ParagraphProperty p) {
  return (f.stated >> size_t(p)) & 1;
}

// The shift works on a 32-bit unsigned value, so enum values must stay below 32.
void stateOwn(ParagraphFormat& f, ParagraphProperty p) { f.stated |= 1u << size_t(p); }

// Gives the stated properties in the bit layout that statesOwn reads. Style is left out, so a set
// stating only the style gives 0; tab stops have no bit and do not show either. The reset is done
// on a copy, leaving `own` as it was.
std::uint32_t statedBits(const ParagraphProperties& own) {
  std::bitset<size_t(ParagraphProperty::Count)> bits = own.stated;
  bits.reset(size_t(ParagraphProperty::Style));
  return std::uint32_t(bits.to_ulong());
}

}  // namespace word::model
