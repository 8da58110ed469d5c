#pragma once

#include <QList>
#include <bitset>

#include "platform/word/text/char_format.h"
#include "platform/word/text/paragraph_format.h"

namespace word::model {

// The character properties one level of formatting can state (document
// defaults, a style, a run's own).
enum class RunProperty {
  Style,
  Ascii,  // a font slot with its theme font
  Other,
  FarEast,
  Bi,
  Hint,
  Bold,
  Italic,
  Hidden,
  Color,
  Spacing,
  Position,
  Size,
  Underline,
  VerticalAlign,  // sub- and superscript together
  Lang,
  LangFarEast,
  LangBi,
  TwoLines,  // the East Asian layout: two lines in one, and text set across in vertical text
  Change,    // the record of a tracked change of the others
  AllCaps,
  SmallCaps,
  Strike,
  DoubleStrike,
  Scaling,
  Highlight,
  Border,
  Shading,
  Emphasis,
  SpecVanish,
  Kept,  // the properties the format has no field for, as a whole
  OffGrid,
  Count
};

// What one level of character formatting states: the values of the
// properties in `stated`, which override the levels below it.
struct RunProperties {
  CharFormat values;
  std::bitset<size_t(RunProperty::Count)> stated;

  bool has(RunProperty p) const { return stated[size_t(p)]; }
  bool empty() const { return stated.none(); }
  // States `p` with its value in `from`.
  void set(RunProperty p, const CharFormat& from);
  void applyTo(CharFormat& f) const;
  // What `above` states wins over what this states.
  void overlay(const RunProperties& above);
  // The properties in which `f` differs from `base`, with `f`'s values.
  static RunProperties difference(const CharFormat& f, const CharFormat& base);
};

// The paragraph properties one level of formatting can state; tab stops
// are set and cleared apart.
enum class ParagraphProperty {
  Style,
  ListId,
  ListLevel,
  NoGrid,
  SpaceBefore,
  SpaceAfter,
  LineSpacing,  // rule and value together
  LeftIndent,
  RightIndent,
  FirstLineIndent,
  CharacterUnitLeftIndent,
  CharacterUnitFirstLineIndent,
  ContextualSpacing,
  Alignment,
  BaselineAlignment,
  Change,  // the records of tracked changes of the others and of the numbering
  NumberingChange,
  Borders,
  Shading,
  Frame,
  KeepNext,
  KeepLines,
  PageBreakBefore,
  WidowControl,
  Kept,  // the properties the format has no field for, as a whole
  Count
};

struct ParagraphProperties {
  ParagraphFormat values;
  std::bitset<size_t(ParagraphProperty::Count)> stated;
  QList<TabStop> tabs;        // stops it sets, replacing those at their positions
  QList<double> clearedTabs;  // positions of stops below it that it clears

  bool has(ParagraphProperty p) const { return stated[size_t(p)]; }
  bool empty() const { return stated.none() && tabs.isEmpty() && clearedTabs.isEmpty(); }
  void set(ParagraphProperty p, const ParagraphFormat& from);
  void applyTo(ParagraphFormat& f) const;
  void overlay(const ParagraphProperties& above);
  static ParagraphProperties difference(const ParagraphFormat& f, const ParagraphFormat& base);
  // What a paragraph in `f` states of its own over `base`: where it differs, and what it states
  // even where it agrees; a list paragraph's indents only where it states them, for the others
  // are its level's.
  static ParagraphProperties own(const ParagraphFormat& f, const ParagraphFormat& base);
};

// Whether the own formatting of a paragraph in `f` states `p` (ParagraphFormat::stated).
bool statesOwn(const ParagraphFormat& f, ParagraphProperty p);
// Records that it states `p`.
void stateOwn(ParagraphFormat& f, ParagraphProperty p);
// The bits of ParagraphFormat::stated for properties `own` states of a paragraph, but its style,
// which the format names apart.
std::uint32_t statedBits(const ParagraphProperties& own);

}  // namespace word::model
