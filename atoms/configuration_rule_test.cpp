/*
 * Checks the configuration texts in two independent ways and then the refusal of charges outside
 * the range. The first test compares all three forms with a table of literal strings. The second
 * uses no table: it parses the full and core texts back into electron counts per subshell, expands
 * a bracketed core through the rule itself, and compares sums and subshells with the charge. The
 * valence form is therefore held only by the table, and a new charge range needs the table, the
 * loop bounds and the refused charges changed together.
 */
#include "atoms/configuration_rule.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

// One expected row. The texts run counts and shell numbers together, so 3d104s2 means ten
// electrons in 3d and two in 4s.
struct Configuration {
  int charge;
  QString full;
  QString core;
  // Not always the core form without its bracket: for charge 31 the core form is [Ar]3d104s24p1
  // but the valence form is 4s24p1, the filled 3d being left out. It has to be spelt out in each
  // row.
  QString valence;
};

// Every element the rule knows, in its three forms.
const Configuration kConfigurations[] = {
    {1, u"1s1"_s, u"1s1"_s, u"1s1"_s},
    {2, u"1s2"_s, u"1s2"_s, u"1s2"_s},
    {3, u"1s22s1"_s, u"[He]2s1"_s, u"2s1"_s},
    {4, u"1s22s2"_s, u"[He]2s2"_s, u"2s2"_s},
    {5, u"1s22s22p1"_s, u"[He]2s22p1"_s, u"2s22p1"_s},
    {6, u"1s22s22p2"_s, u"[He]2s22p2"_s, u"2s22p2"_s},
    {7, u"1s22s22p3"_s, u"[He]2s22p3"_s, u"2s22p3"_s},
    {8, u"1s22s22p4"_s, u"[He]2s22p4"_s, u"2s22p4"_s},
    {9, u"1s22s22p5"_s, u"[He]2s22p5"_s, u"2s22p5"_s},
    {10, u"1s22s22p6"_s, u"[He]2s22p6"_s, u"2s22p6"_s},
    {11, u"1s22s22p63s1"_s, u"[Ne]3s1"_s, u"3s1"_s},
    {12, u"1s22s22p63s2"_s, u"[Ne]3s2"_s, u"3s2"_s},
    {13, u"1s22s22p63s23p1"_s, u"[Ne]3s23p1"_s, u"3s23p1"_s},
    {14, u"1s22s22p63s23p2"_s, u"[Ne]3s23p2"_s, u"3s23p2"_s},
    {15, u"1s22s22p63s23p3"_s, u"[Ne]3s23p3"_s, u"3s23p3"_s},
    {16, u"1s22s22p63s23p4"_s, u"[Ne]3s23p4"_s, u"3s23p4"_s},
    {17, u"1s22s22p63s23p5"_s, u"[Ne]3s23p5"_s, u"3s23p5"_s},
    {18, u"1s22s22p63s23p6"_s, u"[Ne]3s23p6"_s, u"3s23p6"_s},
    {19, u"1s22s22p63s23p64s1"_s, u"[Ar]4s1"_s, u"4s1"_s},
    {20, u"1s22s22p63s23p64s2"_s, u"[Ar]4s2"_s, u"4s2"_s},
    {21, u"1s22s22p63s23p63d14s2"_s, u"[Ar]3d14s2"_s, u"3d14s2"_s},
    {22, u"1s22s22p63s23p63d24s2"_s, u"[Ar]3d24s2"_s, u"3d24s2"_s},
    {23, u"1s22s22p63s23p63d34s2"_s, u"[Ar]3d34s2"_s, u"3d34s2"_s},
    {24, u"1s22s22p63s23p63d54s1"_s, u"[Ar]3d54s1"_s, u"3d54s1"_s},
    {25, u"1s22s22p63s23p63d54s2"_s, u"[Ar]3d54s2"_s, u"3d54s2"_s},
    {26, u"1s22s22p63s23p63d64s2"_s, u"[Ar]3d64s2"_s, u"3d64s2"_s},
    {27, u"1s22s22p63s23p63d74s2"_s, u"[Ar]3d74s2"_s, u"3d74s2"_s},
    {28, u"1s22s22p63s23p63d84s2"_s, u"[Ar]3d84s2"_s, u"3d84s2"_s},
    {29, u"1s22s22p63s23p63d104s1"_s, u"[Ar]3d104s1"_s, u"3d104s1"_s},
    {30, u"1s22s22p63s23p63d104s2"_s, u"[Ar]3d104s2"_s, u"3d104s2"_s},
    {31, u"1s22s22p63s23p63d104s24p1"_s, u"[Ar]3d104s24p1"_s, u"4s24p1"_s},
    {32, u"1s22s22p63s23p63d104s24p2"_s, u"[Ar]3d104s24p2"_s, u"4s24p2"_s},
    {33, u"1s22s22p63s23p63d104s24p3"_s, u"[Ar]3d104s24p3"_s, u"4s24p3"_s},
    {34, u"1s22s22p63s23p63d104s24p4"_s, u"[Ar]3d104s24p4"_s, u"4s24p4"_s},
    {35, u"1s22s22p63s23p63d104s24p5"_s, u"[Ar]3d104s24p5"_s, u"4s24p5"_s},
    {36, u"1s22s22p63s23p63d104s24p6"_s, u"[Ar]3d104s24p6"_s, u"4s24p6"_s},
    {37, u"1s22s22p63s23p63d104s24p65s1"_s, u"[Kr]5s1"_s, u"5s1"_s},
    {38, u"1s22s22p63s23p63d104s24p65s2"_s, u"[Kr]5s2"_s, u"5s2"_s},
    {39, u"1s22s22p63s23p63d104s24p64d15s2"_s, u"[Kr]4d15s2"_s, u"4d15s2"_s},
    {40, u"1s22s22p63s23p63d104s24p64d25s2"_s, u"[Kr]4d25s2"_s, u"4d25s2"_s},
    {41, u"1s22s22p63s23p63d104s24p64d45s1"_s, u"[Kr]4d45s1"_s, u"4d45s1"_s},
    {42, u"1s22s22p63s23p63d104s24p64d55s1"_s, u"[Kr]4d55s1"_s, u"4d55s1"_s},
    {43, u"1s22s22p63s23p63d104s24p64d55s2"_s, u"[Kr]4d55s2"_s, u"4d55s2"_s},
    {44, u"1s22s22p63s23p63d104s24p64d75s1"_s, u"[Kr]4d75s1"_s, u"4d75s1"_s},
    {45, u"1s22s22p63s23p63d104s24p64d85s1"_s, u"[Kr]4d85s1"_s, u"4d85s1"_s},
    {46, u"1s22s22p63s23p63d104s24p64d10"_s, u"[Kr]4d10"_s, u"4d10"_s},
    {47, u"1s22s22p63s23p63d104s24p64d105s1"_s, u"[Kr]4d105s1"_s, u"4d105s1"_s},
    {48, u"1s22s22p63s23p63d104s24p64d105s2"_s, u"[Kr]4d105s2"_s, u"4d105s2"_s},
    {49, u"1s22s22p63s23p63d104s24p64d105s25p1"_s, u"[Kr]4d105s25p1"_s, u"5s25p1"_s},
    {50, u"1s22s22p63s23p63d104s24p64d105s25p2"_s, u"[Kr]4d105s25p2"_s, u"5s25p2"_s},
    {51, u"1s22s22p63s23p63d104s24p64d105s25p3"_s, u"[Kr]4d105s25p3"_s, u"5s25p3"_s},
    {52, u"1s22s22p63s23p63d104s24p64d105s25p4"_s, u"[Kr]4d105s25p4"_s, u"5s25p4"_s},
    {53, u"1s22s22p63s23p63d104s24p64d105s25p5"_s, u"[Kr]4d105s25p5"_s, u"5s25p5"_s},
    {54, u"1s22s22p63s23p63d104s24p64d105s25p6"_s, u"[Kr]4d105s25p6"_s, u"5s25p6"_s},
    {55, u"1s22s22p63s23p63d104s24p64d105s25p66s1"_s, u"[Xe]6s1"_s, u"6s1"_s},
    {56, u"1s22s22p63s23p63d104s24p64d105s25p66s2"_s, u"[Xe]6s2"_s, u"6s2"_s},
    {57, u"1s22s22p63s23p63d104s24p64d105s25p65d16s2"_s, u"[Xe]5d16s2"_s, u"5d16s2"_s},
    {58, u"1s22s22p63s23p63d104s24p64d104f15s25p65d16s2"_s, u"[Xe]4f15d16s2"_s, u"4f15d16s2"_s},
    {59, u"1s22s22p63s23p63d104s24p64d104f35s25p66s2"_s, u"[Xe]4f36s2"_s, u"4f36s2"_s},
    {60, u"1s22s22p63s23p63d104s24p64d104f45s25p66s2"_s, u"[Xe]4f46s2"_s, u"4f46s2"_s},
    {61, u"1s22s22p63s23p63d104s24p64d104f55s25p66s2"_s, u"[Xe]4f56s2"_s, u"4f56s2"_s},
    {62, u"1s22s22p63s23p63d104s24p64d104f65s25p66s2"_s, u"[Xe]4f66s2"_s, u"4f66s2"_s},
    {63, u"1s22s22p63s23p63d104s24p64d104f75s25p66s2"_s, u"[Xe]4f76s2"_s, u"4f76s2"_s},
    {64, u"1s22s22p63s23p63d104s24p64d104f75s25p65d16s2"_s, u"[Xe]4f75d16s2"_s, u"4f75d16s2"_s},
    {65, u"1s22s22p63s23p63d104s24p64d104f95s25p66s2"_s, u"[Xe]4f96s2"_s, u"4f96s2"_s},
    {66, u"1s22s22p63s23p63d104s24p64d104f105s25p66s2"_s, u"[Xe]4f106s2"_s, u"4f106s2"_s},
    {67, u"1s22s22p63s23p63d104s24p64d104f115s25p66s2"_s, u"[Xe]4f116s2"_s, u"4f116s2"_s},
    {68, u"1s22s22p63s23p63d104s24p64d104f125s25p66s2"_s, u"[Xe]4f126s2"_s, u"4f126s2"_s},
    {69, u"1s22s22p63s23p63d104s24p64d104f135s25p66s2"_s, u"[Xe]4f136s2"_s, u"4f136s2"_s},
    {70, u"1s22s22p63s23p63d104s24p64d104f145s25p66s2"_s, u"[Xe]4f146s2"_s, u"4f146s2"_s},
    {71, u"1s22s22p63s23p63d104s24p64d104f145s25p65d16s2"_s, u"[Xe]4f145d16s2"_s, u"4f145d16s2"_s},
    {72, u"1s22s22p63s23p63d104s24p64d104f145s25p65d26s2"_s, u"[Xe]4f145d26s2"_s, u"5d26s2"_s},
    {73, u"1s22s22p63s23p63d104s24p64d104f145s25p65d36s2"_s, u"[Xe]4f145d36s2"_s, u"5d36s2"_s},
    {74, u"1s22s22p63s23p63d104s24p64d104f145s25p65d46s2"_s, u"[Xe]4f145d46s2"_s, u"5d46s2"_s},
    {75, u"1s22s22p63s23p63d104s24p64d104f145s25p65d56s2"_s, u"[Xe]4f145d56s2"_s, u"5d56s2"_s},
    {76, u"1s22s22p63s23p63d104s24p64d104f145s25p65d66s2"_s, u"[Xe]4f145d66s2"_s, u"5d66s2"_s},
    {77, u"1s22s22p63s23p63d104s24p64d104f145s25p65d76s2"_s, u"[Xe]4f145d76s2"_s, u"5d76s2"_s},
    {78, u"1s22s22p63s23p63d104s24p64d104f145s25p65d96s1"_s, u"[Xe]4f145d96s1"_s, u"5d96s1"_s},
    {79, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s1"_s, u"[Xe]4f145d106s1"_s, u"5d106s1"_s},
    {80, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s2"_s, u"[Xe]4f145d106s2"_s, u"5d106s2"_s},
    {81, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p1"_s, u"[Xe]4f145d106s26p1"_s,
     u"6s26p1"_s},
    {82, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p2"_s, u"[Xe]4f145d106s26p2"_s,
     u"6s26p2"_s},
    {83, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p3"_s, u"[Xe]4f145d106s26p3"_s,
     u"6s26p3"_s},
    {84, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p4"_s, u"[Xe]4f145d106s26p4"_s,
     u"6s26p4"_s},
    {85, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p5"_s, u"[Xe]4f145d106s26p5"_s,
     u"6s26p5"_s},
    {86, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p6"_s, u"[Xe]4f145d106s26p6"_s,
     u"6s26p6"_s},
    {87, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p67s1"_s, u"[Rn]7s1"_s, u"7s1"_s},
    {88, u"1s22s22p63s23p63d104s24p64d104f145s25p65d106s26p67s2"_s, u"[Rn]7s2"_s, u"7s2"_s},
};

// The expectations are nonfatal, so one wrong row does not hide the others, and the trace names
// the charge that failed.
TEST(ConfigurationRuleTest, EveryChargeFrom1To88HasItsThreeForms) {
  int charge = 0;
  for (const Configuration& row : kConfigurations) {
    SCOPED_TRACE(row.charge);
    // The counter advances inside the comparison, so a row that is repeated or out of order fails
    // here as well.
    EXPECT_EQ(row.charge, ++charge);  // the table leaves no charge out
    // The rule's optional is compared with a plain string: an empty optional equals no string, so
    // a charge without a row fails the expectation instead of being dereferenced.
    EXPECT_EQ(ConfigurationRule(row.charge, ConfigurationForm::Full), row.full);
    EXPECT_EQ(ConfigurationRule(row.charge, ConfigurationForm::NobleGasCore), row.core);
    EXPECT_EQ(ConfigurationRule(row.charge, ConfigurationForm::Valence), row.valence);
  }
  // Rows missing from the end of the table would go unnoticed in the loop; the final count catches
  // them.
  EXPECT_EQ(charge, 88);
}

// The subshells of a configuration text, "4f" -> 14, with a bracketed core replaced by the
// full configuration of its noble gas; every count follows its subshell letter and runs up to
// the next subshell's shell number and letter.
std::map<QString, int> configurationSubshells(const QString& text) {
  // Maps a core's symbol to the charge whose full form replaces it. A symbol not listed here makes
  // at() throw, which fails the test.
  static const std::map<QString, int> kNobleGases = {{u"He"_s, 2},  {u"Ne"_s, 10}, {u"Ar"_s, 18},
                                                     {u"Kr"_s, 36}, {u"Xe"_s, 54}, {u"Rn"_s, 86}};
  std::map<QString, int> counts;
  QString rest = text;
  const QRegularExpressionMatch core = QRegularExpression(u"^\\[(\\w+)\\]"_s).match(rest);
  if (core.hasMatch()) {
    // The recursion is one level deep, because the full form of a noble gas has no bracket. For
    // [Ar]3d64s2 it returns the subshells of charge 18, and the remaining 3d64s2 is added to them
    // below.
    counts = configurationSubshells(
        *ConfigurationRule(kNobleGases.at(core.captured(1)), ConfigurationForm::Full));
    // Drops the brackets along with the symbol, so that only subshells are left to match.
    rest = rest.mid(core.capturedLength());
  }
  // The count is matched lazily and must be followed by a digit and a letter, or by the end. In
  // 3d104s2 a count of 1 is refused since 04 is no subshell, so 10 is taken and 4s starts the next
  // match; a greedy count would swallow the 4.
  static const QRegularExpression subshell(u"(\\d[spdf])(\\d+?)(?=\\d[spdf]|$)"_s);
  for (const QRegularExpressionMatch& m : subshell.globalMatch(rest)) {
    // Adds instead of assigning, so a subshell wrongly written both in the core and after it shows
    // up as too many electrons. Text that the pattern cannot match is skipped, and the electron
    // sum then falls short.
    counts[m.captured(1)] += m.captured(2).toInt();
  }
  return counts;
}

// For charge 26 the counts 2, 2, 6, 2, 6, 6 and 2 add up to 26.
int electronCount(const std::map<QString, int>& counts) {
  int sum = 0;
  for (const auto& [name, count] : counts) sum += count;
  return sum;
}

// Whatever the form, a neutral atom holds as many electrons as its charge, and the noble-gas
// core is the nearest noble gas below the element: the core form says the same as the full one.
TEST(ConfigurationRuleTest, CoreAndFullFormsAgreeAndCountEveryElectron) {
  // Kept parallel to the symbols below and in ascending order, which the search for the nearest
  // core relies on.
  const int nobleGases[] = {2, 10, 18, 36, 54, 86};
  const QStringList symbols = {u"He"_s, u"Ne"_s, u"Ar"_s, u"Kr"_s, u"Xe"_s, u"Rn"_s};
  for (int charge = 1; charge <= 88; ++charge) {
    SCOPED_TRACE(charge);
    // Dereferencing without a check needs a value for each charge of the loop, so its bounds must
    // stay within the rule's range.
    const QString full = *ConfigurationRule(charge, ConfigurationForm::Full);
    const QString core = *ConfigurationRule(charge, ConfigurationForm::NobleGasCore);
    EXPECT_EQ(electronCount(configurationSubshells(full)), charge);
    // Maps are compared, so writing order does not matter: the full form of charge 58 puts 4f
    // before 5s, while its expanded core form adds 4f after xenon's 5p.
    EXPECT_EQ(configurationSubshells(core), configurationSubshells(full));
    int below = -1;
    // The strict comparison keeps a noble gas from being its own core: charge 18 stops at neon,
    // charge 19 reaches argon.
    for (int i = 0; i < 6 && nobleGases[i] < charge; ++i) below = i;
    if (below >= 0) {
      EXPECT_TRUE(core.startsWith(u'[' + symbols[below] + u']')) << core.toStdString();
    } else {
      // Only charges 1 and 2 come here, having no noble gas below them.
      EXPECT_FALSE(core.startsWith(u'['));
    }
  }
}

TEST(ConfigurationRuleTest, OtherChargesHaveNone) {
  // Includes the nearest charge on either side of the range, 0 and 89, where a wrong bound in the
  // first or last row would show.
  for (int charge : {-1, 0, 89, 100, 106}) {
    SCOPED_TRACE(charge);
    for (ConfigurationForm form :
         {ConfigurationForm::Full, ConfigurationForm::NobleGasCore, ConfigurationForm::Valence}) {
      EXPECT_FALSE(ConfigurationRule(charge, form).has_value());
    }
  }
}

}  // namespace
}  // namespace atoms
