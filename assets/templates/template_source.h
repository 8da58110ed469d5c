#pragma once

#include <QString>

#include "assets/source_line.h"
#include "platform/word/document/template_model.h"

// The readable source of the shipped templates. One entry after another:
//
//   entry NAME                         starts an AutoText entry
//   text [ATTR...] "TEXT"              a run of text (b i sub sup size=N font=NAME)
//   drawing                            an inline drawing of the shapes up to "end"
//   end
//   textbox NAME L T W H [OPT...] ["TEXT"]    a text box, optionally with text
//   shape NAME L T W H [OPT...]        an autoshape (kind=rect|oval|equals|reversible)
//   line NAME X1 Y1 X2 Y2 [OPT...]     a line (arrow=begin|end|both)
//   curve NAME X1 Y1 X2 Y2 X3 Y3 ... [OPT...]   a smooth curve through the points (arrow=...)
//   poly NAME X1 Y1 X2 Y2 X3 Y3 ... [OPT...]    a broken line through the points
//   group NAME                         a floating group of the shapes up to "end"
//   end
//
// Shapes outside a drawing float; inside one they are its content. Shape
// options: autosize noline nofill weight=N fill=N (the fill colour as a BGR
// number, 0 for black); a text box's size=N and font=NAME (of its text) and
// margin=N (left and right inside the box, 1 unless given), margintop=N (0
// unless given).
// Names and texts with blanks are written in double quotes; "#" starts a
// comment line.
namespace templates {

using assets::SourceError;

word::model::Template parseTemplateSource(const QString& source);

// A template whose source is every ".txt" file of a folder, read in the order
// of their names; each subsystem keeps its entries in a file of its own. An
// entry name may be used once in the whole template. Errors name the file.
word::model::Template parseTemplateFolder(const QString& folder);

}  // namespace templates
