#include "atoms/nuclear_charge.h"

#include <gtest/gtest.h>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

struct ChargeCase {
  QString text;
  std::optional<int> charge;
};

// The diagram takes any decimal number and rounds it, halves to the even neighbour.
TEST(NuclearChargeTest, DiagramChargeIsARoundedDecimalNumber) {
  const ChargeCase cases[] = {
      {u"11"_s, 11},    {u" 11 "_s, 11},     {u"+11"_s, 11},        {u"-1"_s, -1},
      {u"5.5"_s, 6},    {u"4.5"_s, 4},       {u"-4.5"_s, -4},       {u"6.49"_s, 6},
      {u".5"_s, 0},     {u"1e2"_s, 100},     {u"1.05E1"_s, 10},     {u"2e-1"_s, 0},
      {u"05"_s, 5},     {u"32767"_s, 32767}, {u"-32768"_s, -32768}, {u"32768"_s, {}},
      {u"40000"_s, {}}, {u"1e5"_s, {}},      {u"abc"_s, {}},        {u"11a"_s, {}},
      {u"1 1"_s, {}},   {u"&H1F"_s, {}},     {u"True"_s, {}},       {u"."_s, {}},
      {u"+"_s, {}},     {u"e2"_s, {}},       {u"1e"_s, {}},         {QString(), {}},
      {u"   "_s, {}},
  };
  for (const ChargeCase& c : cases) {
    EXPECT_EQ(DiagramCharge(c.text), c.charge) << c.text.toStdString();
  }
}

// A configuration is looked up by the plain numbers 1 to 88 only.
TEST(NuclearChargeTest, ConfigurationChargeIsAPlainNumberUpTo88) {
  const ChargeCase cases[] = {
      {u"1"_s, 1},    {u"26"_s, 26},  {u" 5 "_s, 5},  {u"88"_s, 88},   {u"89"_s, {}},
      {u"100"_s, {}}, {u"0"_s, {}},   {u"05"_s, {}},  {u"5.0"_s, {}},  {u"+5"_s, {}},
      {u"-5"_s, {}},  {u"1e1"_s, {}}, {u"abc"_s, {}}, {QString(), {}}, {u"5 5"_s, {}},
  };
  for (const ChargeCase& c : cases) {
    EXPECT_EQ(ConfigurationCharge(c.text), c.charge) << c.text.toStdString();
  }
}

// The name prefix reads the leading number, rounds it and takes 0 to 103.
TEST(NuclearChargeTest, NamedChargeRoundsTheLeadingNumber) {
  const ChargeCase cases[] = {
      {u"26"_s, 26},  {u"1.5"_s, 2},  {u"2.5"_s, 2},  {u"0.4"_s, 0},
      {u"abc"_s, 0},  {QString(), 0}, {u"26x"_s, 26}, {u"103"_s, 103},
      {u"104"_s, {}}, {u"-1"_s, {}},  {u"-0.5"_s, 0},
  };
  for (const ChargeCase& c : cases) {
    EXPECT_EQ(NamedCharge(c.text), c.charge) << c.text.toStdString();
  }
}

}  // namespace
}  // namespace atoms
