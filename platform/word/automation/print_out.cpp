/*
 * Turns the print and export requests of scripts into a list of page numbers and sends it to a
 * printer or a PDF. Arguments are checked first; then a PrintView is set up, the pages are counted
 * and chosen under it, and the list goes to the renderer. Failures the renderer reports as text
 * become raised errors for scripts, while printOn returns the text to its caller. The hidden-text
 * flag lives on the application and is shared by both routes.
 */
#include "platform/word/automation/print_out.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "platform/word/base/constants.h"
#include "platform/word/render/document_print.h"
#include "platform/word/render/document_renderer.h"

namespace word {
namespace {

// Holds no state of its own: the flag is read from and written to the application, so a change
// applies to the next print or export whichever options object made it.
class OptionsObject : public AutomationObject<OptionsObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<OptionsObject>& members() {
    using O = OptionsObject;
    static const MemberTable<O> table = [] {
      MemberTable<O> t;
      t.get(u"PrintHiddenText", [](O& o, const Args&) {
         return Variant(o.app()->printHiddenText);
       }).put(u"PrintHiddenText", [](O& o, const Args&, const Variant& v) {
        o.app()->printHiddenText = v.toBool();
      });
      return t;
    }();
    return table;
  }
};

// Being noreturn, it lets callers go on after a failed check without a return, as when a parsed
// page list is dereferenced below.
[[noreturn]] void noPages() { raise(err::kBadParameter, QStringLiteral("页码范围无效。")); }

// Pages `from` to `to` of `count`: a missing bound is the first or the last page; a range that
// starts past the end or runs backwards names no page.
std::vector<int> pagesFromTo(const Variant& from, const Variant& to, int count) {
  const int first = from.isMissing() ? 1 : from.toInt();
  // Only the upper bound is cut to the page count: of 10 pages, 3 to 99 gives 3 to 10, but 11 to
  // 12 is refused.
  const int last = to.isMissing() ? count : std::min(to.toInt(), count);
  if (first < 1 || first > count || last < first) noPages();
  std::vector<int> pages;
  for (int page = first; page <= last; ++page) pages.push_back(page);
  return pages;
}

// The pages a print's Range names, with its From, To and Pages, as the document now prints.
std::vector<int> rangeOfPages(model::Document& doc, int range, const Variant& from,
                              const Variant& to, const Variant& pages, int count) {
  switch (range) {
    case wdPrintAllDocument:
      return pagesFromTo(Variant::missing(), Variant::missing(), count);
    case wdPrintSelection:
      raise(err::kBadParameter, QStringLiteral("不能只打印所选内容，请选择页码范围。"));
    case wdPrintCurrentPage:
      return {currentPage(doc)};
    case wdPrintFromTo:
      return pagesFromTo(from, to, count);
    case wdPrintRangeOfPages: {
      const std::optional<std::vector<int>> listed = listedPages(pages.toString());
      if (!listed) noPages();
      std::vector<int> kept;
      // Pages past the end are dropped silently: "2, 8-12" of 10 pages leaves 2, 8, 9, 10. Order
      // and repeats stay as listed, and it is an error only when nothing is left.
      for (const int page : *listed)
        if (page <= count) kept.push_back(page);
      if (kept.empty()) noPages();
      return kept;
    }
    default:
      raise(err::kBadParameter);
  }
}

// The renderer's functions return a reason, empty on success; this turns a reason into an error.
void failIf(const QString& why) {
  if (!why.isEmpty()) raise(err::kCommandFailed, why);
}

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

int currentPage(model::Document& doc) {
  const model::Selection& sel = doc.selection();
  // Stories are compared by address, since a position in another story says nothing about the main
  // text's pages.
  if (&sel.story() != doc.mainStory().get()) return 1;
  return doc.layoutFor(doc.mainStory()).place(sel.start()).page;
}

int printedPageCount(const std::shared_ptr<model::Document>& doc) {
  return model::DocumentRenderer(doc).pageCount();
}

Variant optionsObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<OptionsObject>(app)));
}

std::optional<std::vector<int>> listedPages(const QString& pages) {
  // At most six digits, so toInt cannot overflow. The second group stays empty for a single page,
  // and an empty part, as in "2,,3", makes the whole list invalid.
  static const QRegularExpression item(QStringLiteral(R"(^\s*(\d{1,6})\s*(?:-\s*(\d{1,6})\s*)?$)"));
  std::vector<int> out;
  for (const QString& part : pages.split(u',')) {
    const QRegularExpressionMatch m = item.match(part);
    if (!m.hasMatch()) return std::nullopt;
    const int first = m.captured(1).toInt();
    const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
    if (first < 1 || last < first) return std::nullopt;
    for (int page = first; page <= last; ++page) out.push_back(page);
  }
  return out;
}

