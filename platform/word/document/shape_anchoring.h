#pragma once

#include <memory>
#include <vector>

#include "platform/word/document/document_model.h"

namespace word::model {

// Anchors a floating shape of the main text at the paragraph beside which it stands, as the
// word processor does with a drawing the user has dragged there: the paragraph in which its top
// stands on its page (the first one starting on the page when its top stands above them all). The
// shape stays where it stands; its place is measured from that paragraph from then on, so that
// text typed or removed above moves it with its neighbours. A group member, a shape of another
// story and a shape on no page are left as they are.
void anchorBesideItsParagraph(Document& doc, Shape& shape);

// Puts shapes about to be grouped in the frame of the first of them: each keeps where it stands,
// its place measured from the first one's anchor as the first one's is. A shape on another page
// than the first keeps its own numbers.
void intoOneFrame(Document& doc, const std::vector<std::shared_ptr<Shape>>& shapes);

}  // namespace word::model
