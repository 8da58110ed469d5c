// The take-out of the block-diagram tool: the box is measured in the document with a scratch
// copy, which goes again before anything shows, and handed to the placement cursor.

#include <QPoint>
#include <cmath>
#include <limits>

#include "drop/fcs.h"
#include "drop/shape_dr_ll.h"
#include "engine/autotext_insertion.h"
#include "engine/chem_writer.h"
#include "engine/inline_placement.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "palettes/ktt.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/word/base/constants.h"
#include "shell/windows.h"

namespace palettes {
namespace ktt_take_out {

const QString kScratch = QStringLiteral("Ktt_0");
constexpr double kMarginLeft = 3.12;  // points
// The preview's frame is 10 twips larger than the box, its text not nearer its left than 40.
constexpr int kFrameTwips = 10;
constexpr int kLeastLeft = 40;
constexpr int kEmptySide = 280;
// Without an outline the caption stands here, unless the centring moves it.
constexpr int kFramelessTop = 90;
constexpr int kFramelessLeft = 70;
constexpr int kCursorInset = 10;

// Rounded half to even into the 16-bit range; outside it the overflow error.
int R(double x) {
  const double rounded = std::nearbyint(x);
  if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
    word::raise(word::err::kOverflow);
  return int(rounded);
}

}  // namespace ktt_take_out

void Ktt::ucButtH2_MouseDown() {
  TakeOutUndo undo;
  try {
    takeOut(undo);
  } catch (const word::AutomationError& error) {
    takeOutFailed(error, undo);
  }
}

void Ktt::takeOut(TakeOutUndo& undo) {
  engine::SharedState& s = engine::shared();
  const word::Application app = s.WordApp;
  s.DropCallerName.clear();
  const word::View view = app.activeDocument().activeWindow().view();
  s.DropAutoTextName = ktt_take_out::kScratch;
  s.BoxFontSize = Combo1.Text().toDouble();
  app.setScreenUpdating(false);
  const QString text = Text1.Text();
  const word::Window window = app.activeWindow();
  undo.vertical = window.verticalPercentScrolled();
  undo.horizontal = window.horizontalPercentScrolled();
  undo.scrollSaved = true;
  undo.caret = engine::SaveCaret();
  undo.caretSaved = true;

  const word::Selection sel = app.selection();
  const word::Document doc = app.activeDocument();
  engine::InsertAutoText(sel, s.TemplatePath, s.DropAutoTextName);
  undo.scratchIn = true;
  doc.shapes().item(ktt_take_out::kScratch).select();
  const word::Shape box = sel.shapeRange();
  box.line().setVisible(s.BoxBorder);
  box.fill().setVisible(s.BoxOpaque);
  box.textFrame().setMarginLeft(ktt_take_out::kMarginLeft);
  box.textFrame().setAutoSize(true);
  sel.font().setSize(double(float(s.BoxFontSize)));
  const word::Shape scratch = doc.shapes().item(ktt_take_out::kScratch);
  // The first character alone gives the height of one line, and the width of a box of one
  // sequence item: an emptied box shrinks to its margins, too narrow for any item. With no
  // text nothing was typed, and a backspace would take the scratch box itself.
  if (!text.isEmpty()) sel.typeText(text.left(1));
  const double h = scratch.height();
  if (s.BoxSequenceOn) s.BoxSequenceWidth = scratch.width();
  if (!text.isEmpty()) sel.typeBackspace();
  engine::WriteChemText(text);
  const double w = scratch.width();
  scratch.remove();
  undo.scratchIn = false;
  engine::RestoreCaret(undo.caret);
  window.setVerticalPercentScrolled(undo.vertical);
  window.setHorizontalPercentScrolled(undo.horizontal);
  undo = TakeOutUndo();
  app.setScreenUpdating(true);
  const double f = view.zoom() / 100.0;

  auto* cursor = shell::touch<drop::shapeDrLL>();
  if (!cursor) return;
  cursor->LaBack.setBackStyle(PreviewBackStyle);
  cursor->LaBack.setBorderStyle(PreviewBorderStyle);
  forms::Label& label = cursor->LaText;
  label.setAutoSize(true);
  label.setCaption(text);
  label.setFontSize(f * Text1.fontInfo().pointSizeF());
  if (!s.BoxBorder) {
    label.setTop(ktt_take_out::kFramelessTop);
    label.setLeft(ktt_take_out::kFramelessLeft);
  }
  using ktt_take_out::R;
  const int frame = ktt_take_out::kFrameTwips;
  if (s.BoxSameSize) {
    cursor->LaBack.setWidth(int(f * R(s.LastBoxWidth * 20 + frame)));
    cursor->LaBack.setHeight(int(f * R(s.LastBoxHeight * 20 + frame)));
    label.setLeft(int(f * R((s.LastBoxWidth * 20 + frame - label.Width()) / 2)));
  } else {
    cursor->LaBack.setWidth(int(f * R(w * 20 + frame)));
    cursor->LaBack.setHeight(int(f * R(h * 20 + frame)));
    label.setTop(R((cursor->LaBack.Height() - label.Height()) / 2.0));
    label.setLeft(R((cursor->LaBack.Width() - label.Width()) / 2.0));
  }
  if (label.Left() < ktt_take_out::kLeastLeft) label.setLeft(ktt_take_out::kLeastLeft);
  if (Text1.Text().isEmpty()) {
    cursor->LaBack.setWidth(ktt_take_out::kEmptySide);
    cursor->LaBack.setHeight(ktt_take_out::kEmptySide);
  }
  cursor->Move(cursor->Left(), cursor->Top(), cursor->LaBack.Width(), cursor->LaBack.Height());
  cursor->setVisible(true);
  cursor->update();

  const int mode = PaletteHideMode();
  if (mode == kHideWhileDropping) {
    s.DropCallerName = QString::fromLatin1(kFormName);
    Hide();
  } else {
    parkFor(mode);
  }
}

// The scratch box goes if it is still there, and the caret and the scroll come back where they
// can, before the window goes and the failure is handed on.
void Ktt::takeOutFailed(const word::AutomationError& error, const TakeOutUndo& undo) {
  engine::SharedState& s = engine::shared();
  if (undo.scratchIn) {
    engine::step(engine::ignoreError, [&] {
      s.WordApp.activeDocument().shapes().item(ktt_take_out::kScratch).remove();
    });
  }
  if (undo.caretSaved) engine::step(engine::ignoreError, [&] { engine::RestoreCaret(undo.caret); });
  if (undo.scrollSaved) {
    engine::step(engine::ignoreError, [&] {
      const word::Window window = s.WordApp.activeWindow();
      window.setVerticalPercentScrolled(undo.vertical);
      window.setHorizontalPercentScrolled(undo.horizontal);
    });
  }
  if (forms::Form* tips = forms::registry().find(QString::fromLatin1(drop::fcs::kFormName)))
    tips->Unload();
  Unload();
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
  engine::HandleWordError(error);
}

void Ktt::ucButtH2_MouseMove(int button) {
  if (button != 1) return;
  forms::Form* cursor = forms::registry().find(QString::fromLatin1(drop::shapeDrLL::kFormName));
  if (!cursor) return;
  const QPoint at = desktop::cursor().pos();
  const int tppY = desktop::screen().twipsPerPixelY();
  cursor->Move(at.x() * tppY - ktt_take_out::kCursorInset,
               at.y() * tppY - ktt_take_out::kCursorInset);
  cursor->setVisible(true);
}

}  // namespace palettes
