#include "input/tavo.h"

namespace input {

// The match labels go blank and hidden, and the matches with them; the query label is emptied.
// The highlight stays where it was.
void TAVO::clearMatchLabels() {
  SuggestShown = 0;
  findSouce.Clear();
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
