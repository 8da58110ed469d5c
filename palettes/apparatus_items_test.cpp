#include "palettes/apparatus_items.h"

#include <gtest/gtest.h>

#include <QSet>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace palettes::apparatus {
namespace {

// Every search entry names the piece it frames: its display name after one capital letter,
// or itself where the name begins with a Latin letter.
TEST(ApparatusItems, SearchEntriesFrameThePieceTheyName) {
  const struct {
    int index;
    QString search, entry;
  } named[] = {{52, u"Q启普发生器"_s, u"启普发生器"_s},
               {0, u"S烧杯"_s, u"烧杯"_s},
               {80, u"Y锥形液"_s, u"锥形液"_s},
               {81, u"J胶塞"_s, u"胶塞"_s},
               {86, u"N镊子"_s, u"镊子"_s},
               {92, u"Y粉末"_s, u"粉末"_s},
               {5, u"U形管"_s, u"U形管"_s},
               {156, u"Y移液管2"_s, u"移液管1"_s}};
  for (const auto& n : named) {
    EXPECT_EQ(searchEntry(n.index), n.search);
    EXPECT_EQ(entryName(Pictures::Pieces, n.index), n.entry);
  }
  for (int i = 0; i < kPieceCount; ++i) {
    const QString s = searchEntry(i);
    ASSERT_GE(s.size(), 2) << i;
    EXPECT_TRUE(s[0].isUpper() && s[0].unicode() < 128) << s.toStdString();
  }
  EXPECT_EQ(searchEntry(kPieceCount), QString());
}

// The burettes' and funnels' tips name the piece their own picture shows, as the search list
// does: the acid burette (a glass tap), the base one (rubber tube and bead), the separating
// funnel (a tap) and the long-necked one.
TEST(ApparatusItems, TipsNameTheirOwnPiece) {
  const struct {
    int index;
    QString tip, search;
  } pieces[] = {{7, u"酸式滴定管"_s, u"S酸式管(10mL)"_s},
                {8, u"碱式滴定管"_s, u"J碱式管"_s},
                {34, u"分液漏斗"_s, u"F分液漏斗2"_s},
                {36, u"长颈漏斗"_s, u"C长颈漏斗"_s}};
  for (const auto& p : pieces) {
    EXPECT_EQ(toolTip(Pictures::Pieces, p.index), p.tip) << p.index;
    EXPECT_EQ(searchEntry(p.index), p.search) << p.index;
  }
}

TEST(ApparatusItems, EveryPictureHasOneEntryAndOnePage) {
  QSet<QString> names;
  for (const Pictures pictures : {Pictures::SetUps, Pictures::Pieces}) {
    for (int i = 0; i < countOf(pictures); ++i) {
      const QString name = entryName(pictures, i);
      EXPECT_FALSE(name.isEmpty());
      EXPECT_FALSE(names.contains(name)) << name.toStdString();
      names.insert(name);
    }
    EXPECT_EQ(entryName(pictures, -1), QString());
    EXPECT_EQ(entryName(pictures, countOf(pictures)), QString());
  }
  int onPages = 0;
  for (int page = 0; page < kPageCount; ++page) onPages += int(picturesOn(Page(page)).size());
  EXPECT_EQ(onPages, kSetUpCount + kPieceCount);
  EXPECT_EQ(pageOf(Pictures::Pieces, 37), Page::basebox1);
  EXPECT_EQ(pageOf(Pictures::Pieces, 113), Page::basebox1);
  EXPECT_EQ(pageOf(Pictures::Pieces, 151), Page::basebox0);
  EXPECT_EQ(pageOf(Pictures::SetUps, 6), Page::CTbox1);
  EXPECT_EQ(pageOf(Pictures::SetUps, 63), Page::BCPbox0);
}

}  // namespace
}  // namespace palettes::apparatus
