#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "fuzz/package_run.h"
#include "platform/word/api/dump.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_writer.h"

namespace fuzz {

// Saves `doc` as `path` and opens it again; aborts when that fails or the
// document opened differs from the one saved.
inline void expectSurvivesSave(word::model::Document& doc,
                               const word::model::ListGalleries& galleries, const QString& path) {
  std::shared_ptr<word::model::Document> again;
  try {
    word::docx::saveDocx(doc, galleries, path);
    again = word::docx::openDocx(path, galleries);
  } catch (const word::ooxml::PackageError& e) {
    std::fprintf(stderr, "The document failed its save or reopening: %s\n", e.what());
    std::abort();
  }
  const QString before = word::dump(doc);
  const QString after = word::dump(*again);
  if (before != after) {
    std::fprintf(stderr, "Saving changed the document.\nSaved:\n%s\nOpened again:\n%s\n",
                 qPrintable(before), qPrintable(after));
    std::abort();
  }
}

// Opens the package `convert` makes of the input bytes, as a file of another kind than .docx
// opens (a reader refusing it as unreadable is what a damaged file should get), and expects the
// document read to survive a save.
inline void expectConvertedSurvivesSave(
    const uint8_t* data, size_t size, const QString& name,
    const std::function<word::ooxml::Package(const QByteArray&, const QString&)>& convert) {
  const PackageRun& run = packageRun();
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto doc = run.openConverted([&] { return convert(input, name); }, name);
  if (doc)
    expectSurvivesSave(*doc, run.galleries, run.folder.filePath(QStringLiteral("saved.docx")));
}

}  // namespace fuzz
