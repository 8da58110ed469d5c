#pragma once

#include <QList>
#include <QString>

namespace atoms {

// One insertion of text at the word processor's selection when a configuration is typed:
// raised pieces are typed with superscript switched on before and off after.
struct TypedPiece {
  QString text;
  bool superscript = false;

  bool operator==(const TypedPiece&) const = default;
};

// How a configuration text is typed, piece by piece: the electron count after a subshell
// letter is raised ("f" followed by 11 to 14 raises both digits; after s, p and d only the
// digit right after the letter is raised, and a "0" anywhere is raised, so that 10 comes out
// whole); everything else is typed one character at a time as it stands.
QList<TypedPiece> ConfigurationPieces(const QString& configuration);

}  // namespace atoms
