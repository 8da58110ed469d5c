#include "engine/inline_placement.h"

#include <functional>

#include "engine/shared_state.h"
#include "platform/word/base/calls_ahead.h"
#include "platform/word/base/constants.h"

namespace engine {
namespace inline_placement {

word::Selection selection() { return shared().WordApp.selection(); }

// Runs `move` with the clipboard borrowed: what the user had on it is put back afterwards, also
// when the move fails. A call of the move sent ahead fails at the latest when they are settled
// here, while the clipboard can still be put back: the word processor runs nothing sent after
// the failed call, the first putting back either.
void withUsersClipboard(const std::function<void()>& move) {
  const word::SavedClipboard users = shared().WordApp.saveClipboard();
  try {
    move();
    users.restore();
    word::ahead::settle();
  } catch (const word::AutomationError&) {
    const word::ahead::Scope waits(nullptr);
    users.restore();
    throw;
  }
}

// Moves the selected drawing in line with the text where `caret` stood, the paragraph's
// characters centred on the line.
void moveInLine(const SavedCaret& caret) {
  const word::Selection sel = selection();
  sel.shapeRange().setWrapType(word::wdWrapInline);
  sel.cut();
  RestoreCaret(caret);
  sel.paragraphs().setBaseLineAlignment(word::wdBaselineAlignCenter);
  sel.paste();
}

}  // namespace inline_placement

SavedCaret SaveCaret() {
  const word::Range at = inline_placement::selection().range();
  // The drawing goes in before what was selected, which stays.
  at.collapse(word::wdCollapseStart);
  return {at};
}

void RestoreCaret(const SavedCaret& c) { c.at.select(); }

void PasteAsInlinePicture(const SavedCaret& caret) {
  inline_placement::withUsersClipboard([&] {
    const word::Selection sel = inline_placement::selection();
    if (shared().ConditionAsPicture) {
      sel.shapeRange().setVisible(true);
      sel.cut();
      RestoreCaret(caret);
      sel.pasteSpecial(word::wdPasteMetafilePicture, word::wdInLine);
      sel.paragraphs().setBaseLineAlignment(word::wdBaselineAlignCenter);
    } else {
      inline_placement::moveInLine(caret);
    }
  });
}

void SetInLine(const SavedCaret& caret) {
  inline_placement::withUsersClipboard([&] { inline_placement::moveInLine(caret); });
}

void EmbedAsWordPicture(const SavedCaret& caret) {
  inline_placement::withUsersClipboard([&] {
    const word::Application& app = shared().WordApp;
    // A single shape goes in as it is: there is nothing to group.
    const word::Shape selected = app.selection().shapeRange();
    if (selected.count() > 1) selected.group().select();
    app.selection().cut();
    RestoreCaret(caret);
    app.selection().inlineShapes().addDrawing();  // opens the drawing for editing
    app.selection().paste();
    word::Object(app.object(QStringLiteral("WordBasic")))
        .run(QStringLiteral("DrawResetWordPicture"));
    app.activeDocument().call(QStringLiteral("Close"));
    app.selection().paragraphs().setBaseLineAlignment(word::wdBaselineAlignCenter);
  });
}

}  // namespace engine
