#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include "fuzz/qt_app.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/text/list_model.h"

namespace fuzz {

// What the harnesses that read packages share for the whole run: the
// application object, a folder for the files they read and write, and the
// list galleries documents are read with.
struct PackageRun {
  PackageRun() { startQtApp(); }

  // Writes the input bytes as file `name` of the folder; returns its path.
  QString write(const QString& name, const uint8_t* data, size_t size) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
  }

  // Opens the input bytes as a .docx; null when the reader refuses them as unreadable, which is
  // what a damaged file should get.
  std::shared_ptr<word::model::Document> openDocx(const uint8_t* data, size_t size) const {
    const QString input = write(QStringLiteral("input.docx"), data, size);
    try {
      return word::docx::openDocx(input, galleries);
    } catch (const word::ooxml::PackageError&) {
      return nullptr;
    }
  }

  // Reads the package `load` makes of the input, as a file of another kind than .docx opens
  // (document_opening.h); null when it is refused as unreadable.
  std::shared_ptr<word::model::Document> openConverted(
      const std::function<word::ooxml::Package()>& load, const QString& name) const {
    try {
      return word::docx::openPackage(load, name, galleries);
    } catch (const word::ooxml::PackageError&) {
      return nullptr;
    }
  }

  QTemporaryDir folder;
  word::model::ListGalleries galleries;
};

// Made on first use, in LLVMFuzzerInitialize; it lives until the process ends.
inline PackageRun& packageRun() {
  static PackageRun* const run = new PackageRun;
  return *run;
}

}  // namespace fuzz
