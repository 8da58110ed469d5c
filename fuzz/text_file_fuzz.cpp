// Reads the input as a text file of the user's: UTF-8 or, where its bytes
// are no UTF-8, code page 936. Neither encoding uses the bytes of CR and LF
// inside a character, so the lines are the ones the bytes' breaks make, and
// none holds a break.
// Input: the file's bytes.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/text_file.h"

namespace {

QTemporaryDir* folder = nullptr;

// The lines that the breaks of `bytes` make: CR LF, LF or a lone CR end one,
// and what follows the last break is one more when there is any.
qsizetype linesOf(const QByteArray& bytes) {
  qsizetype lines = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    ++lines;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines + (start < bytes.size() ? 1 : 0);
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = folder->filePath(QStringLiteral("input.txt"));
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
      fail("cannot write the input");
  }
  const desktop::TextLines read = desktop::readTextLines(path);
  if (!read.ok()) fail("a file that is there was not read");
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);  // the byte-order mark is no text
  if (read.lines.size() != linesOf(bytes)) fail("the lines are not the ones the breaks make");
  for (const QString& line : read.lines)
    if (line.contains(u'\r') || line.contains(u'\n')) fail("a line holds a break");
  return 0;
}
