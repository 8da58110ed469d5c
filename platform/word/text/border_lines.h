#pragma once

#include <QColor>
#include <optional>

#include "platform/word/text/border_side.h"
#include "platform/word/text/char_format.h"
#include "platform/word/text/kept_lists.h"
#include "platform/word/text/paragraph_format.h"

namespace word::model {

// The side element `e` states; none for null.
BorderSide borderSide(const KeptXml* e);

// The lines round a paragraph and the one between paragraphs bordered alike (w:pBdr).
struct ParagraphBorders {
  BorderSide top, left, bottom, right, between;

  bool any() const {
    return top.drawn() || left.drawn() || bottom.drawn() || right.drawn() || between.drawn();
  }
  bool operator==(const ParagraphBorders&) const = default;
};
ParagraphBorders paragraphBorders(KeptId pBdr);

// The lines a table cell draws corner to corner (its w:tcBorders' w:tl2br, from its top left
// corner down to its bottom right, and w:tr2bl, from its top right down to its bottom left).
struct CellDiagonals {
  BorderSide down, up;
};
CellDiagonals cellDiagonals(const TableCell& cell);

// Whether paragraphs `a` and `b`, one right after the other, stand in one bordered box: bordered
// alike, with the same indents, in the same cell.
bool bordersJoin(const ParagraphFormat& a, const ParagraphFormat& b);
// The room a paragraph's border takes above its first line: its top line with the room that
// keeps from the text, or, below a paragraph bordered alike (`above`, null for none), the line
// between them.
double borderRoomAbove(const ParagraphFormat& f, const ParagraphFormat* above);
// The room below its last line: its bottom line with its room, unless the paragraph after it
// (`below`) is bordered alike.
double borderRoomBelow(const ParagraphFormat& f, const ParagraphFormat* below);

// The lines round a page (w:pgBorders): measured from the page's edge, or from the text.
struct PageBorders {
  BorderSide top, left, bottom, right;
  bool fromText = false;
  // On which pages of the section: all, only the first, all but the first.
  enum class Pages { All, First, NotFirst } pages = Pages::All;

  bool any() const { return top.drawn() || left.drawn() || bottom.drawn() || right.drawn(); }
};
PageBorders pageBorders(KeptId pgBorders);

// The colour shading (w:shd) paints behind its text: the fill, with the pattern colour over it
// as much as its shade says; nullopt where it paints nothing.
std::optional<QColor> shadingColor(KeptId shd);

// The colour of a highlight (wdColorIndex); nullopt for none.
std::optional<QColor> highlightColor(int index);

// A file's colour (RRGGBB, or "auto") as a BGR number, and back.
int fileColor(const QString& text);
QString fileColorText(int bgr);

// The name a file gives a kind of line (wdLineStyle...): "nil" for none.
QString lineStyleName(int style);

// Whether an on/off element is on: present, unless its w:val turns it off.
bool isOn(const KeptXml* e);

}  // namespace word::model
