#pragma once

#include <QRect>
#include <QString>

#include "platform/desktop/sys_color.h"

// What the engine touches of windows that live in higher layers. The program
// wires the real windows to these at start-up; tests wire fakes.
namespace engine {

// The program's modal message window `MsgB`.
class MessageWindow {
 public:
  virtual ~MessageWindow() = default;
  // Puts `text` (lines broken by CR LF) into `Label1` and shows the window
  // modally; returns when the user has closed it.
  virtual void showLabel1(const QString& text) = 0;
};

// The start dialog `startD`; touching it creates it hidden.
class StartDialogHook {
 public:
  virtual ~StartDialogHook() = default;
  // Sets the Value of `Option2` ("编辑当前文档").
  virtual void setOption2(bool value) = 0;
};

// A one-line text box as the writers use it: its text and its selection.
class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual QString text() const = 0;
  virtual void setSelStart(int start) = 0;
  virtual void setSelLength(int length) = 0;
  virtual QString selText() const = 0;
  // Replaces the selection; the caret ends after the new text.
  virtual void setSelText(const QString& text) = 0;
};

// The input window `TAVO`: its input box `Text1` and the line kept for Ctrl+Z.
class InputLine {
 public:
  virtual ~InputLine() = default;
  virtual TextBox& Text1() = 0;
  virtual QString LastWrittenLine() const = 0;
  virtual void setLastWrittenLine(const QString& line) = 0;
};

// Where the input window `TAVO` stands, for the tip windows that place
// themselves over it and go once it is hidden. Asking never creates the window.
class InputWindowPlace {
 public:
  virtual ~InputWindowPlace() = default;
  // The window's left, top, width and height on the screen, in twips.
  virtual QRect placeTwips() const = 0;
  virtual bool isVisible() const = 0;
};

// The hidden lists `TAVO.List1` to `TAVO.List4`: one row per user condition
// resource, in the same order in all four.
class ConditionResources {
 public:
  virtual ~ConditionResources() = default;
  virtual int listCount() const = 0;
  // Row `row` (0-based) of each list: the resource's AutoText name, its alias
  // in braces, its centre flag as text, and its condition alias "[up＝＝down]".
  virtual QString List1(int row) const = 0;
  virtual QString List2(int row) const = 0;
  virtual QString List3(int row) const = 0;
  virtual QString List4(int row) const = 0;
};

// What the settings say of the input window's look and place, read together
// (ApplyInputWindowSettings in engine/input_window_settings.h). Places and
// sizes in twips.
struct InputWindowSettings {
  QString fontName;                 // "Tefont", of the line `Text1`
  int fontSize = 0;                 // "Tefontsize"
  int appearance = 0;               // "TeAppearance": 0 flat, 1 three-dimensional
  bool bold = false;                // "TefontCT"
  desktop::ColorRef foreColor = 0;  // "TeforColor"
  desktop::ColorRef backColor = 0;  // "TeforBacColor"
  int width = 0;                    // "WZwidth", of the window
  int left = 0;                     // "WZleft"
  int top = 0;                      // "WZtop"
  bool suggestionRow = false;       // "Fcs_NY": the row shown under the line

  bool operator==(const InputWindowSettings&) const = default;
};

// The input window `TAVO` as the settings dialog restyles it. Touching the
// window loads it when it is not loaded.
class InputWindowStyle {
 public:
  virtual ~InputWindowStyle() = default;
  // Sets the line `Text1` and the window from the settings: the line's font
  // and colours, the window's width with the row laid out again, the
  // suggestion row shown (the window 840 twips high) or hidden (495), and the
  // window's place.
  virtual void applySettings(const InputWindowSettings& settings) = 0;
  // Style `Text1` at once, ahead of the settings.
  virtual void setLineBold(bool bold) = 0;
  virtual void setLineForeColor(desktop::ColorRef color) = 0;
  virtual void setLineBackColor(desktop::ColorRef color) = 0;
  virtual void setLineAppearance(int appearance) = 0;
  // Gives `Text1` the focus; nothing happens when it cannot take it (the
  // window hidden).
  virtual void focusLine() = 0;
};

}  // namespace engine
