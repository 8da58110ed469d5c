#pragma once

#include <QTimer>
#include <optional>

#include "controls/pic_but.h"
#include "engine/window_hooks.h"
#include "input/formula_completion.h"
#include "input/line_box.h"
#include "input/typing_target.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/word/api/kept_selection.h"
#include "platform/word/api/text_api.h"

namespace input {

// The input window: the always-on-top, borderless one-line window in which the user types
// chemical notation that is then written into the word processor. It stays loaded until it is
// closed; while it is, F2 pressed anywhere brings the word processor and the window back. Its
// load reads the settings every window shares and the user's condition resources and saved
// equations from the user database. It is dragged by its handle or its suggestion row, and
// sized by its side edges; the row follows its width. Enter writes the line.
class TAVO : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "TAVO";
  // The global hot key that brings the window back: F2 with no modifier.
  static constexpr int HotKeyId = 1;
  static constexpr int HotKeyModifiers = 0;
  static constexpr int HotKeyVk = 113;
  // The window's height with the suggestion row shown and hidden, in twips.
  static constexpr int kHeightWithRow = 840;
  static constexpr int kHeightWithoutRow = 495;
  // How long a modifier is held alone before its key hints show: about a frame of the screen.
  static constexpr int kHintsDelayMs = 20;

  TAVO();

  // Parents come before the controls they hold, which go first. The suggestion row lies under
  // the line, which hides its top.
  forms::Frame Fcsframe{this};
  forms::Label Label2{&Fcsframe};
  forms::ControlArray<forms::Label> LabStr{&Fcsframe};
  forms::Image Image1{&Fcsframe};
  forms::Frame Frame1{this};
  forms::Frame Frame2{this};
  forms::Frame FrameLeft{this};
  forms::Image Img0{this};
  forms::TextBox Text1{this};
  forms::Frame Picture1{this};
  forms::Frame Frame4{&Picture1};
  forms::ControlArray<forms::Label> Label1{&Frame4};
  forms::Frame Frame3{this};
  controls::picBut picBut1{&Frame3};
  controls::picBut picBut2{&Frame3};
  controls::picBut picBut3{&Frame3};
  controls::picBut picBut4{&Frame3};
  // Out of sight: the condition resources, in four parallel lists (AutoText name, alias in
  // braces, centre flag, condition alias), the saved equations, and the current matches.
  forms::ListBox List1{this};
  forms::ListBox List2{this};
  forms::ListBox List3{this};
  forms::ListBox List4{this};
  forms::ComboBox lt{this};
  forms::ComboBox findSouce{this};

  // The window's state, fresh whenever it is created.
  QString LastWrittenLine;      // the line last written, which Ctrl+Z puts back
  QString ChoiceLetterCounter;  // the choice letters the keys have numbered, as text
  int ConditionResourceCount = 0;
  bool SuggestMode = false;  // the suggestion row takes what is typed
  QString SuggestQuery;      // typed into the row so far
  int SuggestShown = 0;      // the matches placed on the row so far
  int SuggestHighlight = 0;  // the bold label: 0 the query, 1 to 4 a match
  int SuggestStepCount = 0;  // right-arrow presses since the page last changed
  // The last completion of notation, which Esc takes back and puts back.
  CompletionState Completion;
  // 0, or 1 and 2 while typed characters go straight into the word processor as superscript
  // or subscript.
  int InstantScriptMode = 0;
  bool SymbolPaletteShown = false;  // F3 showed the symbol palette

  // The input line as the engine's writers edit it.
  engine::ChemTextBox& line() { return line_; }

  // Sets the line's font, colours and appearance, the window's width with the row laid out for
  // it, the suggestion row shown (840 twips high) or hidden (495), and the window's place.
  void applySettings(const engine::InputWindowSettings& settings);

  // Empty the suggestion row; the first puts the pending query into the line at the caret, the
  // last keeps the query.
  void CommitSuggestionQuery();
  void ClearSuggestions();
  void ClearSuggestionMatches();
  // Places the next page of matches on the row.
  void ShowSuggestionPage();
  // The right and left arrows move the highlight along the row; F4 switches the row.
  void SuggestHighlightForward();
  void SuggestHighlightBack();
  void SwitchSuggestMode();

  // What the line does with each typed character (its code page 936 code), before it takes the
  // character that is left, if any.
  // The line's command keys (virtual-key code, modifier mask), before the key's characters.
  void Text1_KeyDown(int& keyCode, int shift);
  void Text1_KeyPress(int& keyAscii);
  void Text1_Click();
  void Text1_DblClick();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void HotKeyWndProc();
  void readSharedSettings();
  void loadUserLists();
  void Form_MouseDown(float x);
  void Form_MouseMove(float x);
  // Keeps the window at least its narrowest and lays the row out for its width; the whole row
  // also sets the suggestion row and stores the width.
  void layOutRow(bool wholeRow);
  void placeRow(int width, bool wholeRow);
  void dragWindow(int button);
  void Img0_MouseDown(int button);
  TypingTarget typingTarget();
  QStringList conditionAliases() const;
  // Esc after what the key rules did: true when it put something back and the key is done.
  bool escSequence(int& keyAscii);
  void typeInstantly(int keyAscii);
  void conditionTip(int keyAscii);
  // A rule edited the pending query: it is shown anew and matched again.
  void showEditedQuery();
  // Typed characters collect in the query while the suggestion mode is on.
  void SuggestStep(int& keyAscii);
  void MatchSuggestQuery(int& keyAscii);
  void findMatches();
  void showFirstPage(QChar mark);
  void placeMatch(int label, QChar mark);
  void clipMatchAtArrow(forms::Label& match);
  void pickSuggestion();
  void LabStr_Click(int index);
  void instantScriptKeys(int keyCode, int shift, const std::optional<word::Font>& font);
  void switchInstantScript(int mode, const std::optional<word::Font>& font);
  void endInstantScript();
  void choiceLetter();
  void paragraphInWord();
  void editWordText(int keyCode, int shift, std::optional<word::Selection> selection);
  void leaveForWord();
  void shortcutKey(int keyCode, int shift);
  void modifierHints(int shift);
  void showModifierHints(int shift);
  void switchSymbolPalette();
  void Text1_KeyUp(int shift);
  void picBut1_Click();
  void picBut2_Click();
  void picBut3_Click();
  void picBut4_Click();
  void clearMatchLabels();
  void hideMatchLabels();

  LineBox line_{Text1};
  // Word's selection as the last key fetched it, kept while Word changes nothing.
  word::KeptSelection wordSelection_;
  int storedWidth_ = 0;    // "WZwidth" as this window last stored it
  int matchesOnPage_ = 0;  // the match labels that show a match of the query
  // The key hints of a modifier pressed alone, due a frame after it was pressed; the modifier's
  // mask.
  QTimer hintsDue_;
  int hintsShift_ = 0;
};

}  // namespace input
