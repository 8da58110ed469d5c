#pragma once

#include <QString>
#include <QStringList>

#include "platform/word/document/document_model.h"

namespace word::model {

// A field's code cut into its keyword and arguments, as Word reads it: words apart at blanks,
// a quoted argument one word without its quotes, switches ("\h") words of their own.
QStringList fieldArguments(const QString& code);

// What Fields.Update does for the fields that begin in [start, end) of `story`: a REF field (or
// a bare bookmark name) shows the text of the bookmark it names, a PAGEREF field the number of
// the page that bookmark starts on; one naming no bookmark shows Word's error; a SEQ field its
// number in its sequence (sequence_numbers.h). Other fields keep their results. Returns 0, or the
// place among those fields (from 1) of the first that failed.
int updateFields(Document& doc, const std::shared_ptr<Story>& story, int start, int end);

}  // namespace word::model
