// The configuration panel: the configuration of the charge in its chosen form, and its typing
// into the word processor with the electron counts raised.
#include "atoms/configuration_runs.h"
#include "atoms/element_names.h"
#include "atoms/nuclear_charge.h"
#include "atoms/tavo_yz.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"

namespace atoms {

void tavoYZ::Txz1_Change() {
  // The diagram panel follows, blanks and all.
  Txz.setText(Txz1.Text());
  if (const std::optional<int> charge = ConfigurationCharge(Txz1.Text())) {
    if (const std::optional<QString> text = ConfigurationRule(*charge, chosenForm())) {
      Text1.setText(*text);
    }
  }
}

ConfigurationForm tavoYZ::chosenForm() const {
  if (Option1(0).Value()) return ConfigurationForm::Full;
  if (Option1(1).Value()) return ConfigurationForm::NobleGasCore;
  return ConfigurationForm::Valence;
}

QString tavoYZ::chosenPrefix() const {
  const QString charge = Txz1.Text();
  const QString blank = QStringLiteral(" ");
  if (Option2(0).Value()) return blank + ElementSymbol(charge) + blank;
  if (Option2(1).Value()) return blank + charge + blank;
  if (Option2(3).Value()) {
    if (const std::optional<int> k = NamedCharge(charge)) return blank + ElementNames[*k] + blank;
  }
  return {};
}

void tavoYZ::TypeConfiguration() {
  // The first failure is reported and the typing stops there: the rest would land in whatever
  // document the repair leaves behind. Superscript is switched off again at the end, so that
  // the user's next typing is not raised.
  bool failed = false;
  const engine::ErrorPolicy reportOnce = [&failed](const word::AutomationError& error) {
    failed = true;
    engine::HandleWordError(error);
  };
  const auto typing = [&](auto call) {
    if (!failed) engine::step(reportOnce, call);
  };

  word::Selection sel;
  typing([&] { sel = engine::shared().WordApp.selection(); });
  if (const QString prefix = chosenPrefix(); !prefix.isEmpty()) {
    typing([&] { sel.typeText(prefix); });
  }
  for (const TypedPiece& piece : ConfigurationPieces(Text1.Text())) {
    if (!piece.superscript) {
      typing([&] { sel.typeText(piece.text); });
      continue;
    }
    typing([&] { sel.font().setSuperscript(true); });
    typing([&] { sel.typeText(piece.text); });
    typing([&] { sel.font().setSuperscript(false); });
  }
  if (failed) engine::step(engine::ignoreError, [&] { sel.font().setSuperscript(false); });
}

}  // namespace atoms
