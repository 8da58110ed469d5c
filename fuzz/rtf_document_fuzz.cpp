// Opens the input as an RTF file, as a teacher opens one whatever its name, saves what was read
// and opens the saved file again: a document we could open must survive a save unchanged.
#include <cstddef>
#include <cstdint>

#include "fuzz/survives_save.h"
#include "platform/word/files/rtf_document.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::packageRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::expectConvertedSurvivesSave(data, size, QStringLiteral("input.rtf"),
                                    [](const QByteArray& input, const QString&) {
                                      return word::docx::rtfDocumentPackage(input);
                                    });
  return 0;
}
