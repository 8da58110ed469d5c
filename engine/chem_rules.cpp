/*
 * Fixes the order in which the rules are tried on a walk's current character and gathers the
 * characters that none of them takes. The writer goes down the table, passes over rules of the
 * other mode and stops at the first that returns true; if none does, it calls `DefaultPath`. Where
 * two rules match the same character the earlier row wins, so moving a row can change what is
 * written.
 */
#include "engine/chem_rules.h"

#include "engine/alias_rules.h"
#include "engine/charge_rules.h"
#include "engine/formula_rules.h"
#include "engine/group_rules.h"
#include "engine/ion_rules.h"
#include "engine/paper_rules.h"
#include "engine/sign_rules.h"

namespace engine {
namespace {

// Tabs and carriage returns of the input line are no part of the notation;
// a text handed over by a window keeps its tabs.
bool dropTab(ChemWalk& walk) { return walk.current() == u'\t'; }

// Returning true without writing anything is what removes the character. `PendingRun` is not
// flushed, so the plain text on either side of it stays one run.
bool dropCarriageReturn(ChemWalk& walk) { return walk.current() == u'\r'; }

// Tried in this order; the first rule that fires ends the step.
constexpr ChemRule kChain[] = {
    {"tab", kLineMode, dropTab},
    {"condition group", kBothModes, ConditionGroup},
    {"bracket groups", kBothModes, BracketGroups},
    {"superscript group", kBothModes, SuperscriptGroup},
    {"subscript group", kBothModes, SubscriptGroup},
    {"carriage return", kBothModes, dropCarriageReturn},
    {"paragraph break", kBothModes, ParagraphBreakRule},
    {"first choice option", kLineMode, FirstOptionRule},
    {"further choice options", kLineMode, LaterOptionRule},
    {"answer blank", kLineMode, AnswerBlankRule},
    {"equals sign", kBothModes, EqualsSignRule},
    {"general formulas", kBothModes, GeneralFormulaRule},
    {"general formula, unit power", kBothModes, ShortFormulaRule},
    {"general formulas, powers of ten", kBothModes, FourCharacterFormulaRule},
    {"unit shortcuts", kLineMode, UnitShortcutRule},
    {"enthalpy sign", kBothModes, EnthalpySignRule},
    {"resource alias", kLineMode, ResourceAliasRule},
    {"arrows, reversible sign", kBothModes, ArrowRule},
    {"electron", kLineMode, ElectronRule},
    {"condition signs", kBothModes, ConditionSignRule},
    {"hydrogen ion", kLineMode, HydrogenIonRule},
    {"hydroxide plus", kBothModes, HydroxidePlusRule},
    {"bracket count", kBothModes, BracketCountRule},
    {"water", kBothModes, WaterRule},
    {"short ending", kBothModes, ShortEndingRule},
    {"tetravalent ion", kBothModes, TetravalentIonRule},
    {"methyl cation", kLineMode, MethylCationRule},
    {"long ending", kBothModes, LongEndingRule},
    {"ammonium", kBothModes, AmmoniumRule},
    {"silver ammine", kBothModes, SilverAmmineRule},
    {"minus charge", kBothModes, MinusChargeRule},
    {"plus after blank", kBothModes, PlusAfterBlankRule},
    {"plus after arrow", kBothModes, PlusAfterArrowRule},
    {"plus charge", kBothModes, PlusChargeRule},
    {"plus before state", kBothModes, PlusBeforeStateRule},
    {"count", kBothModes, CountRule},
};

}  // namespace

// The table is a constant that lasts as long as the program, so the span stays valid. It holds the
// rules of both modes, and the caller has to test `modes` before it calls `fire`.
std::span<const ChemRule> ChemRules() { return kChain; }

// Nothing is sent to Word here. The characters wait until a rule that writes, or the end of the
// walk, flushes them in one call.
void DefaultPath(ChemWalk& walk) {
  const QChar c = walk.current();
  // Signs get here when no rule reads them as a charge. `MinusChargeRule` declines the minus in
  // "Cl-Cl" because a capital follows, so unless another rule takes it, it joins the run as "－".
  walk.PendingRun += c == u'+' ? QChar(u'＋') : c == u'-' ? QChar(u'－') : c;
}

}  // namespace engine
