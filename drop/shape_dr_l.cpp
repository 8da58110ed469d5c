#include "drop/shape_dr_l.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "controls/bond_variants.h"
#include "drop/drop_hooks.h"
#include "drop/drop_placement.h"
#include "drop/shape_dr.h"
#include "drop/shape_geometry_keys.h"
#include "drop/shape_keys.h"
#include "engine/autotext_insertion.h"
#include "engine/drawing_helpers.h"
#include "engine/entry_preview.h"
#include "engine/label_box.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/word/base/constants.h"

namespace drop {
namespace group_drop {

using engine::ignoreError;
using engine::step;

const QString kNamePrefix = QStringLiteral("Hxj_VOK_ZOR");
constexpr double kLabelHeight = 13;
constexpr double kLabelLeft = 9.75;
constexpr double kLabelTop = 10.5;

// The bond line entries and offsets by direction, for the orders 1 to 3.
struct BondRow {
  int member;  // index into the cell's bonds: 0 north, then clockwise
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
const BondRow kVerticalBondsAfterH[] = {
    {0, {{"Y_J04", 7, true, 3}, {"Y_J05", 5.2, true, 3.5}, {"Y_J06", 5, true, 3.8}}},
    {4, {{"Y_J04", 7, true, 22.45}, {"Y_J05", 5.2, true, 22.25}, {"Y_J06", 5, true, 23.25}}},
};

void addRows(std::vector<BondPlacement>& out, const BondRow* rows, int count,
             const std::array<int, 8>& bonds) {
  for (int i = 0; i < count; ++i) {
    const int order = bonds[size_t(rows[i].member)];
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
    placeOnPage(shape, target.insertionPoint + offset);
    return;
  }
  const word::Window window = app.activeWindow();
  window.run(QStringLiteral("ScrollIntoView"),
             {word::Variant(app.selection().range().dispatch()), false});
  const QRect box = window.getPoint(shape);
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
  addRows(out, kSideBonds, 6, bonds);
  addRows(out, textStartsWithH ? kVerticalBondsAfterH : kVerticalBonds, 2, bonds);
  return out;
}

shapeDrL::shapeDrL()
    : CZj_s(*controls::findBondVariant(QStringLiteral("UserControl1")), this),
      CZj_x(*controls::findBondVariant(QStringLiteral("UserControl1")), this),
      Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setFocusPolicy(Qt::StrongFocus);
  setCaption(QString::fromLatin1(kFormName));
  setBackColor(0xFFFFFF);
  Move(0, 0, 1095, 795);
  for (auto& image : Images) image = std::make_unique<forms::Image>(this);
  CZj_s.setGeometry(forms::twipsToPixelsX(210), forms::twipsToPixelsY(75),
                    forms::twipsToPixelsX(120), forms::twipsToPixelsY(180));
  CZj_x.setGeometry(forms::twipsToPixelsX(210), forms::twipsToPixelsY(465),
                    forms::twipsToPixelsX(120), forms::twipsToPixelsY(180));
  // The preview takes no presses: every click anywhere on the window places the group.
  for (QWidget* part : findChildren<QWidget*>())
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void shapeDrL::layPreview(const QString& text, const std::array<int, 8>& bonds) {
  using namespace group_drop;
  constexpr int kTwipsPerPoint = 20;
  const auto twips = [](double points) { return int(std::lround(points * kTwipsPerPoint)); };
  forms::Label& label = Label1.Load(0);
  label.setAttribute(Qt::WA_TransparentForMouseEvents);
  label.setFontName(QStringLiteral("Times New Roman"));
  label.setFontSize(10.5);
  label.setAutoSize(true);
  label.setCaption(text);
  label.Move(twips(kLabelLeft), twips(kLabelTop));
  label.show();
  const double labelWidth = label.Width() / double(kTwipsPerPoint);
  int right = label.Left() + label.Width();
  size_t used = 0;
  for (const BondPlacement& bond : bondPlacements(bonds, text.startsWith(u'H'))) {
    forms::Image& image = *Images[used++];
    image.setStretch(false);
    image.setPicture(engine::EntryPreview(engine::shared().TemplatePath, bond.entry));
    image.Move(twips(bond.left + (bond.afterLabel ? labelWidth : 0)), twips(bond.top));
    image.show();
    right = std::max(right, image.Left() + image.Width());
  }
  for (size_t i = used; i < Images.size(); ++i) Images[i]->hide();
  CZj_s.JianVisible(bonds[0]);
  CZj_x.JianVisible(bonds[4]);
  CZj_s.hide();  // the bond pictures above show the vertical bonds
  CZj_x.hide();
  setWidth(right + twips(kLabelLeft));
}

void shapeDrL::Form_Load() {
  desktop::windows().setTopMost(this);
  desktop::windows().setTranslucent(this, kAlpha);
  engine::step(engine::ignoreError, [] {
    const word::View view = engine::shared().WordApp.activeWindow().view();
    view.setType(word::wdPrintView);
    view.setDisplayPageBoundaries(true);
  });
  SavedKeyboardLayout = desktop::keyboard().current();
  desktop::keyboard().activate(shapeDr::kDropKeyboardLayout);
  if (!canFollowPointer()) followPointer(*this);  // tells the user once
  Timer1->start(kFollowIntervalMs);
}

void shapeDrL::Timer1_Timer() {
  if (canFollowPointer()) followPointer(*this);
}

void shapeDrL::mousePressEvent(QMouseEvent* event) {
  const int button = event->button() == Qt::LeftButton    ? 1
                     : event->button() == Qt::RightButton ? 2
                                                          : 4;
  Form_MouseDown(button);
}

void shapeDrL::keyPressEvent(QKeyEvent* event) {
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) Form_KeyDown(stroke.code, stroke.shift);
  }
}

void shapeDrL::Form_MouseDown(int button) {
  engine::SharedState& s = engine::shared();
  if (button == 1) {
    placeGroup();
    return;
  }
  engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
  if (button != 2) return;
  static const QStringList callers = {QStringLiteral("frmYQW"), QStringLiteral("C60"),
                                      QStringLiteral("DzsiYJ"), QStringLiteral("frmYJjg2"),
                                      QStringLiteral("Ktt")};
  if (callers.contains(s.DropCallerName)) ShowDropCaller(s.DropCallerName);
  desktop::keyboard().activate(SavedKeyboardLayout);
  Unload();
}

void shapeDrL::placeGroup() {
  using namespace group_drop;
  engine::SharedState& s = engine::shared();
  const word::Application& app = s.WordApp;
  bool anchored = false;
  try {
    app.setScreenUpdating(false);
    const int start = s.ShapeCounter;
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
    if (s.ChemFontSize == 0) s.ChemFontSize = 10;
    sel.font().setSize(s.ChemFontSize);
    sel.font().setName(s.ChemFontName);
    engine::TypeLabelText(sel, text);
    label.setHeight(kLabelHeight);
    GroupShapeName = kNamePrefix + QString::number(number);
    label.setName(GroupShapeName);
    const word::Shape named = shapeNamed(GroupShapeName);
    placePiece(named, target, {kLabelLeft, kLabelTop});
    named.setVisible(true);
    shapeNamed(engine::kAnchorShapeName).select();
    sel.collapse();
    const double labelWidth = named.width();

    for (const BondPlacement& bond : bondPlacements(bonds, text.startsWith(u'H'))) {
      placeBondLine(bond, target, labelWidth);
    }
    app.setScreenUpdating(true);
    app.setScreenUpdating(false);

    const int n = s.ShapeCounter - start;
    const word::Shapes shapes = app.activeDocument().shapes();
    const int c = shapes.count();
    for (int i = 0; i < n; ++i) shapes.item(c - i).select(false);
    if (n > 1) GroupShapeName = app.selection().shapeRange().group().name();
    shapeNamed(engine::kAnchorShapeName).select();
    engine::DeleteAnchorShape();
    app.setScreenUpdating(true);
  } catch (const word::AutomationError& error) {
    // The helper anchor never stays in the user's document.
    if (anchored) engine::DeleteAnchorShapeQuietly();
    desktop::keyboard().activate(SavedKeyboardLayout);
    UnloadKeyTips();
    Unload();
    engine::step(engine::ignoreError, [&] { app.setScreenUpdating(true); });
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
      step(ignoreError, [] { shapeNamed(GroupShapeName).remove(); });
      break;
    case A::EndDrop:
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
        const QString name = QStringLiteral("fz1") + GroupShapeName;
        shapeNamed(GroupShapeName).duplicate().setName(name);
        GroupShapeName = name;
      });
      break;
    case A::GroupLastTwo:
      step(ignoreError, [&] {
        const word::Shapes shapes = s.WordApp.activeDocument().shapes();
        const int n = shapes.count();
        shapes.item(n).select(false);
        shapes.item(n - 1).select(false);
        GroupShapeName = s.WordApp.selection().shapeRange().group().name();
      });
      step(ignoreError, [&] { s.WordApp.selection().endKey(word::wdLine); });
      break;
    default:
      break;
  }
}

}  // namespace drop
