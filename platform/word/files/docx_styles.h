#pragma once

#include <QByteArray>
#include <QString>

#include "platform/word/files/docx_formats.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/style_sheet.h"

namespace word::docx {

// Reads the styles part `name` of `package` into `sheet`: the document's
// defaults, and its paragraph, character and table styles with what they
// state (a table style's areas too), theme fonts named by `themes`. The
// part itself is kept to be written back as it was, latent styles and all
// this word processor does not read included. The styles, the table and cell
// properties kept as read and the faces named count against `budget`.
void readStyles(const ooxml::Package& package, const QString& name, const ThemeFonts& themes,
                model::StyleSheet& sheet, ReadBudget& budget);

// Adds to `sheet` the character style `id` when it is one of those Word gives the marks it makes
// itself (CommentReference, FootnoteReference, EndnoteReference) and the sheet has no style of
// that id: as Word defines it, in the sheet and in the styles part it saves, so that text naming
// it keeps the name. A sheet whose file had no styles part gets one holding the style.
void addMarkStyle(model::StyleSheet& sheet, const QString& id);

// The styles part saving writes for `sheet`: the part read, or for a new
// document its defaults and a "Normal" style, so that other programs show
// unformatted text as this word processor does; empty when the document's
// file had none.
QByteArray stylesPart(const model::StyleSheet& sheet);

}  // namespace word::docx
