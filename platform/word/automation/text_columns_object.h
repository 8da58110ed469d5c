#pragma once

#include <functional>

#include "platform/word/automation/automation_object.h"

namespace word {

// Why the page set-up of a section before the last cannot be changed: its properties are written
// back as the file stated them.
inline QString sectionNotChangeable() { return QStringLiteral("只能更改最后一节的页面设置。"); }

// PageSetup.TextColumns: the columns of the section `section` gives, in the document `doc`. What
// it sets is the section's page as its file states it, saved with it; where the section cannot
// be `changeable`, a change is refused.
Variant textColumnsObject(const std::shared_ptr<model::Application>& app,
                          const std::shared_ptr<model::Document>& doc,
                          std::function<model::SectionSetup&()> section, bool changeable);

}  // namespace word
