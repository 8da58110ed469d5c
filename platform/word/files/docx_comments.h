#pragma once

#include <map>
#include <set>

#include "platform/word/document/document_model.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/files/read_budget.h"

namespace word::docx {

// Reads the comments of the main part (related by `rels`) into `doc.comments`: each one's text
// as a story kept as read, who wrote it and when, and, from the part Word 2013 and later write
// beside it, the comment it answers and whether it is done.
void readComments(const ooxml::Package& package, const std::map<QString, ooxml::Relationship>& rels,
                  model::Document& doc, const std::set<int>& listIds, const ThemeFonts& themes,
                  ReadBudget& budget);

}  // namespace word::docx
