/*
 * Recognises particular ions and formula pieces at the walk's position and writes them with
 * raised, lowered or stacked parts. Each rule compares a window of the coming characters and
 * returns false, with nothing written, when it does not match. On a match it flushes the pending
 * run before typing, so that earlier text keeps its place, then writes the piece and returns true.
 * In each rule the skip is one less than the number of input characters written, a count to keep
 * when a rule changes.
 */
#include "engine/ion_rules.h"

#include "engine/charge_endings.h"
#include "engine/ion_ending_writer.h"
#include "engine/rule_output.h"
#include "engine/script_writes.h"

namespace engine {
namespace {

// The plus of "NH4+" and "Ag(NH3)2+" is a typed "+", except in text mode's
// script layout, which inserts the Symbol plus and moves nothing up or down.
IonEnding cationEnding(const ChemWalk& walk, StackedLayout layout, const QString& count,
                       double countRaise, double chargeRaise) {
  // The raises stay zero here, so the script writer leaves the font position alone. The other
  // layouts never read them.
  if (layout == StackedLayout::Script && walk.mode() == WriteMode::Text) {
    return {count, {}, EndingSign::Plus};
  }
  return {count, {}, EndingSign::TypedPlus, countRaise, chargeRaise};
}

}  // namespace

bool HydrogenIonRule(ChemWalk& walk) {
  // The "(" is only a condition: two characters are written and the bracket is left for the walk.
  if (!WindowIsOneOf(walk, 3, {u"H+(", u"H＋("})) return false;
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral("H"));
  RaisedWrite(walk, [&] { InsertChargeGlyph(walk, ChargeSign::Plus); });
  walk.skip(1);
  return true;
}

bool HydroxidePlusRule(ChemWalk& walk) {
  if (!WindowIsOneOf(walk, 3, {u"OH+", u"HO+"})) return false;
  walk.FlushPendingRun();
  // Both spellings come out as "OH＋", with a full-width plus on the base line.
  TypeText(walk, QStringLiteral("OH＋"));
  walk.skip(2);
  return true;
}

bool BracketCountRule(ChemWalk& walk) {
  const QString window = walk.window(3);
  // The window can be shorter than three characters, so its size is tested before the third one is
  // read. "N)6" gets a lowered 6, while "N)1" does not match.
  if (!window.startsWith(u"N)") || window.size() < 3 || window[2] < u'2' || window[2] > u'9') {
    return false;
  }
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral("N)"));
  LoweredWrite(walk, window.right(1));
  walk.skip(2);
  return true;
}

bool WaterRule(ChemWalk& walk) {
  if (walk.window(3) != u"H2O") return false;
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral("H"));
  LoweredWrite(walk, QStringLiteral("2"));
  // Covers "H2" only; the "O" was needed for the match but is left to the walk.
  walk.skip(1);
  return true;
}

bool ShortEndingRule(ChemWalk& walk) {
  const QString window = walk.window(3);
  if (!ShortChargeEndings(walk.mode()).contains(window)) return false;
  walk.FlushPendingRun();
  TypeText(walk, window.left(1));
  // The line writer lifts the minus by a point to clear the count.
  const double raise = walk.mode() == WriteMode::Line ? 1 : 0;
  // The middle character is the count. The charge digit is empty, so only a minus is written with
  // it.
  WriteIonEnding(walk, ReadStackedLayout(), {window.mid(1, 1), {}, EndingSign::Minus, 0, raise});
  walk.skip(2);
  return true;
}

bool TetravalentIonRule(ChemWalk& walk) {
  if (!WindowIsOneOf(walk, 4, {u"Sn4+", u"Sn4＋", u"Pb4+", u"Pb4＋"})) return false;
  walk.FlushPendingRun();
  // Retypes the symbol from the input, so this has to come before the skip. The charge is then
  // typed as "4+" even when the input had a full-width plus.
  TypeText(walk, walk.window(2));
  RaisedWrite(walk, [&] { TypeText(walk, QStringLiteral("4+")); });
  walk.skip(3);
  return true;
}

bool MethylCationRule(ChemWalk& walk) {
  if (!WindowIsOneOf(walk, 4, {u"CH3+", u"CH3＋"})) return false;
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral("CH"));
  // Always side by side, whatever the stacked layout.
  WriteIonEnding(walk, StackedLayout::Script,
                 {QStringLiteral("3"), {}, EndingSign::TypedPlus, 0, 1});
  walk.skip(3);
  return true;
}

bool LongEndingRule(ChemWalk& walk) {
  const QString window = walk.window(4);
  if (!LongChargeEndings(walk.mode()).contains(window)) return false;
  walk.FlushPendingRun();
  TypeText(walk, window.left(1));
  // Reading index 3 relies on each listed ending being four characters long.
  const QChar sign = window[3];
  const bool minus = sign == u'－' || sign == u'-';
  // For an ending of the form "O42-", "O" is already typed, "4" is the count and "2" the charge;
  // two lines in one then receives "2－ 4".
  WriteIonEnding(
      walk, ReadStackedLayout(),
      {window.mid(1, 1), window.mid(2, 1), minus ? EndingSign::Minus : EndingSign::Plus});
  walk.skip(3);
  return true;
}

bool AmmoniumRule(ChemWalk& walk) {
  if (!WindowIsOneOf(walk, 4, {u"NH4+", u"NH4＋"})) return false;
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral("NH"));
  // Read once and used for both the ending and the writer, so that the choice of plus fits the
  // layout it is written in.
  const StackedLayout layout = ReadStackedLayout();
  WriteIonEnding(walk, layout, cationEnding(walk, layout, QStringLiteral("4"), 0, 1));
  walk.skip(3);
  return true;
}

bool SilverAmmineRule(ChemWalk& walk) {
  if (!WindowIsOneOf(walk, 9, {u"Ag(NH3)2+", u"Ag(NH3)2＋"})) return false;
  walk.FlushPendingRun();
  TypeText(walk, QStringLiteral("Ag(NH"));
  // This count is lowered in any layout; only the "2" after the bracket is stacked with the plus.
  LoweredWrite(walk, QStringLiteral("3"));
  TypeText(walk, QStringLiteral(")"));
  const StackedLayout layout = ReadStackedLayout();
  // The line writer sets the count a point low and the plus on the base line.
  WriteIonEnding(walk, layout, cationEnding(walk, layout, QStringLiteral("2"), -1, 0));
  walk.skip(8);
  return true;
}

}  // namespace engine
