#include "atoms/configuration_rule.h"

#include <array>

namespace atoms {
namespace {

// One form of a row: the text before the count that follows from the charge and the text
// after it; without such a count, the whole text is `before`.
struct FormText {
  const char* before;
  const char* after;
};

// A run of charges written alike. `less` is what the charge is less to give the count between
// the two parts of each form; -1 when the row has no such count.
struct ConfigurationRow {
  int first;
  int last;
  int less;
  std::array<FormText, 3> forms;  // full, noble-gas core, valence
};

constexpr int kFixed = -1;

// The filled inner shells spelt out once, as every full form begins with some of them.
#define UPTO_3P "1s22s22p63s23p6"
#define UPTO_4P UPTO_3P "3d104s24p6"
#define UPTO_5P UPTO_4P "4d10"

constexpr ConfigurationRow kConfigurationRows[] = {
    {1, 1, kFixed, {{{"1s1", ""}, {"1s1", ""}, {"1s1", ""}}}},
    {2, 2, kFixed, {{{"1s2", ""}, {"1s2", ""}, {"1s2", ""}}}},
    {3, 4, 2, {{{"1s22s", ""}, {"[He]2s", ""}, {"2s", ""}}}},
    {5, 10, 4, {{{"1s22s22p", ""}, {"[He]2s22p", ""}, {"2s22p", ""}}}},
    {11, 12, 10, {{{"1s22s22p63s", ""}, {"[Ne]3s", ""}, {"3s", ""}}}},
    {13, 18, 12, {{{"1s22s22p63s23p", ""}, {"[Ne]3s23p", ""}, {"3s23p", ""}}}},
    {19, 20, 18, {{{UPTO_3P "4s", ""}, {"[Ar]4s", ""}, {"4s", ""}}}},
    {21, 23, 20, {{{UPTO_3P "3d", "4s2"}, {"[Ar]3d", "4s2"}, {"3d", "4s2"}}}},
    // Chromium and copper: a half-filled or filled 3d takes one of the 4s electrons.
    {24, 24, 19, {{{UPTO_3P "3d", "4s1"}, {"[Ar]3d", "4s1"}, {"3d", "4s1"}}}},
    {25, 28, 20, {{{UPTO_3P "3d", "4s2"}, {"[Ar]3d", "4s2"}, {"3d", "4s2"}}}},
    {29, 29, 19, {{{UPTO_3P "3d", "4s1"}, {"[Ar]3d", "4s1"}, {"3d", "4s1"}}}},
    {30, 30, 20, {{{UPTO_3P "3d", "4s2"}, {"[Ar]3d", "4s2"}, {"3d", "4s2"}}}},
    {31, 36, 30, {{{UPTO_3P "3d104s24p", ""}, {"[Ar]3d104s24p", ""}, {"4s24p", ""}}}},
    {37, 38, 36, {{{UPTO_4P "5s", ""}, {"[Kr]5s", ""}, {"5s", ""}}}},
    {39, 40, 38, {{{UPTO_4P "4d", "5s2"}, {"[Kr]4d", "5s2"}, {"4d", "5s2"}}}},
    {41, 41, kFixed, {{{UPTO_4P "4d45s1", ""}, {"[Kr]4d45s1", ""}, {"4d45s1", ""}}}},
    {42, 43, 41, {{{UPTO_4P "4d55s", ""}, {"[Kr]4d55s", ""}, {"4d55s", ""}}}},
    {44, 45, 37, {{{UPTO_4P "4d", "5s1"}, {"[Kr]4d", "5s1"}, {"4d", "5s1"}}}},
    {46, 46, kFixed, {{{UPTO_5P, ""}, {"[Kr]4d10", ""}, {"4d10", ""}}}},
    {47, 48, 46, {{{UPTO_5P "5s", ""}, {"[Kr]4d105s", ""}, {"4d105s", ""}}}},
    {49, 54, 48, {{{UPTO_5P "5s25p", ""}, {"[Kr]4d105s25p", ""}, {"5s25p", ""}}}},
    {55, 56, 54, {{{UPTO_5P "5s25p66s", ""}, {"[Xe]6s", ""}, {"6s", ""}}}},
    {57, 57, kFixed, {{{UPTO_5P "5s25p65d16s2", ""}, {"[Xe]5d16s2", ""}, {"5d16s2", ""}}}},
    // From cerium on the core is xenon's: 4f fills (taking lanthanum's 5d electron back
    // except in cerium, gadolinium and lutetium), then 5d, 6s and 6p.
    {58, 58, kFixed, {{{UPTO_5P "4f15s25p65d16s2", ""}, {"[Xe]4f15d16s2", ""}, {"4f15d16s2", ""}}}},
    {59, 63, 56, {{{UPTO_5P "4f", "5s25p66s2"}, {"[Xe]4f", "6s2"}, {"4f", "6s2"}}}},
    {64, 64, kFixed, {{{UPTO_5P "4f75s25p65d16s2", ""}, {"[Xe]4f75d16s2", ""}, {"4f75d16s2", ""}}}},
    {65, 70, 56, {{{UPTO_5P "4f", "5s25p66s2"}, {"[Xe]4f", "6s2"}, {"4f", "6s2"}}}},
    {71,
     71,
     kFixed,
     {{{UPTO_5P "4f145s25p65d16s2", ""}, {"[Xe]4f145d16s2", ""}, {"4f145d16s2", ""}}}},
    {72, 77, 70, {{{UPTO_5P "4f145s25p65d", "6s2"}, {"[Xe]4f145d", "6s2"}, {"5d", "6s2"}}}},
    // Platinum and gold: 5d takes one of the 6s electrons.
    {78, 79, 69, {{{UPTO_5P "4f145s25p65d", "6s1"}, {"[Xe]4f145d", "6s1"}, {"5d", "6s1"}}}},
    {80, 80, 70, {{{UPTO_5P "4f145s25p65d", "6s2"}, {"[Xe]4f145d", "6s2"}, {"5d", "6s2"}}}},
    {81, 86, 80, {{{UPTO_5P "4f145s25p65d106s26p", ""}, {"[Xe]4f145d106s26p", ""}, {"6s26p", ""}}}},
    {87, 88, 86, {{{UPTO_5P "4f145s25p65d106s26p67s", ""}, {"[Rn]7s", ""}, {"7s", ""}}}},
};

#undef UPTO_3P
#undef UPTO_4P
#undef UPTO_5P

}  // namespace

std::optional<QString> ConfigurationRule(int charge, ConfigurationForm form) {
  for (const ConfigurationRow& row : kConfigurationRows) {
    if (charge < row.first || charge > row.last) continue;
    const FormText& text = row.forms[size_t(form)];
    QString result = QString::fromLatin1(text.before);
    if (row.less != kFixed) result += QString::number(charge - row.less);
    return result + QString::fromLatin1(text.after);
  }
  return std::nullopt;
}

}  // namespace atoms
