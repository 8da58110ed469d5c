/*
 * Checks the name list, the heavy-element captions and the symbol lookup against values written
 * out here, including the charges just outside each range.
 */
#include "atoms/element_names.h"

#include <gtest/gtest.h>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

TEST(ElementNamesTest, OneNamePerAtomicNumberFromHydrogenToLawrencium) {
  const QStringList names = ElementNames();
  // Stops the test on a wrong size, since the lookups below index up to 103.
  ASSERT_EQ(names.size(), 104);
  EXPECT_EQ(names[0], QString());
  // The size alone would miss one character dropped and another added elsewhere; names sampled up
  // to 103 reveal such a shift.
  const struct {
    int charge;
    QString name;
  } samples[] = {{1, u"氢"_s},  {2, u"氦"_s},   {10, u"氖"_s}, {11, u"钠"_s}, {24, u"铬"_s},
                 {26, u"铁"_s}, {29, u"铜"_s},  {35, u"溴"_s}, {43, u"锝"_s}, {54, u"氙"_s},
                 {57, u"镧"_s}, {71, u"镥"_s},  {79, u"金"_s}, {86, u"氡"_s}, {88, u"镭"_s},
                 {92, u"铀"_s}, {100, u"镄"_s}, {103, u"铹"_s}};
  for (const auto& s : samples) EXPECT_EQ(names[s.charge], s.name) << s.charge;
  // Each name must be a single UTF-16 unit, because the list is built one char16_t at a time.
  for (int z = 1; z <= 103; ++z) EXPECT_EQ(names[z].size(), 1) << z;
}

TEST(ElementNamesTest, ChargesPast103AreShownBySymbol) {
  const QStringList captions = {u"Rf"_s, u"Db"_s, u"Sg"_s, u"Bh"_s, u"Hs"_s,
                                u"Mt"_s, u"Ds"_s, u"Rg"_s, u"Cn"_s};
  for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(HeavyElementCaption(104 + i), captions[i]);
  // 103 and 113 sit just outside the range at either end; 0 and -1 would index before the symbol
  // array if let through.
  for (int charge : {-1, 0, 1, 103, 113}) EXPECT_EQ(HeavyElementCaption(charge), QString());
}

TEST(ElementNamesTest, SymbolsFollowTheAtomicNumbers) {
  const QStringList symbols =
      u"H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge "
      u"As Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm "
      u"Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U "
      u"Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds Rg Cn"_s.split(u' ');
  // A miscounted list would make the indexing below run past its end, so the test stops here
  // first.
  ASSERT_EQ(symbols.size(), 112);
  for (int z = 1; z <= 112; ++z) EXPECT_EQ(ElementSymbol(QString::number(z)), symbols[z - 1]) << z;
}

// The charge text is read for its leading number; only a whole 1 to 112 names an element.
TEST(ElementNamesTest, SymbolReadsTheLeadingNumber) {
  // "26.0" equals 26 and is accepted, "1.5" falls between two elements, and "abc" has no leading
  // number, so it gives no symbol.
  const struct {
    QString text;
    QString symbol;
  } cases[] = {
      {u"7"_s, u"N"_s},      {u" 7"_s, u"N"_s},      {u"007"_s, u"N"_s},    {u"2 6"_s, u"Fe"_s},
      {u"26abc"_s, u"Fe"_s}, {u"26.0"_s, u"Fe"_s},   {u"1.5"_s, QString()}, {u"0"_s, QString()},
      {u"abc"_s, QString()}, {QString(), QString()}, {u"-1"_s, QString()},  {u"113"_s, QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementSymbol(c.text), c.symbol) << c.text.toStdString();
}

}  // namespace
}  // namespace atoms
