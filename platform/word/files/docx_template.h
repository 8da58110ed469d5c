#pragma once

#include <QString>

#include "platform/word/document/template_model.h"
#include "platform/word/text/list_model.h"

// Templates as OOXML packages: an empty main document and a glossary part
// that holds the AutoText entries, one w:docPart each.
namespace word::docx {

// Writes `t` to `path`, safely (temporary file, then rename); raises
// AutomationError 4198 when the file cannot be written.
void writeTemplate(const model::Template& t, const model::ListGalleries& galleries,
                   const QString& path);

// Reads the template at `path`, its full name the file's absolute path.
// Raises AutomationError 5174 when there is no such file and 5792 when it
// is no readable template.
model::Template readTemplate(const QString& path);

}  // namespace word::docx
