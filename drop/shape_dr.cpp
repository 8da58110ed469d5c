/*
 * Runs a drop from the moment its window loads until it ends. Loading switches the keyboard
 * layout, shows the key tips and starts the timer that keeps the window at the pointer; a left
 * click inserts a drawing, names it and moves it to the preview's corner. The drop ends by a right
 * click, by Space or by an error from Word, and each way restores the layout, unloads both windows
 * and clears the shared drop parameters it is responsible for. The current drawing is known by its
 * name alone, which the key handling shares through static members.
 */
#include "drop/shape_dr.h"

#include <QBitmap>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "drop/drop_hooks.h"
#include "drop/drop_names.h"
#include "drop/drop_placement.h"
#include "drop/fcs.h"
#include "engine/autotext_insertion.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/forms/form_registry.h"
#include "platform/settings/chinese_dates.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/user_command.h"

namespace drop {
namespace shape_dr {

constexpr int kAlpha = 150;
constexpr double kBaseLineWeight = 0.3;
constexpr double kThinLineWeight = 0.5;
constexpr int kWrapSquare = 0;  // the square wrap, text beside the drawing

// A cross of two 19-pixel lines with its hot spot at the centre of a 32-pixel square.
QCursor crossCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  p.drawLine(6, 15, 24, 15);
  p.drawLine(15, 6, 15, 24);
  p.end();
  return QCursor(pixmap, 15, 15);
}

}  // namespace shape_dr

// The number comes last, so two drawings made within the same second still differ: one name ends
// in "Shapes-7", the next in "Shapes-8".
QString DropShapeName(int number, const QDateTime& now) {
  return vb::ShortDateText(now.date()) + vb::LongTimeText(now.time()) + QStringLiteral("Shapes-") +
         QString::number(number);
}

shapeDr::shapeDr() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // Keys reach the window as plain key codes: no input method composes them.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setFocusPolicy(Qt::StrongFocus);
  setCaption(QString::fromLatin1(kFormName));
  setBackColor(0xFFFFFF);
  Move(0, 0, 480, 495);
  Image1.Move(0, 0, 465, 495);
  const QCursor cross = shape_dr::crossCursor();
  setCursor(cross);
  Image1.setCursor(cross);
  connect(&Image1, &forms::Image::MouseDown, this,
          [this](int button, int shift, float, float) { Image1_MouseDown(button, shift); });
}

void shapeDr::Form_Load() {
  desktop::windows().setTopMost(this);
  desktop::windows().setTranslucent(this, shape_dr::kAlpha);
  // Tips left from before are unloaded first, so that they are gone if the user has hidden them,
  // and otherwise load again with the present opacity setting.
  UnloadKeyTips();
  engine::SharedState& s = engine::shared();
  engine::step(engine::ignoreError, [&] {
    const word::View view = s.WordApp.activeWindow().view();
    view.setType(word::wdPrintView);
    view.setDisplayPageBoundaries(true);
  });
  if (s.TipsHidden == 0) {
    s.TextBoxMode = 0;
    ShowKeyTips();
  }
  // The layout must be read before the next line replaces it, since every way of ending the drop
  // switches back to this value.
  SavedKeyboardLayout = desktop::keyboard().current();
  desktop::keyboard().activate(kDropKeyboardLayout);
  if (!canFollowPointer()) followPointer(*this);  // tells the user once
  Timer1->start(kFollowIntervalMs);
  // A name can remain from the drop before: Space unloads the window, which empties the list, and
  // the key handler then still notes the current drawing.
  Placed.clear();
  Placed.note(CurrentShapeName);  // the keys act on it until the first click
}

// However the drop ends, what it placed is let go where the user left it.
void shapeDr::Form_Unload() { Placed.letGo(); }

void shapeDr::Timer1_Timer() {
  if (canFollowPointer()) followPointer(*this);
}

