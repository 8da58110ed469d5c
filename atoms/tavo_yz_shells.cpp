// The diagram panel: from a nuclear charge to the element's name, its shell boxes and the
// preview of the atom.
#include "atoms/element_names.h"
#include "atoms/nuclear_charge.h"
#include "atoms/shell_rule.h"
#include "atoms/tavo_yz.h"

namespace atoms {

void tavoYZ::Txz_Change() {
  const QString text = Txz.Text();
  if (!text.isEmpty()) {
    const std::optional<int> charge = DiagramCharge(text);
    if (!charge) {
      // Not a charge: the nucleus shows the text, and everything else stays.
      NucleusText = text;
      Zsh.setCaption(QStringLiteral("+") + NucleusText);
      Shape1.show();
      Zsh.show();
      return;
    }
    NuclearCharge = *charge;
  }
  // The text of an earlier charge that was not a number no longer stands for the nucleus: a
  // later shell edit must not bring it back onto this element's diagram.
  NucleusText.clear();

  if (NuclearCharge >= 1 && NuclearCharge < ElementNames.size()) {
    ZF.setCaption(ElementNames[NuclearCharge]);
  } else if (const QString symbol = HeavyElementCaption(NuclearCharge); !symbol.isEmpty()) {
    ZF.setCaption(symbol);
  }
  if (const std::optional<QList<int>> shells = ShellRule(NuclearCharge)) {
    for (int k = 0; k < 7; ++k) {
      shellBoxes_[k]->setText(k < shells->size() ? QString::number(shells->at(k)) : QString());
    }
  }
  showNucleus(text);
  showShells();
}

// The nucleus shows the charge just accepted; with an empty box, the charge accepted before.
// Charge 0 hides it, keeping the caption that the box's text gave.
void tavoYZ::showNucleus(const QString& chargeText) {
  if (!chargeText.isEmpty()) Zsh.setCaption(QStringLiteral("+") + chargeText);
  const bool shown = NuclearCharge != 0;
  if (shown) Zsh.setCaption(QStringLiteral("+") + QString::number(NuclearCharge));
  Shape1.setVisible(shown);
  Zsh.setVisible(shown);
}

void tavoYZ::Tx_Change() {
  if (!NucleusText.isEmpty() || NuclearCharge != 0) {
    Shape1.show();
    Zsh.show();
    if (NuclearCharge != 0) Zsh.setCaption(QStringLiteral("+") + QString::number(NuclearCharge));
    if (!NucleusText.isEmpty()) Zsh.setCaption(QStringLiteral("+") + NucleusText);
  } else {
    Shape1.hide();
    Zsh.hide();
  }
  showShells();
}

void tavoYZ::ShowShell(const forms::TextBox& box, forms::Image& arc, forms::Label& label) {
  const bool occupied = !box.Text().isEmpty();
  if (occupied) label.setCaption(box.Text());
  arc.setVisible(occupied);
  label.setVisible(occupied);
}

void tavoYZ::showShells() {
  for (int k = 0; k < 7; ++k) ShowShell(*shellBoxes_[k], *arcs_[k], *shellLabels_[k]);
}

}  // namespace atoms
