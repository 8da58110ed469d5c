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
  const std::shared_ptr<word::model::Document> doc = run.openDocx(data, size);
  if (!doc) return 0;
  fuzz::expectSurvivesSave(*doc, run.galleries, run.folder.filePath(QStringLiteral("saved.docx")));
  return 0;
}
