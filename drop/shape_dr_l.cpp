/*
 * Runs a small translucent window that writes a chemical group into the Word document at each left
 * click. Form_Load starts the drop, Timer1 keeps the window at the pointer, and Form_MouseDown
 * hands a left click to placeGroup, which inserts the label, then one line per result of
 * bondPlacements, and groups them. GroupShapeName carries the current drawing from the click to
 * the keys, while Placed gathers drawings until Form_Unload lets them go. The keyboard layout
 * saved at load must be given back however the drop ends. The preview pictures are laid out in
 * twips and take no part in what Word receives.
 */
#include "drop/shape_dr_l.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "controls/bond_variants.h"
#include "drop/drop_hooks.h"
#include "drop/drop_placement.h"
#include "drop/shape_dr.h"
#include "drop/shape_geometry_keys.h"
#include "drop/shape_keys.h"
#include "engine/autotext_insertion.h"
#include "engine/drawing_helpers.h"
#include "engine/label_box.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/user_command.h"

namespace drop {
namespace group_drop {

using engine::ignoreError;
using engine::step;

const QString kNamePrefix = QStringLiteral("Hxj_VOK_ZOR");
// Sizes and offsets in points. The label starts 9.75 right of the window corner, so a line with
// afterLabel set and left 9.75 begins exactly at the label's right edge.
constexpr double kLabelHeight = 13;
constexpr double kLabelLeft = 9.75;
constexpr double kLabelTop = 10.5;

// The bond line entries and offsets by direction, for the orders 1 to 3.
struct BondRow {
  int member;  // index into the cell's bonds: 0 north, then clockwise
  // Element 0 is the single bond, so a bond of order n is read from orders[n - 1].
  struct {
    const char* entry;
    double left;
    bool afterLabel;
    double top;
  } orders[3];
};

// West, north-west, south-west, east, north-east, south-east: the placing order.
const BondRow kSideBonds[] = {
    {6, {{"Y_J01", 0, false, 10.5}, {"Y_J02", -1.5, false, 16.75}, {"Y_J03", -1.5, false, 16.25}}},
    {7, {{"Y_J07", 2.25, false, 4.5}, {"Y_J08", 0, false, 2.25}, {"Y_J09", -0.75, false, -1.5}}},
    {5, {{"Y_J10", 1.5, false, 21.25}, {"Y_J11", 0, false, 19.75}, {"Y_J12", 0, false, 19.5}}},
    {2, {{"Y_J01", 9.75, true, 10.5}, {"Y_J02", 9.75, true, 16.75}, {"Y_J03", 9.75, true, 16.25}}},
    {1, {{"Y_J10", 8.75, true, 3}, {"Y_J11", 8.95, true, 0}, {"Y_J12", 8.75, true, -1.5}}},
    {3, {{"Y_J07", 8.95, true, 22.45}, {"Y_J08", 8.95, true, 21.25}, {"Y_J09", 8.05, true, 19.5}}},
};
// North and south over the first character, and over the last when the text begins with "H".
const BondRow kVerticalBonds[] = {
    {0, {{"Y_J04", 13, false, 3}, {"Y_J05", 11.5, false, 3.5}, {"Y_J06", 11.5, false, 3.8}}},
    {4,
     {{"Y_J04", 13, false, 22.45}, {"Y_J05", 11.5, false, 22.25}, {"Y_J06", 11.5, false, 23.25}}},
};
// Here the left offset counts on from the label's width. With a label 20 points wide, a single
// north line stands at 7 + 20 = 27, a little inside the right edge at 29.75, instead of at 13 over
// the first character.
const BondRow kVerticalBondsAfterH[] = {
    {0, {{"Y_J04", 7, true, 3}, {"Y_J05", 5.2, true, 3.5}, {"Y_J06", 5, true, 3.8}}},
    {4, {{"Y_J04", 7, true, 22.45}, {"Y_J05", 5.2, true, 22.25}, {"Y_J06", 5, true, 23.25}}},
};

// Appends one placement per row whose direction has a bond, in row order. The row order therefore
// fixes the order in which the lines are inserted and numbered.
void addRows(std::vector<BondPlacement>& out, const BondRow* rows, int count,
             const std::array<int, 8>& bonds) {
  for (int i = 0; i < count; ++i) {
    const int order = bonds[size_t(rows[i].member)];
    // Order 0 means no bond in that direction. Orders outside 1 to 3 are skipped as well, which
    // keeps the index into the three entries valid.
    if (order < 1 || order > 3) continue;
    const auto& o = rows[i].orders[order - 1];
    out.push_back({QString::fromLatin1(o.entry), o.left, o.afterLabel, o.top});
  }
}

// Puts a piece of the group `offset` points right of and below the target: the move from the
// shape's screen box to the window corner in points, unrounded (the palette set Word's zoom to
// 100 before the drop), or a place on the page from the insertion point.
void placePiece(const word::Shape& shape, const DropTarget& target, QPointF offset) {
  const word::Application& app = engine::shared().WordApp;
  if (!target.onScreen) {
    // Without a screen position the offset is simply added to the insertion point, with no pixel
    // conversion.
    placeOnPage(shape, target.insertionPoint + offset);
    return;
  }
  const word::Window window = app.activeWindow();
  // Scrolling has to come before getPoint: it can shift the page on the screen, and a box measured
  // earlier would give a wrong distance.
  window.run(QStringLiteral("ScrollIntoView"),
             {word::Variant(app.selection().range().dispatch()), false});
  const QRect box = window.getPoint(shape);
  // The distance is in pixels and the offset in points, so only the distance is converted. At 96
  // pixels an inch, a corner 40 pixels below the box gives 30 points, and an offset of 10.5 makes
  // the move 40.5.
  shape.incrementTop(app.pixelsToPoints(target.corner.y() - box.top()) + offset.y());
  shape.incrementLeft(app.pixelsToPoints(target.corner.x() - box.left()) + offset.x());
}

word::Shape shapeNamed(const QString& name) {
  return engine::shared().WordApp.activeDocument().shapes().item(name);
}

}  // namespace group_drop

std::vector<BondPlacement> bondPlacements(const std::array<int, 8>& bonds, bool textStartsWithH) {
  using namespace group_drop;
  std::vector<BondPlacement> out;
  // The six side bonds come first and the two vertical ones last. Only the vertical rows depend on
  // the first letter of the text.
  addRows(out, kSideBonds, 6, bonds);
  addRows(out, textStartsWithH ? kVerticalBondsAfterH : kVerticalBonds, 2, bonds);
  return out;
}

namespace group_drop {

// The bond pictures: number, design place (twips) and how the lines run in it.
enum class Run { Level, Falling, Rising };
// `number` is the one-based number that Image() takes, `place` holds left, top, width and height,
// and `lines` equals the bond order the picture stands for.
struct BondPicture {
  int number;
  QRect place;
  Run run;
  int lines;
};
// Six directions with three orders each make 18 pictures. Numbers 4 to 6 and 19 to 21 have no row,
// so those elements of Images stay hidden and without a picture.
const BondPicture kBondPictures[] = {
    {1, {-30, 345, 240, 30}, Run::Level, 1},    {2, {-30, 330, 240, 75}, Run::Level, 2},
    {3, {-30, 330, 240, 90}, Run::Level, 3},    {18, {45, 90, 195, 195}, Run::Falling, 1},
    {17, {0, 30, 240, 255}, Run::Falling, 2},   {16, {0, -30, 285, 360}, Run::Falling, 3},
    {15, {45, 435, 195, 195}, Run::Rising, 1},  {14, {0, 405, 270, 270}, Run::Rising, 2},
    {13, {0, 390, 315, 360}, Run::Rising, 3},   {24, {705, 345, 240, 30}, Run::Level, 1},
    {23, {705, 330, 240, 75}, Run::Level, 2},   {22, {705, 330, 240, 90}, Run::Level, 3},
    {10, {570, 75, 195, 195}, Run::Rising, 1},  {11, {555, 15, 270, 270}, Run::Rising, 2},
    {12, {525, -30, 315, 360}, Run::Rising, 3}, {7, {570, 450, 195, 195}, Run::Falling, 1},
    {8, {555, 420, 240, 255}, Run::Falling, 2}, {9, {525, 390, 285, 360}, Run::Falling, 3},
};
// North and south are BondToggle controls rather than pictures. They share this left edge, also in
// twips, and differ only in their top.
constexpr int kVerticalLeft = 210;
constexpr int kNorthTop = 75;
constexpr int kSouthTop = 465;

// One, two or three parallel black lines across the picture: level through its middle, or
// along a diagonal, spaced three pixels apart.
QImage bondPicture(QSize size, Run run, int lines) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  // The last pixel of a side has the index size - 1, so the lines end inside the image.
  const double w = size.width() - 1, h = size.height() - 1;
  constexpr double kGap = 3;
  for (int k = 0; k < lines; ++k) {
    // Centres the bundle on the middle line: one line gets the shift 0, two get -1.5 and 1.5,
    // three get -3, 0 and 3.
    const double shift = (k - (lines - 1) / 2.0) * kGap;
    if (run == Run::Level) {
      p.drawLine(QPointF(0, h / 2 + shift), QPointF(w, h / 2 + shift));
    } else {
      // Shifted across the line, which runs at 45 degrees.
      const double d = shift / std::sqrt(2.0);
      // Pulls the line ends in from the corners by half the bundle's width. Since d is at most m /
      // sqrt(2), m - d and m + d stay inside the picture; with three lines m is 3 and d runs from
      // about -2.12 to 2.12.
      const double m = (lines - 1) * kGap / 2;
      if (run == Run::Falling)
        p.drawLine(QPointF(m + d, m - d), QPointF(w - m + d, h - m - d));
      else
        p.drawLine(QPointF(m + d, h - m + d), QPointF(w - m + d, m + d));
    }
  }
  return image;
}

}  // namespace group_drop

