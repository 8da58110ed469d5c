// Opens a .docx made of the input bytes as the word processor shows it: lays out every page of
// its text (lines, table cells and the shapes placed on each) and paints one of them whole, with
// its header, footer, tables and shapes, in the fonts of the machine. A document we could open
// must lay out and paint; the sanitizers and libFuzzer's limits on time and memory catch a
// fault, a hang or a runaway allocation on the way.
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "fuzz/package_run.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::packageRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::PackageRun& run = fuzz::packageRun();
  static const auto measurer = std::make_shared<word::model::QtMeasurer>();
  const std::shared_ptr<word::model::Document> doc = run.openDocx(data, size);
  if (!doc) return 0;
  doc->measurer = measurer;
  word::model::DocumentRenderer renderer(doc);
  word::model::Layout& layout = doc->layoutFor(doc->mainStory());
  const int pages = renderer.pageCount();
  for (int page = 1; page <= pages; ++page) {
    layout.linesOfPage(page);
    layout.cellsOfPage(page);
    layout.floatsOfPage(page);
  }
  // Which page is painted follows from the input, so that the corpus reaches each.
  renderer.renderPage(1 + int(size % size_t(pages)), 50);
  return 0;
}
