/*
 * Tests the conversions of the variant value and the helpers that read arguments, covering both
 * results and the error codes raised. Failing conversions run inside errorOf, which hands back the
 * code for comparison.
 */
#include "platform/word/base/variant.h"

#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/automation_error.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

TEST(VariantTest, NumericConversions) {
  EXPECT_EQ(Variant(true).toInt(), -1);
  EXPECT_EQ(Variant(2.5).toInt(), 2);  // half to even
  EXPECT_EQ(Variant(3.5).toInt(), 4);
  EXPECT_EQ(Variant(u"12"_s).toInt(), 12);
  // The spaces around the number are accepted by the text conversion.
  EXPECT_EQ(Variant(u" 1.5 "_s).toDouble(), 1.5);
  EXPECT_EQ(Variant().toInt(), 0);
  EXPECT_EQ(errorOf([] { Variant(u"abc"_s).toInt(); }), err::kTypeMismatch);
  EXPECT_EQ(errorOf([] { Variant(1e12).toInt(); }), err::kOverflow);
  // A missing value raises, whereas the empty one above converts to 0.
  EXPECT_EQ(errorOf([] { Variant::missing().toInt(); }), err::kTypeMismatch);
}

TEST(VariantTest, BooleansAndText) {
  EXPECT_TRUE(Variant(-1).toBool());
  EXPECT_TRUE(Variant(9999999).toBool());
  EXPECT_FALSE(Variant(0).toBool());
  EXPECT_TRUE(Variant(u"true"_s).toBool());
  EXPECT_EQ(errorOf([] { Variant(u"maybe"_s).toBool(); }), err::kTypeMismatch);
  EXPECT_EQ(Variant(true).toString(), u"True"_s);
  EXPECT_EQ(Variant(10.5).toString(), u"10.5"_s);
  EXPECT_EQ(Variant(-4051).toString(), u"-4051"_s);
}

TEST(VariantTest, ObjectsAndMissingArguments) {
  EXPECT_EQ(errorOf([] { Variant(5).toObject(); }), err::kObjectRequired);
  // An object variant with a null pointer raises the same error as a number does.
  EXPECT_EQ(errorOf([] { Variant(DispatchPtr()).toObject(); }), err::kObjectRequired);
  const Args args{Variant(7), Variant::missing()};
  EXPECT_EQ(intArg(args, 0, 1), 7);
  EXPECT_EQ(intArg(args, 1, 1), 1);
  // Index 1 holds an explicit missing value and index 5 lies past the two arguments; both yield
  // the fallback.
  EXPECT_EQ(intArg(args, 5, 3), 3);
  EXPECT_TRUE(argAt(args, 9).isMissing());
}

}  // namespace
}  // namespace word
