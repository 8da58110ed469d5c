#pragma once

#include <QString>
#include <QStringList>

namespace atoms {

// What a shell diagram is drawn from, as the atomic structure window shows it.
struct ShellDiagramTexts {
  QString nucleus;     // the nucleus caption, "+11"
  QStringList boxes;   // the texts of the seven shell boxes, shell 1 first
  QStringList labels;  // the captions of the seven shell labels
};

// The number of shells drawn: the boxes before the first empty one (a box of blanks counts as
// filled), 0 to 7.
int ShellCount(const QStringList& boxes);

// Draws the diagram into the active document at the selection: inserts the shared template's
// ready-made diagram for that many shells ("原子结构1" to "原子结构7"), writes the nucleus
// caption and the shell labels' captions into its text boxes unchanged (8 pt in the crowded
// seven-shell diagram), groups its shapes and moves the caret to the end of the line. No shells,
// nothing happens. A failing word processor call ends the drawing at once and raises its
// error; what was inserted so far stays.
void WriteShellDiagram(const ShellDiagramTexts& texts);

}  // namespace atoms
