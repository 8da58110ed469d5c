#include "platform/desktop/x11_hot_keys.h"

#include <gtest/gtest.h>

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

}  // namespace
