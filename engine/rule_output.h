#pragma once

#include <QString>
#include <initializer_list>

#include "engine/chem_walk.h"

namespace engine {

// What the rules write at the walk's selection, each Word call one step.

void TypeText(ChemWalk& walk, const QString& text);

// Types `text` as a subscript or superscript and switches the script off again.
void TypeSubscript(ChemWalk& walk, const QString& text);
void TypeSuperscript(ChemWalk& walk, const QString& text);

// Word's base-line alignments of a paragraph's characters.

enum class Baseline { Keep, Centre };

// Inserts AutoText entry `name` of the template at `templatePath` and, for
// `Baseline::Centre`, centres the paragraph's characters on their base line so
// that the sign sits between the letters of the equation.
void InsertSign(ChemWalk& walk, const QString& templatePath, const QString& name,
                Baseline baseline = Baseline::Centre);

// True when the window of `n` at the walk's position is one of `texts`.
bool WindowIsOneOf(const ChemWalk& walk, int n, std::initializer_list<const char16_t*> texts);

}  // namespace engine
