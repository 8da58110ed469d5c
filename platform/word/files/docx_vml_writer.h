#pragma once

#include <QSizeF>
#include <QXmlStreamWriter>
#include <optional>

#include "platform/word/text/shape_model.h"

// Drawings read from the older markup (w:pict), written back in it.
namespace word::docx {

class DrawingWriter;

// Whether `shape`, read as `markup`, is written back in it: it stands as read, or moved, sized,
// turned, mirrored, shown or hidden, stacked, renamed or placed from another frame as a whole,
// which the markup's style and name say. Other edits are written as a drawing of our own.
bool vmlWritable(const model::Shape& shape, const model::VmlMarkup& markup);

// Writes the w:pict of `markup` back: as read, but for what `shape`, the drawing it stands for
// (if any), changed of it, or, in line, what its size `inLine` did; its text boxes' text from
// their stories; the pictures and relationships it names related from the part `drawings`
// writes (a relationship the part cannot keep is left out).
void writeVml(QXmlStreamWriter& xml, const model::VmlMarkup& markup, const model::Shape* shape,
              DrawingWriter& drawings, std::optional<QSizeF> inLine = std::nullopt);

}  // namespace word::docx
