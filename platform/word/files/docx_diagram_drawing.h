#pragma once

#include <QByteArray>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <vector>

#include "platform/word/text/shape_model.h"

namespace word::docx {

// The shapes of the drawing Word caches of a SmartArt (dsp:drawing) for programs that do not lay
// SmartArt out: each with its outline, fill, line and text, placed from the origin of the
// SmartArt's frame. Their text is read by `readStory` from a w:txbxContent made of it.
std::vector<std::shared_ptr<model::Shape>> readDiagramDrawing(
    const QByteArray& part,
    const std::function<std::shared_ptr<model::Story>(QXmlStreamReader&)>& readStory);

}  // namespace word::docx
