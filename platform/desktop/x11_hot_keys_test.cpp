#include "platform/desktop/x11_hot_keys.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace {

// Keys without an X11 equivalent (0) cannot be grabbed.
TEST(X11HotKeysTest, VirtualKeysHaveTheirKeySymbols) {
  const struct {
    const char* name;
    int virtualKey;
    unsigned long symbol;
  } cases[] = {
      {"F2", 113, 0xFFBF}, {"F1", 112, 0xFFBE}, {"F24", 135, 0xFFD5}, {"A", 'A', 'a'},
      {"Z", 'Z', 'z'},     {"0", '0', '0'},     {"9", '9', '9'},      {"Enter", 13, 0xFF0D},
      {"Esc", 27, 0xFF1B}, {"Space", 32, ' '},  {"Tab", 9, 0xFF09},   {"F25", 136, 0},
      {"period", 190, 0},  {"nothing", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(desktop::keySymOfVirtualKey(c.virtualKey), c.symbol) << c.name;
  }
}

// The key grabbed on a display of its own: F2 reaches the window from the X server, Shift+F2 does
// not, and after the release F2 no longer does.
TEST(X11HotKeysTest, GrabsTheKeyOnARealDisplayUntilReleased) {
  for (const char* tool : {"xvfb-run", "Xvfb", "xdotool"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
      GTEST_SKIP() << tool << " is not installed";
    }
  }
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  probe.setProcessEnvironment(env);
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  probe.start(QStringLiteral("xvfb-run"),
              {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-nolisten tcp"),
               QStringLiteral(X11_HOT_KEY_PROBE)});
  ASSERT_TRUE(probe.waitForFinished(30000));
  EXPECT_EQ(probe.exitCode(), 0);
  EXPECT_EQ(probe.readAllStandardOutput().toStdString(), "registered=1\npresses=2\nreleased=0\n");
}

}  // namespace
