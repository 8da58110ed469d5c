#pragma once

#include <QString>

#include "engine/chem_walk.h"

namespace engine {

// "[upper＝＝lower]" (or "＜＞", "＝＞"): a reaction condition drawn over its
// sign; ASCII digits right after the "]" are typed plain.
bool ConditionGroup(ChemWalk& walk);
// Whether `line` holds such a condition whose texts are written into its sign's text boxes.
bool LineWritesConditionTexts(const QString& line);

// "[a/b]" a fraction field, "[/a]" a radical field, "[a,b]" two small texts
// one over the other, "[ruby：base]" a base text with its ruby above it.
bool BracketGroups(ChemWalk& walk);

// "^(...)": the content raised, typed as it is; a leading minus is the
// Symbol font's minus.
bool SuperscriptGroup(ChemWalk& walk);

// "ˇ(...)": the content lowered, typed as it is.
bool SubscriptGroup(ChemWalk& walk);

// Full-width Latin letters, digits, signs and the ideographic space become
// their ASCII forms; everything else stays.
QString ToHalfWidth(const QString& text);

}  // namespace engine
