#include "engine/ion_ending_writer.h"

#include "engine/rule_output.h"
#include "engine/script_writes.h"
#include "engine/shared_state.h"

namespace engine {
namespace {

constexpr int kCountSpacing = -6;  // points: the count tucks under its symbol
constexpr double kStackSize = 11;

void writeSign(ChemWalk& walk, EndingSign sign) {
  switch (sign) {
    case EndingSign::Minus:
      InsertChargeGlyph(walk, ChargeSign::Minus);
      return;
    case EndingSign::Plus:
      InsertChargeGlyph(walk, ChargeSign::Plus);
      return;
    case EndingSign::TypedPlus:
      TypeText(walk, QStringLiteral("+"));
      return;
  }
}

QString stackedSign(EndingSign sign) {
  switch (sign) {
    case EndingSign::Minus:
      return QStringLiteral("－");
    case EndingSign::Plus:
      return QStringLiteral("＋");
    case EndingSign::TypedPlus:
      return QStringLiteral("+");
  }
  return {};
}

void writeScript(ChemWalk& walk, const IonEnding& ending) {
  const word::Selection& sel = walk.selection();
  if (ending.countRaise != 0) walk.stepAhead([&] { sel.font().setPosition(ending.countRaise); });
  walk.stepAhead([&] { sel.font().setSpacing(kCountSpacing); });
  walk.stepAhead([&] { sel.font().setBold(true); });
  walk.stepAhead([&] { sel.font().setSubscript(true); });
  TypeText(walk, ending.count);
  walk.stepAhead([&] { sel.font().setSuperscript(true); });
  if (ending.chargeRaise != ending.countRaise) {
    walk.stepAhead([&] { sel.font().setPosition(ending.chargeRaise); });
  }
  walk.stepAhead([&] { sel.font().setSpacing(0); });
  if (!ending.charge.isEmpty()) TypeText(walk, ending.charge);
  writeSign(walk, ending.sign);
}

// The stacked text goes in before a guard space, so that stacking it cannot
// reach the text after the caret.
void writeTwoLines(ChemWalk& walk, const IonEnding& ending) {
  const word::Selection& sel = walk.selection();
  const QString stacked = ending.charge + stackedSign(ending.sign) + u' ' + ending.count;
  bool guarded = false;
  walk.step([&] {
    sel.range().insertAfter(QStringLiteral(" "));
    guarded = true;
  });
  walk.step([&] { sel.insertBefore(stacked); });
  walk.stepAhead([&] { sel.font().setSize(kStackSize); });
  walk.stepAhead([&] { sel.font().setBold(true); });
  walk.step([&] { sel.range().setTwoLinesInOne(word::wdTwoLinesInOneNoBrackets); });
  // Word counts collapsing the selection as one move, so moving right by the
  // length of the stacked text would pass the guard space and land inside the
  // document's own text. Collapse, then step over the guard space alone.
  walk.step([&] { sel.collapse(word::wdCollapseEnd); });
  if (!guarded) return;
  walk.step([&] { sel.moveRight(word::wdCharacter, 1); });
  // Deleted through a range, the guard space leaves the caret in its plain
  // format; a backspace would put the caret in the stacked format, and the
  // text after it would join the stack.
  walk.step([&] { sel.range().remove(word::wdCharacter, -1); });
}

void writeField(ChemWalk& walk, const IonEnding& ending) {
  const word::Selection& sel = walk.selection();
  bool added = false;
  walk.step([&] {
    sel.fields().add(sel.range());
    added = true;
  });
  // The empty code's placeholder; without a field the character there is the document's.
  if (added) walk.step([&] { sel.remove(word::wdCharacter, 1); });
  TypeText(walk, QStringLiteral("EQ \\s()"));
  walk.step([&] { sel.moveLeft(word::wdCharacter, 1); });
  walk.stepAhead([&] { sel.font().setBold(true); });
  walk.stepAhead([&] { sel.font().setSubscript(true); });
  if (!ending.charge.isEmpty()) TypeText(walk, ending.charge);
  writeSign(walk, ending.sign);
  TypeText(walk, QStringLiteral(","));
  walk.stepAhead([&] { sel.font().setSuperscript(true); });
  TypeText(walk, ending.count);
  // Showing the result puts the caret before the field; one move passes it.
  walk.step([&] { sel.fields().toggleShowCodes(); });
  walk.step([&] { sel.moveRight(word::wdCharacter, 1); });
}

}  // namespace

StackedLayout ReadStackedLayout() {
  switch (shared().StackedIndexMode) {
    case 1:
      return StackedLayout::TwoLines;
    case 2:
      return StackedLayout::Field;
    default:
      return StackedLayout::Script;
  }
}

void WriteIonEnding(ChemWalk& walk, StackedLayout layout, const IonEnding& ending) {
  const FormatSnapshot found(walk);
  walk.stepAhead([&] { walk.selection().font().setName(QString::fromUtf16(kChargeFont)); });
  switch (layout) {
    case StackedLayout::Script:
      writeScript(walk, ending);
      break;
    case StackedLayout::TwoLines:
      writeTwoLines(walk, ending);
      break;
    case StackedLayout::Field:
      writeField(walk, ending);
      break;
  }
  found.restore();
}

}  // namespace engine
