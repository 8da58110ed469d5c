#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "engine/chem_walk.h"

namespace engine {

// Counts and charges are written bold in this font, spelled so.
inline constexpr char16_t kChargeFont[] = u"Times new Roman";

enum class ChargeSign { Minus, Plus };

// The Symbol font's minus or plus, in the format in force.
void InsertChargeGlyph(ChemWalk& walk, ChargeSign sign);

// The selection's character format as a rule found it. A rule puts it back
// when it is done, so that the text after its construct comes out in the
// format the call began with, whatever the construct switched on.
class FormatSnapshot {
 public:
  explicit FormatSnapshot(ChemWalk& walk);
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