void printOut(model::Application& app, const std::shared_ptr<model::Document>& doc,
              const Args& args) {
  if (boolArg(args, 1, false)) {
    raise(err::kBadParameter, QStringLiteral("不能把打印内容追加到已有的文件之后。"));
  }
  if (intArg(args, 6, wdPrintDocumentContent) != wdPrintDocumentContent) {
    raise(err::kBadParameter, QStringLiteral("只能打印文档的内容。"));
  }
  const int copies = intArg(args, 7, 1);
  const int pageType = intArg(args, 9, wdPrintAllPages);
  // Treats the page types as one run of numbers, from all pages through odd to even.
  if (copies < 1 || pageType < wdPrintAllPages || pageType > wdPrintEvenPagesOnly)
    raise(err::kBadParameter);
  const bool toFile = boolArg(args, 10, false);
  const bool collate = boolArg(args, 11, true);
  const QString output = stringArg(args, 3);
  if (toFile && output.isEmpty()) {
    raise(err::kBadParameter, QStringLiteral("打印到文件时须给出文件名（OutputFileName）。"));
  }
  // The pages are chosen as the document prints: hidden text may take room on the screen.
  const model::PrintView view(*doc, app.printHiddenText);
  // Must follow the view's construction, since both the page count and the current page depend on
  // the layout as it prints.
  std::vector<int> pages = rangeOfPages(*doc, intArg(args, 2, wdPrintAllDocument), argAt(args, 4),
                                        argAt(args, 5), argAt(args, 8), printedPageCount(doc));
  if (pageType != wdPrintAllPages) {
    // The remainder to keep, taken from the page number and not its place in the list: odd pages
    // of 4, 5, 6 leave 5, and page 4 alone leaves none, which raises.
    const int kept = pageType == wdPrintOddPagesOnly ? 1 : 0;
    std::erase_if(pages, [&](int page) { return page % 2 != kept; });
    if (pages.empty()) noPages();
  }
  if (toFile) {
    // A file has no copy count, so the copies are put into the page order itself.
    failIf(model::writePdf(doc, absolute(output), model::printOrder(pages, copies, collate),
                           app.printHiddenText));
    return;
  }
  // Looked up only now, so printing to a file works on a system without a printer.
  const QString printer = activePrinter(app);
  if (printer.isEmpty()) raise(err::kCommandFailed, QStringLiteral("没有可用的打印机。"));
  QPrinter device(QPrinter::HighResolution);
  device.setPrinterName(printer);
  failIf(printOn(device, doc, pages, copies, collate, app.printHiddenText));
}

void exportAsFixedFormat(model::Application& app, const std::shared_ptr<model::Document>& doc,
                         const Args& args) {
  const QString output = stringArg(args, 0);
  if (output.isEmpty()) raise(err::kBadParameter);
  const Variant& format = argAt(args, 1);
  if (format.isMissing() || format.toInt() != wdExportFormatPDF) {
    raise(err::kBadParameter, QStringLiteral("只能导出为 PDF（wdExportFormatPDF）。"));
  }
  const int item = intArg(args, 7, wdExportDocumentContent);
  if (item != wdExportDocumentContent && item != wdExportDocumentWithMarkup)
    raise(err::kBadParameter, QStringLiteral("只能导出文档的内容。"));
  // The export's ranges are numbered as the print's first four are.
  const int range = intArg(args, 4, wdExportAllDocument);
  // The upper bound also keeps out the print range that needs a Pages list, as an export has none
  // to pass on.
  if (range < wdExportAllDocument || range > wdExportFromTo) raise(err::kBadParameter);
  const model::PrintView view(*doc, app.printHiddenText);
  const std::vector<int> pages =
      rangeOfPages(*doc, range, argAt(args, 5), argAt(args, 6), Variant(), printedPageCount(doc));
  failIf(model::writePdf(doc, absolute(output), pages, app.printHiddenText));
}

QString activePrinter(const model::Application& app) {
  // The default is asked for at each call, so a change in the system's settings is followed until
  // a printer is chosen.
  return app.activePrinter.isEmpty() ? QPrinterInfo::defaultPrinterName() : app.activePrinter;
}

void setActivePrinter(model::Application& app, const QString& name) {
  if (QPrinterInfo::printerInfo(name).isNull()) {
    raise(err::kBadParameter, QStringLiteral("没有名为“%1”的打印机。").arg(name));
  }
  app.activePrinter = name;
}

QString printOn(QPrinter& printer, const std::shared_ptr<model::Document>& doc,
                const std::vector<int>& pages, int copies, bool collate, bool printHiddenText) {
  // A printer set to PDF output is used only for its file name; writePdf makes the file, as for an
  // export.
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    if (printer.outputFileName().isEmpty()) return QStringLiteral("没有给出打印到的文件。");
    return model::writePdf(doc, absolute(printer.outputFileName()),
                           model::printOrder(pages, copies, collate), printHiddenText);
  }
  // Puts the origin at the paper's corner instead of the printable area's, so the printer's
  // margins do not shift the page.
  printer.setFullPage(true);
  printer.setCollateCopies(collate);
  printer.setCopyCount(copies);
  std::vector<int> order = pages;
  // When the driver cannot repeat pages, the copies go into the page order and the count returns
  // to 1, so they are not asked for twice.
  if (!printer.supportsMultipleCopies()) {
    printer.setCopyCount(1);
    order = model::printOrder(pages, copies, collate);
  }
  if (!model::printPages(doc, printer, order, printHiddenText)) {
    return QStringLiteral("无法在打印机“%1”上打印。").arg(printer.printerName());
  }
  return {};
}

}  // namespace word
