#include "input/key_codes.h"
#include "input/tavo.h"
#include "platform/desktop/cp936.h"

namespace input {

// The match labels go blank and hidden, and the matches with them. The highlight stays where it
// was.
void TAVO::clearMatchLabels() {
  SuggestShown = 0;
  matchesOnPage_ = 0;
  findSouce.Clear();
  hideMatchLabels();
}

void TAVO::hideMatchLabels() {
  for (int i = 1; i <= 4; ++i) {
    forms::Label& match = LabStr(i);
    match.setFontBold(false);
    match.setCaption(QString());
    match.hide();
  }
}

// The query typed so far goes into the line, as typed, before the row is cleared.
void TAVO::CommitSuggestionQuery() {
  SuggestQuery.clear();
  clearMatchLabels();
  Text1.setSelText(LabStr(0).Caption());
  LabStr(0).setCaption(QString());
}

void TAVO::ClearSuggestions() {
  SuggestQuery.clear();
  clearMatchLabels();
  LabStr(0).setCaption(QString());
}

void TAVO::ClearSuggestionMatches() {
  clearMatchLabels();
  LabStr(0).setCaption(QString());
}

}  // namespace input

namespace input {

// A typed character joins the query instead of the line; Backspace takes the query's last
// character while there is one. Control codes (Ctrl with a letter, Tab) are no characters: they
// pass to the line, which types none of them, so they never reach the document.
void TAVO::SuggestStep(int& keyAscii) {
  const int key = keyAscii;
  hideMatchLabels();
  if (key != kSpace && isPrintableCode(key)) {
    SuggestQuery += desktop::fromCp936Code(key);
    LabStr(0).setCaption(SuggestQuery);
    keyAscii = 0;
  } else if (key == kBackspace && !SuggestQuery.isEmpty()) {
    SuggestQuery.chop(1);
    LabStr(0).setCaption(SuggestQuery);
    findSouce.Clear();
    keyAscii = 0;
  }
  int matched = key;
  MatchSuggestQuery(matched);
  if (matched == 0) keyAscii = 0;
}

// The saved equations that begin with the query are its matches, the first four of them on the
// row; Space picks the highlighted match, or the query itself. The row's hint gives way to a
// query.
void TAVO::MatchSuggestQuery(int& keyAscii) {
  if (!SuggestQuery.isEmpty() && keyAscii != kSpace) findMatches();
  if (keyAscii == kSpace) {
    if (!SuggestQuery.isEmpty()) {
      pickSuggestion();
      keyAscii = 0;
    }
  } else {
    showFirstPage(u'┣');
  }
  Label2.setVisible(LabStr(0).Caption().isEmpty());
}

void TAVO::findMatches() {
  SuggestStepCount = 0;
  SuggestHighlight = 0;
  findSouce.Clear();
  for (int i = 0; i < lt.ListCount(); ++i) {
    const QString equation = lt.List(i);
    if (equation.startsWith(SuggestQuery)) findSouce.AddItem(equation, findSouce.ListCount());
  }
}

void TAVO::showFirstPage(QChar mark) {
  SuggestShown = 0;
  const int matches = findSouce.ListCount();
  Image1.setVisible(matches > 4);
  matchesOnPage_ = std::min(matches, 4);
  for (int i = 1; i <= matchesOnPage_; ++i) placeMatch(i, mark);
}

// The next match goes on the label, after the label before it.
void TAVO::placeMatch(int label, QChar mark) {
  forms::Label& before = LabStr(label - 1);
  forms::Label& match = LabStr(label);
  match.setCaption(findSouce.List(SuggestShown) + mark);
  match.setLeft(before.Left() + before.Width() + 100);
  match.show();
  match.setTag(QString::number(SuggestShown));
  ++SuggestShown;
  clipMatchAtArrow(match);
}

// A narrow row holds fewer matches than a page: a match that runs under the next-page arrow, or
// past the row, is cut off where they begin, so the arrow stays readable. The label keeps its
// place and size, which the next label's place is counted from.
void TAVO::clipMatchAtArrow(forms::Label& match) {
  const int end = Image1.isVisibleTo(&Fcsframe) ? Image1.x() - 2 : Fcsframe.width();
  const int shown = end - match.x();
  if (shown >= match.width())
    match.clearMask();
  else if (shown > 0)
    match.setMask(QRegion(0, 0, shown, match.height()));
  else
    match.setMask(QRegion(-1, -1, 1, 1));  // nothing of it; an empty mask would show it whole
}

// A highlighted label that shows no match (the highlight walks over empty labels too) gives the
// query as typed, never a match left on it from an earlier page.
void TAVO::pickSuggestion() {
  const bool onMatch =
      findSouce.ListCount() > 0 && SuggestHighlight > 0 && SuggestHighlight <= matchesOnPage_;
  Text1.setSelText(onMatch ? findSouce.List(LabStr(SuggestHighlight).Tag().toInt()) : SuggestQuery);
  SuggestQuery.clear();
  LabStr(0).setCaption(QString());
  SuggestStepCount = 0;
  clearMatchLabels();
}

void TAVO::ShowSuggestionPage() {
  const int rest = findSouce.ListCount() - SuggestShown;
  Image1.setVisible(rest > 4);
  if (rest <= 0) return;
  matchesOnPage_ = std::min(rest, 4);
  for (int j = 1; j <= matchesOnPage_; ++j) placeMatch(j, u'┣');
  for (int j = matchesOnPage_ + 1; j <= 4; ++j) LabStr(j).hide();
}

// A click on the query puts it into the line, a click on a match that match; the row stays.
void TAVO::LabStr_Click(int index) {
  if (index == 0) {
    Text1.setSelText(LabStr(0).Caption());
  } else {
    Text1.setSelText(findSouce.List(LabStr(index).Tag().toInt()));
  }
}

}  // namespace input
