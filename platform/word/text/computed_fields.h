#pragma once

#include <QString>
#include <optional>

#include "platform/word/text/fields.h"

namespace word::model {

// Fields that show what their data or their place works out, drawn as one unit, as AUTONUM
// does: a legacy check box (☐ or ☒) and drop-down (its chosen entry) from the form data they
// keep, the legal (AUTONUMLGL) and list (LISTNUM) numbers from the fields of their kind
// before them, and a macro button's display text from its code.
bool computesResult(const QString& keyword);

// What such a field shows; nullopt for any other field.
std::optional<QString> computedFieldText(const Story& story, const FieldSpan& field);

// What Word shows for a STYLEREF field that finds no paragraph of its style.
inline const QString kNoStyledText = QStringLiteral("错误！文档中没有指定样式的文字。");

// The text a STYLEREF field of code `code` finds in `story`: that of the first paragraph of
// the style it names (the last, with \l) among those with text in [from, to) (more than a
// page break or a mark), else of the nearest before them, else of the nearest after them. An
// empty span looks from the paragraph holding `from` back, as a field in the text itself does.
// The style is named as Word names it: by its name or id, by its Chinese name ("标题 1"), or by
// a heading's level ("1"). Nullopt where no paragraph has that style.
std::optional<QString> styleRefText(const Story& story, const QString& code, int from, int to);

}  // namespace word::model
