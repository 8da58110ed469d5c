/*
 * Checks that both password functions return the same 16 characters and that a repeated call
 * changes nothing.
 */
#include "engine/db_password.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DbPasswordTest, BothBuildersGiveTheSameSixteenCharacters) {
  const QString password = GetDbPassword();
  EXPECT_EQ(password.size(), 16);
  EXPECT_EQ(GetDbPassword(), password);
  EXPECT_EQ(BuildDbPassword(), password);
}

}  // namespace
}  // namespace engine
