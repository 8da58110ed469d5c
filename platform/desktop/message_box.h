#pragma once

#include <QList>
#include <QString>

// Modal message boxes with VB's MsgBox contract: the buttons argument adds a button set, an
// icon and a default button; the result names the button pressed.
namespace desktop {

// Button sets.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;

// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;

// Default buttons.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The parts of a buttons argument.
inline int buttonSetOf(int buttons) { return buttons & 0x0F; }
inline int iconOf(int buttons) { return buttons & 0x70; }
// 0-based index of the default button within the set.
inline int defaultIndexOf(int buttons) { return (buttons & 0x300) >> 8; }

// The answers of a button set in the order its buttons are shown (OK, Cancel; Yes, No, ...).
// An unknown set is treated as vbOKOnly.
QList<int> answersOf(int buttons);

// What Esc or closing the box answers: Cancel where the set has it, the only button of
// vbOKOnly, and nothing (-1) for sets that cannot be dismissed (vbYesNo, vbAbortRetryIgnore).
int escapeAnswerOf(int buttons);

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;

  // Shows the box and waits for the answer (vbOK ... vbNo).
  virtual int MsgBox(const QString& prompt, int buttons, const QString& title) = 0;
};

// QMessageBox with the button texts of a Chinese desktop.
class QtMessageBoxService : public MessageBoxService {
 public:
  int MsgBox(const QString& prompt, int buttons, const QString& title) override;
};

}  // namespace desktop
