#pragma once

#include <QString>
#include <array>

namespace atoms {

// An electron-dot formula as the composer holds it: a row of five atoms (1 to 5, left to right),
// each an element symbol with eight electron marks, square brackets and a charge, and six extra
// atoms, 6 to 8 above atoms 2 to 4 and 9 to 11 below them. Mark positions k run round the
// symbol: 1 and 2 right (upper, lower), 3 and 4 bottom (right, left), 5 and 6 left (lower,
// upper), 7 and 8 top (left, right).
inline constexpr int kDotAtoms = 11;
inline constexpr int kRowAtoms = 5;
inline constexpr int kMarkPlaces = 8;
inline constexpr int kMarkCount = kDotAtoms * kMarkPlaces;

// The mouse buttons the composer tells apart.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// A mark's electron: none, a dot electron, a cross electron.
inline const QString kNoElectron;
inline const QString kDotElectron = QStringLiteral("·");
inline const QString kCrossElectron = QStringLiteral("＊");

// The phase of each mark's left-click cycle, by mark number (1 to 88; 0 unused): true shows a
// dot, false a cross. It outlives the composer, so a reopened composer goes on where the last
// one stopped.
using MarkPhases = std::array<bool, kMarkCount + 1>;

// The number of the mark at `place` (1 to 8) of `atom` (1 to 11): the marks of atoms 1 to 9
// count from 17 in eights; atom 10's first mark is 1 and its others 10 to 16; atom 11 has 2 to 9.
int MarkNumber(int atom, int place);

// The element symbols whose electrons the composer knows: a metal's are given away (no marks,
// and the atom will carry a charge), a non-metal's are drawn all round as dots.
bool IsListedMetal(const QString& symbol);
bool IsListedNonMetal(const QString& symbol);

// What a charge keeps of any text: digits and the full-width signs "＋" and "－", with "+", "\"
// and "-" turned into their full-width signs as typing turns them.
QString ChargeText(const QString& text);
// The full-width sign typing `key` gives ("-" gives "－", "+" and "\" give "＋"), or nothing.
QString ChargeSignForKey(int key);
// The key a charge box lets through after its signs: Backspace and the digits, else 0.
int ChargeBoxKey(int key);

class ElectronDotModel {
 public:
  explicit ElectronDotModel(MarkPhases& phases) : phases_(phases) { ClearAll(); }

  QString Element(int atom) const { return atoms_[atom - 1].element; }
  // Sets the symbol; a change runs the element rule (SetElement of the same text does not).
  void SetElement(int atom, const QString& symbol);

  QString Mark(int atom, int place) const { return atoms_[atom - 1].marks[place - 1]; }
  // A press on a mark: the left button turns its phase over and shows the phase's electron,
  // the middle one shows the phase's electron again, the right one empties the mark and keeps
  // its phase.
  void ToggleMark(int button, int atom, int place);

  // Brackets and charges of the row's atoms (1 to 5). A bracket is "", "[" or "]".
  QString LeftBracket(int atom) const { return row_[atom - 1].left; }
  QString RightBracket(int atom) const { return row_[atom - 1].right; }
  QString Charge(int atom) const { return row_[atom - 1].charge; }
  bool ChargeShown(int atom) const { return row_[atom - 1].chargeShown; }
  // Left button sets the bracket, right button takes it away; others do nothing.
  void PressLeftBracket(int button, int atom);
  // Left button sets the bracket and shows the charge; right button takes it away and hides and
  // empties the charge. True when the charge box is to take the focus.
  bool PressRightBracket(int button, int atom);
  void ShowCharge(int atom) { row_[atom - 1].chargeShown = true; }
  // Keeps of the text what a charge may hold (ChargeText).
  void SetCharge(int atom, const QString& text) { row_[atom - 1].charge = ChargeText(text); }

  // The extra atoms (6 to 11): shown or hidden, and the caption of the arrow button that shows
  // them, pointing away from the row while hidden and back at it while shown.
  bool ExtraShown(int atom) const { return atoms_[atom - 1].shown; }
  QString ArrowCaption(int atom) const { return atoms_[atom - 1].arrow; }
  // The arrow button: shows a hidden extra atom, or hides a shown one and empties it. True
  // when the atom is shown now (its symbol box then takes the focus).
  bool PressArrow(int atom);
  // A right click on the extra atom: hides and empties it; the arrow keeps its caption.
  void CancelExtra(int atom);

  // Empties every symbol, charge, bracket and mark, hides the charges and the extra atoms and
  // turns the arrows outward; the phases and the size stay.
  void ClearAll();

  // The window folded to its shrink button, and the button's caption.
  bool Shrunk() const { return shrunk_; }
  QString ShrinkCaption() const;
  void ToggleShrink() { shrunk_ = !shrunk_; }

 private:
  struct Atom {
    QString element;
    std::array<QString, kMarkPlaces> marks;
    bool shown = true;
    QString arrow;
  };
  struct RowAtom {
    QString left, right, charge;
    bool chargeShown = false;
  };

  void ElementRule(int atom);
  void fillMarks(int atom, const QString& electron);
  void emptyExtra(int atom);

  MarkPhases& phases_;
  std::array<Atom, kDotAtoms> atoms_;
  std::array<RowAtom, kRowAtoms> row_;
  bool shrunk_ = false;
};

}  // namespace atoms
