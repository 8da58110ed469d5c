#include "engine/chem_writer.h"

#include <functional>

#include "engine/ascii_digit.h"
#include "engine/edit_protection.h"
#include "engine/group_rules.h"
#include "engine/paper_layout.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/user_command.h"

namespace engine {
namespace {

// Past this length Word stops redrawing while the text is written.
constexpr int kLongText = 150;

// Writes at `into` when the caller has fetched the selection, else at the selection taken now.
// Where the paper's protection refuses edits at the caret, the refusal goes to the walk's error
// handling once and nothing is written: false. A line cut short there would leave the paper half
// a formula, each piece refused on its own. So would a reaction condition: its texts go into the
// text boxes of its sign, which no range a protected paper leaves open reaches.
bool setUp(ChemWalk& walk, const word::Selection* into) {
  if (into) {
    walk.useSelection(*into);
  } else {
    walk.takeSelection();
  }
  bool refused = false;
  walk.step([&] {
    refused =
        !walk.selection().range().canEdit() ||
        (LineWritesConditionTexts(walk.text()) && RefusesEdits(shared().WordApp.activeDocument()));
    if (refused) word::raise(word::err::kProtectedArea);
  });
  if (refused) return false;
  if (walk.length() > kLongText) {
    walk.stepAhead([] { shared().WordApp.setScreenUpdating(false); });
  }
  // Only the font name: text typed before a rule fires keeps the format the
  // selection had.
  walk.stepAhead([&] { walk.selection().font().setName(QStringLiteral("Times New Roman")); });
  return true;
}

// The digits at the start are typed as they are, so that an equation's
// leading coefficient is never taken for a count; the walk starts after them.
void typeLeadingDigits(ChemWalk& walk) {
  const int from = walk.position();
  int end = from;
  while (end <= walk.length() && isAsciiDigit(walk.text()[end - 1])) ++end;
  const QString digits = walk.text().mid(from - 1, end - from);
  walk.stepAhead([&] { walk.selection().typeText(digits); });
  walk.setPosition(end);
}

void walkChain(ChemWalk& walk, std::span<const ChemRule> chain) {
  const int mode = walk.mode() == WriteMode::Line ? kLineMode : kTextMode;
  for (; walk.position() <= walk.length(); walk.setPosition(walk.position() + 1)) {
    bool fired = false;
    for (const ChemRule& rule : chain) {
      if ((rule.modes & mode) && rule.fire(walk)) {
        fired = true;
        break;
      }
    }
    if (!fired) DefaultPath(walk);
  }
}

// Screen updating is switched on at the end of every call, whether or not
// this call switched it off; `last` runs after the text is typed, before the call is settled.
void finish(ChemWalk& walk, const std::function<void()>& last = {}) {
  walk.stepAhead([] { shared().WordApp.setScreenUpdating(true); });
  walk.FlushPendingRun();
  if (last) last();
  walk.settle();
}

void writeText(const QString& text, std::span<const ChemRule> chain, const word::Selection* into) {
  const word::UserCommand command;
  ChemWalk walk(WriteMode::Text, text);
  if (!setUp(walk, into)) return;
  typeLeadingDigits(walk);
  walkChain(walk, chain);
  finish(walk);
}

}  // namespace

void WriteLineToWord() { WriteLineToWord(ChemRules()); }

void WriteChemText(const QString& text) { WriteChemText(text, ChemRules()); }

void WriteLineToWord(std::span<const ChemRule> chain) {
  const word::UserCommand command;  // the whole line is one step for undo
  InputLine& tavo = *wiring().TAVO;
  TextBox& box = tavo.Text1();
  const QString line = box.text();
  ChemWalk walk(WriteMode::Line, line);
  if (!setUp(walk, nullptr)) return;  // the line stays in the input window
  if (line.startsWith(u'┫')) {
    NumberedItemStep(walk);
    walk.setPosition(2);
  }
  typeLeadingDigits(walk);
  walkChain(walk, chain);
  // Word is maximized once the line is written; sent with the line's last calls, it is settled
  // with them.
  finish(walk, [&] {
    walk.stepAhead([] { shared().WordApp.setWindowState(word::wdWindowStateMaximize); });
  });

  box.setSelStart(0);
  box.setSelLength(int(line.size()));
  tavo.setLastWrittenLine(box.selText());
  box.setSelText(QString());
}

void WriteChemText(const QString& text, std::span<const ChemRule> chain) {
  writeText(text, chain, nullptr);
}

void WriteChemText(const QString& text, const word::Selection& into) {
  writeText(text, ChemRules(), &into);
}

void RecallLastWrittenLine(InputLine& tavo) {
  tavo.Text1().setSelText(tavo.LastWrittenLine());
  tavo.setLastWrittenLine(QString());
}

}  // namespace engine
