/*
 * Creates atom label boxes from a template entry and fills them with formula text. The writer
 * inserts the entry, finds the box by its name and selects it, so that the font settings and the
 * typing land inside it. The height comes last, from the policy the caller passes in.
 */
#include "engine/label_box.h"

#include <cmath>

#include "engine/autotext_insertion.h"
#include "engine/shared_state.h"

namespace engine {

// Halves go to the even number under the default floating-point rounding mode, which nearbyint
// follows.
int WholePoints(double points) { return int(std::nearbyint(points)); }

// Exact comparison works because these sizes are all exact as floats; 10.25 matches none.
std::optional<double> ChainLabelHeight(float fontSize) {
  if (fontSize == 9.0f) return 12.8;
  if (fontSize == 10.0f || fontSize == 10.5f) return 13.0;
  if (fontSize == 11.0f) return 13.5;
  if (fontSize == 12.0f) return 14.0;
  return std::nullopt;
}

std::optional<double> RingLabelHeight(float) { return 12.8; }

bool LowersInLabel(QChar c, bool afterCount) {
  return (c > u'0' && c <= u'9') || (c == u'0' && afterCount);
}

void TypeLabelText(const word::Selection& sel, const QString& text) {
  bool afterCount = false;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString c = text.mid(i, length);
    i += length;
    const QChar first = c[0];
    const bool count = LowersInLabel(first, afterCount);
    if (count) {
      sel.font().setSubscript(true);
      sel.typeText(c);
      sel.font().setSubscript(false);
    } else if (first == u'+' || first == u'-') {
      sel.font().setSuperscript(true);
      sel.typeText(first == u'+' ? QStringLiteral("＋") : QStringLiteral("－"));
      sel.font().setSuperscript(false);
    } else {
      sel.typeText(c);
    }
    // Carries the state to the next character: in "C10" the lowered 1 lowers the 0, while in "C0"
    // it stays on the line.
    afterCount = count;
  }
}

word::Shape WriteLabelBox(const QString& text, const LabelHeight& height) {
  SharedState& s = shared();
  InsertAutoText(s.WordApp.selection(), s.TemplatePath, kLabelBoxEntry);
  const word::Shape box = s.WordApp.activeDocument().shapes().item(kLabelBoxEntry);
  box.select();
  const word::Selection sel = s.WordApp.selection();
  if (s.ChemFontSize == 0) s.ChemFontSize = 10;
  sel.font().setSize(s.ChemFontSize);
  sel.font().setName(s.ChemFontName);
  TypeLabelText(sel, text);
  if (const std::optional<double> h = height(s.ChemFontSize)) box.setHeight(*h);
  return box;
}

}  // namespace engine
