#include "engine/chem_rules.h"

namespace engine {
namespace {

// Tabs and carriage returns of the input line are no part of the notation;
// a text handed over by a window keeps its tabs.
bool dropTab(ChemWalk& walk) { return walk.current() == u'\t'; }

bool dropCarriageReturn(ChemWalk& walk) { return walk.current() == u'\r'; }

// Tried in this order; the first rule that fires ends the step.
constexpr ChemRule kChain[] = {
    {"tab", kLineMode, dropTab},
    {"carriage return", kBothModes, dropCarriageReturn},
};

}  // namespace

std::span<const ChemRule> ChemRules() { return kChain; }

void DefaultPath(ChemWalk& walk) {
  const QChar c = walk.current();
  walk.PendingRun += c == u'+' ? QChar(u'＋') : c == u'-' ? QChar(u'－') : c;
}

}  // namespace engine
