// Writes a worksheet as a teacher makes one into a wordhost of its own, its window shown, and
// saves it as the .docx named on the command line: questions of text and typed formulas, and
// between them labelled rings, chains with labels, conditions over their signs, molecular models,
// apparatus set-ups and coordinate systems, about seventy drawings in all. bench/worksheet_open.py
// times another word processor opening it.
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>

#include "bench/attached_engine.h"
#include "bench/axes_inputs.h"
#include "bench/wordhost_process.h"
#include "chains/cell_layout.h"
#include "chains/lattice.h"
#include "coords/axes_builders.h"
#include "engine/chem_writer.h"
#include "engine/drawing_helpers.h"
#include "engine/fake_windows.h"
#include "engine/inline_placement.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "palettes/apparatus_items.h"
#include "palettes/model_items.h"
#include "rings/ring_editor.h"
#include "rings/uc_hx1.h"
#include "rings/uc_hx2.h"

namespace {

using engine::shared;

void press(QWidget& w) {
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &down);
}

// A ring editor's ring set in line at the caret, its circle first, as the ring window writes
// it.
void writeRing(rings::RingEditor& editor) {
  engine::SharedState& s = shared();
  const engine::SavedCaret caret = engine::SaveCaret();
  const int before = s.ShapeCounter;
  if (editor.circleRequested()) {
    const word::Shape circle = engine::InsertAutoTextShape(s.TemplatePath, editor.circleEntry());
    circle.setName(engine::UniqueShapeName());
  }
  editor.write();
  s.WordApp.activeDocument()
      .shapes()
      .item(engine::GroupNewShapes(s.ShapeCounter - before))
      .select();
  engine::SetInLine(caret);
}

// A chain along a row of the lattice with a branch under its second cell, every cell labelled,
// set in line at the caret as the chain window sets it.
void writeChain(const QStringList& main, const QString& branch) {
  chains::ChainStructure s;
  constexpr int kRow = 3;
  for (int column = 1; column <= int(main.size()); ++column) {
    const int cell = chains::cellAt(kRow, column);
    s.text[std::size_t(cell)] = main[column - 1];
    s.usedCells[std::size_t(cell)] = QString::fromLatin1(chains::cellName(cell));
    if (column < int(main.size())) s.bonds[std::size_t(cell)][chains::E - 1] = 1;
  }
  const int under = chains::cellAt(kRow + 1, 2);
  s.text[std::size_t(under)] = branch;
  s.usedCells[std::size_t(under)] = QString::fromLatin1(chains::cellName(under));
  s.bonds[std::size_t(chains::cellAt(kRow, 2))][chains::S - 1] = 1;

  const engine::SavedCaret caret = engine::SaveCaret();
  engine::AnchorShape();
  chains::ChainWindowState state;
  chains::CellLayout layout(s, state);
  for (const QString& name : s.usedCells)
    if (!name.isEmpty()) chains::DrawCellByName(layout, name);
  engine::DeleteAnchorShape();
  shared().WordApp.activeDocument().shapes().item(engine::GroupNewShapes(layout.shapes())).select();
  engine::SetInLine(caret);
}

// Set-up `index` of the apparatus palette standing at the caret's line.
void writeSetUp(int index) {
  const QString entry =
      palettes::apparatus::entryName(palettes::apparatus::Pictures::SetUps, index);
  const word::Shape shape = engine::InsertAutoTextShape(shared().TemplatePath, entry);
  const QString name = QStringLiteral("yq%1").arg(engine::NextShapeNumber());
  shape.setName(name);
  engine::StandAtCaretLine(name);
}

// Model `index` of the model palette standing at the caret's line.
void writeModel(int index) {
  const engine::SharedState& s = shared();
  const QString& path =
      palettes::models::fromUserTemplate(index) ? s.UserTemplatePath : s.TemplatePath;
  const word::Shape shape = engine::InsertAutoTextShape(path, palettes::models::entryName(index));
  const QString name = QStringLiteral("mx%1").arg(engine::NextShapeNumber());
  shape.setName(name);
  engine::StandAtCaretLine(name);
}

// A coordinate system of `ticks` by `ticks` at the caret's line: the first quadrant (type 0) or
// a grid (type 1).
void writeAxes(int type, int ticks) {
  bench::NoProgress progress;
  coords::InsertAxes(type == 0 ? coords::Builder::Type0 : coords::Builder::Type1,
                     bench::firstQuadrant(ticks), progress);
}

// The next question, numbered on from the one before.
void question(const word::Selection& sel, const QString& text) {
  static int n = 0;
  sel.endKey(word::wdStory);
  sel.font().setName(QStringLiteral("宋体"));
  sel.typeText(QStringLiteral("%1．%2").arg(++n).arg(text));
  sel.typeParagraph();
}

// A line typed into the input line and written as the line writer writes it: formulas with
// their indices, and conditions over their signs.
void writeLine(engine::FakeTAVO& tavo, const word::Selection& sel, const QString& line) {
  sel.endKey(word::wdStory);
  tavo.type(line);
  engine::WriteLineToWord();
  sel.endKey(word::wdStory);
  sel.typeParagraph();
}

void gap(const word::Selection& sel) {
  sel.endKey(word::wdStory);
  sel.typeText(QStringLiteral("    "));
}

