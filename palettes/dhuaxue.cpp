#include "palettes/dhuaxue.h"

#include "drop/drop_start.h"
#include "drop/fcs.h"
#include "engine/drawing_helpers.h"
#include "engine/key_filter.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/word/base/constants.h"

namespace palettes {
namespace dhuaxue {

constexpr int kTranslucentAlpha = 200;
constexpr int kLeftButton = 1;
constexpr int kContainers = 5;
// The electrolyte's label is written at this size, its counts and charges set off by toggles.
constexpr double kElectrolytePoints = 9;
// The left label's right edge ends this far right of where it came in; the right label moves
// this far left; the electrolyte's label takes this much beside the halved width difference.
constexpr double kLeftLabelReach = 14;
constexpr double kRightLabelShift = 2;
constexpr double kElectrolyteShift = 2.5;

}  // namespace dhuaxue

QString Dhuaxue::partEntry(int index) {
  if (index == 0) return QStringLiteral("烧杯(l)");
  return QStringLiteral("Dci") + QString::number(index);
}

void Dhuaxue::Form_Load() {
  desktop::windows().setTopMost(this);
  ContainerIndex = 3;
  CircuitIndex = 9;
  for (int i = 0; i < kButtons - 1; ++i)
    NameTable[i] = QStringLiteral("DCx_L") + QString::number(i);
  NameTable[kFixedPicture] = QStringLiteral("DCx_L");
  drawPictures();
}

void Dhuaxue::Form_Activate() {
  if (engine::shared().TransparentWindows)
    desktop::windows().setTranslucent(this, dhuaxue::kTranslucentAlpha);
}

void Dhuaxue::DCx_Lt_GotFocus(forms::TextBox& box) {
  box.setSelStart(0);
  box.setSelLength(int(box.Text().size()));
}

void Dhuaxue::DCx_Lt_KeyPress(int box, int& keyAscii) {
  keyAscii = engine::FilterChemKey(*labelKeys_[box], keyAscii);
}

// A press on the chosen button again changes nothing.
void Dhuaxue::ucButtH1_MouseDown(int index) {
  int& chosen = index < dhuaxue::kContainers ? ContainerIndex : CircuitIndex;
  if (index == chosen) return;
  YDCvok(chosen).setVisible(false);
  YDCvok(index).setVisible(true);
  chosen = index;
}

void Dhuaxue::ucButtH3_MouseDown() { Hide(); }

void Dhuaxue::ucButtH4_MouseDown() {
  Unfolded = !Unfolded;
  setWidth(Unfolded ? kUnfoldedTwips : kFoldedTwips);
  ucButtH4.setCaption(Unfolded ? QStringLiteral("《 ") : QStringLiteral("》 "));
  ucButtH4.setToolTip(Unfolded ? QStringLiteral("折叠") : QStringLiteral("展开"));
}

// The window always hides for the drop: it has no hide mode, and the drop window shows it again
// by its name when the drop ends.
void Dhuaxue::Dci_Click(int index) {
  engine::SharedState& s = engine::shared();
  s.DropOffsetY = 0;
  s.DropOffsetX = 0;
  s.DropAutoTextName.clear();
  try {
    s.DropCallerName.clear();
    drop::DropRequest item;
    item.entry = partEntry(index);
    item.preview = Dci(index).Picture();
    item.callerName = QString::fromLatin1(kFormName);
    item.wrapsSquare = true;
    s.DropAutoTextName = item.entry;
    Hide();
    drop::StartDrop(item);
  } catch (const word::AutomationError& error) {
    if (forms::Form* tips = forms::registry().find(QString::fromLatin1(drop::fcs::kFormName)))
      tips->Unload();
    Unload();
    engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
    engine::HandleWordError(error);
  }
}

void Dhuaxue::ucButtH2_MouseDown() {
  try {
    composeCell();
  } catch (const word::AutomationError& error) {
    // What came in before the failure stays, ungrouped.
    Unload();
    engine::step(engine::ignoreError, [] { engine::shared().WordApp.setScreenUpdating(true); });
    engine::HandleWordError(error);
  }
}

void Dhuaxue::composeCell() {
  const engine::SharedState& s = engine::shared();
  const QString fixed = NameTable[kFixedPicture];
  const QString container = NameTable[ContainerIndex];
  const QString circuit = NameTable[CircuitIndex];
  QStringList names;
  // Each entry comes in at the caret where its drawing was stored and gets a name of its own.
  const auto insert = [&](const QString& entry) {
    const word::Shape shape = engine::InsertAutoTextShape(s.TemplatePath, entry);
    const QString name = engine::UniqueShapeName();
    shape.setName(name);
    names << name;
    return shape;
  };
  engine::LeaveTextAboveTheCaret();
  const word::Shape f = insert(fixed);
  const word::Shape c = insert(container);
  insert(circuit);

  const QString t1 = DCx_Lt1.Text();
  const QString t2 = DCx_Lt2.Text();
  const QString t3 = DCx_Lt3.Text();
  if (!t1.isEmpty()) {
    const word::Shape l1 = insert(QStringLiteral("DCx_Lt1"));
    l1.textFrame().textRange().setText(t1);
    l1.setLeft(l1.left() - l1.width() + dhuaxue::kLeftLabelReach);
  }
  if (!t2.isEmpty()) {
    const word::Shape l2 = insert(QStringLiteral("DCx_Lt2"));
    l2.textFrame().textRange().setText(t2);
    l2.setLeft(l2.left() - dhuaxue::kRightLabelShift);
  }
  if (!t3.isEmpty()) {
    const word::Shape l3 = insert(QStringLiteral("DCx_Lt3"));
    l3.textFrame().textRange().setText(t3);
    l3.select();
    const word::Selection sel = s.WordApp.selection();
    sel.font().setSize(dhuaxue::kElectrolytePoints);
    // Counts (1 to 9; a 0 is plain) set low, charge signs high, each between two toggles.
    for (const QChar ch : t3) {
      const bool count = ch > u'0' && ch <= u'9';
      const bool sign = ch == u'+' || ch == u'-';
      if (count) sel.font().setSubscript(word::wdToggle);
      if (sign) sel.font().setSuperscript(word::wdToggle);
      sel.typeText(QString(ch));
      if (count) sel.font().setSubscript(word::wdToggle);
      if (sign) sel.font().setSuperscript(word::wdToggle);
    }
    l3.setLeft((l3.width() - f.width()) / 2 + dhuaxue::kElectrolyteShift);
    l3.setTop(c.top() + c.height());
  }
  s.WordApp.activeDocument().shapes().range(names).select();
  const word::Selection sel = s.WordApp.selection();
  const QString cell = sel.shapeRange().group().name();
  sel.endKey(word::wdLine);
  engine::StandAtCaretLine(cell);
}

void Dhuaxue::dragByFrame(int button) {
  if (button == dhuaxue::kLeftButton) desktop::windows().dragWindow(this, {});
}

}  // namespace palettes
