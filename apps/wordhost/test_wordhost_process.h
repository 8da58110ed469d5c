#pragma once

#include <QTemporaryDir>
#include <QUuid>
#include <QtGlobal>

#include "platform/word/api/application.h"

// Points the process registry of the programs that drive the word processor at this build's
// word processor, listening on a socket of the test's own and keeping its settings in `dir`, so
// that tests running side by side never meet.
inline void useTestWordhost(const QTemporaryDir& dir) {
  qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  qputenv("CORVANE_WORDHOST_SOCKET",
          (QStringLiteral("wordhost-test-") + QUuid::createUuid().toString(QUuid::Id128)).toUtf8());
  qputenv("CORVANE_CONFIG_DIR", dir.filePath(QStringLiteral("config")).toUtf8());
}

// A teacher's edit of the active document: the first `deleted` removed, then `typed` at the end.
// False, changing nothing, when the document holds no `deleted`.
inline bool deleteThenTypeAtEnd(const word::Application& app, const QString& deleted,
                                const QString& typed) {
  const word::Selection sel = app.selection();
  sel.homeKey(word::wdStory);
  sel.find().setText(deleted);
  if (!sel.find().execute()) return false;
  sel.remove();
  sel.endKey(word::wdStory);
  sel.typeText(typed);
  return true;
}
