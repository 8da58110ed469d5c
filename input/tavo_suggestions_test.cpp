// The three ways the suggestion row is emptied.
#include <QTest>

#include "input/input_fixture.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

using TavoSuggestionsTest = InputTest;

// A query with two matches on the row, the first highlighted.
void fillRow(TAVO& w, const QString& query) {
  w.SuggestQuery = query;
  w.SuggestShown = 2;
  w.LabStr(0).setCaption(query);
  const QString matches[] = {u"2H2+O2[点燃＝＝]2H2O"_s, u"2H2O2[MnO2＝＝]2H2O+O2↑"_s};
  for (int i = 1; i <= 2; ++i) {
    w.findSouce.AddItem(matches[i - 1]);
    w.LabStr(i).setCaption(matches[i - 1] + u"┣"_s);
    w.LabStr(i).show();
  }
  w.LabStr(1).setFontBold(true);
}

TEST_F(TavoSuggestionsTest, EachEmptiesTheRowAndOnlyTheCommitWritesTheQuery) {
  const struct {
    const char* name;
    void (TAVO::*procedure)();
    QString query;
    int selStart, selLength;
    QString line, queryAfter;
  } cases[] = {
      {"commit over a selection", &TAVO::CommitSuggestionQuery, u"2H"_s, 1, 1, u"a2Hc"_s, u""_s},
      {"commit at the caret", &TAVO::CommitSuggestionQuery, u"2H"_s, 3, 0, u"abc2H"_s, u""_s},
      {"commit of nothing", &TAVO::CommitSuggestionQuery, u""_s, 1, 0, u"abc"_s, u""_s},
      {"clear", &TAVO::ClearSuggestions, u"2H"_s, 1, 1, u"abc"_s, u""_s},
      {"clear the matches", &TAVO::ClearSuggestionMatches, u"2H"_s, 1, 1, u"abc"_s, u"2H"_s},
  };
  TAVO& w = input();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.Text1.setText(u"abc"_s);
    w.Text1.setSelStart(c.selStart);
    w.Text1.setSelLength(c.selLength);
    fillRow(w, c.query);
    (w.*c.procedure)();
    EXPECT_EQ(w.Text1.Text(), c.line);
    EXPECT_EQ(w.SuggestQuery, c.queryAfter);
    EXPECT_EQ(w.SuggestShown, 0);
    EXPECT_EQ(w.findSouce.ListCount(), 0);
    EXPECT_EQ(w.LabStr(0).Caption(), QString());
    for (int i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(w.LabStr(i).Caption(), QString());
      EXPECT_FALSE(w.LabStr(i).FontBold());
      EXPECT_FALSE(w.LabStr(i).Visible());
    }
  }
}

}  // namespace
}  // namespace input

