#pragma once

#include <QString>

#include "assets/source_line.h"
#include "platform/word/document/template_model.h"

// The readable source of the shipped templates. One entry after another:
//
//   entry NAME                         starts an AutoText entry
//   text [ATTR...] "TEXT"              a run of text (b i sub sup size=N font=NAME)
//   image [W H] "FILE"                 a picture in the text, kept in the template;
//                                      0.75 pt a pixel unless W H are given
//   drawing                            an inline drawing of the shapes up to "end"
//   group NAME                         a group of the shapes up to "end"; groups
//                                      nest, and every shape keeps its own name
//   place NAME ENTRY X Y [scale=N] [flip=h|v|hv] [turn=DEGREES]
//                                      inside a group: a copy of the one shape of
//                                      another entry, its top-left corner at X, Y,
//                                      scaled and mirrored inside its own box, then
//                                      turned clockwise round X, Y; line weights stay. The copy is
//                                      named NAME, its members NAME.MEMBER. Placed entries may come
//                                      later or from another file of the folder.
//   end
//   textbox NAME L T W H [OPT...] ["TEXT"]    a text box, optionally with text
//   shape NAME L T W H [OPT...]        an autoshape (kind=rect|oval|equals|reversible);
//                                      kind=oval is the ellipse inside the box
//   line NAME X1 Y1 X2 Y2 [OPT...]     a line
//   freeform NAME X Y [~] X Y ... [OPT...]    an outline through the vertices; "~"
//                                      before a vertex makes the segment to it curved
//   curve NAME X Y X Y ... [OPT...]    a smooth curve through the vertices
//   arc NAME CX CY RX RY FROM TO [OPT...]     part of the ellipse round CX, CY from
//                                      angle FROM to TO (degrees, clockwise from
//                                      the right), drawn as a curve
//   texteffect NAME L T [OPT...] "TEXT"       a text effect (font=NAME size=N b i
//                                      tracking=N vertical; 宋体 at 36 pt unless
//                                      given), as tall and wide as its text
//   picture NAME L T [W H] "FILE"      a picture shape, kept in the template; 0.75 pt
//                                      a pixel unless W H are given
//
// Files are read from the source's folder. Shapes outside a drawing float;
// inside one they are its content, and the members of a group are stacked in
// the order they are written.
//
// Shape options: noline nofill weight=N color=RRGGBB (of the line)
// fill=RRGGBB dash=N rotate=N (degrees, clockwise about the box's centre);
// shade=RRGGBB (with fill: a radial fill, this colour in a spot up and left of
// the middle turning into the fill's colour at the rim, as a lit ball);
// arrow=begin|end|both (lines, freeforms, curves and
// arcs); closed (a freeform or curve back to its first vertex). Text boxes:
// autosize margins=N or margins=L,T,R,B (1, 0, 1, 0 unless given)
// vertical=up|down align=left|center|right, and their text's size=N
// font=NAME b i. Names and texts with blanks are written in double quotes;
// "#" starts a comment line. Numbers keep to what the word processor takes from
// automation: lengths and positions within ±1584 pt, sizes, margins, weights and
// tracking 0 to 1584, font sizes 1 to 1638, dash styles 1 to 10; any other is an
// error of its line.
namespace templates {

using assets::SourceError;

// `folder` is where the files the source names (pictures) are read from.
word::model::Template parseTemplateSource(const QString& source, const QString& folder = {});

// A template whose source is every ".txt" file of a folder, read in the order
// of their names; each subsystem keeps its entries in a file of its own. An
// entry name may be used once in the whole template. Errors name the file.
word::model::Template parseTemplateFolder(const QString& folder);

}  // namespace templates
