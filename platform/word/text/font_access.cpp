/*
 * Reads and writes single properties of a character format by an enum value, turning automation
 * values into the format's fields and back. A member name is first looked up to get the enum
 * value, which then picks the field in the read and write switches; font names and on/off effects
 * go through shared helpers that return pointers into the format. Writing also keeps related
 * fields in step: theme fonts, effects that exclude each other, and the letters' own fill. Reading
 * over a span compares the property character by character and reports a mixed value when they
 * differ.
 */
#include "platform/word/text/font_access.h"

#include <cmath>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/format_constants.h"
#include "platform/word/base/value_limits.h"
#include "platform/word/text/kept_lists.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {
namespace {

// Gives null for a property that is not an on/off effect. The default branches of readFont and
// writeFont use the pointer unchecked, so a property without a case of its own there needs one
// here.
bool* flag(CharFormat& f, FontProperty p) {
  switch (p) {
    case FontProperty::Bold:
      return &f.bold;
    case FontProperty::Italic:
      return &f.italic;
    case FontProperty::Hidden:
      return &f.hidden;
    case FontProperty::Subscript:
      return &f.subscript;
    case FontProperty::Superscript:
      return &f.superscript;
    case FontProperty::StrikeThrough:
      return &f.strike;
    case FontProperty::DoubleStrikeThrough:
      return &f.doubleStrike;
    case FontProperty::AllCaps:
      return &f.allCaps;
    case FontProperty::SmallCaps:
      return &f.smallCaps;
    default:
      return nullptr;
  }
}

// The font of a slot and the theme font it would otherwise follow.
std::pair<QString*, QString*> nameSlot(CharFormat& f, FontProperty p) {
  switch (p) {
    case FontProperty::NameOther:
      return {&f.nameOther, &f.themes.other};
    case FontProperty::NameFarEast:
      return {&f.nameFarEast, &f.themes.farEast};
    case FontProperty::NameBi:
      return {&f.nameBi, &f.themes.bi};
    default:
      // Name comes here as well as NameAscii, so reading Name gives the font of the ascii slot
      // alone, even when the other slots differ.
      return {&f.name, &f.themes.ascii};
  }
}

void setSlot(CharFormat& f, FontProperty p, const QString& font) {
  const auto [name, theme] = nameSlot(f, p);
  *name = font;
  theme->clear();  // named now, no longer taken from the theme
}

// Sizes are kept in half points, as the word processor stores them.
double halfPoints(double v) { return std::round(v * 2) / 2; }

// Effects that exclude each other: switching one on switches the other off.
FontProperty excluded(FontProperty p) {
  switch (p) {
    case FontProperty::Superscript:
      return FontProperty::Subscript;
    case FontProperty::Subscript:
      return FontProperty::Superscript;
    case FontProperty::StrikeThrough:
      return FontProperty::DoubleStrikeThrough;
    case FontProperty::DoubleStrikeThrough:
      return FontProperty::StrikeThrough;
    case FontProperty::AllCaps:
      return FontProperty::SmallCaps;
    case FontProperty::SmallCaps:
      return FontProperty::AllCaps;
    default:
      // A property that excludes nothing returns itself, which writeFont takes as having no
      // partner to switch off.
      return p;
  }
}

// A whole number within [least, most]; anything else raises 4608, as Word does.
int wholeIn(const Variant& value, int least, int most) {
  const double v = value.toDouble();
  // The negated test also turns away a NaN, which fails both comparisons. It looks at the value
  // before rounding, so 600.4 against a limit of 600 raises although it would round to 600.
  if (!(v >= least && v <= most)) raise(err::kValueOutOfRange);
  return int(std::lround(v));
}

}  // namespace

// The name is matched without regard to case by lowering it first, so keys in the table must be in
// lower case. An unknown name returns false and leaves `out` as it was. Highlight, Border and
// Shading have no entry and are reached by enum value only.
bool fontPropertyByName(const QString& member, FontProperty* out) {
  static const QHash<QString, FontProperty> kByName = {
      {QStringLiteral("name"), FontProperty::Name},
      {QStringLiteral("nameascii"), FontProperty::NameAscii},
      {QStringLiteral("nameother"), FontProperty::NameOther},
      {QStringLiteral("namefareast"), FontProperty::NameFarEast},
      {QStringLiteral("namebi"), FontProperty::NameBi},
      {QStringLiteral("size"), FontProperty::Size},
      {QStringLiteral("bold"), FontProperty::Bold},
      {QStringLiteral("italic"), FontProperty::Italic},
      {QStringLiteral("underline"), FontProperty::Underline},
      {QStringLiteral("color"), FontProperty::Color},
      {QStringLiteral("hidden"), FontProperty::Hidden},
      {QStringLiteral("subscript"), FontProperty::Subscript},
      {QStringLiteral("superscript"), FontProperty::Superscript},
      {QStringLiteral("spacing"), FontProperty::Spacing},
      {QStringLiteral("position"), FontProperty::Position},
      {QStringLiteral("strikethrough"), FontProperty::StrikeThrough},
      {QStringLiteral("doublestrikethrough"), FontProperty::DoubleStrikeThrough},
      {QStringLiteral("allcaps"), FontProperty::AllCaps},
      {QStringLiteral("smallcaps"), FontProperty::SmallCaps},
      {QStringLiteral("emphasismark"), FontProperty::EmphasisMark},
      {QStringLiteral("scaling"), FontProperty::Scaling},
  };
  const auto it = kByName.constFind(member.toLower());
  if (it == kByName.constEnd()) return false;
  *out = *it;
  return true;
}

