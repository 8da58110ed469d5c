#pragma once

#include <QString>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/chem_walk.h"

namespace engine {

// Counts and charges are written bold in this font, spelled so.
inline constexpr char16_t kChargeFont[] = u"Times new Roman";

enum class ChargeSign { Minus, Plus };

// The Symbol font's minus or plus, in the format in force.
void InsertChargeGlyph(ChemWalk& walk, ChargeSign sign);

// The Font members counts, charges and endings switch, and so put back;
// each one kept is a call to the word processor to put it back. Subscript
// goes back before Superscript: switching one off leaves the other alone,
// and switching one on ends the other, so the one that was on wins.
inline constexpr const char* kScriptFormat[] = {"Name",     "Size",      "Bold",       "Spacing",
                                                "Position", "Subscript", "Superscript"};
// Those and Italic, for an entry inserted whole that brings its own.
inline constexpr const char* kEntryFormat[] = {"Name",    "Size",     "Bold",      "Italic",
                                               "Spacing", "Position", "Subscript", "Superscript"};

// The selection's character format as a rule found it. A rule puts it back
// when it is done, so that the text after its construct comes out in the
// format the call began with, whatever the construct switched on.
class FormatSnapshot {
 public:
  explicit FormatSnapshot(ChemWalk& walk, std::span<const char* const> members = kScriptFormat);
  void restore() const;

 private:
  ChemWalk& walk_;
  std::vector<std::pair<QString, word::Variant>> values_;  // Font members, read in this order
};

// `write` in bold superscript (raised) or bold subscript (lowered) of the
// charge font; the format is put back afterwards. Nothing is flushed.
void RaisedWrite(ChemWalk& walk, const std::function<void()>& write);
void LoweredWrite(ChemWalk& walk, const QString& text);

}  // namespace engine
