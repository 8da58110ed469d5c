#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "platform/word/files/docx_alignment.h"
#include "platform/word/text/shape_model.h"

// The shapes a drawing of the older markup (the elements of a w:pict: v:shape, v:rect, v:line,
// v:group...) draws, as the model holds them.
namespace word::docx {

// What turning a drawing into shapes takes beside its own elements.
struct VmlSources {
  const std::map<QString, model::KeptXml>* shapetypes = nullptr;  // v:shapetype by id
  const std::map<QString, model::VmlMarkup::NamedPicture>* pictures = nullptr;
  // Its text boxes' stories, in the order of their w:txbxContent elements.
  const std::vector<std::shared_ptr<model::Story>>* stories = nullptr;
};

// How a drawing stands: floating, and then where it is aligned if it is, or in line.
struct VmlPlacement {
  bool floating = false;
  Alignment aligned;
};

// Whether `e`, a child of a w:pict or of a group, draws: a shape, line or group, not a
// definition (v:shapetype) or a part of one.
bool isVmlDrawing(const model::KeptXml& e);
// The shape drawing element `e` of a w:pict draws, placed in the frame of its anchor when it
// floats and at the origin when it stands in line; null when it draws nothing we know.
// `firstStory`: the place in `sources.stories` of the first text box it holds.
std::shared_ptr<model::Shape> vmlShape(const model::KeptXml& e, const VmlSources& sources,
                                       std::size_t firstStory);
VmlPlacement vmlPlacement(const model::KeptXml& e);
// How many text boxes' contents (w:txbxContent) `e` holds.
std::size_t vmlTextBoxes(const model::KeptXml& e);

}  // namespace word::docx
