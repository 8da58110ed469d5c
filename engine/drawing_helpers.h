#pragma once

#include <QString>
#include <QStringList>

#include "platform/word/api/application.h"

namespace engine {

// Adds 1 to `ShapeCounter` and returns the new value; at the counter's end it raises the
// overflow error (6) and leaves the counter as it was, so a name is never given twice.
int NextShapeNumber();

// Inserts AutoText entry `entry` of the template at `templatePath` at the selection and returns
// the active document's shape that bears the entry's name, which the caller renames at once.
word::Shape InsertAutoTextShape(const QString& templatePath, const QString& entry);

// The helper anchor of composite drawings: the shared template's entry "0Y01", inserted at the
// selection before the drawing and deleted by name when the drawing is done.
inline const QString kAnchorShapeName = QStringLiteral("0Y01");
void AnchorShape();
void DeleteAnchorShape();
// The same on a failure path: a failure to delete it is no second failure.
void DeleteAnchorShapeQuietly();

// Groups the shapes a composite drawing added and moves the caret to the end of its line:
// the shapes named in `names`, or the document's last `count` shapes. A single shape is not
// grouped. Returns the name of the group, or of the single shape.
QString GroupNewShapes(const QStringList& names);
QString GroupNewShapes(int count);

// Before a drawing is written at the caret: where text stands before the caret on its line, the
// line is ended there, so that the drawing goes on a line of its own below that text (a question
// stays above its graph). The new paragraph carries no list number; text after the caret comes
// along onto it. A caret at the start of its line, or a selection of text, is left as it is.
void LeaveTextAboveTheCaret();

// Stands the floating drawing `name` where the caret is: the whole drawing moved down or up so
// that its top is a point below the top of the caret's line (its inside as it was built),
// measured from the top of the caret's paragraph, where it is anchored, and wrapped top and
// bottom, so that it covers none of the text above and the text after it flows below it. The
// caret must stand on the line the drawing was written at; it stays there.
void StandAtCaretLine(const QString& name);

}  // namespace engine