shapeDrL::shapeDrL()
    : CZj_s(*controls::findBondVariant(QStringLiteral("UserControl1")), this),
      CZj_x(*controls::findBondVariant(QStringLiteral("UserControl1")), this),
      Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  using namespace group_drop;
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setFocusPolicy(Qt::StrongFocus);
  setCaption(QString::fromLatin1(kFormName));
  setBackColor(0xFFFFFF);
  Move(0, 0, 1095, 795);
  // Element 0 is the pattern for the run labels. Its caption is emptied while auto-size is on, so
  // the width is set again afterwards.
  forms::Label& run = Label1.Load(0);
  run.setBackStyle(forms::Label::kTransparent);
  run.setFontName(QStringLiteral("Times New Roman"));
  run.setFontSize(10.5);
  run.Move(75, 240, 60, run.Height());
  run.setAutoSize(true);
  run.setCaption(QString());
  run.setWidth(60);
  forms::Label& digit = Label2.Load(0);
  digit.setBackStyle(forms::Label::kTransparent);
  digit.setFontName(QStringLiteral("Times New Roman"));
  digit.setFontSize(6.75);
  digit.Move(345, 310, 75, digit.Height());
  digit.setAutoSize(true);
  digit.setCaption(QStringLiteral("3"));
  // All 24 elements must exist before the next loop, because Image() dereferences the pointer it
  // finds.
  for (auto& image : Images) {
    image = std::make_unique<forms::Image>(this);
    image->hide();
  }
  for (const BondPicture& b : kBondPictures) {
    forms::Image& image = Image(b.number);
    image.setStretch(true);
    image.Move(b.place.left(), b.place.top(), b.place.width(), b.place.height());
    // The picture is drawn at the size the image has just been given, so Move has to come first.
    image.setPicture(bondPicture(image.size(), b.run, b.lines));
  }
  resetPreview();
  // The preview takes no presses: every click anywhere on the window places the group.
  for (QWidget* part : findChildren<QWidget*>())
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Undoes what a take-out changed, so the window can be used again without being rebuilt. The
// constructor calls it too, which gives a fresh window and a reset one the same state.
void shapeDrL::resetPreview() {
  using namespace group_drop;
  // The prototypes are only patterns for the labels a take-out makes: they show nothing.
  for (forms::ControlArray<forms::Label>* labels : {&Label1, &Label2}) {
    // Unloads from the highest index down and stops before 0, which keeps the prototype loaded.
    for (int i = labels->UBound(); i > 0; --i) labels->Unload(i);
    (*labels)(0).hide();
  }
  for (auto& image : Images) image->hide();
  // Only the left edge is put back; top, size and picture remain as the constructor set them.
  for (const BondPicture& b : kBondPictures) Image(b.number).setLeft(b.place.left());
  CZj_s.setGeometry(forms::twipsToPixelsX(kVerticalLeft), forms::twipsToPixelsY(kNorthTop),
                    forms::twipsToPixelsX(120), forms::twipsToPixelsY(180));
  CZj_x.setGeometry(forms::twipsToPixelsX(kVerticalLeft), forms::twipsToPixelsY(kSouthTop),
                    forms::twipsToPixelsX(120), forms::twipsToPixelsY(180));
  CZj_s.JianVisible(0);
  CZj_x.JianVisible(0);
  CZj_s.hide();
  CZj_x.hide();
}

