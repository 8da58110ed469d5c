/*
 * Spells out both key lists in full and compares them with the built ones, element by element, so
 * a key in the wrong place fails just as a missing one does. The line lists are put together from
 * the text lists' parts: the extra short keys follow at the end, the extra long ones stand in the
 * middle.
 */
#include "engine/charge_endings.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace engine {
namespace {

// Pieces of a long literal are joined without a separator, so a piece that another follows has to
// end in a blank, or two keys would merge into one.
QStringList split(const char16_t* keys) {
  return QString::fromUtf16(keys).split(u' ', Qt::SkipEmptyParts);
}

TEST(ChargeEndingsTest, ShortEndingsAreTheListedKeysInOrder) {
  const QStringList text = split(
      u"O2- O3- I3- O4- O7- O5- O6- O8- O2－ O3－ I3－ O4－ O7－ O5－ O6－ O8－ N3－ N3- F2- F2－");
  EXPECT_EQ(ShortChargeEndings(WriteMode::Text), text);
  EXPECT_EQ(ShortChargeEndings(WriteMode::Line), text + split(u"H2- H2－"));
}

constexpr char16_t kLongWithFullWidthSigns[] =
    u"O92－ O82－ O72－ O62－ O52－ O42－ O32－ O22－ O93－ O83－ O73－ O63－ O53－ O43－ O33－ "
    u"O94－ O84－ O74－ O64－ O54－ O44－ O95－ O85－ O75－ O65－ O55－ O96－ O86－ O76－ O66－";
constexpr char16_t kLetterCharges[] = u"O8n- O8n－ O6n- O6n－ O8x- O8x－ O6x- O6x－";
constexpr char16_t kLongRest[] =
    u"O97－ O87－ O77－ O98－ O88－ Sx2－ C34－ C22－ S22－ H42＋ "
    u"O92- O82- O72- O62- O52- O42- O32- O22- O93- O83- O73- O63- O53- O43- O33- "
    u"O94- O84- O74- O64- O54- O44- O95- O85- O75- O65- O55- O96- O86- O76- O66- "
    u"O97- O87- O77- O98- O88- Sx2- C34- C22- S22- H42+ "
    u")22＋ )23＋ )24＋ )25＋ )26＋ )27＋ )28＋ )29＋ )32＋ )33＋ )34＋ )35＋ )36＋ )37＋ )38＋ "
    u")39＋ "
    u")42＋ )43＋ )44＋ )45＋ )46＋ )47＋ )48＋ )49＋ )52＋ )53＋ )54＋ )55＋ )56＋ )57＋ )58＋ "
    u")59＋ "
    u")62＋ )63＋ )64＋ )65＋ )66＋ )67＋ )68＋ )69＋ )72＋ )73＋ )74＋ )75＋ )76＋ )77＋ )78＋ "
    u")79＋ "
    u")82＋ )83＋ )84＋ )85＋ )86＋ )87＋ )88＋ )89＋ )92＋ )93＋ )94＋ )95＋ )96＋ )97＋ )98＋";

TEST(ChargeEndingsTest, LongEndingsAreTheListedKeysInOrder) {
  const QStringList line =
      split(kLongWithFullWidthSigns) + split(kLetterCharges) + split(kLongRest);
  const QStringList text = split(kLongWithFullWidthSigns) + split(kLongRest);
  EXPECT_EQ(LongChargeEndings(WriteMode::Line), line);
  EXPECT_EQ(LongChargeEndings(WriteMode::Text), text);
  // 30 full-width oxygen keys, 8 letter charges, 10 more full-width keys, 40 ASCII keys and 63
  // bracket keys make 151; text mode lacks the 8 letter charges.
  EXPECT_EQ(line.size(), 151);
  EXPECT_EQ(text.size(), 143);
}

}  // namespace
}  // namespace engine
