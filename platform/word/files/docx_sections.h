#pragma once

#include <QStringView>
#include <optional>
#include <vector>

#include "platform/word/document/document_model.h"
#include "platform/word/text/section_setup.h"
#include "platform/word/text/table_model.h"

// The page set-up of a section as its properties (w:sectPr) give it.
namespace word::docx {

// The smallest page side, and the least room margins leave for text, in points.
constexpr double kLeastPage = 36;  // half an inch
constexpr double kLeastText = 18;
// The most a character grid adds to or takes from a character's room (w:charSpace), in 4096ths of
// a point: the width of the largest page.
constexpr int kMostCharSpace = 4096 * 1584;

// Two margins of a page, each cut by its share where together they leave less than `room`.
void shareRoom(double& a, double& b, double room);

// How a section begins, as w:type's value gives it; a value not known begins a new page.
model::SectionStart readSectionStart(QStringView type);
// The value of w:type for how a section begins.
QString sectionStartName(model::SectionStart start);

// The columns a section's w:cols states: the count and room of columns of equal width, or each
// w:col's own width and room (when the file does not say they are equal), and the line between
// them; within what a page can hold.
model::SectionColumns readColumns(const model::KeptXml& cols);

// Whether a section's text runs down its pages, its lines from right to left, as its properties'
// w:textDirection says.
bool readVertical(const model::KeptXml& sectPr);

// The page of a section's kept properties: its size (w:pgSz), margins (w:pgMar) and how it
// begins (w:type), within what a page can hold; whether its first page has its own header and
// footer (w:titlePg), where they stand (w:pgMar) and the number its pages start at
// (w:pgNumType); what they leave out is a new document's.
model::SectionSetup readSectionSetup(const model::KeptXml& sectPr);
// Into `setup`, the lines round the section's pages and its line numbers, as `sectPr` keeps them.
void readPageMarks(const model::KeptXml& sectPr, model::SectionSetup& setup);

// The page number a section starts at, as w:pgNumType's w:start gives it; none when it gives
// none, or no number a page can show.
std::optional<int> readPageNumberStart(QStringView start);

// The children of a section's properties stating what `page` holds (how the section begins, the
// page's size and margins, its columns, whether its first page has its own headers, its grid), in
// their order; what the file may leave out when it is the default (a new page, one column half an
// inch from the next, one header for all pages, no grid) states nothing.
std::vector<model::KeptXml> heldSection(const model::PageSetup& page);

// The last section's properties to write but the header and footer references: as `kept` read
// them (none for a document read without), with what `page` changed since restated in place.
model::KeptXml lastSection(const model::KeptPackage& kept, const model::PageSetup& page);

}  // namespace word::docx
