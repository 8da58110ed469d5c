#include "resources/alias_box.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace resources {
namespace {

// Keys typed one after another into the box, with what it shows after each. Backspace is
// passed on to the box, which removes the character before the caret.
TEST(AliasBox, KeepsLettersAndDigitsInBraces) {
  AliasBox box;
  const struct {
    int key;
    QString shown;
  } keys[] = {
      {'a', u"{a}"_s}, {'B', u"{aB}"_s}, {'7', u"{aB7}"_s}, {'-', u"{aB7}"_s}, {' ', u"{aB7}"_s},
      {8, u"{aB}"_s},  {8, u"{a}"_s},    {8, u"{}"_s},      {8, u"}"_s},       {'x', u"{x}"_s},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    aliasKeyDown(box);
    if (aliasKeyPress(box, k.key)) {
      // What the box does with Backspace.
      if (box.caret > 0) {
        box.text.remove(box.caret - 1, 1);
        --box.caret;
      }
    }
    EXPECT_EQ(box.text, k.shown);
  }
  AliasBox broken{u"{"_s, 1};
  EXPECT_FALSE(aliasKeyPress(broken, 'q'));
  EXPECT_EQ(broken.text, u"{q}"_s);
  AliasBox caretAtStart{u"{ab}"_s, 0};
  aliasKeyPress(caretAtStart, 'c');
  EXPECT_EQ(caretAtStart.text, u"{abc}"_s);
  EXPECT_EQ(caretAtStart.caret, 4);
}

}  // namespace
}  // namespace resources
