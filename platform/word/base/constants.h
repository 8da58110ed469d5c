/*
 * Gives names to the numbers that automation calls take and answer with. They are plain ints,
 * grouped by the argument or property they belong to, and the same number recurs from group to
 * group: wdCharacter, wdExtend and wdGoToPage are all 1. The compiler therefore accepts a constant
 * from the wrong group without complaint. LineAlignment alone is a scoped enum, which does not
 * convert to or from these ints by itself.
 */
#pragma once

#include <cstdint>

// Constants of the automation interface, under their usual names.
namespace word {

constexpr int wdUndefined = 9999999;
constexpr int wdToggle = 9999998;
// Minus 2^24, or 0xFF000000 as 32 bits: the low 24 bits are zero, so a test of those bits alone
// cannot tell it from 0. Compare the whole signed value.
constexpr int wdColorAutomatic = -16777216;

constexpr int wdCharacter = 1;
constexpr int wdWord = 2;
constexpr int wdParagraph = 4;
constexpr int wdLine = 5;
constexpr int wdStory = 6;

constexpr int wdPageBreak = 7;
constexpr int wdColumnBreak = 8;

constexpr int wdPasteText = 2;
constexpr int wdPasteMetafilePicture = 3;
constexpr int wdPasteBitmap = 4;

constexpr int wdMove = 0;
constexpr int wdExtend = 1;

constexpr int wdCollapseEnd = 0;
constexpr int wdCollapseStart = 1;

constexpr int wdWindowStateNormal = 0;
constexpr int wdWindowStateMaximize = 1;
constexpr int wdWindowStateMinimize = 2;

constexpr int wdPrintView = 3;

constexpr int wdGoToLast = -1;
constexpr int wdGoToPage = 1;
constexpr int wdGoToLine = 3;
constexpr int wdGoToField = 7;
// These go after the kind of target, as in {wdGoToLine, wdGoToPrevious, count}. Both of those are
// 3, and wdGoToPage and wdGoToAbsolute are both 1, so swapped arguments still compile.
constexpr int wdGoToAbsolute = 1;
constexpr int wdGoToNext = 2;
constexpr int wdGoToPrevious = 3;

constexpr int wdActiveEndAdjustedPageNumber = 1;
constexpr int wdActiveEndSectionNumber = 2;
constexpr int wdActiveEndPageNumber = 3;
constexpr int wdNumberOfPagesInDocument = 4;
constexpr int wdHorizontalPositionRelativeToPage = 5;
constexpr int wdVerticalPositionRelativeToPage = 6;
constexpr int wdHorizontalPositionRelativeToTextBoundary = 7;
constexpr int wdVerticalPositionRelativeToTextBoundary = 8;
constexpr int wdFirstCharacterColumnNumber = 9;
constexpr int wdFirstCharacterLineNumber = 10;
// The numbers skip 11 here and 13 to 27 after this one, so they do not make a dense table index.
constexpr int wdWithInTable = 12;
constexpr int wdInHeaderFooter = 28;

// 0 and -1 are also vbFalse and vbTrue, but wdPromptToSaveChanges, -2, counts as true in C++ too:
// tell the three apart by value.
constexpr int wdDoNotSaveChanges = 0;
constexpr int wdSaveChanges = -1;
constexpr int wdPromptToSaveChanges = -2;

// Document.ProtectionType
constexpr int wdNoProtection = -1;
// Zero is a kind of protection and none is -1, so a plain truth test would take an unprotected
// document for a protected one.
constexpr int wdAllowOnlyRevisions = 0;
constexpr int wdAllowOnlyComments = 1;
constexpr int wdAllowOnlyFormFields = 2;
constexpr int wdAllowOnlyReading = 3;

constexpr int wdDialogFileOpen = 80;

// Document.PrintOut: Range, Item and PageType.
constexpr int wdPrintAllDocument = 0;
constexpr int wdPrintSelection = 1;
constexpr int wdPrintCurrentPage = 2;
constexpr int wdPrintFromTo = 3;
constexpr int wdPrintRangeOfPages = 4;
constexpr int wdPrintDocumentContent = 0;
constexpr int wdPrintAllPages = 0;
constexpr int wdPrintOddPagesOnly = 1;
constexpr int wdPrintEvenPagesOnly = 2;

// Document.ExportAsFixedFormat: ExportFormat, Range and Item.
constexpr int wdExportFormatPDF = 17;
constexpr int wdExportFormatXPS = 18;
constexpr int wdExportAllDocument = 0;
constexpr int wdExportSelection = 1;
constexpr int wdExportCurrentPage = 2;
constexpr int wdExportFromTo = 3;
constexpr int wdExportDocumentContent = 0;
constexpr int wdExportDocumentWithMarkup = 7;

constexpr int wdFormatDocument = 0;
constexpr int wdFormatXMLDocument = 12;
constexpr int wdFormatDocumentDefault = 16;

constexpr int wdAlignParagraphLeft = 0;
constexpr int wdAlignTabLeft = 0;
constexpr int wdAlignTabList = 6;
constexpr int wdTabLeaderSpaces = 0;
constexpr int wdTabLeaderDots = 1;
constexpr int wdBaselineAlignCenter = 1;
constexpr int wdBaselineAlignFarEast50 = 3;
constexpr int wdTwoLinesInOneNoBrackets = 1;

// How text flows round a floating shape (WrapFormat.Type).
constexpr int wdWrapSquare = 0;
constexpr int wdWrapTight = 1;
constexpr int wdWrapThrough = 2;
constexpr int wdWrapNone = 3;  // in front of text
constexpr int wdWrapTopBottom = 4;
constexpr int wdWrapBehind = 5;
constexpr int wdWrapInline = 7;
// The sides of a shape text flows on (WrapFormat.Side).
constexpr int wdWrapBoth = 0;
constexpr int wdWrapLeft = 1;
constexpr int wdWrapRight = 2;
constexpr int wdWrapLargest = 3;
// What a floating shape's Left and Top count from.
constexpr int wdRelativeHorizontalPositionMargin = 0;
constexpr int wdRelativeHorizontalPositionPage = 1;
constexpr int wdRelativeHorizontalPositionColumn = 2;
constexpr int wdRelativeHorizontalPositionCharacter = 3;
constexpr int wdRelativeHorizontalPositionLeftMarginArea = 4;
constexpr int wdRelativeHorizontalPositionRightMarginArea = 5;
// Margin and page are 0 and 1 on both axes, but 2 is the column across and the paragraph down, and
// 3 the character or the line: a stored number needs its axis to be read.
constexpr int wdRelativeVerticalPositionMargin = 0;
constexpr int wdRelativeVerticalPositionPage = 1;
constexpr int wdRelativeVerticalPositionParagraph = 2;
constexpr int wdRelativeVerticalPositionLine = 3;
constexpr int wdRelativeVerticalPositionTopMarginArea = 4;
constexpr int wdRelativeVerticalPositionBottomMarginArea = 5;

// How a shape placed by alignment on the line it hangs from stands on that line (wp:align with
// relativeFrom="line"): the line's height is known only once it is laid out.
enum class LineAlignment : std::uint8_t { None, Top, Center, Bottom };

constexpr int wdInLine = 0;  // PasteSpecial placement

// What a content control holds (ContentControl.Type).
constexpr int wdContentControlRichText = 0;
constexpr int wdContentControlText = 1;
constexpr int wdContentControlPicture = 2;
constexpr int wdContentControlComboBox = 3;
constexpr int wdContentControlDropdownList = 4;
constexpr int wdContentControlBuildingBlockGallery = 5;
constexpr int wdContentControlDate = 6;
constexpr int wdContentControlGroup = 7;
constexpr int wdContentControlCheckBox = 8;
constexpr int wdContentControlRepeatingSection = 9;

// All bits are set. C++ `true` converts to 1, which is not equal to this, so test for nonzero
// where either may arrive.
constexpr int vbTrue = -1;
constexpr int vbFalse = 0;

}  // namespace word
