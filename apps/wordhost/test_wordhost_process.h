#pragma once

#include <QTemporaryDir>
#include <QUuid>
#include <QtGlobal>

// Points the process registry of the programs that drive the word processor at this build's
// word processor, listening on a socket of the test's own and keeping its settings in `dir`, so
// that tests running side by side never meet.
inline void useTestWordhost(const QTemporaryDir& dir) {
  qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  qputenv("CORVANE_WORDHOST_SOCKET",
          (QStringLiteral("wordhost-test-") + QUuid::createUuid().toString(QUuid::Id128)).toUtf8());
  qputenv("CORVANE_CONFIG_DIR", dir.filePath(QStringLiteral("config")).toUtf8());
}
