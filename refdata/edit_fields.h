#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The editing panel's rules for each field of a substance record: the field list's positions
// (every column but ID, in column order), the slot that holds each field's text, the hint shown
// when it is selected and the characters its edit box accepts.
namespace refdata {

inline constexpr int kFieldCount = 23;  // the list's positions
inline constexpr int kSlotCount = 22;   // the text fields' slots
inline constexpr int kPicturePosition = 19;
inline constexpr int kNamePosition = 1;
inline constexpr int kCataloguePosition = 22;
inline constexpr int kNameSlot = 1;
inline constexpr int kCatalogueSlot = 21;

// The text column of each slot, in slot order.
const QStringList& slotColumns();

// The slot of a list position; nothing for the picture.
std::optional<int> slotOf(int position);

// The hint of a list position; nothing outside the list.
std::optional<QString> hintOf(int position);

// What a typed key does in the edit box of a list position.
struct KeyOutcome {
  int key = 0;                         // the character typed instead; 0 discards the key
  std::optional<QString> replaceText;  // the box's whole text is set to this first
  bool selectAll = false;              // the whole text is selected afterwards
};
// The edit box as the key reaches it: its text and selection.
struct EditBox {
  QString text;
  int selStart = 0;
  int selLength = 0;
};
// A number field takes digits, the decimal point, Backspace and one minus sign at its start.
KeyOutcome filterKey(int position, int keyAscii, const EditBox& box = {});

// Whether a text may stand in 目录: one capital letter, or "中学常见物质". Anything else would
// leave the row out of the catalogue tree.
bool isCatalogueEntry(const QString& text);

// The required-field check of save and add: 中文名称 and 目录 hold something besides blanks.
bool hasRequiredFields(const QStringList& slots);

// The hint frame's caption for the record named `name` and the field at a list position.
QString hintCaption(const QString& name, int position, const QString& fieldName);

}  // namespace refdata
