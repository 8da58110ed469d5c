#pragma once

#include <QString>

#include "platform/word/text/section_setup.h"
#include "platform/word/text/table_model.h"

namespace word::model {

// The w:cols element, in namespace `ns`, stating `columns` as Word writes them: the count and the
// room between columns, or, for columns of their own widths, each one's w:col; the line between.
KeptXml columnsElement(const SectionColumns& columns, const QString& ns);

}  // namespace word::model
