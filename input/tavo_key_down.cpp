#include <QCoreApplication>
#include <functional>
#include <optional>

#include "engine/chem_writer.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/word_caption.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "input/key_codes.h"
#include "input/shortcut_keys.h"
#include "input/tavo.h"
#include "input/word_recovery.h"
#include "platform/desktop/key_translation.h"
#include "platform/forms/control_error.h"
#include "shell/tool_button.h"
#include "shell/topice.h"
#include "shell/windows.h"

namespace input {
namespace {

// Virtual-key codes of the command keys.
constexpr int kVkTab = 9;
constexpr int kVkEnter = 13;
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkAlt = 18;
constexpr int kVkEsc = 27;
constexpr int kVkSpace = 32;
constexpr int kVkPageUp = 33;
constexpr int kVkPageDown = 34;
constexpr int kVkEnd = 35;
constexpr int kVkHome = 36;
constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;
constexpr int kVkDelete = 46;
constexpr int kVkF3 = 114;
constexpr int kVkF4 = 115;
constexpr int kVkF5 = 116;
constexpr int kVkF6 = 117;
constexpr int kVkF9 = 120;
constexpr int kVkPeriod = 190;

constexpr int kNoModifier = 0;
constexpr int kCtrlAlone = desktop::kCtrlMask;
constexpr int kAltAlone = desktop::kAltMask;

// Runs one step; a failure goes to the common recovery and the handler goes on.
template <class Step>
void guarded(Step&& call) {
  engine::step(reportWordError, std::forward<Step>(call));
}

// A condition whose test fails counts as met: the steps it guards are run.
bool holdsOrFails(const std::function<bool()>& test) {
  bool result = true;
  guarded([&] { result = test(); });
  return result;
}

word::Application wordApp() { return engine::shared().WordApp; }

// The failure of a use of an object reference that is not set.
word::AutomationError notSet() {
  return word::AutomationError(word::err::kObjectNotSet,
                               word::errorDescription(word::err::kObjectNotSet));
}

// Word's font at its insertion point, fetched once per key; unset when that failed, and a use of
// it then fails as the use of a reference that is not set.
const word::Font& fontOrFail(const std::optional<word::Font>& font) {
  if (!font) throw notSet();
  return *font;
}

}  // namespace

// The line's command keys, before the key's characters reach the key-press rules. Word's
// selection is asked for once a key, its font reached through it: it costs one round trip to
// another process, none while Word has changed nothing since the last key fetched it, and a
// Word that has gone still fails here. A modifier pressed alone asks nothing, the key it
// modifies does.
void TAVO::Text1_KeyDown(int& keyCode, int shift) {
  std::optional<word::Selection> selection;
  std::optional<word::Font> font;
  if (keyCode != kVkShift && keyCode != kVkControl && keyCode != kVkAlt) {
    guarded([&] {
      selection = wordSelection_.of(wordApp());
      font = selection->font();
    });
  }
  instantScriptKeys(keyCode, shift, font);
  const bool modeOff = InstantScriptMode == 0;
  // A pending query is the line's text still being typed: Tab numbers the choice after it.
  if (keyCode == kVkTab && (!Text1.Text().isEmpty() || !SuggestQuery.isEmpty()) && modeOff) {
    choiceLetter();
  }
  if (keyCode == kVkEnter && Text1.Text().isEmpty() && modeOff) paragraphInWord();
  editWordText(keyCode, shift, selection);
  if (keyCode == 'S' && shift == kCtrlAlone) {
    if (holdsOrFails([] { return !wordApp().activeDocument().saved(); })) {
      guarded([] { wordApp().activeDocument().save(); });
    }
  }
  if (keyCode == 'X' && shift == kAltAlone) {
    leaveForWord();
    return;
  }
  if (modeOff) shortcutKey(keyCode, shift);
  modifierHints(shift);
  engine::shared().CtrlAltDown = (shift & kCtrlAlone) && (shift & kAltAlone);
  if (keyCode == kVkF3 && shift != desktop::kShiftMask && shift != kCtrlAlone &&
      shift != kAltAlone) {
    switchSymbolPalette();
  }
  if (!(keyCode >= 'A' && keyCode <= 'Z') && keyCode != kVkEsc) {
    engine::shared().LastAutoKey = 0;
    engine::shared().LastAutoText.clear();
  }
  if (keyCode == kVkRight && SuggestMode) SuggestHighlightForward();
  if (keyCode == kVkLeft && SuggestMode && !LabStr(1).Caption().isEmpty()) {
    SuggestHighlightBack();
    keyCode = 0;
  }
  if (keyCode == kVkF4 && shift == kNoModifier) SwitchSuggestMode();
  if (keyCode == kVkF6 && shift == kNoModifier) shell::showWindow(QStringLiteral("fcs_edit"));
}

// F5 or Page Up switches Word's superscript, F9 or Page Down its subscript, and with it the
// instant mode in which typed characters go straight into Word; Space ends the mode.
void TAVO::instantScriptKeys(int keyCode, int shift, const std::optional<word::Font>& font) {
  if (shift == kNoModifier && (keyCode == kVkF5 || keyCode == kVkPageUp)) {
    switchInstantScript(1, font);
  } else if (shift == kNoModifier && (keyCode == kVkF9 || keyCode == kVkPageDown)) {
    switchInstantScript(2, font);
  } else if (keyCode == kVkSpace) {
    if (InstantScriptMode != 0) {
      guarded([&] { fontOrFail(font).setSubscript(false); });
      guarded([&] { fontOrFail(font).setSuperscript(false); });
      Text1.setText(QString());
      Picture1.hide();
    }
    Text1.setLocked(Picture1.isVisibleTo(this));
  }
}

void TAVO::switchInstantScript(int mode, const std::optional<word::Font>& font) {
  const bool superscript = mode == 1;
  if (InstantScriptMode == 0) engine::WriteLineToWord();
  const bool on = holdsOrFails([&] {
    const word::Font& f = fontOrFail(font);
    return (superscript ? f.superscript() : f.subscript()) != 0;
  });
  if (on) {
    guarded([&] {
      const word::Font& f = fontOrFail(font);
      superscript ? f.setSuperscript(false) : f.setSubscript(false);
    });
    if (InstantScriptMode == 0) {
      engine::WriteLineToWord();
    } else {
      endInstantScript();
    }
  } else {
    guarded([&] {
      const word::Font& f = fontOrFail(font);
      superscript ? f.setSuperscript(true) : f.setSubscript(true);
    });
    if (InstantScriptMode == mode) {
      endInstantScript();
    } else {
      InstantScriptMode = mode;
      const QString message =
          superscript ? QStringLiteral("即时上标输入状态，再次按下【F5】或空格键退出该状态！")
                      : QStringLiteral("即时下标输入状态，再次按下【F9】或空格键退出该状态！");
      for (int i : {0, 1}) Label1(i).setCaption(message);
      Picture1.show();
    }
  }
  Text1.setLocked(Picture1.isVisibleTo(this));
  CommitSuggestionQuery();
}

void TAVO::endInstantScript() {
  InstantScriptMode = 0;
  Text1.setText(QString());
  Picture1.hide();
}

// Tab numbers the options of a choice question: a label just before the caret moves on to the
// next letter, otherwise the next label of the count is inserted.
void TAVO::choiceLetter() {
  CommitSuggestionQuery();
  int counter = ChoiceLetterCounter.toInt() + 1;
  if (counter == 5) counter = 1;
  ChoiceLetterCounter = QString::number(counter);
  static const QString kLabels[] = {QStringLiteral("A．"), QStringLiteral("B．"),
                                    QStringLiteral("C．"), QStringLiteral("D．")};
  const int p = std::max(Text1.SelStart() - 1, 1);
  const QString before = Text1.Text().mid(p - 1, 2);
  for (int i = 0; i < 4; ++i) {
    if (before != kLabels[i]) continue;
    Text1.setSelStart(p - 1);
    Text1.setSelLength(2);
    Text1.setSelText(kLabels[(i + 1) % 4]);
    return;
  }
  Text1.setSelText(QStringLiteral("  ") + kLabels[counter - 1]);
}

// Enter on an empty line makes a paragraph in Word, and brings a hidden Word into view with a
// document to type in.
void TAVO::paragraphInWord() {
  guarded([this] { wordSelection_.of(wordApp()).typeParagraph(); });
  if (!holdsOrFails([] { return !wordApp().visible(); })) return;
  guarded([] { wordApp().setVisible(true); });
  guarded([] { engine::showProgramCaption(wordApp()); });
  if (holdsOrFails([] { return wordApp().documents().count() == 0; })) {
    guarded([] { wordApp().documents().add(); });
  }
  guarded([] { wordApp().activeDocument().setUpdateStylesOnOpen(false); });
}

// With the line empty (or while an instant script is typed) the editing keys edit Word's text
// through the selection the key fetched, since no key that edits it calls Word before; one the key
// could not fetch is fetched again, after the recovery its failure started. Ctrl+Z brings back
// the line last written.
void TAVO::editWordText(int keyCode, int shift, std::optional<word::Selection> selection) {
  const bool queryLabelEmpty = LabStr(0).Caption().isEmpty();
  const bool lineEmpty = Text1.Text().isEmpty();
  const bool modeOff = InstantScriptMode == 0;
  const bool toWord = (lineEmpty || !modeOff) && queryLabelEmpty;
  const auto inWord = [&](void (*call)(const word::Selection&)) {
    if (!selection) guarded([&] { selection = wordSelection_.of(wordApp()); });
    guarded([&] {
      if (!selection) throw notSet();
      call(*selection);
    });
  };
  switch (keyCode) {
    case kBackspace:
      if (lineEmpty && modeOff && queryLabelEmpty && SuggestQuery.isEmpty()) {
        inWord([](const word::Selection& s) { s.typeBackspace(); });
      }
      break;
    case kVkDelete:
      if (toWord) inWord([](const word::Selection& s) { s.remove(); });
      break;
    case kVkUp:
      if (toWord && shift == kNoModifier) inWord([](const word::Selection& s) { s.moveUp(); });
      break;
    case kVkDown:
      if (toWord && shift == kNoModifier) inWord([](const word::Selection& s) { s.moveDown(); });
      break;
    case kVkLeft:
      if (toWord && shift == kNoModifier) inWord([](const word::Selection& s) { s.moveLeft(); });
      break;
    case kVkRight:
      if (toWord && shift == kNoModifier) inWord([](const word::Selection& s) { s.moveRight(); });
      break;
    case kVkHome:
      if (toWord) inWord([](const word::Selection& s) { s.homeKey(); });
      break;
    case kVkEnd:
      if (toWord) inWord([](const word::Selection& s) { s.endKey(); });
      break;
    case 'Z':
      if (shift == kCtrlAlone && modeOff && queryLabelEmpty) {
        Text1.setSelText(LastWrittenLine);
        LastWrittenLine.clear();
      }
      break;
    default:
      break;
  }
}

// Alt+X: the window goes and Word comes to the front; a fresh window is made at once, hidden,
// for F2 to bring back.
void TAVO::leaveForWord() {
  Unload();
  guarded([] { wordApp().activate(); });
  guarded([] { wordApp().setWindowState(word::wdWindowStateMaximize); });
  engine::shared().CtrlAltDown = false;
  shell::touch<TAVO>();
}

// A shortcut key inserts its text after a pending query and empties the suggestion row; Alt with
// the period key gives the middle dot, into the query while one is pending.
void TAVO::shortcutKey(int keyCode, int shift) {
  if (keyCode == kVkPeriod && shift == kAltAlone) {
    if (SuggestQuery.isEmpty()) {
      Text1.setSelText(QStringLiteral("·"));
      return;
    }
    SuggestQuery += u'·';
    LabStr(0).setCaption(SuggestQuery);
    hideMatchLabels();
    findMatches();
    showFirstPage(u'◇');
    Label2.setVisible(false);
    return;
  }
  if (const std::optional<QString> text = shortcutText(keyCode, shift)) {
    Text1.setSelText(SuggestQuery + *text);
    ClearSuggestions();
  }
}

// Holding Shift, Ctrl or Alt alone shows what its keys do. The hints come a frame later
// (kHintsDelayMs): a capital's letter typed with its Shift is drawn in the line first, not after
// the hint window is made and shown; a modifier let go of before then shows none, as the window
// it would have shown for that moment would never have been seen.
void TAVO::modifierHints(int shift) {
  engine::SharedState& shared = engine::shared();
  if (shared.HintWindowShown) return;
  const bool wanted = (shift == desktop::kShiftMask && shared.ShowShiftHint) ||
                      (shift == kCtrlAlone && shared.ShowCtrlHint) ||
                      (shift == kAltAlone && shared.ShowAltHint);
  if (!wanted) return;
  hintsShift_ = shift;
  hintsDue_.start();
}

void TAVO::showModifierHints(int shift) {
  engine::SharedState& shared = engine::shared();
  if (shared.HintWindowShown) return;
  // What the keys typed meanwhile changed in the line is drawn before the hint window is made.
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
  shell::Topice* hints = shell::touch<shell::Topice>();
  if (!hints) return;
  hints->setHeight(525);
  hints->Show(vbModeless);
  if (shift == desktop::kShiftMask) {
    hints->Image1.show();
    hints->Image2.show();
    hints->Image3.hide();
    hints->Image5.hide();
  } else if (shift == kCtrlAlone) {
    hints->Image3.show();
    hints->Image4.show();
    hints->Image1.hide();
    hints->Image5.hide();
  } else {
    hints->Image1.hide();
    hints->Image3.hide();
    for (forms::Image* image : {&hints->Image5, &hints->Image6, &hints->Image7, &hints->Image8}) {
      image->show();
    }
    hints->Image8.setTop(270);
  }
  try {
    Text1.SetFocus();
  } catch (const forms::ControlError&) {
  }
  shared.HintWindowShown = true;
}

void TAVO::switchSymbolPalette() {
  if (!SymbolPaletteShown) {
    shell::showWindow(QStringLiteral("SymB"));
    SymbolPaletteShown = true;
  } else {
    if (forms::Form* palette = forms::registry().find(QStringLiteral("SymB"))) palette->Unload();
    SymbolPaletteShown = false;
  }
}

// The right arrow walks the highlight over the four match labels and back to the query; every
// fifth press brings the next page.
void TAVO::SuggestHighlightForward() {
  ++SuggestStepCount;
  if (SuggestHighlight <= 3) {
    ++SuggestHighlight;
    LabStr(SuggestHighlight).setFontBold(true);
    LabStr(SuggestHighlight - 1).setFontBold(false);
  } else {
    LabStr(4).setFontBold(false);
    SuggestHighlight = 0;
    LabStr(0).setFontBold(true);
  }
  if (SuggestStepCount == 5) {
    SuggestStepCount = 0;
    ShowSuggestionPage();
  }
}

void TAVO::SuggestHighlightBack() {
  if (SuggestHighlight >= 1) {
    --SuggestHighlight;
    LabStr(SuggestHighlight).setFontBold(true);
    LabStr(SuggestHighlight + 1).setFontBold(false);
  } else {
    LabStr(0).setFontBold(false);
    SuggestHighlight = 4;
    LabStr(4).setFontBold(true);
  }
}

// F4 switches the suggestion row on and off, and the window's height with it.
void TAVO::SwitchSuggestMode() {
  SuggestMode = !SuggestMode;
  engine::saveVok(QStringLiteral("Fcs_NY"), SuggestMode);
  if (SuggestMode) {
    Fcsframe.show();
  } else {
    ClearSuggestions();
    Fcsframe.hide();
  }
  setHeight(SuggestMode ? kHeightWithRow : kHeightWithoutRow);
}

}  // namespace input
