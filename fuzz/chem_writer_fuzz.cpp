// The chemistry writer over an in-process word processor that has the
// shipped templates loaded; what it writes must survive a save unchanged.
// Input: a flags byte, then the line or text as UTF-8. Bit 0 of the flags
// writes it as text (WriteChemText) instead of as the input line; the other
// bits are the writer's settings (ChemSession).
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz/chem_session.h"
#include "fuzz/qt_app.h"
#include "fuzz/survives_save.h"

namespace {

// Longer lines only repeat what shorter ones reach, and slowly.
constexpr int kMaxChars = 200;

// The program folder, with a copy of the shipped templates, and the
// templates as read from there.
QTemporaryDir* programFolder = nullptr;
const std::vector<word::model::Template>* addIns = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQtApp();
  programFolder = new QTemporaryDir;
  addIns = new std::vector(fuzz::installTemplates(programFolder->path()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1))
          .left(kMaxChars);
  fuzz::ChemSession session(programFolder->path(), *addIns, data[0]);
  if (data[0] & 1) {
    session.writeText(text);
  } else {
    session.writeLine(text);
  }
  fuzz::expectSurvivesSave(session.document(), session.galleries(),
                           programFolder->filePath(QStringLiteral("saved.docx")));
  return 0;
}
