/*
 * Turns a key press in the input line into the symbol, unit or phrase it stands for, by a linear
 * search of a constant table for the key code and modifier mask together.
 */
#include "input/shortcut_keys.h"

#include <string_view>

namespace input {
namespace {

// With any modifiers.
constexpr int kAnyMask = -1;
// The masks are compared whole, not bit by bit: Ctrl with Shift arrives as 3 and matches none of
// these three.
constexpr int kShiftOnly = 1;
constexpr int kCtrlOnly = 2;
constexpr int kAltOnly = 4;

struct Shortcut {
  int keyCode;
  int shift;
  // Views a string literal, which lives as long as the program, so the table owns no memory.
  std::u16string_view text;
};

// Symbols, units and fixed phrases. No key and mask occur twice.
constexpr Shortcut kShortcuts[] = {
    {123, kAnyMask, u"─"},
    {122, kAnyMask, u"≡"},
    {38, kAltOnly, u"↑"},
    {40, kAltOnly, u"↓"},
    {39, kAltOnly, u"→"},
    {37, kAltOnly, u"←"},
    {50, kAltOnly, u"℃"},
    {190, kShiftOnly, u"＞"},
    {188, kShiftOnly, u"＜"},
    {56, kAltOnly, u"×"},
    {51, kAltOnly, u"□"},
    {220, kAltOnly, u"、"},
    {191, kCtrlOnly, u"≥"},
    {188, kCtrlOnly, u"≤"},
    {55, kAltOnly, u"ˇ("},
    {54, kAltOnly, u"△"},
    {112, kCtrlOnly, u"①"},
    {113, kCtrlOnly, u"②"},
    {114, kCtrlOnly, u"③"},
    {115, kCtrlOnly, u"④"},
    {116, kCtrlOnly, u"⑤"},
    {117, kCtrlOnly, u"⑥"},
    {118, kCtrlOnly, u"⑦"},
    {119, kCtrlOnly, u"⑧"},
    {120, kCtrlOnly, u"⑨"},
    {121, kCtrlOnly, u"⑩"},
    {49, kCtrlOnly, u"⑴"},
    {50, kCtrlOnly, u"⑵"},
    {51, kCtrlOnly, u"⑶"},
    {52, kCtrlOnly, u"⑷"},
    {53, kCtrlOnly, u"⑸"},
    {54, kCtrlOnly, u"⑹"},
    {55, kCtrlOnly, u"⑺"},
    {56, kCtrlOnly, u"⑻"},
    {57, kCtrlOnly, u"⑼"},
    {48, kCtrlOnly, u"⑽"},
    {112, kShiftOnly, u"Ⅰ"},
    {113, kShiftOnly, u"Ⅱ"},
    {114, kShiftOnly, u"Ⅲ"},
    {115, kShiftOnly, u"Ⅳ"},
    {116, kShiftOnly, u"Ⅴ"},
    {117, kShiftOnly, u"Ⅵ"},
    {118, kShiftOnly, u"Ⅶ"},
    {119, kShiftOnly, u"Ⅷ"},
    {74, kAltOnly, u"(JR)"},
    {75, kAltOnly, u"(KN)"},
    {186, kAltOnly, u"(CJ)"},
    {222, kAltOnly, u"(NJ)"},
    {89, kAltOnly, u"(YJ)"},
    {189, kAltOnly, u"─→"},
    {71, kAltOnly, u" (g)"},
    {76, kAltOnly, u" (l)"},
    {83, kAltOnly, u" (s)"},
    {72, kAltOnly, u"(H)＝"},
    {77, kAltOnly, u"mol·L^(-1)"},
    {69, kAltOnly, u"kJ·mol^(-1)"},
    {86, kAltOnly, u"L·mol^(-1)"},
    {85, kAltOnly, u"mol·L^(-1)·s^(-1)"},
    {65, kAltOnly, u"(aq)"},
    {190, kCtrlOnly, u"."},
    {186, kCtrlOnly, u"∶"},
    {78, kAltOnly, u"Nˇ(A)"},
    {78, kCtrlOnly, u"6.02×10^(23)"},
    {66, kCtrlOnly, u"标准状况"},
};

}  // namespace

std::optional<QString> shortcutText(int keyCode, int shift) {
  for (const Shortcut& s : kShortcuts) {
    // Key 188 gives ＜ with mask 1 and ≤ with mask 2, but nothing with 0 or 3. The first match
    // wins, so an any-mask entry would hide later entries for its key.
    if (s.keyCode == keyCode && (s.shift == kAnyMask || s.shift == shift)) {
      // The length counts UTF-16 units and is passed along because a view promises no terminating
      // null. The QString holds its own copy.
      return QString::fromUtf16(s.text.data(), qsizetype(s.text.size()));
    }
  }
  return std::nullopt;
}

}  // namespace input
