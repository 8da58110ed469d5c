#pragma once

#include <QString>
#include <QStringList>

namespace atoms {

// The Chinese names of the elements 1 to 103 at their atomic numbers; index 0 is empty.
QStringList ElementNames();

// What the diagram shows in place of a name for 104 to 112, whose Chinese names are not in
// common use: the symbol. Empty outside that range.
QString HeavyElementCaption(int charge);

// The symbol of the element whose atomic number is the leading number of `chargeText`, read
// as Val reads it (blanks ignored, "007" is 7); empty unless that number is one of 1 to 112
// exactly.
QString ElementSymbol(const QString& chargeText);

}  // namespace atoms
