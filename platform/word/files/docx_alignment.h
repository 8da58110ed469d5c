#pragma once

#include <QString>

#include "platform/word/document/document_model.h"
#include "platform/word/text/shape_model.h"

namespace word::docx {

// How a floating drawing is placed by alignment (wp:align: "left", "center", "right", "top",
// "bottom", "inside", "outside") instead of by an offset; empty for a direction given by offset.
// Read with the drawing, it becomes an offset once the page set-up is known, which the body
// gives only at its end.
struct Alignment {
  QString horizontal;
  QString vertical;
};

// Places `shape` (with its members and nodes) where `alignment` puts it on pages of `page`, as
// an offset in the frame the layout measures it from. A frame of inside or outside margins is
// taken as it stands on an odd page and becomes the page, so that other readers find the shape
// where we do.
void placeAligned(model::Shape& shape, const Alignment& alignment, const model::PageSetup& page);

}  // namespace word::docx