void shapeDr::sizePreview(int zoomPercent) {
  const double f = zoomPercent / 100.0;
  // Without this step the zooms would multiply. A picture 1000 twips wide becomes 1500 at 150
  // percent, and a later call with 100 must start from 1000 again, not from 1500.
  Image1.setStretch(false);  // back to the picture's natural size
  Image1.Move(0, 0, int(Image1.Width() * f), int(Image1.Height() * f));
  Image1.setStretch(true);
  Move(Left(), Top(), Image1.Width(), Image1.Height());
}

void shapeDr::Image1_MouseDown(int button, int) {
  // Declared before the branches so that it lasts until the whole click has been handled.
  const word::UserCommand command;  // a copy dropped is one step for undo
  engine::SharedState& s = engine::shared();
  if (button == 1) {
    insertCopy();
    return;
  }
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(false); });
  if (button == 2) {
    endByRightClick();
    return;
  }
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
}

// Creates the drawing wherever Word puts it, finds it again by its new name, and only then moves
// it to the target. An AutomationError from any step goes to endByError, which ends the drop.
void shapeDr::insertCopy() {
  engine::SharedState& s = engine::shared();
  const word::Application& app = s.WordApp;
  try {
    app.setScreenUpdating(false);
    const word::Document doc = app.activeDocument();
    const word::Window window = app.activeWindow();
    const DropTarget target = dropTarget(*this);
    const QPoint corner = target.corner;
    // Taken before anything is inserted: when no number is left this throws, and the drop ends
    // with the document unchanged.
    const int number = engine::NextShapeNumber();
    const word::Selection sel = app.selection();
    if (s.BaseLineVertexCount != 0 && s.DropCurveMode == -1) {
      // The vertices lie on one level, a fixed spacing apart. With a corner at x = 100, a count of
      // 4 and a spacing of 50 they are at 100, 150, 200 and 250.
      std::vector<QPointF> points{QPointF(corner)};
      double x = corner.x();
      for (int i = 1; i < s.BaseLineVertexCount; ++i) {
        x += s.BaseLineVertexSpacing;
        points.emplace_back(x, corner.y());
      }
      doc.shapes().buildFreeform(points).select();
      CurrentShapeName = DropShapeName(number);
      // `sel` stands for Word's live selection, so after select() its shape range is the new line.
      // Once named, the line is reached by name, and the selection can collapse.
      sel.shapeRange().setName(CurrentShapeName);
      sel.collapse();
      doc.shapes().item(CurrentShapeName).line().setWeight(shape_dr::kBaseLineWeight);
    } else {
      const QString& path = s.DropUseUserTemplate != 0 ? s.UserTemplatePath : s.TemplatePath;
      engine::InsertAutoText(sel, path, s.DropAutoTextName);
      CurrentShapeName = DropShapeName(number);
      // The inserted drawing is looked up under the entry's name, so an entry's drawing must be
      // stored under that same name. Renaming it at once keeps the name free for the next copy.
      doc.shapes().item(s.DropAutoTextName).setName(CurrentShapeName);
      window.run(QStringLiteral("ScrollIntoView"), {word::Variant(sel.range().dispatch()), false});
    }
    const word::Shape shape = doc.shapes().item(CurrentShapeName);
    if (target.onScreen) {
      // Measured before the move: placeAtCorner needs the present box, and the ShapeScreen values
      // keep that position, not the final one.
      const QRect box = window.getPoint(shape);
      ShapeScreenLeft = box.left();
      ShapeScreenTop = box.top();
      ShapeScreenWidth = box.width();
      ShapeScreenHeight = box.height();
      placeAtCorner(shape, corner, box, window.view().zoom(), s.DropOffsetX, s.DropOffsetY);
    } else {
      // With the corner off the screen there is no screen box to measure from, so the position
      // comes from the insertion point plus the offsets.
      placeOnPage(shape, target.insertionPoint + QPointF(s.DropOffsetX, s.DropOffsetY));
    }
    if (WrapsSquare) shape.setWrapType(shape_dr::kWrapSquare);
    // Comes after both ways of creating the drawing, so a thin line also replaces a base line's
    // 0.3 pt with 0.5 pt.
    if (s.DropThinLine == -1) shape.line().setWeight(shape_dr::kThinLineWeight);
    shape.setVisible(true);
    // A curve is reported only to the window that started a curve drop, and only when a curves
    // hook has been set.
    if (s.DropCallerName == QStringLiteral("shapeDrLLL") && s.DropCurveMode == -1 &&
        hooks().curves) {
      hooks().curves->addCurve(CurrentShapeName);
    }
    Placed.note(CurrentShapeName);
    app.setScreenUpdating(true);
  } catch (const word::AutomationError& error) {
    endByError(error.number());
  }
}

