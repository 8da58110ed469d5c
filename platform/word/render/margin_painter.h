#pragma once

#include <QPainter>
#include <QRectF>
#include <optional>

#include "platform/word/document/document_model.h"
#include "platform/word/render/story_painter.h"

namespace word::model {

// Paints the header of page `pageNumber` at its section's distance below the page's top edge and
// the footer with its last line ending at its distance above the bottom edge, both across the
// text's width of the page's `frame`, with `painter`: those of the kind the page takes, of its
// section or the nearest one before (see pageMargins). Given `shown` (points of the page), only
// lines that reach into it are painted.
void paintHeaderAndFooter(QPainter& p, Document& doc, StoryPainter& painter, int pageNumber,
                          const LayoutFrame& frame,
                          const std::optional<QRectF>& shown = std::nullopt);

}  // namespace word::model