namespace input {
namespace {

class TavoMatchingTest : public InputTest {
 protected:
  // The window in the suggestion mode with the saved equations given, the line empty.
  TAVO& withEquations(const QStringList& equations) {
    TAVO& w = input();
    w.Show();
    w.SuggestMode = true;
    for (const QString& e : equations) w.lt.AddItem(e, w.lt.ListCount());
    return w;
  }
  static QStringList shownMatches(TAVO& w) {
    QStringList shown;
    for (int i = 1; i <= 4; ++i) {
      if (w.LabStr(i).isVisibleTo(&w.Fcsframe)) shown << w.LabStr(i).Caption();
    }
    return shown;
  }
};

const QStringList kFive = {u"2H2+O2=2H2O"_s, u"2H2O2=2H2O+O2"_s, u"Fe+S=FeS"_s,
                           u"2H2O=2H2+O2"_s, u"2HgO=2Hg+O2"_s,   u"2Hg+O2=2HgO"_s};

// The equations that begin with the query, case-sensitive, four to a page; the arrow shows only
// while more follow, and the next page replaces the first.
TEST_F(TavoMatchingTest, MatchesComeFourToAPage) {
  TAVO& w = withEquations(kFive);
  QTest::keyClicks(&w.Text1, u"2Hg"_s);
  EXPECT_EQ(w.LabStr(0).Caption(), u"2Hg"_s);
  EXPECT_EQ(shownMatches(w), QStringList({u"2HgO=2Hg+O2┣"_s, u"2Hg+O2=2HgO┣"_s}));
  EXPECT_FALSE(w.Image1.isVisibleTo(&w.Fcsframe));
  EXPECT_GT(w.LabStr(2).Left(), w.LabStr(1).Left() + w.LabStr(1).Width());

  QTest::keyClick(&w.Text1, Qt::Key_Backspace);
  EXPECT_EQ(w.SuggestQuery, u"2H"_s);
  EXPECT_EQ(shownMatches(w), QStringList({u"2H2+O2=2H2O┣"_s, u"2H2O2=2H2O+O2┣"_s, u"2H2O=2H2+O2┣"_s,
                                          u"2HgO=2Hg+O2┣"_s}));
  EXPECT_TRUE(w.Image1.isVisibleTo(&w.Fcsframe)) << "a fifth match follows";
  EXPECT_EQ(w.LabStr(4).Tag(), u"3"_s);

  QTest::mouseClick(&w.Image1, Qt::LeftButton);
  EXPECT_EQ(shownMatches(w), QStringList({u"2Hg+O2=2HgO┣"_s}));
  EXPECT_EQ(w.LabStr(1).Tag(), u"4"_s);
  EXPECT_FALSE(w.Image1.isVisibleTo(&w.Fcsframe));

  QTest::keyClicks(&w.Text1, u"h"_s);
  EXPECT_EQ(shownMatches(w), QStringList()) << "the test is case-sensitive";
  EXPECT_EQ(w.Text1.Text(), QString());
}

// In a narrow window a page of long matches runs past the next-page arrow: the matches are cut
// off where the arrow begins and it stays clear, while the labels keep their places.
TEST_F(TavoMatchingTest, MatchesStopAtTheArrowOfANarrowRow) {
  store(u"WZwidth"_s, u"6500"_s);
  QStringList longOnes;
  for (int i = 1; i <= 6; ++i) longOnes << u"CH4+2O2[点燃＝＝]CO2+2H2O+%1"_s.arg(i);
  TAVO& w = withEquations(longOnes);
  QTest::keyClicks(&w.Text1, u"C"_s);
  ASSERT_TRUE(w.Image1.isVisibleTo(&w.Fcsframe));
  int cut = 0;
  for (int i = 1; i <= 4; ++i) {
    const forms::Label& match = w.LabStr(i);
    const QRegion shown =
        match.mask().isEmpty() ? QRegion(match.rect()) : match.mask().intersected(match.rect());
    if (match.x() + match.width() > w.Image1.x()) {
      ++cut;
      if (!shown.isEmpty()) {
        EXPECT_LE(match.x() + shown.boundingRect().right(), w.Image1.x()) << i;
      }
    } else {
      EXPECT_EQ(shown, QRegion(match.rect())) << i;
    }
  }
  EXPECT_GE(cut, 2);
}

TEST_F(TavoMatchingTest, FourMatchesShowNoArrow) {
  TAVO& w = withEquations(kFive.mid(0, 4) + QStringList{u"2H2S+O2"_s});
  QTest::keyClicks(&w.Text1, u"2H2"_s);
  EXPECT_EQ(shownMatches(w).size(), 4);
  EXPECT_FALSE(w.Image1.isVisibleTo(&w.Fcsframe));
}

// Space puts the highlighted match, or with the query label highlighted the query, into the
// line and empties the row; a highlight on a label without a match gives the query.
TEST_F(TavoMatchingTest, SpacePicksAMatchOrTheQuery) {
  const struct {
    const char* name;
    int highlight;
    QString line;
  } cases[] = {
      {"the query", 0, u"x2H2O|"_s},
      {"the second match", 2, u"x2H2O=2H2+O2|"_s},
      {"a label without a match", 3, u"x2H2O|"_s},
  };
  TAVO& w = withEquations(kFive);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.Text1.setText(u"x"_s);
    w.Text1.setSelStart(1);
    QTest::keyClicks(&w.Text1, u"2H2O"_s);
    ASSERT_EQ(shownMatches(w).size(), 2);
    w.SuggestHighlight = c.highlight;
    QTest::keyClick(&w.Text1, Qt::Key_Space);
    EXPECT_EQ(w.Text1.Text() + u'|', c.line);
    EXPECT_EQ(w.SuggestQuery, QString());
    EXPECT_EQ(w.LabStr(0).Caption(), QString());
    EXPECT_EQ(shownMatches(w), QStringList());
    EXPECT_EQ(w.findSouce.ListCount(), 0);
    EXPECT_TRUE(w.Label2.isVisibleTo(&w.Fcsframe));
  }
  QTest::keyClick(&w.Text1, Qt::Key_Space);
  EXPECT_TRUE(w.Text1.Text().endsWith(u' ')) << "with no query Space goes into the line";
}

// A click on a match or on the query puts it into the line and leaves the row as it is.
TEST_F(TavoMatchingTest, AClickInsertsAndKeepsTheRow) {
  TAVO& w = withEquations(kFive);
  QTest::keyClicks(&w.Text1, u"Fe"_s);
  QTest::mouseClick(&w.LabStr(1), Qt::LeftButton);
  EXPECT_EQ(w.Text1.Text(), u"Fe+S=FeS"_s);
  QTest::mouseClick(&w.LabStr(0), Qt::LeftButton);
  EXPECT_EQ(w.Text1.Text(), u"Fe+S=FeSFe"_s);
  EXPECT_EQ(w.SuggestQuery, u"Fe"_s);
  EXPECT_EQ(shownMatches(w), QStringList({u"Fe+S=FeS┣"_s}));
}

}  // namespace
}  // namespace input
