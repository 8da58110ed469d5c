/*
 * Checks the conversions with tables of input text and expected result. expectConversions() runs
 * one conversion over a list, and an expected nullopt stands for a type mismatch or a value out of
 * range. The strict functions are covered by rounding, range, notation, Boolean words and radix
 * patterns, then by text that all four must reject. Val() has its own table because it returns a
 * plain double and gives 0 where the others give nullopt.
 */
#include "platform/settings/vb_convert.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// The text is a view of a string literal, which lives for the whole program, so the view cannot
// dangle.
template <typename T>
struct Case {
  QStringView text;
  std::optional<T> expected;
};

// T is named by the caller, as the nested braces leave the compiler nothing to deduce it from;
// Convert is deduced. The text is streamed in quotes so that blanks show in a failure message.
template <typename T, typename Convert>
void expectConversions(Convert convert, std::initializer_list<Case<T>> cases) {
  for (const Case<T>& c : cases) {
    EXPECT_EQ(convert(c.text.toString()), c.expected)
        << '"' << c.text.toString().toStdString() << '"';
  }
}

constexpr int kLongMin = std::numeric_limits<int>::min();
constexpr int kLongMax = std::numeric_limits<int>::max();

TEST(VbConvertTest, IntegerConversionsRoundHalfToEven) {
  // Exact halves go to the even neighbour on both sides of zero: -2.5 gives -2 and -3.5 gives -4.
  // 2.50001 and 2.49999 are no ties and go to the nearest integer.
  expectConversions<int>(vb::CInt, {
                                       {u"2.5", 2},
                                       {u"3.5", 4},
                                       {u"-2.5", -2},
                                       {u"-3.5", -4},
                                       {u"0.5", 0},
                                       {u"1.5", 2},
                                       {u"-.5", 0},
                                       {u"2.50001", 3},
                                       {u"2.49999", 2},
                                       {u"-2.6", -3},
                                   });
  // The same rule above the Integer range: 1000000.5 goes down to an even number, 1000001.5 goes
  // up to one.
  expectConversions<int>(vb::CLng, {
                                       {u"2.5", 2},
                                       {u"3.5", 4},
                                       {u"-2.5", -2},
                                       {u"1000000.5", 1000000},
                                       {u"1000001.5", 1000002},
                                   });
}

TEST(VbConvertTest, IntegerConversionsCheckTheirRange) {
  // The limits apply after rounding, so the two ends differ. 32767.5 ties to 32768 and is out,
  // while -32768.5 ties to the even -32768 and is in.
  expectConversions<int>(vb::CInt, {
                                       {u"32767", 32767},
                                       {u"32767.4", 32767},
                                       {u"32767.5", std::nullopt},
                                       {u"32768", std::nullopt},
                                       {u"-32768", -32768},
                                       {u"-32768.5", -32768},
                                       {u"-32769", std::nullopt},
                                       {u"1e5", std::nullopt},
                                   });
  // Repeats the edge cases at 32 bits, where a double still holds the halves exactly: 2147483647.5
  // rounds out of range, and -2147483648.5 rounds to the minimum.
  expectConversions<int>(vb::CLng, {
                                       {u"32768", 32768},
                                       {u"2147483647", kLongMax},
                                       {u"2147483647.5", std::nullopt},
                                       {u"2147483648", std::nullopt},
                                       {u"-2147483648", kLongMin},
                                       {u"-2147483648.5", kLongMin},
                                       {u"-2147483649", std::nullopt},
                                       {u"1e9", 1000000000},
                                       {u"1e10", std::nullopt},
                                   });
}

TEST(VbConvertTest, AcceptsDecimalNotationsWithSurroundingBlanks) {
  // "1e-400" is too small for a double and gives 0 instead of a mismatch; its counterpart "1e400"
  // is among the rejected texts below.
  expectConversions<double>(vb::CDbl, {
                                          {u"1.25", 1.25},
                                          {u" 42 ", 42},
                                          {u"\t-7\n", -7},
                                          {u"+7", 7},
                                          {u"-.5", -0.5},
                                          {u"1.", 1},
                                          {u"007", 7},
                                          {u"1e3", 1000},
                                          {u"1.5E-2", 0.015},
                                          {u"2e+1", 20},
                                          {u"2D1", 20},
                                          {u"1e-400", 0},
                                      });
}

TEST(VbConvertTest, TrueAndFalseAreMinusOneAndZero) {
  // The words pass through the same path as numbers, so surrounding blanks and mixed case are
  // accepted here too.
  expectConversions<int>(vb::CInt, {{u"True", -1}, {u" tRUE ", -1}, {u"FALSE", 0}});
  expectConversions<int>(vb::CLng, {{u"true", -1}, {u"False", 0}});
  expectConversions<double>(vb::CDbl, {{u"TRUE", -1}, {u"false", 0}});
}