// Begins a drop: window look, Word's view, keyboard layout, following and the list of placed
// drawings.
void shapeDrL::Form_Load() {
  desktop::windows().setTopMost(this);
  desktop::windows().setTranslucent(this, kAlpha);
  // A failure to switch the view is ignored, and the drop goes on in the view Word has.
  engine::step(engine::ignoreError, [] {
    const word::View view = engine::shared().WordApp.activeWindow().view();
    view.setType(word::wdPrintView);
    view.setDisplayPageBoundaries(true);
  });
  // The current layout must be read before the drop's own is activated, or the later restore would
  // bring back the drop's layout.
  SavedKeyboardLayout = desktop::keyboard().current();
  desktop::keyboard().activate(shapeDr::kDropKeyboardLayout);
  if (!canFollowPointer()) followPointer(*this);  // tells the user once
  Timer1->start(kFollowIntervalMs);
  Placed.clear();
  Placed.note(GroupShapeName);  // the keys act on it until the first click
}

// However the drop ends, what it placed is let go where the user left it.
void shapeDrL::Form_Unload() { Placed.letGo(); }

void shapeDrL::Timer1_Timer() {
  // The check is repeated at each tick, so following pauses while it is impossible, and the notice
  // given at load is not asked for again.
  if (canFollowPointer()) followPointer(*this);
}

