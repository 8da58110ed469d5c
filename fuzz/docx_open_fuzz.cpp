// Opens a .docx made of the input bytes, saves what was read and opens the
// saved file again: a document we could open must survive a save unchanged.
#include <cstddef>
#include <cstdint>

#include "fuzz/package_run.h"
#include "fuzz/survives_save.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::packageRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::PackageRun& run = fuzz::packageRun();
  const QString input = run.write(QStringLiteral("input.docx"), data, size);
  std::shared_ptr<word::model::Document> doc;
  try {
    doc = word::docx::openDocx(input, run.galleries);
  } catch (const word::ooxml::PackageError&) {
    return 0;  // refused as unreadable: what a damaged file should get
  }
  fuzz::expectSurvivesSave(*doc, run.galleries, run.folder.filePath(QStringLiteral("saved.docx")));
  return 0;
}
