#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

// Document.Sections, each with its headers and footers, and Document.PageSetup (the last
// section's).
Variant sectionsObject(const std::shared_ptr<model::Application>& app,
                       const std::shared_ptr<model::Document>& doc);
Variant pageSetupObject(const std::shared_ptr<model::Application>& app,
                        const std::shared_ptr<model::Document>& doc);
// The header or footer (HeaderFooter) of kind `kind` of section `section` (0 the first).
Variant headerFooterObject(const std::shared_ptr<model::Application>& app,
                           const std::shared_ptr<model::Document>& doc, size_t section, bool footer,
                           int kind);

}  // namespace word
