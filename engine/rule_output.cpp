/*
 * Helpers through which rules write text, scripts and signs at the walk's selection and test the
 * characters at its position. The script writers call TypeText between switching the script on and
 * off again, so that text typed later is not raised or lowered.
 */
#include "engine/rule_output.h"

#include "engine/autotext_insertion.h"

namespace engine {

void TypeText(ChemWalk& walk, const QString& text) {
  walk.stepAhead([&] { walk.selection().typeText(text); });
}

void TypeSubscript(ChemWalk& walk, const QString& text) {
  const word::Selection& sel = walk.selection();
  walk.stepAhead([&] { sel.font().setSubscript(true); });
  TypeText(walk, text);
  walk.stepAhead([&] { sel.font().setSubscript(false); });
}

void TypeSuperscript(ChemWalk& walk, const QString& text) {
  const word::Selection& sel = walk.selection();
  walk.stepAhead([&] { sel.font().setSuperscript(true); });
  TypeText(walk, text);
  walk.stepAhead([&] { sel.font().setSuperscript(false); });
}

void InsertSign(ChemWalk& walk, const QString& templatePath, const QString& name,
                Baseline baseline) {
  const word::Selection& sel = walk.selection();
  walk.step([&] { InsertAutoText(sel, templatePath, name); });
  if (baseline == Baseline::Centre) {
    walk.step([&] { sel.paragraphs().setBaseLineAlignment(word::wdBaselineAlignCenter); });
  }
}

bool WindowIsOneOf(const ChemWalk& walk, int n, std::initializer_list<const char16_t*> texts) {
  const QString window = walk.window(n);
  for (const char16_t* text : texts) {
    // The whole window has to match: "()" is not found in a window of four that reads "()  ".
    if (window == QStringView(text)) return true;
  }
  return false;
}

}  // namespace engine
