// Opens the input as a flat XML package (pkg:package), saves what was read and opens the saved
// file again: a document we could open must survive a save unchanged.
#include <cstddef>
#include <cstdint>

#include "fuzz/package_run.h"
#include "fuzz/survives_save.h"
#include "platform/word/files/flat_package.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::packageRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::PackageRun& run = fuzz::packageRun();
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString name = QStringLiteral("input.xml");
  const auto doc =
      run.openConverted([&] { return word::docx::readFlatPackage(input, name); }, name);
  if (!doc) return 0;
  fuzz::expectSurvivesSave(*doc, run.galleries, run.folder.filePath(QStringLiteral("saved.docx")));
  return 0;
}
