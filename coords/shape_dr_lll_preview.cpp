/*
 * Keeps the legend in step with the window's settings. The texts of an axis row go to a layout
 * function, which returns tick values and positions; applyX and applyY then turn these into
 * labels, list entries and the stored value lists. RefreshPreview is the full redraw: it unloads
 * old ticks before showing new ones. The font and precision handlers instead alter the labels
 * already there, and the arrowhead handlers store styles and swap pictures without touching the
 * ticks.
 */
#include "coords/shape_dr_lll.h"
#include "coords/tick_values.h"

// The legend and the label, precision and arrowhead settings.

namespace coords {

// Filled by position: negative count, step, positive count, spacing. The texts are passed as
// typed.
AxisInputs shapeDrLLL::xInputs() const {
  return {zuTx11.Text(), zuTx12.Text(), zuTx13.Text(), zuTx10.Text()};
}

AxisInputs shapeDrLLL::yInputs() const {
  return {zuTx21.Text(), zuTx22.Text(), zuTx23.Text(), zuTx20.Text()};
}

// Replaces the whole value list, so texts the user gave single ticks are lost on a redraw.
// XCustomIndex is left alone and can then point past the end of a shorter list.
void shapeDrLLL::applyX(const AxisPreview& preview) {
  XTickValues = preview.values;
  Combo1.Clear();
  // Entry 0 of the values is unused, so value i becomes list entry i - 1.
  for (qsizetype i = 1; i < preview.values.size(); ++i) Combo1.AddItem(preview.values[i]);
  for (const PreviewTick& t : preview.ticks) {
    forms::Label& mark = Lx.Load(t.index);
    // Just the left edge is set, as X ticks share one height; applyY sets just the top.
    mark.setLeft(t.pos);
    mark.setVisible(t.markShown);
    mark.raise();
    forms::Label& text = x1.Load(t.index);
    text.setLeft(t.pos - kXTextOffset);
    text.setCaption(t.caption);
    text.setVisible(t.textShown);
    text.raise();
  }
  // value(1) gives an empty string when there are no ticks, which blanks both boxes.
  const QString first = preview.values.value(1);
  Combo1.setText(first);
  zuTx14.setText(first);
}

void shapeDrLLL::applyY(const AxisPreview& preview) {
  YTickValues = preview.values;
  Combo2.Clear();
  for (qsizetype i = 1; i < preview.values.size(); ++i) Combo2.AddItem(preview.values[i]);
  for (const PreviewTick& t : preview.ticks) {
    forms::Label& mark = Ly.Load(t.index);
    mark.setTop(t.pos);
    mark.setVisible(t.markShown);
    mark.raise();
    forms::Label& text = y1.Load(t.index);
    // Half the text's height of 180, so the number is centred on its mark.
    text.setTop(t.pos - 90);
    text.setCaption(t.caption);
    text.setVisible(t.textShown);
    text.raise();
  }
  const QString first = preview.values.value(1);
  Combo2.setText(first);
  zuTx24.setText(first);
}

void shapeDrLLL::ShowXTickLabels() {
  if (CoordType == 7) {
    // With a lone X axis the origin moves along the line, so the marker has to be placed before
    // LayOutXTicks reads its left edge. With the marker at 285, mark 0 goes to 315 and its text to
    // 210.
    Shape1.setLeft(SingleXOriginLeft(xInputs(), Xzhou.Left(), Xzhou.Width()));
    Lx(0).Move(Shape1.Left() + 30, Shape1.Top() - 30);
    x1(0).Move(Shape1.Left() + 30 - kXTextOffset, Shape1.Top() + 75);
  }
  applyX(LayOutXTicks(xInputs(), Shape1.Left(), PrecisionFormat));
}

void shapeDrLLL::ShowYTickLabels() {
  if (CoordType == 8) {
    Shape1.setTop(SingleYOriginTop(yInputs(), Yzhou.Top(), Yzhou.Height()));
    Ly(0).Move(Shape1.Left() + 45, Shape1.Top() + 25);
    y1(0).Move(Shape1.Left() - kYTextOffset, Shape1.Top() - 60);
  }
  applyY(LayOutYTicks(yInputs(), Shape1.Top(), PrecisionFormat));
}

void shapeDrLLL::ShowYTickLabelsDown() {
  applyY(LayOutYTicksDown(yInputs(), Shape1.Top(), PrecisionFormat));
}

void shapeDrLLL::ClearXTickLabels() {
  // Stops at 1 to keep element 0; with no ticks loaded the loop does not run.
  for (int i = x1.UBound(); i >= 1; --i) x1.Unload(i);
  for (int i = Lx.UBound(); i >= 1; --i) Lx.Unload(i);
}

void shapeDrLLL::ClearYTickLabels() {
  for (int i = y1.UBound(); i >= 1; --i) y1.Unload(i);
  for (int i = Ly.UBound(); i >= 1; --i) Ly.Unload(i);
}

void shapeDrLLL::RefreshPreview() {
  // Without clearing, a smaller count would leave the surplus old ticks standing, since applyX
  // touches just the ticks it is given.
  ClearXTickLabels();
  ShowXTickLabels();
  ClearYTickLabels();
  if (CoordType == 6)
    ShowYTickLabelsDown();
  else
    ShowYTickLabels();
}

void shapeDrLLL::Combo1_Click() {
  // With nothing selected ListIndex is -1 and the index becomes 0, the unused entry.
  XCustomIndex = Combo1.ListIndex() + 1;
  zuTx14.setText(XTickValues.value(XCustomIndex));
  if (zuTx14.isVisible()) zuTx14.SetFocus();
  // The whole text is selected so that typing replaces it.
  zuTx14.setSelStart(0);
  zuTx14.setSelLength(int(zuTx14.Text().size()));
}

void shapeDrLLL::Combo2_Click() {
  YCustomIndex = Combo2.ListIndex() + 1;
  zuTx24.setText(YTickValues.value(YCustomIndex));
  if (zuTx24.isVisible()) zuTx24.SetFocus();
  zuTx24.setSelStart(0);
  zuTx24.setSelLength(int(zuTx24.Text().size()));
}

void shapeDrLLL::Combo3_Click() {
  // "五号" is 10 points here, not 10.5: the size is a whole number.
  const int sizes[] = {10, 9, 8, 7, 6};
  const int i = Combo3.ListIndex();
  // Covers -1, no selection, which would otherwise read outside the table.
  if (i < 0 || i > 4) return;
  LabelFontSize = sizes[i];
  x1.forEach([this](forms::Label& l) { l.setFontSize(LabelFontSize); });
  y1.forEach([this](forms::Label& l) { l.setFontSize(LabelFontSize); });
  LyTx.setFontSize(LabelFontSize + 3);
  LxTx.setFontSize(LabelFontSize + 3);
}

void shapeDrLLL::Combo4_Click() {
  LabelFontName = Combo4.Text();
  x1.forEach([this](forms::Label& l) { l.setFontName(LabelFontName); });
  y1.forEach([this](forms::Label& l) { l.setFontName(LabelFontName); });
  LyTx.setFontName(LabelFontName);
  LxTx.setFontName(LabelFontName);
}

void shapeDrLLL::Combo5_Click() {
  PrecisionFormat = Combo5.ListIndex() <= 0 ? QStringLiteral("0") : Combo5.Text();
  // The texts are written again as they stand: the rounding already done stays.
  auto reformat = [this](forms::ControlArray<forms::Label>& texts, QStringList& values,
                         forms::ComboBox& combo) {
    texts.forEach([this](forms::Label& l) {
      // Element 0 is not a tick of the value list and keeps its caption.
      if (l.Index() > 0) l.setCaption(ReformatTick(l.Caption(), PrecisionFormat));
    });
    // Both bounds are checked because the list and the values are separate copies. Going from
    // "0.0" to "0.000" turns a shown 1.2 into 1.200, even if it was once 1.24.
    for (int i = 1; i < values.size() && i - 1 < combo.ListCount(); ++i) {
      values[i] = ReformatTick(combo.List(i - 1), PrecisionFormat);
      combo.setList(i - 1, values[i]);
    }
  };
  reformat(y1, YTickValues, Combo2);
  reformat(x1, XTickValues, Combo1);
  Combo1.setText(Combo1.ListCount() > 0 ? Combo1.List(0) : QString());
  Combo2.setText(Combo2.ListCount() > 0 ? Combo2.List(0) : QString());
}

// One choice serves both axes; no selection, -1, counts as 0.
void shapeDrLLL::Combo6_Click() { XArrowLength = YArrowLength = std::max(0, Combo6.ListIndex()); }

void shapeDrLLL::Combo7_Click() { XArrowWidth = YArrowWidth = std::max(0, Combo7.ListIndex()); }

void shapeDrLLL::Image_Click(const QString& target) {
  if (target == u"xy") {
    Frame8.setBackColor(0xFFFFFF);
    // Just below Image2, whose lower edge is at 45 + 1890 + 300 = 2235.
    Frame8.Move(10170, 2265);
  } else {
    Frame8.setBackColor(target == u"x" ? 0x00FF00 : 0x00FFFF);
    Frame8.Move(6105, 2340);
  }
  // A plain toggle: clicking another arrow while the picker is open closes it, though the target
  // still changes.
  Frame8.setVisible(!Frame8.Visible());
  Frame8.raise();
  ArrowPickTarget = target;
}

void shapeDrLLL::JianTouL_Click(int index) {
  const QImage picture = JianTouL(index).Picture();
  if (ArrowPickTarget == u"x") {
    Image3.setPicture(picture);
    // Styles count from 1, pictures from 0: picture 4 gives style 5.
    XArrowStyle = index + 1;
  } else if (ArrowPickTarget == u"y") {
    Image4.setPicture(picture);
    YArrowStyle = index + 1;
  } else if (ArrowPickTarget == u"xy") {
    Image2.setPicture(picture);
    Image3.setPicture(picture);
    Image4.setPicture(picture);
    XArrowStyle = YArrowStyle = index + 1;
  }
  Frame8.hide();
}

}  // namespace coords