TEST(VbConvertTest, HexAndOctalAreIntegerOrLongBitPatterns) {
  // Up to 16 bits are a signed pattern, so &H8000 is -32768. &H10000 needs a 17th bit and is
  // 65536, and the trailing & makes &HFFFF& 65535; both are too large for CInt().
  expectConversions<int>(vb::CInt, {
                                       {u"&H1F", 31},
                                       {u"&h1f", 31},
                                       {u"&O17", 15},
                                       {u"&o17", 15},
                                       {u" &H7FFF ", 32767},
                                       {u"&H8000", -32768},
                                       {u"&HFFFF", -1},
                                       {u"&O177777", -1},
                                       {u"&H10000", std::nullopt},
                                       {u"&HFFFF&", std::nullopt},
                                   });
  // The value decides the width, not the number of digits: &H000000001 is 1 despite its nine
  // digits, while &H100000000 needs 33 bits and fails.
  expectConversions<int>(vb::CLng, {
                                       {u"&HFFFF", -1},
                                       {u"&HFFFF&", 65535},
                                       {u"&H10000", 65536},
                                       {u"&O200000", 65536},
                                       {u"&H7FFFFFFF", kLongMax},
                                       {u"&HFFFFFFFF", -1},
                                       {u"&H000000001", 1},
                                       {u"&H100000000", std::nullopt},
                                   });
  expectConversions<double>(vb::CDbl, {{u"&HFF", 255}, {u"&HFFFF", -1}});
}

TEST(VbConvertTest, OtherTextIsATypeMismatch) {
  // Some entries are near misses: "-&H1" starts with a sign, so it is read as decimal and has no
  // digits; "&17" lacks the H or O. The last two are digits of other scripts, which Qt's own digit
  // test would accept.
  for (const QStringView text :
       {u"",    u"   ", u"abc", u"12abc", u"1 2",    u"1.2.3",    u"--1",  u"+-1",
        u"-",   u".",   u"1e",  u"e3",    u"1,000",  u"1,5",      u"0x10", u"&H",
        u"&HG", u"&O8", u"&17", u"-&H1",  u"inf",    u"Infinity", u"nan",  u"1e400",
        u"Yes", u"On",  u"T",   u"True1", u"\u0663", u"\uFF11"}) {
    const QString s = text.toString();
    EXPECT_EQ(vb::CInt(s), std::nullopt) << s.toStdString();
    EXPECT_EQ(vb::CLng(s), std::nullopt) << s.toStdString();
    EXPECT_EQ(vb::CDbl(s), std::nullopt) << s.toStdString();
    EXPECT_EQ(vb::CBool(s), std::nullopt) << s.toStdString();
  }
}

TEST(VbConvertTest, CBoolIsTrueForTrueAndNonzeroNumbers) {
  // "-0" is false because negative zero compares equal to zero. Fractions are not rounded first,
  // so 0.1 is true although CInt() would give 0.
  expectConversions<bool>(vb::CBool, {
                                         {u"True", true},
                                         {u" fAlSe ", false},
                                         {u"0", false},
                                         {u"0.0", false},
                                         {u"-0", false},
                                         {u"&H0", false},
                                         {u"-1", true},
                                         {u"2", true},
                                         {u"0.1", true},
                                         {u"1e-3", true},
                                         {u"&HFFFF", true},
                                     });
}

TEST(VbConvertTest, ValReadsTheLeadingNumber) {
  // Blanks vanish before parsing, so "1e 2" is 100 and "&H 1F" is 31. An unfinished exponent is
  // dropped and leaves the 1 of "1e+". Overflow gives 0 for the whole text, as in "&H123456789",
  // not the digits that would have fitted.
  const struct {
    QStringView text;
    double expected;
  } cases[] = {
      {u" 1 2 3", 123}, {u"1\t2\n3", 123},   {u"  -  4", -4}, {u"1e 2", 100},  {u"12abc", 12},
      {u"1.2.3", 1.2},  {u"-3.5e2x", -350},  {u"1d2", 100},   {u".5", 0.5},    {u"1e", 1},
      {u"1e+", 1},      {u"1,000", 1},       {u"12\r3", 12},  {u"&HFF", 255},  {u"&H 1F", 31},
      {u"&HFFFF", -1},  {u"&HFFFF&", 65535}, {u"&O17", 15},   {u"&HFFG", 255}, {u"", 0},
      {u"abc", 0},      {u"True", 0},        {u"&H", 0},      {u"+-1", 0},     {u"&H123456789", 0},
      {u"1e400", 0},
  };
  for (const auto& c : cases) {
    // Allows a difference of a few units in the last place, unlike the exact comparison used for
    // the other conversions.
    EXPECT_DOUBLE_EQ(vb::Val(c.text.toString()), c.expected) << c.text.toString().toStdString();
  }
}

}  // namespace
