#include "platform/word/text/math_text.h"

#include <vector>

#include "platform/word/text/border_lines.h"

namespace word::model {
namespace {

void appendText(const KeptXml& e, QString& out) {
  if (e.ns != kMathNamespace) return;
  if (e.name == u"t") {
    out += e.text;
    return;
  }
  // Properties (fPr, naryPr, ...) give no characters of the text.
  if (e.name.endsWith(u"Pr")) return;
  for (const KeptXml& child : e.children) appendText(child, out);
}

// The w:rPr of a run of an equation: beside its m:rPr, in the namespace of the text's runs.
const KeptXml* textProperties(const KeptXml& run) { return run.child(KeptKind::RunProperties); }

// Each run's colour into `colours`, none for a run that states none.
void runColours(const KeptXml& e, std::vector<std::optional<int>>& colours) {
  if (e.ns != kMathNamespace) return;
  if (e.name == u"r") {
    colours.push_back(statedColour(textProperties(e)));
    return;
  }
  for (const KeptXml& child : e.children) runColours(child, colours);
}

}  // namespace

bool isEquation(const KeptXml& element) {
  return element.kind == KeptKind::Equation || element.kind == KeptKind::EquationParagraph;
}

bool isDisplayedEquation(const KeptXml& element) {
  return element.kind == KeptKind::EquationParagraph;
}

QString equationText(const KeptXml& equation) {
  QString out;
  appendText(equation, out);
  return out;
}

std::optional<int> statedColour(const KeptXml* rPr) {
  const KeptXml* color = rPr ? rPr->child(KeptKind::Color) : nullptr;
  if (!color) return std::nullopt;
  const int bgr = fileColor(color->attribute(QStringLiteral("val")));
  if (bgr == kColorAutomatic) return std::nullopt;
  return bgr;
}

std::optional<int> equationColour(const KeptXml& equation) {
  std::vector<std::optional<int>> colours;
  runColours(equation, colours);
  if (colours.empty() || !colours.front()) return std::nullopt;
  for (const std::optional<int>& c : colours) {
    if (c != colours.front()) return std::nullopt;
  }
  return colours.front();
}

}  // namespace word::model
