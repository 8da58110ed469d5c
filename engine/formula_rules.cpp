#include "engine/formula_rules.h"

#include "engine/rule_output.h"
#include "engine/script_writes.h"
#include "engine/shared_state.h"

namespace engine {
namespace {

struct Formula {
  const char16_t* trigger;
  const char16_t* first;   // subscript of C
  const char16_t* second;  // subscript of H
};

// "C", the first index, "H", the second index.
void writeFormula(ChemWalk& walk, const Formula& f) {
  TypeText(walk, QStringLiteral("C"));
  TypeSubscript(walk, QString::fromUtf16(f.first));
  TypeText(walk, QStringLiteral("H"));
  TypeSubscript(walk, QString::fromUtf16(f.second));
}

template <std::size_t N>
bool fireFormula(ChemWalk& walk, const Formula (&formulas)[N]) {
  for (const Formula& f : formulas) {
    const QStringView trigger(f.trigger);
    if (walk.window(int(trigger.size())) != trigger) continue;
    walk.FlushPendingRun();
    writeFormula(walk, f);
    walk.skip(int(trigger.size()) - 1);
    return true;
  }
  return false;
}

// A base and a negative exponent whose minus is the Symbol glyph.
void writeSymbolPower(ChemWalk& walk, const QString& base, const QString& exponent) {
  const word::Selection& sel = walk.selection();
  TypeText(walk, base);
  walk.stepAhead([&] { sel.font().setSuperscript(true); });
  InsertChargeGlyph(walk, ChargeSign::Minus);
  TypeText(walk, exponent);
  walk.stepAhead([&] { sel.font().setSuperscript(false); });
}

constexpr Formula kLongFormulas[] = {
    {u"CnH2n＋2", u"n", u"2n＋2"},
    {u"CnH2n＋1", u"n", u"2n＋1"},
    {u"CnH2n－2", u"n", u"2n－2"},
    {u"CnH2n－6", u"n", u"2n－6"},
};
constexpr Formula kAlkene[] = {{u"CnH2n", u"n", u"2n"}};
constexpr Formula kShortFormulas[] = {{u"CnHm", u"n", u"m"}, {u"CxHy", u"x", u"y"}};

}  // namespace

bool GeneralFormulaRule(ChemWalk& walk) { return fireFormula(walk, kLongFormulas); }

bool ShortFormulaRule(ChemWalk& walk) {
  if (fireFormula(walk, kAlkene)) return true;
  if (!WindowIsOneOf(walk, 5, {u"mol－1", u"mol-1"})) return false;
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral("mol"));
  // Typed, not the Symbol glyph: the exponent stays in the text's own font.
  TypeSuperscript(walk, QStringLiteral("－1"));
  walk.skip(4);
  return true;
}

bool FourCharacterFormulaRule(ChemWalk& walk) {
  if (fireFormula(walk, kShortFormulas)) return true;
  if (!WindowIsOneOf(walk, 4, {u"10－a", u"10－b"})) return false;
  walk.FlushPendingRun();
  writeSymbolPower(walk, QStringLiteral("10"), walk.window(4).right(1));
  walk.skip(3);
  return true;
}

bool UnitShortcutRule(ChemWalk& walk) {
  static const struct {
    const char16_t* bracketed;
    const char16_t* parenthesized;
    const char16_t* unit;
  } kUnits[] = {
      {u"[M]", u"(M)", u"mol/L"},
      {u"[E]", u"(E)", u"kJ/mol"},
      {u"[V]", u"(V)", u"L/mol"},
  };
  for (const auto& u : kUnits) {
    if (!WindowIsOneOf(walk, 3, {u.bracketed, u.parenthesized})) continue;
    walk.FlushPendingRun();
    TypeText(walk, QString::fromUtf16(u.unit));
    walk.skip(2);
    return true;
  }
  if (!WindowIsOneOf(walk, 3, {u"L－1", u"L-1"})) return false;
  walk.FlushPendingRun();
  writeSymbolPower(walk, QStringLiteral("L"), QStringLiteral("1"));
  walk.skip(2);
  return true;
}

bool EnthalpySignRule(ChemWalk& walk) {
  if (!WindowIsOneOf(walk, 3, {u"[H]", u"(H)"})) return false;
  walk.FlushPendingRun();
  // The entry ends in its italic "H", and typing goes on in the format of the
  // text before the caret: what follows the sign keeps the line's format.
  const FormatSnapshot found(walk, kEntryFormat);
  InsertSign(walk, shared().TemplatePath, QStringLiteral("焓变"), Baseline::Keep);
  found.restore();
  walk.skip(2);
  return true;
}

}  // namespace engine
