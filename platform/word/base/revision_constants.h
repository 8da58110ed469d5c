/*
 * Names the kinds of tracked change as plain ints; the numbers leave out 5 to 9 and 13, so a table
 * indexed by them needs room for the gaps.
 */
#pragma once

namespace word {

// What a revision records (Revision.Type, wdRevisionType).
constexpr int wdNoRevision = 0;
constexpr int wdRevisionInsert = 1;
constexpr int wdRevisionDelete = 2;
constexpr int wdRevisionProperty = 3;
constexpr int wdRevisionParagraphNumber = 4;
constexpr int wdRevisionParagraphProperty = 10;
constexpr int wdRevisionTableProperty = 11;
constexpr int wdRevisionSectionProperty = 12;
constexpr int wdRevisionMovedFrom = 14;
constexpr int wdRevisionMovedTo = 15;
constexpr int wdRevisionCellInsertion = 16;
constexpr int wdRevisionCellDeletion = 17;
constexpr int wdRevisionCellMerge = 18;

}  // namespace word
