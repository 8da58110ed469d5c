#pragma once

#include <memory>

#include "platform/word/document/document_model.h"
#include "platform/word/text/fields.h"

namespace word::model {

// What the margins of a page of the main text show: the section the page belongs to (the one
// its top stands in), the section's set-up, the header and footer stories of the kind the page
// takes (null where no section up to its own has one) and the numbers the page fields in them
// show. A page counts the pages from its section's start on from the number the section starts
// at, else on from the page before; the document's count is of pages as laid out.
struct PageMargins {
  int section = 0;  // the id Document::sections gives it
  SectionSetup setup;
  int kind = kPrimaryMargin;
  std::shared_ptr<Story> header;
  std::shared_ptr<Story> footer;
  PageNumbers numbers;
};

// The margins of page `page`. The counts of pages (the document's, the section's) are worked
// out only when the header or footer has a field that shows one, which asks for the whole
// document or section to be laid out; else they are the page's number.
PageMargins pageMargins(Document& doc, int page);

// Which page fields a story shows: any at all, one counting pages, and the codes of its STYLEREF
// fields, in the order they stand.
struct PageFieldsShown {
  bool any = false;
  bool count = false;
  QStringList styleRefs;
};
PageFieldsShown pageFieldsIn(const Story& story);

}  // namespace word::model
