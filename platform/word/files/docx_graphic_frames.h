#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

#include "platform/word/files/read_budget.h"
#include "platform/word/text/shape_model.h"

// Drawings a file holds that the word processor keeps rather than models (charts, SmartArt,
// drawing canvases, ink, and kinds not known yet): the a:graphicData is kept as read, with what
// it names, and written back so; the model holds a shape of its place and size, which is drawn
// as a framed box naming what it is.
namespace word::docx {

class KeptWriter;

// What a:graphicData of `uri`, whose first child is of namespace `ns`, holds: Other where it
// holds a shape, a group or a picture the drawing reader reads.
model::KeptKind graphicKindOf(QStringView uri, QStringView ns);

// The shape of the a:graphicData the reader has read the start of (`start`: its element without
// children) and stands in, at its first child: that child and the rest are read through the
// graphicData's end.
std::shared_ptr<model::Shape> readKeptGraphic(QXmlStreamReader& xml, model::KeptXml start,
                                              model::KeptKind kind, ReadBudget& budget);

// Writes the kept a:graphicData of `shape`; `kept`, in the main part, names the relationships it
// names again.
void writeKeptGraphic(QXmlStreamWriter& xml, const model::Shape& shape, KeptWriter* kept);

}  // namespace word::docx
