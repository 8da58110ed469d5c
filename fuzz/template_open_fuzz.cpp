// Loads a template made of the input bytes, inserts each of its AutoText
// entries into a document, then writes the template and loads it again: a
// template we could load must survive a save, its entries unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/package_run.h"
#include "platform/word/api/dump.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/document/autotext.h"
#include "platform/word/files/docx_template.h"

namespace {

// The entries' names and contents, one after the other.
QString dumped(const word::model::Template& t) {
  QString all;
  for (const word::model::AutoTextEntry& entry : t.entries) {
    all += entry.name + u'\n' + word::dump(*entry.content) + u'\n';
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::packageRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::PackageRun& run = fuzz::packageRun();
  const QString input = run.write(QStringLiteral("input.dot"), data, size);
  const QString saved = run.folder.filePath(QStringLiteral("saved.dot"));
  word::model::Template loaded;
  try {
    loaded = word::docx::readTemplate(input);
  } catch (const word::AutomationError&) {
    return 0;  // refused as no readable template
  }
  word::model::Document doc(QStringLiteral("entries"));
  for (const word::model::AutoTextEntry& entry : loaded.entries) {
    word::model::insertAutoText(doc, doc.selection().span(), entry);
  }
  word::model::Template again;
  try {
    word::docx::writeTemplate(loaded, run.galleries, saved);
    again = word::docx::readTemplate(saved);
  } catch (const word::AutomationError& e) {
    std::fprintf(stderr, "A template that loaded failed its save or loading again: %s\n",
                 qPrintable(e.description()));
    std::abort();
  }
  const QString before = dumped(loaded);
  const QString after = dumped(again);
  if (before != after) {
    std::fprintf(stderr, "Saving changed the template.\nLoaded:\n%s\nSaved and loaded:\n%s\n",
                 qPrintable(before), qPrintable(after));
    std::abort();
  }
  return 0;
}
