#pragma once

#include <QPrinter>
#include <memory>
#include <optional>
#include <vector>

#include "platform/word/automation/automation_object.h"

// Printing and PDF as programs and the window ask for them: Document.PrintOut and
// Document.ExportAsFixedFormat with Word's arguments, Application.ActivePrinter, the Options
// object's PrintHiddenText, and a print on a printer the user chose.
namespace word {

// Application.Options: PrintHiddenText.
Variant optionsObject(const std::shared_ptr<model::Application>& app);

// Document.PrintOut(Background, Append, Range, OutputFileName, From, To, Item, Copies, Pages,
// PageType, PrintToFile, Collate): on the active printer, or with PrintToFile into the PDF
// OutputFileName names. Raises 4120 for arguments Word refuses or that name no page, and 4198
// when there is no printer or the print fails.
void printOut(model::Application& app, const std::shared_ptr<model::Document>& doc,
              const Args& args);
// Document.ExportAsFixedFormat(OutputFileName, ExportFormat, OpenAfterExport, OptimizeFor, Range,
// From, To, Item): the pages as a PDF (wdExportFormatPDF). Raises as printOut does.
void exportAsFixedFormat(model::Application& app, const std::shared_ptr<model::Document>& doc,
                         const Args& args);

// Application.ActivePrinter: the printer PrintOut prints on, the system's default until one is
// chosen; "" when there is none. Choosing one the system does not have raises 4120.
QString activePrinter(const model::Application& app);
void setActivePrinter(model::Application& app, const QString& name);

// The pages a Pages argument lists ("2, 6-10": pages and ranges of pages, apart by commas), in
// its order; nullopt when it is no such list.
std::optional<std::vector<int>> listedPages(const QString& pages);

// The page holding the start of the selection in the main text, and how many pages the document
// prints, as it prints now (hidden text as the printing shows it); the current page is the first
// when the selection stands elsewhere (a header, a text box).
int currentPage(model::Document& doc);
int printedPageCount(const std::shared_ptr<model::Document>& doc);

// Prints `pages` of `doc` on `printer` `copies` times, collated or not: the printer makes the
// copies where it can, else they are sent over; a print to a file goes into a PDF written as
// Document.ExportAsFixedFormat writes one. The reason it failed, for the user, or "".
QString printOn(QPrinter& printer, const std::shared_ptr<model::Document>& doc,
                const std::vector<int>& pages, int copies, bool collate, bool printHiddenText);

}  // namespace word
