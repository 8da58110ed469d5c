/*
 * Forwards the calls of four engine interfaces to the one input window, looked up anew on each
 * call, so no pointer to it outlives an unload. Two lookups divide the work: touch, which may load
 * the window, and find, which only sees one already there. Either can give null, so every method
 * has a neutral answer: an inert line, an empty string, zero, an empty rectangle, or no action.
 */
#include "input/tavo_hooks.h"

#include "input/tavo.h"
#include "platform/forms/control_error.h"
#include "shell/windows.h"

namespace input {
namespace {

// Null once the program's windows have ended, so callers must test the result.
TAVO* loadedInput() { return shell::touch<TAVO>(); }

// A row of one of the lists; empty past its end, as the stock list answers.
QString listRow(forms::ListBox TAVO::*list, int row) {
  const TAVO* window = loadedInput();
  return window ? (window->*list).List(row) : QString();
}

}  // namespace

engine::TextBox& TavoHooks::Text1() {
  TAVO* window = loadedInput();
  return window ? window->line() : static_cast<engine::TextBox&>(noLine_);
}

QString TavoHooks::LastWrittenLine() const {
  const TAVO* window = loadedInput();
  return window ? window->LastWrittenLine : QString();
}

// The text lives in the window, so it is lost when the window unloads.
void TavoHooks::setLastWrittenLine(const QString& line) {
  if (TAVO* window = loadedInput()) window->LastWrittenLine = line;
}

int TavoHooks::listCount() const {
  const TAVO* window = loadedInput();
  return window ? window->ConditionResourceCount : 0;
}

// The same row in all four lists describes one condition resource.
QString TavoHooks::List1(int row) const { return listRow(&TAVO::List1, row); }
QString TavoHooks::List2(int row) const { return listRow(&TAVO::List2, row); }
QString TavoHooks::List3(int row) const { return listRow(&TAVO::List3, row); }
QString TavoHooks::List4(int row) const { return listRow(&TAVO::List4, row); }

QRect TavoHooks::placeTwips() const {
  const TAVO* window = shell::find<TAVO>();
  return window ? QRect(window->Left(), window->Top(), window->Width(), window->Height()) : QRect();
}

bool TavoHooks::isVisible() const {
  const TAVO* window = shell::find<TAVO>();
  return window && window->isVisible();
}

void TavoHooks::applySettings(const engine::InputWindowSettings& settings) {
  if (TAVO* window = loadedInput()) window->applySettings(settings);
}

void TavoHooks::setLineBold(bool bold) {
  if (TAVO* window = loadedInput()) window->Text1.setFontBold(bold);
}

void TavoHooks::setLineForeColor(desktop::ColorRef color) {
  if (TAVO* window = loadedInput()) window->Text1.setForeColor(color);
}

void TavoHooks::setLineBackColor(desktop::ColorRef color) {
  if (TAVO* window = loadedInput()) window->Text1.setBackColor(color);
}

void TavoHooks::setLineAppearance(int appearance) {
  if (TAVO* window = loadedInput()) window->Text1.setAppearance(appearance);
}

void TavoHooks::focusLine() {
  TAVO* window = loadedInput();
  if (!window) return;
  try {
    // A hidden window's line cannot take the focus; the error that raises is dropped and the focus
    // stays put.
    window->Text1.SetFocus();
  } catch (const forms::ControlError&) {
  }
}

}  // namespace input
