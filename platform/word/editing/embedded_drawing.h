#pragma once

#include <memory>

#include "platform/word/document/application_model.h"

namespace word::model {

// An embedded drawing is edited in a document of its own, which opens as the
// active document (its selection is the one callers type and paste into) and
// hands its shapes back to the object when it closes.
std::shared_ptr<Document> openEmbeddedDrawing(Application& app,
                                              const std::shared_ptr<Document>& parent,
                                              int objectId);
// Ends the edit of `drawing` (a document opened by openEmbeddedDrawing):
// its floating shapes become the object's content, the object takes their
// size, and the parent document is active again.
void closeEmbeddedDrawing(Application& app, const std::shared_ptr<Document>& drawing);

}  // namespace word::model