void shapeDrL::mousePressEvent(QMouseEvent* event) {
  // Button numbers as Form_MouseDown expects them: 1 left, 2 right, 4 for anything else.
  const int button = event->button() == Qt::LeftButton    ? 1
                     : event->button() == Qt::RightButton ? 2
                                                          : 4;
  Form_MouseDown(button);
}

void shapeDrL::keyPressEvent(QKeyEvent* event) {
  // One Qt key event can yield several strokes; those that are not key-downs are dropped here.
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) Form_KeyDown(stroke.code, stroke.shift);
  }
}

void shapeDrL::Form_MouseDown(int button) {
  const word::UserCommand command;  // a drawing dropped is one step for undo
  engine::SharedState& s = engine::shared();
  if (button == 1) {
    placeGroup();
    return;
  }
  // Any button but the left one turns screen updating on again; only the right one goes on to end
  // the drop.
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
  if (button != 2) return;
  static const QStringList callers = {QStringLiteral("frmYQW"), QStringLiteral("C60"),
                                      QStringLiteral("DzsiYJ"), QStringLiteral("frmYJjg2"),
                                      QStringLiteral("Ktt")};
  // The calling window is shown again only if its name is in the list. With an empty or other name
  // the drop just closes.
  if (callers.contains(s.DropCallerName)) ShowDropCaller(s.DropCallerName);
  desktop::keyboard().activate(SavedKeyboardLayout);
  Unload();
}

// Builds the drawing piece by piece with screen updating off. A Word error in any step leads to
// the catch block, which also ends the drop.
void shapeDrL::placeGroup() {
  using namespace group_drop;
  engine::SharedState& s = engine::shared();
  const word::Application& app = s.WordApp;
  bool anchored = false;
  try {
    app.setScreenUpdating(false);
    // Remembered so that the counter's growth tells later how many pieces this click made.
    const int start = s.ShapeCounter;
    // Without an atom cell the text is empty and all eight orders are 0, so a lone empty label is
    // placed.
    const QString text = hooks().atomCell ? hooks().atomCell->text() : QString();
    const std::array<int, 8> bonds =
        hooks().atomCell ? hooks().atomCell->bonds() : std::array<int, 8>{};
    const DropTarget target = dropTarget(*this);
    engine::AnchorShape();
    anchored = true;

    const int number = engine::NextShapeNumber();
    const word::Selection sel = app.selection();
    engine::InsertAutoText(sel, s.TemplatePath, s.DropAutoTextName);
    const word::Shape label = shapeNamed(s.DropAutoTextName);
    label.select();
    // A size of 0 means none was chosen. The 10 is stored in the shared state, so later clicks use
    // it too.
    if (s.ChemFontSize == 0) s.ChemFontSize = 10;
    // `sel` follows Word's current selection, which is now the label, so font and text go into the
    // label and not into the body.
    sel.font().setSize(s.ChemFontSize);
    sel.font().setName(s.ChemFontName);
    engine::TypeLabelText(sel, text);
    label.setHeight(kLabelHeight);
    GroupShapeName = kNamePrefix + QString::number(number);
    // Renaming at once frees the template's name, so the next click can find its newly inserted
    // label under it.
    label.setName(GroupShapeName);
    const word::Shape named = shapeNamed(GroupShapeName);
    placePiece(named, target, {kLabelLeft, kLabelTop});
    named.setVisible(true);
    // Takes the selection out of the label's text box before the bond lines are inserted at the
    // selection.
    shapeNamed(engine::kAnchorShapeName).select();
    sel.collapse();
    // Read only after the text is typed, because lines with afterLabel set are placed from this
    // width.
    const double labelWidth = named.width();

    for (const BondPlacement& bond : bondPlacements(bonds, text.startsWith(u'H'))) {
      placeBondLine(bond, target, labelWidth);
    }
    app.setScreenUpdating(true);
    app.setScreenUpdating(false);

    const int n = s.ShapeCounter - start;
    const word::Shapes shapes = app.activeDocument().shapes();
    const int c = shapes.count();
    // The new pieces are the last n in the collection. With the counter going from 10 to 13, n is
    // 3 and the items c, c - 1 and c - 2 are selected; `false` adds each to the selection.
    for (int i = 0; i < n; ++i) shapes.item(c - i).select(false);
    // A group needs at least two shapes. With n equal to 1 no bond line has changed
    // GroupShapeName, so it still names the label.
    if (n > 1) GroupShapeName = app.selection().shapeRange().group().name();
    shapeNamed(engine::kAnchorShapeName).select();
    engine::DeleteAnchorShape();
    Placed.note(GroupShapeName);
    app.setScreenUpdating(true);
  } catch (const word::AutomationError& error) {
    // The helper anchor never stays in the user's document.
    if (anchored) engine::DeleteAnchorShapeQuietly();
    desktop::keyboard().activate(SavedKeyboardLayout);
    UnloadKeyTips();
    Unload();
    engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
    // The error is reported last, once the layout is restored, the window is closed and Word has
    // been told to redraw.
    engine::HandleWordError(error);
  }
}

