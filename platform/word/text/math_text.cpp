#include "platform/word/text/math_text.h"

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

}  // namespace word::model
