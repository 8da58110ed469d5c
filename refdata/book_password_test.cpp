#include "refdata/book_password.h"

#include <gtest/gtest.h>

namespace refdata {
namespace {

// Twenty printable ASCII characters, the same at every call.
TEST(BookPasswordTest, TwentyPrintableCharactersEveryTime) {
  const QString password = BuildBookPassword();
  EXPECT_EQ(password.size(), 20);
  EXPECT_EQ(BuildBookPassword(), password);
  for (const QChar c : password) EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << int(c.unicode());
}

}  // namespace
}  // namespace refdata
