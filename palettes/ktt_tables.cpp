/*
 * Turns small numbers into the fixed texts and offsets the block-diagram tool works with: a
 * sequence choice into its items, a line into its entry name and offset, a strip position into a
 * symbol, and a key chord into typed text. The functions keep no changing state; the larger tables
 * are built on first use and then shared. Several tables depend on each other's order, so an entry
 * moved in one has to move in its partner.
 */
#include "palettes/ktt_tables.h"

#include <map>

namespace palettes::ktt {
namespace {

constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

// Windows virtual-key codes. Digits and letters need no constants, since their codes equal the
// characters '0' to '9' and 'A' to 'Z'.
constexpr int kVkF1 = 0x70;
constexpr int kVkF11 = 0x7A;
constexpr int kVkF12 = 0x7B;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr int kVkSemicolon = 0xBA;
constexpr int kVkComma = 0xBC;
constexpr int kVkPeriod = 0xBE;
constexpr int kVkSlash = 0xBF;
constexpr int kVkBackslash = 0xDC;

// Works only for characters with consecutive codes: 17 from 'a' ends at 'q'. Sequences such as 甲乙丙
// are not consecutive and are spelled out instead.
QString letters(char16_t from, int count) {
  QString all;
  for (int i = 0; i < count; ++i) all += QChar(char16_t(from + i));
  return all;
}

}  // namespace

const QStringList& sequenceChoices() {
  static const QStringList choices = {
      QStringLiteral("无"),       QStringLiteral("1,2,3..."),    QStringLiteral("a,b,c..."),
      QStringLiteral("A,B,C..."), QStringLiteral("一,二,三..."), QStringLiteral("Ⅰ,Ⅱ,Ⅲ..."),
      QStringLiteral("①,②,③..."), QStringLiteral("甲,乙,丙..."), QStringLiteral("丑,寅,卯...")};
  return choices;
}

// The case numbers follow the order of sequenceChoices. Choice 0 and numbers outside 1 to 8 give
// an empty list.
QStringList sequenceItems(int choice) {
  QString items;
  switch (choice) {
    case 1:
      items = QStringLiteral("123456789");
      break;
    case 2:
      items = letters(u'a', 17);
      break;
    case 3:
      items = letters(u'A', 17);
      break;
    case 4:
      items = QStringLiteral("一二三四五六七八九十");
      break;
    case 5:
      items = letters(u'Ⅰ', 10);
      break;
    case 6:
      items = letters(u'①', 10);
      break;
    case 7:
      items = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
      break;
    case 8:
      items = QStringLiteral("丑寅卯辰巳午未申酉戌亥");
      break;
    default:
      break;
  }
  QStringList list;
  // Splits by UTF-16 unit, which is right as long as no item needs a surrogate pair.
  for (const QChar ch : items) list << QString(ch);
  return list;
}

QString lineEntry(int item) { return QStringLiteral("框图推断") + QString::number(item + 1); }

// Items not listed, such as 4 and 32, get no offset.
QPointF lineOffset(int item) {
  switch (item) {
    case 0:
    case 1:
    case 2:
      return {0, 2.55};
    case 3:
    case 12:
    case 14:
    case 21:
      return {0.25, 0.25};
    case 5:
    case 10:
    case 11:
    case 13:
      return {0, 0.25};
    case 7:
      return {0.55, 0};
    case 8:
      return {1.25, 0.25};
    case 9:
      return {0.25, 0.55};
    case 15:
    case 16:
    case 17:
    case 18:
    case 31:
      return {0.25, 2.55};
    case 19:
      return {1.75, 0.25};
    case 20:
      return {1.55, 0.25};
    case 25:
      return {0, 1.25};
    case 26:
    case 27:
      return {0, 3.85};
    default:
      return {0, 0};
  }
}

// Slots 15, 16 and 17 show items 16, 17 and 15; the other slots show their own number. The row
// must stay a permutation of 11 to 21.
int lineItemAt(int slot) {
  static constexpr int kSecondRow[] = {11, 12, 13, 14, 16, 17, 15, 18, 19, 20, 21};
  if (slot >= 11 && slot < 22) return kSecondRow[slot - 11];
  return slot;
}

const QString& stripSymbols() {
  static const QString symbols =
      QStringLiteral("℃‰㎡×÷○◇△→←↑↓↖↗↙↘⊕°′″∵∴√≤≥∷∧∨∑∪∩∈∠⊥∥≈≡≠±∧∨√αβγδπρσυ");
  return symbols;
}

QString stripSymbol(int page, int label) {
  // Pages count from 1 and labels from 0: page 2, label 3 gives index 21, "∴". The 50 symbols
  // leave the last four labels of page 3 empty.
  const int at = 18 * (page - 1) + label;
  return at < stripSymbols().size() ? QString(stripSymbols().at(at)) : QString();
}

// Tests F11 and F12 before looking at the shift mask, then the single chords, then the runs of
// numbered keys.
QString chordText(int keyCode, int shift) {
  if (keyCode == kVkF12) return QStringLiteral("─");
  if (keyCode == kVkF11) return QStringLiteral("≡");
  static const std::map<std::pair<int, int>, QString> chords = {
      {{kAlt, kVkPeriod}, QStringLiteral("·")},
      {{kAlt, kVkUp}, QStringLiteral("↑")},
      {{kAlt, kVkDown}, QStringLiteral("↓")},
      {{kAlt, kVkRight}, QStringLiteral("→")},
      {{kAlt, kVkLeft}, QStringLiteral("←")},
      {{kAlt, '2'}, QStringLiteral("℃")},
      {{kShift, kVkPeriod}, QStringLiteral("＞")},
      {{kShift, kVkComma}, QStringLiteral("＜")},
      {{kAlt, '8'}, QStringLiteral("×")},
      {{kAlt, '3'}, QStringLiteral("□")},
      {{kAlt, kVkBackslash}, QStringLiteral("、")},
      {{kCtrl, kVkSlash}, QStringLiteral("≥")},
      {{kCtrl, kVkComma}, QStringLiteral("≤")},
      {{kAlt, '7'}, QStringLiteral("ˇ(")},
      {{kAlt, '6'}, QStringLiteral("△")},
      {{kAlt, 'G'}, QStringLiteral(" (g)")},
      {{kAlt, 'L'}, QStringLiteral(" (l)")},
      {{kAlt, 'S'}, QStringLiteral(" (s)")},
      {{kAlt, 'A'}, QStringLiteral("(aq)")},
      {{kCtrl, kVkPeriod}, QStringLiteral(".")},
      {{kCtrl, kVkSemicolon}, QStringLiteral("∶    ")},
  };
  // The mask must match exactly: Ctrl+Shift is 3 and finds nothing here or below.
  if (const auto it = chords.find({shift, keyCode}); it != chords.end()) return it->second;
  // Ctrl+F3 is 2 past F1 and gives "③".
  if (shift == kCtrl && keyCode >= kVkF1 && keyCode < kVkF1 + 10)
    return QString(QChar(char16_t(u'①' + (keyCode - kVkF1))));
  if (shift == kCtrl && keyCode >= '1' && keyCode <= '9')
    return QString(QChar(char16_t(u'⑴' + (keyCode - '1'))));
  // Stands for ten, and is separate because '0' comes before '1' in the key codes.
  if (shift == kCtrl && keyCode == '0') return QStringLiteral("⑽");
  // Stops at F8, "Ⅷ"; Shift+F9 and Shift+F10 type nothing.
  if (shift == kShift && keyCode >= kVkF1 && keyCode < kVkF1 + 8)
    return QString(QChar(char16_t(u'Ⅰ' + (keyCode - kVkF1))));
  return {};
}

}  // namespace palettes::ktt