// Unlike Space, this sets Word's zoom to 100 and brings the caller back. After Unload it reads
// nothing but shared state and static members.
void shapeDr::endByRightClick() {
  engine::SharedState& s = engine::shared();
  s.DropThinLine = 0;
  s.DropOffsetY = 0;
  s.DropOffsetX = 0;
  Unload();
  UnloadKeyTips();
  engine::step(engine::ignoreError, [&] { s.WordApp.activeWindow().view().setZoom(100); });
  ShowDropCaller(s.DropCallerName);
  desktop::keyboard().activate(SavedKeyboardLayout);
  s.DropCurveMode = 0;
  s.BaseLineVertexCount = 0;
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
}

void shapeDr::endBySpace() {
  engine::SharedState& s = engine::shared();
  s.DropOffsetY = 0;
  s.DropOffsetX = 0;
  s.DropThinLine = 0;
  s.DropCurveMode = 0;
  s.BaseLineVertexCount = 0;
  Unload();
  UnloadKeyTips();
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
  desktop::keyboard().activate(SavedKeyboardLayout);
}

// The caller comes back whoever it was: a palette that hid itself would otherwise stay hidden
// with no way for the user to reach it.
void shapeDr::endByError(int number) {
  engine::SharedState& s = engine::shared();
  desktop::keyboard().activate(SavedKeyboardLayout);
  UnloadKeyTips();
  // Unloading lets go of the placed drawings and so calls Word again; those calls ignore errors,
  // so a Word that has gone does not interrupt the rest of this clean-up.
  Unload();
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
  engine::HandleWordError(number);
  ShowDropCaller(s.DropCallerName);
  s.DropThinLine = 0;
  s.DropCurveMode = 0;
  s.BaseLineVertexCount = 0;
}

void shapeDr::keyPressEvent(QKeyEvent* event) {
  // One press can yield several strokes; only those of kind KeyDown are handled here.
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) Form_KeyDown(stroke.code, stroke.shift);
  }
}

void shapeDr::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Where the window's own surface shows beside the preview, the left button drags it.
void shapeDr::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) desktop::windows().dragWindow(this, {});
}

void ShowDropCaller(const QString& name) {
  static const QStringList callers = {QStringLiteral("frmYQW"),     QStringLiteral("frmYQWo"),
                                      QStringLiteral("C60"),        QStringLiteral("DzsiYJ"),
                                      QStringLiteral("frmYJjg2"),   QStringLiteral("Ktt"),
                                      QStringLiteral("shapeDrLLL"), QStringLiteral("Dhuaxue")};
  if (!callers.contains(name)) return;
  forms::Form* caller = forms::registry().touch(name);
  if (caller && !caller->isVisible()) caller->Show();
}

void ShowKeyTips() {
  fcs* tips = forms::registry().touch<fcs>(QString::fromLatin1(fcs::kFormName));
  if (!tips) return;
  // The shape panel lies over the text-box panel, so making it visible is what selects the shape
  // keys.
  tips->Frame1.setVisible(true);
  tips->Show();
}

void UnloadKeyTips() {
  if (forms::Form* tips = forms::registry().find(QString::fromLatin1(fcs::kFormName))) {
    tips->Unload();
  }
}

}  // namespace drop
