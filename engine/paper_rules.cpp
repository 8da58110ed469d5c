/*
 * Rules that turn marks in the typed text into paper layout in Word: paragraph breaks, answer
 * options on tab stops and the blank for an answer. Each rule looks at the walk's window and
 * returns false, with nothing written, when its mark is not there. On a match it flushes the
 * pending run, so that earlier text lands before the new layout, then formats or types and skips
 * what is left of a longer mark. The first option sets up the paragraph that the later ones
 * continue.
 */
#include "engine/paper_rules.h"

#include "engine/paper_layout.h"
#include "engine/rule_output.h"
#include "engine/shared_state.h"

namespace engine {
namespace {

// Where the options stand: four columns across the line.
constexpr double kOptionTabStops[] = {15.75, 105.75, 205.75, 305.75};
constexpr double kOptionDefaultTabStop = 21;
// Options whose text reaches past this column push the next one to a new line.
constexpr int kOptionLineColumn = 24;
// Converted to points where it is used: 12.5 / 2.54 * 72 is about 354.33, right of the last option
// stop at 305.75.
constexpr double kBlankTabStopCm = 12.5;

}  // namespace

bool ParagraphBreakRule(ChemWalk& walk) {
  if (walk.current() != u'|') return false;
  walk.FlushPendingRun();
  walk.step([&] { walk.selection().typeParagraph(); });
  return true;
}

bool FirstOptionRule(ChemWalk& walk) {
  if (!shared().ChoiceOptionFormat || walk.window(2) != u"A．") return false;
  walk.FlushPendingRun();
  FreshParagraph(walk);
  const word::Selection& sel = walk.selection();
  walk.step([&] { sel.paragraphFormat().tabStops().clearAll(); });
  walk.step([] { shared().WordApp.activeDocument().setDefaultTabStop(kOptionDefaultTabStop); });
  for (const double position : kOptionTabStops) {
    walk.step([&] {
      sel.paragraphFormat().tabStops().add(position, word::wdAlignTabLeft, word::wdTabLeaderSpaces);
    });
  }
  walk.step([&] { sel.paragraphFormat().setAlignment(word::wdAlignParagraphLeft); });
  TypeText(walk, QStringLiteral("\tA．"));
  // One less than the mark's two characters, as the walk itself moves past one.
  walk.skip(1);
  return true;
}

bool LaterOptionRule(ChemWalk& walk) {
  if (!shared().ChoiceOptionFormat || !WindowIsOneOf(walk, 2, {u"B．", u"C．", u"D．"})) {
    return false;
  }
  walk.FlushPendingRun();
  const word::Selection& sel = walk.selection();
  walk.step([&] { sel.paragraphFormat().setCharacterUnitFirstLineIndent(-1.5); });
  // The column where the option's text ended, read where typing goes on.
  int column = 0;
  walk.step([&] { column = sel.information(word::wdFirstCharacterColumnNumber).toInt(); });
  // At column 24 the option stays on the line, at 25 it starts a new one.
  if (column > kOptionLineColumn) walk.step([&] { sel.typeParagraph(); });
  TypeText(walk, u'\t' + walk.window(2));
  walk.skip(1);
  return true;
}

bool AnswerBlankRule(ChemWalk& walk) {
  int length = 0;
  // The longer forms are tried first, since "()" also matches the start of "()  " and would leave
  // the two blanks to the next paragraph.
  if (WindowIsOneOf(walk, 4, {u"()  ", u"（）  ", u"[]  "})) {
    length = 4;
  } else if (WindowIsOneOf(walk, 2, {u"()", u"（）", u"[]"})) {
    length = 2;
  } else {
    return false;
  }
  walk.FlushPendingRun();
  const word::Selection& sel = walk.selection();
  walk.step([&] { sel.paragraphFormat().setAlignment(word::wdAlignParagraphLeft); });
  walk.step([&] {
    const double position = shared().WordApp.centimetersToPoints(kBlankTabStopCm);
    const int leader = shared().ChoiceLeaderLine ? word::wdTabLeaderDots : word::wdTabLeaderSpaces;
    sel.paragraphFormat().tabStops().add(position, word::wdAlignTabList, leader);
  });
  TypeText(walk, QStringLiteral("\t"));
  TypeText(walk, QStringLiteral("（      ）\r"));
  walk.skip(length - 1);
  return true;
}

}  // namespace engine
