/*
 * Drives a small frameless window that hangs at the mouse pointer and writes a Word text box where
 * its corner stands on a left click. Form_Load prepares the view, the keyboard layout and the
 * timer; the timer then keeps the window at the pointer. A click takes the label's text, and
 * placeBox inserts, sizes, moves and attaches the box, then loads the label with the next sequence
 * item. LastBoxWidth, the sequence index and the Snap reference carry over from one click to the
 * next. A right click leaves through endPlacement, a failed Word call through clickFailed; both
 * restore the saved keyboard layout.
 */
#include "drop/shape_dr_ll.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "drop/drop_placement.h"
#include "drop/fcs.h"
#include "drop/shape_dr.h"
#include "drop/text_box_drop_hooks.h"
#include "drop/text_box_drop_names.h"
#include "drop/text_box_drop_sequence.h"
#include "engine/autotext_insertion.h"
#include "engine/chem_writer.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/application.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/user_command.h"
#include "shell/ympb.h"

namespace drop {

namespace shape_dr_ll {

constexpr int kAlpha = 200;
// The pointer's hot spot sits this far inside the window's corner, over the text.
constexpr int kPointerInsetTwips = 25;
constexpr double kBoxMarginLeft = 3.12;  // points
constexpr double kEmptyBoxSide = 14;     // points
const QString kSameSizeWarning =
    QStringLiteral("当前文本框内容过长,不宜缩短至上一文本框大小.将调整为适宜大小!");
constexpr int kExclamationOk = 48;
// The windows a placement may have been started from and shows again at its end.
// (The drop window shows more callers again; these are the ones this window knows.)
const QStringList kCallers = {QStringLiteral("frmYQW"), QStringLiteral("C60"),
                              QStringLiteral("DzsiYJ"), QStringLiteral("frmYJjg2"),
                              QStringLiteral("Ktt")};

// Twips of a window width for a box width in points, with room for the frame.
int windowTwipsFor(double points) { return int(std::lround(points * 20 + 10)); }

}  // namespace shape_dr_ll

using namespace shape_dr_ll;

// The timer is created here but started in Form_Load. The label keeps 60 twips free on each side
// of the back shape: 60 + 1110 + 60 = 1230 wide and 60 + 540 + 60 = 660 high.
shapeDrLL::shapeDrLL() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QString::fromLatin1(kFormName));
  setBackColor(0xFFFFFF);
  setAutoFillBackground(true);
  Move(0, 0, 1230, 660);
  LaBack.Move(0, 0, 1230, 660);
  // Clicks on the letters have to fall through to the form, whose mousePressEvent places the box.
  LaText.setAttribute(Qt::WA_TransparentForMouseEvents);
  LaText.setBackStyle(forms::Label::kTransparent);
  LaText.setFontName(QStringLiteral("Times New Roman"));
  LaText.setFontSize(10.5);
  LaText.setCaption(QStringLiteral("A"));
  LaText.Move(60, 60, 1110, 540);
  setFocusPolicy(Qt::StrongFocus);
}

void shapeDrLL::Form_Load() {
  auto& s = engine::shared();
  desktop::windows().setTopMost(this);
  if (!s.BoxOpaque) desktop::windows().setTranslucent(this, kAlpha);
  engine::step(engine::ignoreError, [&] {
    const word::View view = s.WordApp.activeWindow().view();
    view.setType(word::wdPrintView);
    view.setDisplayPageBoundaries(true);
  });
  // A new placement starts without a reference box, whatever the previous one attached to.
  Snap = SnapReference{};
  if (s.TipsHidden == 0) {
    s.TextBoxMode = 1;
    ShowTextBoxTips();
  }
  // Read before the switch below; the other way round, the drop layout would be saved and restored
  // at the end.
  SavedKeyboardLayout = desktop::keyboard().current();
  desktop::keyboard().activate(shapeDr::kDropKeyboardLayout);
  if (!canFollowPointer()) followPointer(*this, kPointerInsetTwips);  // tells the user once
  Timer1->start(kFollowIntervalMs);
}

// However the placement ends, the boxes it placed are let go where the user left them.
void shapeDrLL::Form_Unload() { Placed.letGo(); }

void shapeDrLL::Timer1_Timer() {
  if (canFollowPointer()) followPointer(*this, kPointerInsetTwips);
}

void shapeDrLL::Form_MouseMove(int button, int, float, float) {
  if (button == 1) desktop::windows().dragWindow(this, {});
}

