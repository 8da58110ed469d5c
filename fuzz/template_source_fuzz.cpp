// Reads the input as the source of a template, the language the shipped
// templates are written in: a source is read whole or refused with an error
// naming its line; whatever numbers it holds, nothing it makes is drawn
// beyond the word processor's limits (the sanitizers watch the conversions).
// Pictures are read from a folder holding one small picture, "p.png".
// Input: the source in UTF-8.
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "assets/templates/template_source.h"
#include "fuzz/qt_app.h"

namespace {

QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQtApp();
  folder = new QTemporaryDir;
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  if (!picture.save(folder->filePath(QStringLiteral("p.png")))) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  try {
    templates::parseTemplateSource(source, folder->path());
  } catch (const templates::SourceError& e) {
    // Every error of a line says which; only a block left open reaches the end of the file.
    const QString message = QString::fromUtf8(e.what());
    if (!message.startsWith(QStringLiteral("line ")) && !message.endsWith(u"end of the file")) {
      std::fprintf(stderr, "An error without its line: %s\n", e.what());
      std::abort();
    }
  }
  return 0;
}
