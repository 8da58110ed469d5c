#include "platform/word/layout/layout_state.h"
#include "platform/word/text/kept_lists.h"

namespace word::model {

namespace {

// The fitting a character's format states (the width its run fills, in twips, and the run it
// names); null where the character is not fitted.
const KeptXml* fitOf(const CharFormat& f) { return keptChild(f.kept, KeptKind::FitText); }

bool sameFit(const KeptXml* a, const KeptXml* b) {
  return a && b && a->attribute(QStringLiteral("id")) == b->attribute(QStringLiteral("id")) &&
         a->attribute(QStringLiteral("val")) == b->attribute(QStringLiteral("val"));
}

}  // namespace

double Layout::State::fittedExtra(int pos) {
  const Story& s = *story;
  const KeptXml* fit = fitOf(s.formatAt(pos));
  if (!fit) return 0;
  const int start = s.paragraphStart(pos);
  const int mark = s.paragraphEnd(pos) - 1;
  int first = pos;
  while (first > start && sameFit(fitOf(s.formatAt(first - 1)), fit)) --first;
  int last = pos;
  while (last + 1 < mark && sameFit(fitOf(s.formatAt(last + 1)), fit)) ++last;
  double natural = 0;
  for (int i = first; i <= last; ++i) natural += charWidth(i);
  const double extra = fit->attribute(QStringLiteral("val")).toDouble() / 20 - natural;
  // One character alone takes all the room; of several, the last ends where the room does.
  if (first == last) return extra;
  return pos == last ? 0 : extra / (last - first);
}

}  // namespace word::model
