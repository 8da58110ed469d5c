#pragma once

#include "platform/word/document/document_model.h"

namespace word::model {

// What Fields.Update does for the fields that begin in [start, end) of `story`: a REF field (or
// a bare bookmark name) shows the text of the bookmark it names, a PAGEREF field the number of
// the page that bookmark starts on; one naming no bookmark shows Word's error; a SEQ field its
// number in its sequence (sequence_numbers.h). The dated fields show their dates as
// updateDatedFields has them; a STYLEREF field in the main text the text of the nearest paragraph
// of its style before it (else after it), or Word's error. Other fields keep their results.
// Returns 0, or the place among those fields (from 1) of the first that failed.
int updateFields(Document& doc, const std::shared_ptr<Story>& story, int start, int end);

// What Word works out again as it opens a document: the dated fields of all its text show, in
// their pictures (\@), the date and time now (DATE, TIME) or the date its properties record
// (CREATEDATE, SAVEDATE, PRINTDATE; one they do not record keeps its result).
void updateDatedFields(Document& doc);

}  // namespace word::model
