#pragma once

#include <QString>

#include "input/typing_target.h"

// The rules by which the input line turns typed characters into notation: full-width signs and
// punctuation, unit abbreviations, the case of letters and the second letters of element
// symbols. Each works on the look-back text: the characters before the line's caret, or the end
// of the suggestion query while one is pending. Keys are code page 936 codes.
namespace input {

// What a rule did with the key.
enum class RuleEffect {
  Pass,         // the key, perhaps changed, goes on
  Consumed,     // the key is used up
  QueryEdited,  // the rule edited the pending query and used the key up: match the query again
};

// Signs, punctuation, Tab in an empty line, Ctrl+P and Ctrl+U, the swallowed keys and the unit
// abbreviations. Esc is not among them. May change `key`.
RuleEffect ApplyCharacterRule(TypingTarget& target, int& key);

// With `autoUpperCase` the letters behave as under Caps Lock. A letter typed twice after the
// first character of the line turns the pair into one small letter (capitals other than O and
// C, or with `autoUpperCase` small letters other than o and c); in the line `lastAutoText`
// then keeps the capital for Esc, and is emptied when the letter was not doubled. May change
// `key`; `typed` is the key as it was typed.
RuleEffect ApplyLetterCase(TypingTarget& target, int typed, int& key, bool autoUpperCase,
                           QString& lastAutoText);

// A capital typed after the first letter of an element symbol becomes its second letter; "c"
// before H or N becomes the carbon of CH or CN; a zero after C, N, P or H is the o of Co, No,
// Po, Ho. Not at the start of the line with no query pending. May change `key`.
RuleEffect ApplyElementRule(TypingTarget& target, int typed, int& key);

}  // namespace input
