#pragma once

#include "platform/word/document/document_model.h"

namespace word::docx {

// Numbers the main text's endnote references as the document's endnote properties say (those of
// `section`, the last section's, else the settings'): in their format from their first number,
// small roman numerals from i when neither says.
void numberEndnotes(model::Document& doc, const model::KeptXml* section);

}  // namespace word::docx
