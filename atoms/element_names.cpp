/*
 * Turns nuclear charges into what is shown for an element, from two fixed tables ordered by atomic
 * number: a string of one-character names and an array of symbols. Names come out as a whole list
 * for the caller to index, while symbols are looked up singly, by integer or from typed text.
 */
#include "atoms/element_names.h"

#include <iterator>
#include <string_view>

#include "platform/settings/vb_convert.h"

namespace atoms {
namespace {

// One character per element, hydrogen to lawrencium.
constexpr char16_t kNames[] =
    u"氢氦锂铍硼碳氮氧氟氖钠镁铝硅磷硫氯氩钾钙钪钛钒铬锰铁钴镍铜锌镓锗砷硒溴氪铷锶钇锆铌钼锝钌"
    u"铑钯银镉铟锡锑碲碘氙铯钡镧铈镨钕钷钐铕钆铽镝钬铒铥镱镥铪钽钨铼锇铱铂金汞铊铅铋钋砹氡钫"
    u"镭锕钍镤铀镎钚镅锔锫锎锿镄钔锘铹";

// From here on the diagram shows the symbol in place of a name.
constexpr int kFirstHeavy = 104;

// Atomic number z sits at index z - 1, and the array's length sets the upper bound in both lookups
// below.
const char* const kSymbols[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",
    "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge",
    "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd",
    "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd",
    "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg",
    "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm",
    "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn"};

}  // namespace

QStringList ElementNames() {
  QStringList names{QString()};
  // The view stops before the string's terminating null, which looping over the array itself would
  // add as an extra name.
  for (char16_t name : std::u16string_view(kNames)) names << QString(QChar(name));
  return names;
}

QString HeavyElementCaption(int charge) {
  if (charge < kFirstHeavy || charge > int(std::size(kSymbols))) return {};
  return QString::fromLatin1(kSymbols[charge - 1]);
}

QString ElementSymbol(const QString& chargeText) {
  const double value = vb::Val(chargeText);
  for (int z = 1; z <= int(std::size(kSymbols)); ++z) {
    // Comparing as doubles makes 26.0 match 26, while 1.5 matches no z.
    if (value == z) return QString::fromLatin1(kSymbols[z - 1]);
  }
  return {};
}

}  // namespace atoms
