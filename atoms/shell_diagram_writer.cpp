#include "atoms/shell_diagram_writer.h"

#include "engine/autotext_insertion.h"
#include "engine/inline_placement.h"
#include "engine/shared_state.h"

namespace atoms {
namespace {

constexpr int kShells = 7;
constexpr double kCrowdedFontSize = 8;

// The names the template's diagrams give their shapes.
const QString kNucleusText = QStringLiteral("核电荷数");
const QString kNucleusCircle = QStringLiteral("荷电核数");
const char* const kShellTextNames[kShells] = {"第一层N", "第二层N", "第三层N", "第四层N",
                                              "第五层N", "第六层N", "第七层N"};

QString shellArcName(int shell) { return QStringLiteral("N%1N").arg(shell); }

}  // namespace

int ShellCount(const QStringList& boxes) {
  int n = 0;
  while (n < kShells && n < boxes.size() && !boxes[n].isEmpty()) ++n;
  return n;
}

void WriteShellDiagram(const ShellDiagramTexts& texts) {
  const int n = ShellCount(texts.boxes);
  if (n == 0) return;
  const engine::SharedState& s = engine::shared();
  const bool crowded = n == kShells;
  const engine::SavedCaret caret = engine::SaveCaret();
  engine::InsertAutoText(s.WordApp.selection(), s.TemplatePath,
                         QStringLiteral("原子结构%1").arg(n));
  const word::Shapes shapes = s.WordApp.activeDocument().shapes();
  // The text box's text, taken afresh after writing it, is all the new text.
  const auto write = [&](const QString& name, const QString& text) {
    shapes.item(name).textFrame().textRange().setText(text);
    if (crowded) shapes.item(name).textFrame().textRange().font().setSize(kCrowdedFontSize);
  };
  write(kNucleusText, texts.nucleus);
  for (int k = 0; k < n; ++k) write(QString::fromUtf8(kShellTextNames[k]), texts.labels.value(k));
  QStringList names;
  for (int k = 1; k <= n; ++k) names << shellArcName(k);
  names << kNucleusText << kNucleusCircle;
  for (int k = 0; k < n; ++k) names << QString::fromUtf8(kShellTextNames[k]);
  shapes.range(names).select();
  s.WordApp.selection().shapeRange().group().select();
  // In line where the caret stood, the diagram takes its room among the lines: nothing written
  // before or after it lies under it.
  engine::SetInLine(caret);
  s.WordApp.selection().endKey(word::wdLine);
}

}  // namespace atoms
