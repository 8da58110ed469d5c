// Opens the input as a flat XML package (pkg:package), saves what was read and opens the saved
// file again: a document we could open must survive a save unchanged.
#include <cstddef>
#include <cstdint>

#include "fuzz/survives_save.h"
#include "platform/word/files/flat_package.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::packageRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::expectConvertedSurvivesSave(data, size, QStringLiteral("input.xml"),
                                    [](const QByteArray& input, const QString& name) {
                                      return word::docx::readFlatPackage(input, name);
                                    });
  return 0;
}
