#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/word/api/application.h"

namespace engine {

// The state every window of the program shares. It lives for the whole run
// and starts empty: zero, false, "" or no object.
//
// Whole numbers are plain `int`: lengths, positions and counters never wrap
// at 16 bits, and the shape counter keeps counting as long as names are made.
struct SharedState {
  // The word processor the program drives, and the templates it loads.
  word::Application WordApp;
  qint64 WordHwnd = 0;       // its main window as found; 0 when it had to be started
  QString TemplatePath;      // the program folder's tavo.dot
  QString UserTemplatePath;  // the program folder's user.dot
  int ShapeCounter = 0;      // running number in the names of inserted shapes

  // Copies of settings the chemistry writers read.
  bool ChoiceLeaderLine = false;    // "Yindaoxian"
  bool ChoiceOptionFormat = false;  // "ABCDgeshiH"
  int StackedIndexMode = 0;         // "SO42": 0 side by side, 1 two lines in one, 2 field
  bool ConditionAsPicture = false;  // "fytj_IL"
  bool AutoUpperCase = false;       // "CapsLocKn"

  // The chemistry key filter's undo memory.
  int LastAutoKey = 0;
  QString LastAutoText;

  // What a palette hands to a drop window.
  QString DropAutoTextName;
  double DropOffsetX = 0;  // points
  double DropOffsetY = 0;
  int DropUseUserTemplate = 0;
  int DropThinLine = 0;
  int DropCurveMode = 0;
  int BaseLineVertexCount = 0;
  double BaseLineVertexSpacing = 0;  // points
  QString DropCallerName;

  // Structure drawings.
  float ChemFontSize = 0;  // points; 0 means 10
  QString ChemFontName;
  int CircleFlagHx1 = 0;
  int CircleFlagHx2 = 0;
  int CircleFlagHx3 = 0;
  int CircleFlagHx4 = 0;

  // Input window, hint windows and translucency.
  bool CtrlAltDown = false;
  bool ShowF1Hint = false;     // "F1A"
  bool ShowShiftHint = false;  // "ShiftA"
  bool ShowCtrlHint = false;   // "CtrlA"
  bool ShowAltHint = false;    // "AltA"
  int HintScrollInterval = 0;  // "IntervalD", milliseconds
  bool HintWindowShown = false;
  bool TransparentWindows = false;  // "formTM"
  QString HelpFile;                 // the program's help page, named by the input window's load

  // Start-up, tool bar and settings dialog.
  bool OpenLastDocument = false;        // "DocOpen"
  bool CreateNewDocument = false;       // "CreatDoc"
  int MinimizeAction = 0;               // "WordMsg"
  bool RememberMinimizeAction = false;  // "WordMsgon"
  int RecentFileCount = 0;              // "WorkDocZj"
  int StartChoice = 0;
  int PanelSide = 0;              // -1 left, otherwise right
  int ToolbarLeft = 0;            // "ToolsLeft"
  int ToolbarTop = 0;             // "ToolsTop"
  QString SettingsFontName;       // "Tefont"
  int SettingsFontSize = 0;       // "Tefontsize"
  bool SettingsFontBold = false;  // "TefontCT"
  double SettingsForeColor = 0;   // "TeforColor"
  double SettingsBackColor = 0;   // "TeforBacColor"
  int SettingsAppearance = 0;     // "TeAppearance"
  int StartWithWord = 0;          // "Load_hx"

  // The notice window's message and the text of its link; nothing fills them yet.
  QString NoticeMessage;
  QString NoticeLinkText;

  // Drop window keys and the super text box.
  int TipsOpaque = 0;
  int TextBoxMode = 0;
  int TipsHidden = 0;
  double BoxFontSize = 0;
  bool BoxBorder = false;
  bool BoxOpaque = false;
  double LastBoxWidth = 0;
  double LastBoxHeight = 0;
  bool BoxSameSize = false;
  bool BoxSequenceOn = false;
  double BoxSequenceWidth = 0;
  int BoxSnapMode = 0;  // 0 ordinary, -1 centred
  int BoxSnapRange = 0;
  QStringList BoxSequenceItems;
  int BoxSequenceIndex = 0;

  // Resource library.
  int ResourceWrapType = 0;  // the wrap type of the resource pressed last (7 in line)

  // Answer marking of the exam-paper commands, filled by the exam palette's load
  // and changed by the answer-marking dialog. Colours are colour numbers held as
  // doubles; runs in any of the four colours count as answers.
  QString AnswerFontName;          // "TkFontName"
  int AnswerFontSize = 0;          // "TkFontSize"
  double AnswerColor = 0;          // "TkColor": the colour answers are marked in
  double AnswerColorH1 = 0;        // "TkColorH1"
  double AnswerColorH2 = 0;        // "TkColorH2"
  double AnswerColorH3 = 0;        // "TkColorH3"
  bool ShowHiddenAnswers = false;  // "Hidshow": hidden answers stay visible on screen
};

// The program's one set of shared state.
SharedState& shared();

}  // namespace engine