Variant readFont(const CharFormat& f, FontProperty p) {
  switch (p) {
    case FontProperty::Name:
    case FontProperty::NameAscii:
    case FontProperty::NameOther:
    case FontProperty::NameFarEast:
    case FontProperty::NameBi:
      // The cast only lets the helper shared with writing be used here; the pointer is read from
      // and the format stays unchanged.
      return *nameSlot(const_cast<CharFormat&>(f), p).first;
    case FontProperty::Size:
      return f.size;
    case FontProperty::Underline:
      return f.underline;
    case FontProperty::Color:
      return f.color;
    case FontProperty::Spacing:
      return f.spacing;
    case FontProperty::Position:
      return f.position;
    case FontProperty::EmphasisMark:
      return f.emphasis;
    case FontProperty::Scaling:
      return f.scaling;
    case FontProperty::Highlight:
      return f.highlight;
    case FontProperty::Border:
      // Border and shading travel as the index of their kept entry, which writeFont turns back
      // into a shared id.
      return int(f.border.index());
    case FontProperty::Shading:
      return int(f.shading.index());
    default:
      return *flag(const_cast<CharFormat&>(f), p) ? vbTrue : vbFalse;
  }
}

// Sets one property and whatever must change along with it. Number ranges are checked before the
// field is assigned. The on/off effects have no case of their own and are handled together after
// the switch.
void writeFont(CharFormat& f, FontProperty p, const Variant& value) {
  switch (p) {
    case FontProperty::Name: {
      const QString font = value.toString();
      setSlot(f, FontProperty::NameAscii, font);
      setSlot(f, FontProperty::NameOther, font);
      // A Latin font leaves the East Asian slot alone, so giving mixed text such a font does not
      // change what its East Asian characters use. The NameBi slot is not touched by Name at all.
      if (isEastAsianFont(font)) setSlot(f, FontProperty::NameFarEast, font);
      return;
    }
    case FontProperty::NameAscii:
    case FontProperty::NameOther:
    case FontProperty::NameFarEast:
    case FontProperty::NameBi:
      setSlot(f, p, value.toString());
      return;
    case FontProperty::Size: {
      // Rounding comes before the range check: 10.3 doubles to 20.6, rounds to 21 and gives 10.5,
      // while 0.75 becomes 1 and passes, and 0.7 becomes 0.5 and raises.
      const double size = halfPoints(value.toDouble());
      if (size < 1 || size > 1638) raise(err::kBadParameter);
      f.size = size;
      return;
    }
    case FontProperty::Underline:
      f.underline = value.toInt();
      return;
    case FontProperty::Color:
      f.color = value.toInt();
      // A colour given to the text takes the place of the letters' own fill, as Word's does.
      if (f.textFill) {
        // The fill is held twice, as `textFill` and as an entry among the kept XML, and both must
        // go together. The kept list is copied, filtered and stored again as a new list, leaving
        // the other kept entries in place.
        std::vector<KeptXml> rest = keptList(f.kept);
        std::erase_if(rest, [](const KeptXml& e) { return e.kind == KeptKind::TextFill; });
        f.kept = keepList(rest);
        f.textFill.reset();
      }
      return;
    case FontProperty::Spacing:
      f.spacing = propertyValue(value, kLengthRange);
      return;
    case FontProperty::Position:
      f.position = propertyValue(value, kLengthRange);
      return;
    case FontProperty::EmphasisMark:
      f.emphasis = wholeIn(value, wdEmphasisMarkNone, wdEmphasisMarkUnderSolidCircle);
      return;
    case FontProperty::Scaling:
      f.scaling = wholeIn(value, 1, 600);
      return;
    case FontProperty::Highlight:
      f.highlight = wholeIn(value, wdNoHighlight, wdGray25);
      return;
    case FontProperty::Border:
      f.border = KeptId::share(value.toInt());  // a format's, still held
      return;
    case FontProperty::Shading:
      f.shading = KeptId::share(value.toInt());
      return;
    default:
      break;
  }
  bool* target = flag(f, p);
  // The toggle value flips the present state, so bold text given it turns plain. A string is never
  // taken as a toggle and goes straight to its boolean reading.
  const bool on = value.type() != Variant::Type::String && value.toDouble() == wdToggle
                      ? !*target
                      : value.toBool();
  *target = on;
  // Only switching on touches the partner: superscript on clears subscript, but superscript off
  // leaves subscript as it is.
  if (on && excluded(p) != p) *flag(f, excluded(p)) = false;
}

// Gives the value the characters of the span share, or the mixed value when they do not. An empty
// span reads the character at `start`, and a span of marks alone reads its last one.
Variant readFontSpan(const Story& story, int start, int end, FontProperty p) {
  // Marks have no format of their own: a span that holds other characters is theirs.
  int from = start;
  while (from + 1 < end && story.isMark(from)) ++from;
  // The first format stands for the rest: later characters with the same id need no comparison.
  FormatId first = story.formatIdAt(from);
  Variant value = readFont(story.formats().at(first), p);
  for (int i = from + 1; i < end; ++i) {
    const FormatId id = story.formatIdAt(i);
    if (id == first || story.isMark(i)) continue;
    // Different ids can still agree on this property, so the values are compared: bold text
    // followed by bold italic text reads as bold, but its italic is mixed.
    if (!(readFont(story.formats().at(id), p) == value)) {
      // Mixed font names read as an empty string, other mixed properties as wdUndefined; the first
      // difference settles it, so the scan stops there.
      return isFontName(p) ? Variant(QString()) : Variant(wdUndefined);
    }
  }
  return value;
}

}  // namespace word::model