// A right click also runs the Word calls in the try block, so it can end in clickFailed instead of
// endPlacement. Screen updating is off while a box is built and comes back on along both paths.
void shapeDrLL::Form_MouseDown(int button, int, float, float) {
  const word::UserCommand command;  // a text box dropped is one step for undo
  const word::Application app = engine::shared().WordApp;
  try {
    app.setScreenUpdating(false);
    // Taken before placeBox, which may already set the label to the next sequence item.
    CurrentBoxText = LaText.Caption();
    const word::View view = app.activeDocument().activeWindow().view();
    if (button == 1) {
      placeBox(view);
      Placed.note(CurrentBoxName);
    }
  } catch (const word::AutomationError& error) {
    clickFailed(error.number());
    return;
  }
  engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
  if (button == 2) endPlacement();
}

// Builds the box under its AutoText name, renames it, then corrects its position from where Word
// shows it on screen. Word errors are not caught here; they end the click in Form_MouseDown.
void shapeDrLL::placeBox(const word::View& view) {
  auto& s = engine::shared();
  const word::Application app = s.WordApp;
  const word::Document doc = app.activeDocument();
  const word::Selection sel = app.selection();
  const QPoint corner = frameGeometry().topLeft();

  // Drawn before anything is inserted, so running out of numbers leaves no half-made box behind.
  const int number = engine::NextShapeNumber();
  engine::AnchorShape();
  engine::InsertAutoText(sel, s.TemplatePath, s.DropAutoTextName);
  doc.shapes().item(s.DropAutoTextName).select();

  const word::Shape framed = sel.shapeRange();
  framed.textFrame().setMarginLeft(kBoxMarginLeft);
  framed.textFrame().setAutoSize(true);
  framed.line().setVisible(s.BoxBorder);
  framed.fill().setVisible(s.BoxOpaque);
  sel.font().setSize(s.BoxFontSize);

  // One character shows how high a line of this font makes the box. An empty
  // box is one line high already, and a backspace would delete the box itself
  // while it is selected as a shape.
  if (CurrentBoxText.isEmpty()) {
    s.LastBoxHeight = sel.shapeRange().height();
  } else {
    sel.typeText(CurrentBoxText.left(1));
    s.LastBoxHeight = sel.shapeRange().height();
    sel.typeBackspace();
  }
  engine::WriteChemText(CurrentBoxText);

  // The new name also frees the AutoText name, by which the next click finds its own fresh
  // insertion.
  CurrentBoxName = kBoxNamePrefix + QString::number(number);
  const word::Shape box = doc.shapes().item(s.DropAutoTextName);
  box.setName(CurrentBoxName);

  const QRect onScreen = app.activeWindow().getPoint(box);
  BoxScreenLeft = onScreen.left();
  BoxScreenTop = onScreen.top();
  BoxScreenWidth = onScreen.width();
  BoxScreenHeight = onScreen.height();
  app.activeWindow().scrollIntoView(sel.range(), false);

  // The pixel distance becomes points on screen, and dividing by the zoom gives points in the
  // document: 90 points at 150% are a move of 60.
  const double z = view.zoom() / 100.0;
  BoxOffsetX = app.pixelsToPoints(corner.x() - BoxScreenLeft);
  BoxOffsetY = app.pixelsToPoints(corner.y() - BoxScreenTop);
  if (s.BoxBorder) {
    BoxOffsetX += kBorderCorrection;
  } else {
    BoxOffsetY += kBorderCorrection;
    BoxOffsetX -= kBorderCorrection;
  }
  box.incrementTop(BoxOffsetY / z);
  box.incrementLeft(BoxOffsetX / z);

  // With a last width of 40, a box of 35 is widened to 40, while one of 52 keeps its width and the
  // user is told. Updating goes on first so the box can be seen behind the message.
  if (s.BoxSameSize) {
    if (box.width() <= s.LastBoxWidth) {
      box.setWidth(s.LastBoxWidth);
      box.setHeight(s.LastBoxHeight);
    } else {
      app.setScreenUpdating(true);
      desktop::MsgBox(kSameSizeWarning, kExclamationOk, QStringLiteral("Corvane"));
    }
  }
  box.setHeight(s.LastBoxHeight);
  // An empty box overrides the same-size rule and gets a border even when borders are off, since
  // nothing else would show it.
  if (CurrentBoxText.isEmpty()) {
    box.setWidth(kEmptyBoxSide);
    box.setHeight(kEmptyBoxSide);
    box.line().setVisible(true);
  }
  box.setVisible(true);
  doc.shapes().item(engine::kAnchorShapeName).select();
  engine::DeleteAnchorShape();

  if (s.BoxSequenceOn && sequenceHasItems(s.BoxSequenceItems)) {
    const std::optional<SequenceItem> next =
        nextSequenceItem(s.BoxSequenceItems, s.BoxSequenceIndex);
    // Past the end of the list there is no item to read, so the error is raised before next is
    // used.
    if (!next) word::raise(word::err::kSubscriptOutOfRange);
    s.BoxSequenceIndex = next->index;
    box.setWidth(s.BoxSameSize ? s.LastBoxWidth : s.BoxSequenceWidth);
    LaBack.setWidth(windowTwipsFor(s.BoxSequenceWidth));
    LaText.setCaption(next->text);
  }

  // The final width is what the next same-size click matches, so after a box of 52 that was too
  // wide for 40, the next one is measured against 52.
  s.LastBoxWidth = box.width();
  // Only at 100% zoom does the window take the box's width; 40 points give 40 * 20 + 10 = 810
  // twips.
  if (z == 1) {
    LaBack.setWidth(windowTwipsFor(s.LastBoxWidth));
    setWidth(windowTwipsFor(s.LastBoxWidth));
  }

  BlockDiagramOptions* options = blockDiagramOptions();
  if (options && options->noAttaching()) return;
  const SnapMode mode = s.BoxSnapMode == -1 ? SnapMode::Centre : SnapMode::Default;
  const drop::Snap snap =
      attachBox(Snap, mode, s.BoxSnapRange, {box.top(), box.left(), box.width(), box.height()});
  // Each axis moves only when attachBox returns a value for it.
  if (snap.top) box.setTop(*snap.top);
  if (snap.left) box.setLeft(*snap.left);
  // The box is read again here because attaching may have moved it; the reference must hold the
  // final place.
  Snap = referenceAfter(Snap, mode, {box.top(), box.left(), box.width(), box.height()});
}

