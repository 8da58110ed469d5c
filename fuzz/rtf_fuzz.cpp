// Reads the input as RTF, as the rich-text box takes it from another box,
// writes what it read and reads that again. Reading any RTF is free of
// undefined behaviour (the sanitizers watch); what the writer writes is
// 7-bit, and once written and read, content reads back exactly as it was.
// Input: the RTF in UTF-8.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/rich_text_rtf.h"

namespace {

[[noreturn]] void fail(const char* what, const QString& rtf) {
  std::fprintf(stderr, "%s\n%s\n", what, qPrintable(rtf));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString font = QStringLiteral("宋体");
  const std::vector<forms::RichParagraph> read = forms::richTextFromRtf(input);
  if (read.empty()) fail("no paragraph read from", input);
  // The first writing settles what RTF cannot say as it was (empty runs, font names with
  // blanks round them, control characters); from then on nothing changes.
  const QString written = forms::richTextToRtf(read, font);
  for (const QChar c : written)
    if (c.unicode() >= 0x80) fail("the writer wrote beyond 7 bits", written);
  const std::vector<forms::RichParagraph> settled = forms::richTextFromRtf(written);
  const QString again = forms::richTextToRtf(settled, font);
  if (forms::richTextFromRtf(again) != settled) fail("content changed when read back", again);
  if (again != written && forms::richTextToRtf(forms::richTextFromRtf(again), font) != again)
    fail("the writing does not settle", again);
  return 0;
}
