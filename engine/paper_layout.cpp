/*
 * Prepares an empty, unnumbered paragraph and can start a numbered item in it. Each Word call is
 * its own step of the walk, and the order matters, since all of them act on the current selection.
 */
#include "engine/paper_layout.h"

#include "engine/shared_state.h"

namespace engine {

void FreshParagraph(ChemWalk& walk) {
  const word::Selection& sel = walk.selection();
  walk.step([&] { sel.move(word::wdParagraph, 1); });
  QString paragraph;
  walk.step([&] { paragraph = sel.paragraphs(1).range().text(); });
  // An empty paragraph's text is its mark alone, so any other start means the paragraph holds text
  // and a new one is needed.
  if (!paragraph.startsWith(u'\r')) walk.stepAhead([&] { sel.typeText(QStringLiteral("\r")); });
  walk.step([&] { sel.range().listFormat().removeNumbers(); });
}

void NumberedItemStep(ChemWalk& walk) {
  FreshParagraph(walk);
  const word::Selection& sel = walk.selection();
  walk.step([&] { sel.paragraphFormat().tabStops().clearAll(); });
  walk.step([&] { sel.paragraphFormat().setCharacterUnitFirstLineIndent(0); });
  // A negative first-line indent makes the number hang by 1.5 characters.
  walk.step([&] { sel.paragraphFormat().setCharacterUnitFirstLineIndent(-1.5); });
  walk.step([&] { sel.paragraphFormat().setAlignment(0); });
  // The number must show, not its field code.
  walk.step([&] { shared().WordApp.activeWindow().view().setShowFieldCodes(false); });
  walk.step([&] { sel.fields().add(sel.range(), QStringLiteral("AUTONUM")); });
  walk.stepAhead([&] { sel.typeText(QStringLiteral("．")); });
}

}  // namespace engine
