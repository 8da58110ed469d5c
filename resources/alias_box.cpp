/*
 * Edits the alias text key by key, keeping it inside braces. aliasKeyDown runs before
 * aliasKeyPress, so a lone "}" is whole again before the key is applied.
 */
#include "resources/alias_box.h"

namespace resources {
namespace {

constexpr int kBackspace = 8;

bool isLetterOrDigit(int key) {
  return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
}

}  // namespace

void aliasKeyDown(AliasBox& box) {
  if (box.text == QStringLiteral("}")) {
    box.text = QStringLiteral("{}");
    box.caret = 1;
  }
}

bool aliasKeyPress(AliasBox& box, int keyAscii) {
  const bool letter = isLetterOrDigit(keyAscii);
  if (!letter && keyAscii != kBackspace) return false;
  if (box.text.isEmpty() && letter) {
    box.text = QStringLiteral("{") + QChar(keyAscii) + QStringLiteral("}");
    // Just before the closing brace: "{a}" has size 3, so the caret is 2.
    box.caret = int(box.text.size()) - 1;
    return false;
  }
  // A text too short to hold its braces starts again from "{}".
  QString inner = box.text.size() >= 2 ? box.text.mid(1, box.text.size() - 2) : QString();
  if (letter) inner += QChar(keyAscii);
  box.text = QStringLiteral("{") + inner + QStringLiteral("}");
  box.caret = int(box.text.size()) - 1;
  // Backspace goes on to the box, which then deletes the character before the caret.
  return !letter;
}

}  // namespace resources
