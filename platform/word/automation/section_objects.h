#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

// Document.Sections (the document is one section) and Document.PageSetup.
Variant sectionsObject(const std::shared_ptr<model::Application>& app,
                       const std::shared_ptr<model::Document>& doc);
Variant pageSetupObject(const std::shared_ptr<model::Application>& app,
                        const std::shared_ptr<model::Document>& doc);

}  // namespace word
