#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "platform/word/remote/process_registry.h"

namespace wordhost {

// For tests across processes: starts `program` as programs start the word processor, hidden and
// without documents, and attaches to it through `registry`; a test failure and an empty
// application when it never answers.
inline word::Application StartHiddenWordhost(QProcess& process, word::ProcessRegistry& registry,
                                             const QString& program) {
  process.start(program, {QStringLiteral("--automation")});
  EXPECT_TRUE(process.waitForStarted(10000));
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 15000) {
    try {
      return registry.getRunning();
    } catch (const word::AutomationError&) {
      QThread::msleep(20);
    }
  }
  ADD_FAILURE() << "wordhost did not answer";
  return {};
}

}  // namespace wordhost