void shapeDrL::placeBondLine(const BondPlacement& bond, const DropTarget& target,
                             double labelWidth) {
  using namespace group_drop;
  const word::Application& app = engine::shared().WordApp;
  const int number = engine::NextShapeNumber();
  engine::InsertAutoText(app.selection(), engine::shared().TemplatePath, bond.entry);
  GroupShapeName = kNamePrefix + QString::number(number);
  // The entry's name must be free again before the next line: a group with double bonds west and
  // east inserts Y_J02 twice, and each lookup by that name has to find the new one.
  shapeNamed(bond.entry).setName(GroupShapeName);
  const word::Shape line = shapeNamed(GroupShapeName);
  placePiece(line, target, {bond.left + (bond.afterLabel ? labelWidth : 0), bond.top});
  line.setVisible(true);
  app.selection().collapse();
}

void shapeDrL::Form_KeyDown(int keyCode, int shift) {
  using namespace group_drop;
  using A = ShapeKeyAction;
  const ShapeKey* key = findShapeKey(groupDropKeys(), keyCode, shift);
  if (!key) return;
  engine::SharedState& s = engine::shared();
  switch (key->action) {
    case A::Delete:
      // The drawing may already be gone, for instance deleted in Word by hand; the failed lookup
      // is then ignored.
      step(ignoreError, [] { shapeNamed(GroupShapeName).remove(); });
      break;
    case A::EndDrop:
      // Ends the drop like a right click, but also clears the drop offsets and does not show the
      // calling window.
      s.DropOffsetY = 0;
      s.DropOffsetX = 0;
      Unload();
      step(ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
      desktop::keyboard().activate(SavedKeyboardLayout);
      break;
    case A::MoveVertically:
    case A::MoveHorizontally:
      applyGeometryKey(*key, [] { return shapeNamed(GroupShapeName); });
      break;
    case A::Copy:
      step(ignoreError, [&] {
        // Each copy puts the prefix before the current name, so a copy of a copy starts with
        // "fz1fz1". GroupShapeName changes only once the duplicate has its name.
        const QString name = QStringLiteral("fz1") + GroupShapeName;
        shapeNamed(GroupShapeName).duplicate().setName(name);
        GroupShapeName = name;
      });
      break;
    case A::GroupLastTwo:
      step(ignoreError, [&] {
        const word::Shapes shapes = s.WordApp.activeDocument().shapes();
        const int n = shapes.count();
        // Takes the two last shapes in the document, whichever drop made them. With fewer than two
        // a call fails, the step is abandoned and GroupShapeName stays as it was.
        shapes.item(n).select(false);
        shapes.item(n - 1).select(false);
        GroupShapeName = s.WordApp.selection().shapeRange().group().name();
      });
      // A step of its own, so the selection moves to the end of the line even if the grouping
      // failed.
      step(ignoreError, [&] { s.WordApp.selection().endKey(word::wdLine); });
      break;
    default:
      break;
  }
  // A copy or a group the key made is the current drawing now.
  Placed.note(GroupShapeName);
}

}  // namespace drop