// What a question may hold, by the names the command line gives them.
struct Kinds {
  bool rings = true, chains = true, conditions = true, setups = true, axes = true, models = true;
  int questions = 9;
};

void writeWorksheet(const Kinds& kinds, engine::FakeTAVO& tavo) {
  const word::Application& app = shared().WordApp;
  const word::Selection sel = app.selection();
  rings::ucHx1 carbon;
  rings::ucHx2 hetero;
  const QStringList substituents = {QStringLiteral("CH3"), QStringLiteral("OH"),
                                    QStringLiteral("NO2"), QStringLiteral("Cl"),
                                    QStringLiteral("COOH")};
  for (int q = 1; q <= kinds.questions; ++q) {
    question(sel, QStringLiteral("写出下列物质的结构简式，并配平化学方程式："));
    writeLine(tavo, sel, QStringLiteral("2KClO3[MnO2＝＝△]2KCl+3O2↑"));
    // Two rings and a chain side by side on one line.
    if (kinds.rings) {
      carbon.clear();
      carbon.preset(2);
      press(carbon.ucLabelHX(1));
      carbon.UserControl(1).Deltxt(substituents[q % substituents.size()]);
      writeRing(carbon);
      gap(sel);
      hetero.clear();
      hetero.preset(3);
      hetero.HC(4).Deltxt(QStringLiteral("N"));
      press(hetero.ucZ(1));
      hetero.ucTx(1).Deltxt(substituents[(q + 2) % substituents.size()]);
      writeRing(hetero);
      gap(sel);
    }
    if (kinds.chains) {
      writeChain({QStringLiteral("CH3"), QStringLiteral("CH"), QStringLiteral("CH2"),
                  QStringLiteral("OH")},
                 substituents[(q + 1) % substituents.size()]);
    }
    sel.endKey(word::wdStory);
    sel.typeParagraph();
    if (kinds.conditions) {
      writeLine(tavo, sel, QStringLiteral("N2+3H2[高温高压＝＝催化剂]2NH3"));
      writeLine(tavo, sel, QStringLiteral("C+O2[点燃＝＝]CO2"));
    }
    if (kinds.setups) {
      question(sel, QStringLiteral("实验装置如图所示，回答下列问题："));
      writeSetUp((q * 5) % palettes::apparatus::kSetUpCount);
      for (int i = 0; i < 8; ++i) sel.typeParagraph();
    }
    if (kinds.models && q % 2 == 0) {
      question(sel, QStringLiteral("下图是某物质的分子模型，写出它的化学式："));
      writeModel((q * 7) % palettes::models::kModelCount);
      for (int i = 0; i < 8; ++i) sel.typeParagraph();
    }
    if (kinds.axes && q % 3 == 0) {
      question(sel, QStringLiteral("根据数据在坐标系中画出曲线："));
      writeAxes(q % 2, q % 2 ? 20 : 6);
      for (int i = 0; i < 12; ++i) sel.typeParagraph();
    }
  }
}

// "rings,setups" for those kinds only; "all" or nothing for every kind.
Kinds kindsFrom(const QString& names, const QString& questions) {
  Kinds kinds;
  if (!names.isEmpty() && names != QStringLiteral("all")) {
    const QStringList list = names.split(u',');
    kinds.rings = list.contains(QStringLiteral("rings"));
    kinds.chains = list.contains(QStringLiteral("chains"));
    kinds.conditions = list.contains(QStringLiteral("conditions"));
    kinds.setups = list.contains(QStringLiteral("setups"));
    kinds.axes = list.contains(QStringLiteral("axes"));
    kinds.models = list.contains(QStringLiteral("models"));
  }
  if (!questions.isEmpty()) kinds.questions = std::max(1, questions.toInt());
  return kinds;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("CORVANE_WORDHOST")) qputenv("CORVANE_WORDHOST", WORDHOST_PROGRAM);
  QApplication application(argc, argv);
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr,
                 "usage: worksheet_docx OUTPUT.docx [KINDS [QUESTIONS]]\n"
                 "  KINDS: all, or some of rings,chains,conditions,setups,axes,models\n");
    return 2;
  }
  const Kinds kinds = kindsFrom(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(),
                                argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  bench::AttachedEngine attached(bench::WordhostProcess::Window::Shown,
                                 bench::AttachedEngine::Templates::SharedAndUser);
  shared().ChemFontName = QStringLiteral("Times New Roman");
  shared().ChemFontSize = 10.5f;
  shared().ShapeCounter = 1;
  int status = 0;
  try {
    shared().WordApp.documents().add();
    writeWorksheet(kinds, attached.tavo);
    const word::Document doc = shared().WordApp.activeDocument();
    doc.saveAs(output);
    std::printf("drawings %d (floating %d, in line %d)\n",
                doc.shapes().count() + doc.inlineShapes().count(), doc.shapes().count(),
                doc.inlineShapes().count());
    for (const QString& complaint : attached.messages())
      std::fprintf(stderr, "message: %s\n", qPrintable(complaint));
  } catch (const word::AutomationError& error) {
    std::fprintf(stderr, "worksheet_docx: %d %s\n", error.number(),
                 qPrintable(error.description()));
    status = 1;
  }
  return status;
}
