#pragma once

#include <functional>

#include "platform/word/automation/automation_object.h"

namespace word {

// PageSetup.TextColumns: the columns of the section `section` gives, in the document `doc`. What
// it sets is the section's page as its file states it, saved with it.
Variant textColumnsObject(const std::shared_ptr<model::Application>& app,
                          const std::shared_ptr<model::Document>& doc,
                          std::function<model::SectionSetup&()> section);

}  // namespace word
