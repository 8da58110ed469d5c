#pragma once

#include <vector>

#include "platform/word/document/document_model.h"

// Whether a section's header or footer of a kind is its own or the one before it's, and turning
// one into the other.
namespace word::model {

// Whether section `index` of `sections` shows the header (footer) of kind `kind` of a section
// before it, having none of its own; never for the first section.
bool linksToPrevious(Document& doc, const std::vector<Document::TextSection>& sections,
                     size_t index, bool footer, int kind);

// Links section `index`'s header (footer) of that kind to the one before it (its own is dropped,
// with the drawings anchored in it, unless another section has it too) or gives it its own: a
// copy of what its pages showed, drawings included, but for bookmarks and comments' bounds. The
// first section has nothing before it and stays as it is.
void setLinkToPrevious(Document& doc, const std::vector<Document::TextSection>& sections,
                       size_t index, bool footer, int kind, bool link);

}  // namespace word::model
