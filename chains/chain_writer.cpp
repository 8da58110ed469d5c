/*
 * Draws the lattice's structure into the active document and turns the result into one in-line
 * object. InsertChain blocks the window, runs draw and deals with its failures. In draw, the caret
 * is saved before any shape is added or selected, the shape lists left by the previous insertion
 * are emptied, and the used cells go by name, in slot order, to a single CellLayout. The names
 * that layout collects are then grouped or embedded at the saved caret.
 */
#include "chains/chain_writer.h"

#include <QCoreApplication>
#include <QLocale>

#include "chains/cell_layout.h"
#include "chains/chain_structure.h"
#include "chains/frm_yjjg.h"
#include "engine/drawing_helpers.h"
#include "engine/inline_placement.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"

namespace chains {
namespace chain_writer {

// Blocks the window for the insertion and gives it back however the insertion ends.
class Blocked {
 public:
  explicit Blocked(frmYJjg& w) : w_(w) { w_.setInserting(true); }
  ~Blocked() { w_.setInserting(false); }
  Blocked(const Blocked&) = delete;
  Blocked& operator=(const Blocked&) = delete;

 private:
  frmYJjg& w_;
};

// Passing false adds a shape to the selection instead of replacing it, so the embedding step finds
// the whole drawing selected.
void selectShapes(const QStringList& names) {
  const word::Shapes shapes = engine::shared().WordApp.activeDocument().shapes();
  for (const QString& name : names) shapes.item(name).select(false);
}

void draw(frmYJjg& w) {
  engine::SharedState& s = engine::shared();
  ChainWindowState& state = chainWindowState();
  const engine::SavedCaret caret = engine::SaveCaret();
  s.ChemFontName = w.Combo2.Text();
  s.ChemFontSize = labelFontSize(w.Combo1.Text());
  for (int k = 1; k <= kCells; ++k) state.cellShapes[std::size_t(k)].clear();
  const ChainStructure structure = structureOf(w);

  engine::AnchorShape();
  int used = 0;
  for (int k = 1; k <= kCells; ++k) used += !structure.usedCells[std::size_t(k)].isEmpty();
  w.ProgressBar1.setMin(0);
  // The 3 keeps the range from being empty when no cell is used.
  w.ProgressBar1.setMax(float(used ? used : 3));
  CellLayout layout(structure, state);
  int handed = 0;
  for (int k = 1; k <= kCells; ++k) {
    // Lets the progress frame repaint, but also lets clicks through: the window's inserting flag
    // is what stops a second insertion from starting here.
    QCoreApplication::processEvents();
    w.ProgressBar1.setValue(float(handed));
    const QString& name = structure.usedCells[std::size_t(k)];
    if (name.isEmpty()) continue;
    ++handed;
    w.Frame3.setVisible(true);
    w.repaint();
    DrawCellByName(layout, name);
  }
  engine::DeleteAnchorShape();

  // Only the shapes this insertion drew: other windows may have drawn meanwhile. With none
  // there is nothing to group; one stays as it is.
  const QStringList& drawn = layout.shapes();
  if (drawn.isEmpty()) return;
  s.WordApp.setScreenUpdating(false);
  if (w.Check1.Value() == 1) {
    selectShapes(drawn);
    engine::EmbedAsWordPicture(caret);
  } else {
    s.WordApp.activeDocument().shapes().item(engine::GroupNewShapes(drawn)).select();
    engine::SetInLine(caret);
  }
}

}  // namespace chain_writer

float labelFontSize(const QString& text) {
  bool ok = false;
  const float size = QLocale::c().toFloat(text.trimmed(), &ok);
  return ok ? size : 0;
}

void InsertChain(frmYJjg& w) {
  if (w.inserting()) return;
  // Declared outside the try, so the window stays blocked until the recovery routine has returned.
  const chain_writer::Blocked blocked(w);
  engine::SharedState& s = engine::shared();
  try {
    chain_writer::draw(w);
    s.WordApp.setScreenUpdating(true);
    w.Frame3.setVisible(false);
  } catch (const word::AutomationError& error) {
    w.Frame3.setVisible(false);
    w.Hide();
    engine::DeleteAnchorShapeQuietly();
    try {
      s.WordApp.setScreenUpdating(true);
    } catch (const word::AutomationError&) {
      // The first failure is the one to report.
    }
    engine::HandleWordError(error);
  }
}

}  // namespace chains
