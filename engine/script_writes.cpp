#include "engine/script_writes.h"

#include "engine/rule_output.h"

namespace engine {
namespace {

// Word names a Symbol-font character by its private-use code read as a
// signed 16-bit number: 0xF02D is the minus, 0xF02B the plus.
constexpr int kSymbolMinus = -4051;
constexpr int kSymbolPlus = -4053;

enum class Script { Raised, Lowered };

void scriptedWrite(ChemWalk& walk, Script script, const std::function<void()>& write) {
  const FormatSnapshot found(walk);
  const word::Selection& sel = walk.selection();
  walk.stepAhead([&] { sel.font().setName(QString::fromUtf16(kChargeFont)); });
  walk.stepAhead([&] { sel.font().setBold(true); });
  if (script == Script::Raised) {
    walk.stepAhead([&] { sel.font().setSuperscript(true); });
  } else {
    walk.stepAhead([&] { sel.font().setSubscript(true); });
  }
  write();
  found.restore();
}

}  // namespace

void InsertChargeGlyph(ChemWalk& walk, ChargeSign sign) {
  const int glyph = sign == ChargeSign::Minus ? kSymbolMinus : kSymbolPlus;
  walk.step([&] { walk.selection().insertSymbol(glyph, QStringLiteral("Symbol"), true); });
}

FormatSnapshot::FormatSnapshot(ChemWalk& walk, std::span<const char* const> members) : walk_(walk) {
  QStringList names;
  for (const char* member : members) names << QString::fromLatin1(member);
  // Read together: one call to the word processor for the whole format.
  walk.step([&] {
    const std::vector<word::Variant> values = walk.selection().font().getAll(names);
    for (qsizetype i = 0; i < names.size(); ++i) values_.emplace_back(names[i], values[i]);
  });
}

void FormatSnapshot::restore() const {
  for (const auto& saved : values_) {
    walk_.stepAhead([&] { walk_.selection().font().put(saved.first, saved.second); });
  }
}

void RaisedWrite(ChemWalk& walk, const std::function<void()>& write) {
  scriptedWrite(walk, Script::Raised, write);
}

void LoweredWrite(ChemWalk& walk, const QString& text) {
  scriptedWrite(walk, Script::Lowered, [&] { TypeText(walk, text); });
}

}  // namespace engine
