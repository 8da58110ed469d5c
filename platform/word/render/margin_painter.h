#pragma once

#include <QPainter>
#include <QRectF>
#include <optional>

#include "platform/word/document/document_model.h"
#include "platform/word/render/story_painter.h"

namespace word::model {

// Which header and footer a page shows: 2 the first page's when the
// document has one of its own, 3 the even pages' when odd and even pages
// differ, else 1 the primary one.
int headerFooterKind(const PageSetup& page, int pageNumber);

// Paints the header of page `pageNumber` at its distance below the page's
// top edge and the footer with its last line ending at its distance above
// the bottom edge, both across the text's width of the page's `frame`, with `painter`. Given
// `shown` (points of the page), only lines that reach into it are painted.
void paintHeaderAndFooter(QPainter& p, Document& doc, StoryPainter& painter, int pageNumber,
                          const LayoutFrame& frame,
                          const std::optional<QRectF>& shown = std::nullopt);

}  // namespace word::model
