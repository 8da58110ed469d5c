/*
 * Lets the user set up text boxes and pick line drawings to place in a document. The option
 * handlers write each choice into engine::shared(), where the placement cursor finds it, and
 * mirror it in the preview controls; Form_Load gives both sides the same starting values. Choosing
 * a sequence fills Combo3 and the shared item list, and Form_Activate brings the current item back
 * into Text1 after a placement. Pressing a line picture instead builds a drop request from the ktt
 * tables and hands it off.
 */
#include "palettes/ktt.h"

#include <cmath>

#include "drop/shape_dr.h"
#include "engine/key_filter.h"
#include "engine/shared_state.h"
#include "palettes/ktt_tables.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"

namespace palettes {

namespace ktt_handlers {

constexpr forms::ColorRef kGreyBack = 0xE0E0E0;
constexpr forms::ColorRef kWhiteBack = 0xFFFFFF;
constexpr int kLeftButtonOnly = 1;

// A number of a combo box's text, as the box's value is read.
double valueOf(const forms::ComboBox& box) { return box.Text().toDouble(); }

}  // namespace ktt_handlers

void Ktt::Form_Load() {
  engine::SharedState& s = engine::shared();
  loadPaletteSteps();
  // The entries must exist before one is selected below.
  for (int i = 1; i <= 8; ++i) Combo4.AddItem(QString::number(i));
  Combo1.setListIndex(7);
  Combo2.setListIndex(0);
  Combo4.setListIndex(1);
  Text1.setFontSize(ktt_handlers::valueOf(Combo1));
  s.BoxFontSize = ktt_handlers::valueOf(Combo1);
  s.BoxBorder = true;
  PreviewBorderStyle = 1;
  s.BoxOpaque = true;
  PreviewBackStyle = 1;
  s.BoxSameSize = false;
  s.BoxSnapRange = int(std::nearbyint(ktt_handlers::valueOf(Combo4)));
  showStripPage(1);
  drawLines();
}

// Unlike the other palettes it never turns translucent; after a placement the line shows the
// item the placement cursor will give the next box.
void Ktt::Form_Activate() {
  const engine::SharedState& s = engine::shared();
  // The index may stand on the empty entry that ends the list, which blanks the line; beyond that
  // the text stays as it is.
  if (s.BoxSequenceOn && s.BoxSequenceIndex >= 0 &&
      s.BoxSequenceIndex < s.BoxSequenceItems.size()) {
    Text1.setText(s.BoxSequenceItems.at(s.BoxSequenceIndex));
  }
}

void Ktt::Combo1_Click() {
  Text1.setFontSize(ktt_handlers::valueOf(Combo1));
  engine::shared().BoxFontSize = ktt_handlers::valueOf(Combo1);
  update();
}

void Ktt::Check1_Click() {
  engine::SharedState& s = engine::shared();
  const bool ticked = Check1.Value() == 1;
  Shape1.setBorderStyle(ticked ? forms::Shape::kDotBorder : forms::Shape::kSolidBorder);
  // Ticked means no border, so the shared flag is the opposite of the box; the preview shows the
  // missing border as dots.
  s.BoxBorder = !ticked;
  PreviewBorderStyle = ticked ? 0 : 1;
}

void Ktt::Check2_Click() {
  engine::SharedState& s = engine::shared();
  const bool ticked = Check2.Value() == 1;
  Text1.setBackColor(ticked ? ktt_handlers::kGreyBack : ktt_handlers::kWhiteBack);
  Shape1.setBackStyle(ticked ? forms::Shape::kTransparentBack : forms::Shape::kOpaqueBack);
  // Inverted as well: a tick makes the box transparent, and the grey line stands for that.
  s.BoxOpaque = !ticked;
  PreviewBackStyle = ticked ? 0 : 1;
}

// Same size only once a box has been placed whose size can be taken.
void Ktt::Check3_Click() {
  engine::SharedState& s = engine::shared();
  if (s.LastBoxWidth != 0 && s.LastBoxHeight != 0) {
    s.BoxSameSize = Check3.Value() == 1;
  } else {
    // A zero width or height means there is no size to copy, so the tick is taken back and
    // BoxSameSize is left alone.
    Check3.setValue(0);
  }
}

void Ktt::Check4_Click() {
  // Clearing Check4 clears Check5 with it; ticking it leaves Check5 unchanged.
  if (Check4.Value() == 0) Check5.setValue(0);
}

void Ktt::Combo2_Click() {
  engine::SharedState& s = engine::shared();
  const int choice = Combo2.ListIndex();
  Combo3.Clear();
  // Covers the first entry and also -1, nothing chosen. The old items stay in the shared list, but
  // BoxSequenceOn keeps Form_Activate from using them.
  if (choice <= 0) {
    Text1.setLocked(false);
    s.BoxSequenceOn = false;
    Frame11.setVisible(false);
    return;
  }
  for (const QString& item : ktt::sequenceItems(choice)) Combo3.AddItem(item);
  Combo3.setListIndex(0);
  Text1.setText(Combo3.Text());
  // While a sequence runs, the text comes from Combo3 and cannot be edited by hand.
  Text1.setLocked(true);
  s.BoxSequenceOn = true;
  Frame11.setVisible(true);
  Frame11.raise();
  // The items and one empty entry after them, which the placement cursor relies on.
  QStringList items;
  for (int i = 0; i < Combo3.ListCount(); ++i) items << Combo3.List(i);
  // Three items thus give four entries, with index 3 the empty one.
  items << QString();
  s.BoxSequenceItems = items;
}

void Ktt::Combo3_Click() {
  Text1.setText(Combo3.Text());
  engine::shared().BoxSequenceIndex = Combo3.ListIndex();
}

void Ktt::Combo4_Click() {
  engine::shared().BoxSnapRange = int(std::nearbyint(ktt_handlers::valueOf(Combo4)));
}

void Ktt::Option1_Click() {
  engine::shared().BoxSnapMode = 0;
  // This mode also resets the range to the third entry, whereas Option2 keeps the range already
  // chosen.
  Combo4.setListIndex(2);
  Combo4.setEnabled(true);
}

void Ktt::Option2_Click() {
  engine::shared().BoxSnapMode = -1;
  Combo4.setEnabled(true);
}

// The placement cursor reads "不粘附" itself; the mode stays as it was.
void Ktt::Option3_Click() { Combo4.setEnabled(false); }

void Ktt::Image2_MouseDown(int index) {
  drop::DropRequest item;
  item.entry = ktt::lineEntry(index);
  const QPointF offset = ktt::lineOffset(index);
  item.offsetX = offset.x();
  item.offsetY = offset.y();
  item.thinLine = true;
  // The preview is the Image1 picture of the same index, not the thumbnail that was pressed.
  item.preview = Image1(index).Picture();
  DropHandOff(item, {});
}

void Ktt::Image2_MouseMove(int index, int button) {
  const forms::Image& thumbnail = Image2(index);
  // Starts the marker 15 twips left of and above the thumbnail, so that it frames it.
  Shape3.Move(thumbnail.Left() - 15, thumbnail.Top() - 15);
  Image6.setPicture(Image1(index).Picture());
  // Centres the picture in an area of 3640 by 1300 twips: one 640 wide goes to left 1500. The
  // picture is set first so that its own size is measured.
  Image6.Move((3640 - Image6.Width()) / 2, (1300 - Image6.Height()) / 2);
  Frame6.setCaption(QStringLiteral("图例"));
  Frame9.setVisible(true);
  Image2(index).setToolTipText(
      QStringLiteral("点击后,移至文档指定位置,再次按下鼠标左键即可插入该图形."));
  // Going on needs the left button and no other; a plain hover ends with the legend.
  if (button != ktt_handlers::kLeftButtonOnly) return;
  forms::Form* dropWindow = forms::registry().touch(QString::fromLatin1(drop::shapeDr::kFormName));
  if (!dropWindow) return;
  const QPoint at = desktop::cursor().pos();
  const int tppY = desktop::screen().twipsPerPixelY();
  // The cursor is in pixels and Move takes twips: at 15 twips a pixel, 100 across becomes 1500.
  dropWindow->Move(at.x() * tppY, at.y() * tppY);
  dropWindow->setVisible(true);
}

// The symbol keys type whatever the line's state; the key goes on to the box as it is.
void Ktt::Text1_KeyDown(int& keyCode, int shift) {
  const QString symbol = ktt::chordText(keyCode, shift);
  if (!symbol.isEmpty()) Text1.setSelText(symbol);
}

void Ktt::Text1_KeyPress(int& keyAscii) {
  Frame11.setVisible(Text1.Locked());
  if (Text1.Locked()) Frame11.raise();
  // The filter's result replaces the typed key through the reference.
  keyAscii = engine::FilterChemKey(text1Keys_, keyAscii);
}

void Ktt::SymBLb_Click(int index) { Text1.setSelText(SymBLb(index).Caption()); }

void Ktt::showStripPage(int page) {
  for (int i = 0; i < ktt::kStripLabels; ++i) SymBLb(i).setCaption(ktt::stripSymbol(page, i));
}

// From a fresh window the presses show pages 2, 3, 1, 2, ...
void Ktt::ucButtH6_MouseDown() {
  const int before = SymbolPage;
  SymbolPage = before + 1;
  if (before == -1) {
    showStripPage(1);
  } else if (before == 0) {
    showStripPage(2);
  } else if (before == 1) {
    showStripPage(3);
    // -1 marks page 3 as shown: the next press finds it, shows page 1 and leaves 0, the value from
    // which page 2 follows.
    SymbolPage = -1;
  }
}

void Ktt::ucButtH3_MouseDown() {
  Text1.setText(QString());
  Text1.SetFocus();
}

void Ktt::ucButtH1_MouseDown() { Unload(); }

}  // namespace palettes
