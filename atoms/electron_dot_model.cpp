/*
 * Holds the state of an electron-dot formula and applies the changes that clicks and typing make
 * to it. Setting a symbol runs the element rule, which may refill the atom's marks and, for row
 * atoms, show or hide the charge. Mark clicks go through a phase array that the model only refers
 * to, so phases outlast the model and are untouched by the rule and by clearing. Atoms and places
 * count from 1 and are not range-checked here.
 */
#include "atoms/electron_dot_model.h"

#include <QStringList>

namespace atoms {
namespace {

const QString kUpArrow = QStringLiteral("↑ ");
const QString kDownArrow = QStringLiteral("↓ ");
const QString kFullWidthPlus = QStringLiteral("＋");
const QString kFullWidthMinus = QStringLiteral("－");

bool isExtra(int atom) { return atom > kRowAtoms; }
bool isUpper(int atom) { return atom >= 6 && atom <= 8; }

// The caption of an extra atom's arrow: away from the row while the atom is hidden.
QString arrowFor(int atom, bool shown) { return isUpper(atom) == shown ? kDownArrow : kUpArrow; }

}  // namespace

// Atom 10 is split around atom 11: its place 1 gives 1, atom 11 takes 2 to 9, and place 2 of atom
// 10 gives 8 + 2 = 10. For the rest, atom 9 at place 8 gives 16 + 64 + 8 = 88, the last index of
// the phase array.
int MarkNumber(int atom, int place) {
  if (atom == 10) return place == 1 ? 1 : 8 + place;
  if (atom == 11) return 1 + place;
  return 16 + kMarkPlaces * (atom - 1) + place;
}

bool IsListedMetal(const QString& symbol) {
  static const QStringList metals = {
      QStringLiteral("Na"), QStringLiteral("Mg"), QStringLiteral("Al"), QStringLiteral("K"),
      QStringLiteral("Li"), QStringLiteral("Ca"), QStringLiteral("Zn")};
  return metals.contains(symbol);
}

bool IsListedNonMetal(const QString& symbol) {
  static const QStringList nonMetals = {
      QStringLiteral("Cl"), QStringLiteral("O"), QStringLiteral("S"), QStringLiteral("N"),
      QStringLiteral("Br"), QStringLiteral("F"), QStringLiteral("P")};
  return nonMetals.contains(symbol);
}

QString ChargeSignForKey(int key) {
  if (key == '-') return kFullWidthMinus;
  if (key == '+' || key == '\\') return kFullWidthPlus;
  return QString();
}

int ChargeBoxKey(int key) { return key == 8 || (key >= '0' && key <= '9') ? key : 0; }

QString ChargeText(const QString& text) {
  QString kept;
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      kept += c;
    } else if (c == kFullWidthPlus[0] || c == kFullWidthMinus[0]) {
      kept += c;
    } else if (c.unicode() < 128) {
      // Letters and other ASCII yield an empty string here and so drop out: "x2y+" becomes "2＋".
      // Full-width digits fail all three tests and are dropped too.
      kept += ChargeSignForKey(c.unicode());
    }
  }
  return kept;
}

void ElectronDotModel::SetElement(int atom, const QString& symbol) {
  // Without this return, setting the same symbol again would overwrite marks the user has clicked
  // since.
  if (atoms_[atom - 1].element == symbol) return;
  atoms_[atom - 1].element = symbol;
  ElementRule(atom);
}

// Runs at every change of a symbol, so the symbols passed while typing count: "Na" typed
// fills the marks for "N", then empties them again for "Na".
void ElectronDotModel::ElementRule(int atom) {
  const QString& symbol = atoms_[atom - 1].element;
  // An empty symbol clears the marks as a metal does, but leaves the row atom's charge as it was.
  // The match is case-sensitive: "na" is on neither list, so its marks stay and only a row atom's
  // charge is hidden and emptied.
  const bool metal = IsListedMetal(symbol) || symbol.isEmpty();
  if (!isExtra(atom)) {
    RowAtom& row = row_[atom - 1];
    if (metal) {
      fillMarks(atom, kNoElectron);
      if (!symbol.isEmpty()) row.chargeShown = true;
    } else {
      row.chargeShown = false;
      row.charge.clear();
    }
  } else if (metal) {
    fillMarks(atom, kNoElectron);
  }
  if (IsListedNonMetal(symbol)) fillMarks(atom, kDotElectron);
}

void ElectronDotModel::fillMarks(int atom, const QString& electron) {
  atoms_[atom - 1].marks.fill(electron);
}

void ElectronDotModel::ToggleMark(int button, int atom, int place) {
  bool& phase = phases_[MarkNumber(atom, place)];
  if (button == kLeftButton) phase = !phase;
  QString& mark = atoms_[atom - 1].marks[place - 1];
  // From a fresh phase of false, a left click gives a dot and a middle click a cross. Dots filled
  // by the element rule leave the phase alone, so the first left click on one may show a dot
  // again.
  mark = phase ? kDotElectron : kCrossElectron;
  if (button == kRightButton) mark.clear();
}

void ElectronDotModel::PressLeftBracket(int button, int atom) {
  if (button == kLeftButton) row_[atom - 1].left = QStringLiteral("[");
  if (button == kRightButton) row_[atom - 1].left.clear();
}

bool ElectronDotModel::PressRightBracket(int button, int atom) {
  RowAtom& row = row_[atom - 1];
  if (button == kLeftButton) {
    row.right = QStringLiteral("]");
    row.chargeShown = true;
    return true;
  }
  if (button == kRightButton) {
    row.right.clear();
    row.chargeShown = false;
    row.charge.clear();
  }
  return false;
}

bool ElectronDotModel::PressArrow(int atom) {
  Atom& a = atoms_[atom - 1];
  a.shown = !a.shown;
  // Needs the flipped state: atom 6 now shown compares true with true and points down, atom 9
  // compares false with true and points up.
  a.arrow = arrowFor(atom, a.shown);
  if (!a.shown) emptyExtra(atom);
  return a.shown;
}

void ElectronDotModel::CancelExtra(int atom) {
  atoms_[atom - 1].shown = false;
  emptyExtra(atom);
}

void ElectronDotModel::emptyExtra(int atom) {
  // SetElement returns early when the symbol is already empty, so marks on an atom without a
  // symbol have to be cleared here.
  fillMarks(atom, kNoElectron);
  SetElement(atom, QString());
}

void ElectronDotModel::ClearAll() {
  // Every symbol runs the rule, even one already empty: an extra atom left with marks but no
  // symbol comes back empty when it is shown again.
  for (int atom = 1; atom <= kDotAtoms; ++atom) {
    atoms_[atom - 1].element.clear();
    ElementRule(atom);
  }
  // The rule leaves charges alone for an empty symbol, so they are reset here together with the
  // brackets.
  for (RowAtom& row : row_) row = RowAtom();
  for (int atom = 1; atom <= kRowAtoms; ++atom) fillMarks(atom, kNoElectron);
  for (int atom = kRowAtoms + 1; atom <= kDotAtoms; ++atom) {
    // Atoms start out as shown; the constructor's call to ClearAll is what first hides the extra
    // ones and gives their arrows a caption.
    atoms_[atom - 1].shown = false;
    atoms_[atom - 1].arrow = arrowFor(atom, false);
  }
}

QString ElectronDotModel::ShrinkCaption() const {
  return shrunk_ ? QStringLiteral("┛ ") : QStringLiteral("┏ ");
}

}  // namespace atoms
