#include "platform/word/text/gap_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace word::model {
namespace {

// Random inserts and erases at random places must leave the buffer equal to
// a plain vector given the same edits; this walks the gap in both directions
// and through several growths.
TEST(GapBufferTest, MatchesAPlainVectorUnderRandomEdits) {
  GapBuffer<int> buffer;
  std::vector<int> expected;
  std::mt19937 rng(12345);
  int next = 0;
  for (int step = 0; step < 5000; ++step) {
    const std::size_t pos = expected.empty() ? 0 : rng() % (expected.size() + 1);
    if (rng() % 3 != 0 || expected.empty()) {
      const int n = 1 + static_cast<int>(rng() % 7);
      std::vector<int> items;
      for (int i = 0; i < n; ++i) items.push_back(next++);
      buffer.insert(pos, items.data(), items.size());
      expected.insert(expected.begin() + pos, items.begin(), items.end());
    } else {
      const std::size_t at = pos == expected.size() ? pos - 1 : pos;
      const std::size_t n = std::min<std::size_t>(1 + rng() % 5, expected.size() - at);
      buffer.erase(at, n);
      expected.erase(expected.begin() + at, expected.begin() + at + n);
    }
    ASSERT_EQ(buffer.size(), expected.size());
  }
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(buffer[i], expected[i]) << i;
}

}  // namespace
}  // namespace word::model
