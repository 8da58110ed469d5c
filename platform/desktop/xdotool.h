#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "platform/desktop/event_pump.h"

// What the tests that make the user's clicks and keys on a real X server share: xdotool makes
// them, as the server would receive them from the mouse and the keyboard.
namespace desktop {

// Why such a test cannot run here (no X server, or no xdotool), or empty.
inline QString xdotoolUnavailable() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return QStringLiteral("No X server: run this test with QT_QPA_PLATFORM=xcb and DISPLAY set.");
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return QStringLiteral("xdotool is not installed; it makes the X server's clicks and keys.");
  return {};
}

// Runs xdotool with `args` while this process goes on handling its events, as a program does
// while the user types and clicks; a failure fails the test. A loaded machine may take long.
inline void runXdotool(const QStringList& args) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), args);
  ASSERT_TRUE(xdotool.waitForStarted());
  ASSERT_TRUE(pumpUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 120000));
  ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

}  // namespace desktop
