/*
 * Checks the code page conversion both ways against a table of known codes, then the answers for
 * input that has no counterpart.
 */
#include "platform/desktop/cp936.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(Cp936Test, CodesOfCharactersAndBack) {
  const struct {
    char32_t ch;
    int code;
  } cases[] = {
      {U'A', 65},      {U'~', 126},     {U'＋', 0xA3AB}, {U'－', 0xA3AD},
      {U'＝', 0xA3BD}, {U'化', 0xBBAF}, {U'．', 0xA3AE}, {U'℃', 0xA1E6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(desktop::cp936Code(c.ch), c.code) << std::hex << c.code;
    EXPECT_EQ(desktop::fromCp936Code(c.code), QString::fromUcs4(&c.ch, 1)) << std::hex << c.code;
  }
}

TEST(Cp936Test, CharactersOutsideTheCodePageAndInvalidCodes) {
  EXPECT_EQ(desktop::cp936Code(U'\U0001F600'), '?');
  // 0xFFFF passes the range check and is refused by the converter; the two codes below are turned
  // away before it.
  EXPECT_EQ(desktop::fromCp936Code(0xFFFF), u""_s);
  EXPECT_EQ(desktop::fromCp936Code(-1), u""_s);
  EXPECT_EQ(desktop::fromCp936Code(0x10000), u""_s);
}

}  // namespace
