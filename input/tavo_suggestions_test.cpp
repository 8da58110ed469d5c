// The three ways the suggestion row is emptied.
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