// The error is handed on last, when the layout, the windows and screen updating have been dealt
// with.
void shapeDrLL::clickFailed(int errorNumber) {
  const word::Application app = engine::shared().WordApp;
  desktop::keyboard().activate(SavedKeyboardLayout);
  UnloadKeyTips();
  Unload();
  // The anchor only marks where the box goes; it must not stay behind.
  engine::DeleteAnchorShapeQuietly();
  engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
  engine::HandleWordError(errorNumber);
}

void shapeDrLL::endPlacement() {
  auto& s = engine::shared();
  if (s.LastBoxWidth != 0) {
    if (BlockDiagramOptions* options = blockDiagramOptions()) options->enableSameSize();
  }
  if (kCallers.contains(s.DropCallerName)) ShowDropCaller(s.DropCallerName);
  UnloadKeyTips();
  Unload();
  // The layout is read from a member after Unload, so the form object has to outlive that call.
  desktop::keyboard().activate(SavedKeyboardLayout);
}

void shapeDrLL::ShowTextBoxTips() {
  fcs* tips = forms::registry().touch<fcs>(QString::fromLatin1(fcs::kFormName));
  if (!tips) return;
  tips->Frame1.setVisible(false);
  tips->Frame6.setVisible(true);
  tips->Show();
}

void shapeDrLL::showNotice(const QString& text) {
  auto* notice = forms::registry().touch<shell::YMPB>(QString::fromLatin1(shell::YMPB::kFormName));
  if (!notice) return;
  // The caption goes first, because the window takes its size from the label.
  notice->Label1.setCaption(text);
  notice->setWidth(notice->Label1.Width());
  notice->setHeight(notice->Label1.Height());
  notice->Move(Left(), Top() + Height());
  notice->Show();
}

void shapeDrLL::mousePressEvent(QMouseEvent* event) {
  const forms::MouseArgs a = forms::mouseArgsOf(*event);
  event->accept();
  Form_MouseDown(a.button, a.shift, a.x, a.y);
}

void shapeDrLL::mouseMoveEvent(QMouseEvent* event) {
  const forms::MouseArgs a = forms::mouseArgsOf(*event);
  event->accept();
  Form_MouseMove(a.button, a.shift, a.x, a.y);
}

void shapeDrLL::keyPressEvent(QKeyEvent* event) {
  event->accept();
  // One Qt key press may translate into several strokes; those that are not KeyDown are dropped.
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) Form_KeyDown(stroke.code, stroke.shift);
  }
}

}  // namespace drop
