// The word processor's add-in registry as it reads a settings file anyone may have edited, and
// the trust check of the libraries it names. Input: the text of the settings file, then, after
// NUL bytes, a ProgID, a friendly name and a description to register a trusted library with.
// Each listed add-in's library is judged (never loaded); the registration must then be listed
// as given, and taking it back must remove it.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/office/addin_registry.h"
#include "platform/office/library_trust.h"
#include "platform/settings/settings_store.h"

namespace {

// A library nobody but its owner may change, in a folder of its own below the current one (the
// run's folder; the system's temporary folder is writable by all).
const QString& trustedLibrary() {
  static const QString path = [] {
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("trusted"));
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const QString library = folder + QStringLiteral("/libAddIn.so");
    QFile file(library);
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.close();
    ::chmod(QFile::encodeName(library).constData(), 0644);
    if (!office::whyUntrusted(library).isEmpty()) std::abort();
    return library;
  }();
  return path;
}

[[noreturn]] void fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const QList<QByteArray> fields = input.split('\0');
  static QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("wordhost.ini")));
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(fields[0]);
  file.close();
  settings::Store store(folder.path());

  for (const auto& addIn : office::registeredAddIns(store)) (void)office::whyUntrusted(addIn.path);
  if (fields.size() < 4) return 0;

  const word::model::ComAddIn made{QString::fromUtf8(fields[1]), trustedLibrary(),
                                   QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3]), 3};
  const QString error = office::registerAddIn(store, made);
  if (made.progId.isEmpty()) {
    if (error.isEmpty()) fail("registered without a ProgID", error);
    return 0;
  }
  if (!error.isEmpty()) fail("refused", error);
  const auto listed = office::registeredAddIns(store);
  const auto found = std::find_if(listed.begin(), listed.end(), [&](const auto& a) {
    return a.progId.compare(made.progId, Qt::CaseInsensitive) == 0;
  });
  if (found == listed.end()) fail("not listed", made.progId);
  if (found->path != made.path || found->friendlyName != made.friendlyName ||
      found->description != made.description || found->loadBehavior != 3) {
    fail("listed otherwise",
         found->progId + u'|' + found->friendlyName + u'|' + found->description);
  }
  const QString undone = office::unregisterAddIn(store, made.path, made.progId);
  if (!undone.isEmpty()) fail("not taken back", undone);
  for (const auto& a : office::registeredAddIns(store)) {
    if (a.progId.compare(made.progId, Qt::CaseInsensitive) == 0) fail("still listed", a.progId);
  }
  return 0;
}
