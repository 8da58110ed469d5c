/*
 * Wires the window's controls to their handlers, loads a chosen coordinate type into the boxes and
 * the legend, and passes the finished inputs to the builder that draws in Word. Picking a type
 * sets CoordType, fills the boxes and ends in RefreshPreview; later edits change the same tick
 * lists. An insert copies boxes and lists into one AxesInputs, then builds from that copy while
 * WindowProgress keeps messages running. Because those messages can re-enter this window,
 * building_ is set for the whole build and the handlers that would disturb it return early.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>

#include "coords/axes_builders.h"
#include "coords/coord_pictures.h"
#include "coords/coord_types.h"
#include "coords/shape_dr_lll.h"
#include "coords/tick_values.h"
#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "platform/desktop/message_box.h"
#include "platform/forms/mouse_clicks.h"
#include "platform/word/base/automation_error.h"

// The type panel, the number boxes, the line palette's buttons and the insert.

namespace coords {
namespace {

constexpr int kBackspace = 8;

// The progress display of a build: the window's progress frame, and one turn of the message
// loop a tick so that it repaints.
class WindowProgress : public BuildProgress {
 public:
  explicit WindowProgress(shapeDrLLL& window) : window_(window) {}
  void start(int maximum) override {
    // The maximum is at least 1, so a build that reports 0 steps still gives the bar a range with
    // some width.
    window_.ProgressBar1.setMin(0);
    window_.ProgressBar1.setMax(float(std::max(1, maximum)));
    window_.JinDu.show();
    window_.JinDu.raise();
    window_.repaint();
  }
  void setValue(int value) override {
    // A value beyond the maximum is held at the maximum, so a build that ticks more often than
    // announced leaves the bar full.
    window_.ProgressBar1.setValue(float(std::min<double>(value, window_.ProgressBar1.Max())));
  }
  // Clicks, keys and close requests waiting in the queue are handled inside this call, in the
  // middle of a build. The building_ checks in the handlers exist for that reason.
  void letMessagesRun() override { QCoreApplication::processEvents(); }

 private:
  shapeDrLLL& window_;
};

}  // namespace

// Sets a refused key to 0. Control characters other than backspace are refused too, so Ctrl+V,
// which arrives as 22, becomes 0.
void FilterNumericKey(int& keyAscii) {
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  if (!digit && keyAscii != kBackspace && keyAscii != '.' && keyAscii != '-') keyAscii = 0;
}

// Removes the keys this kind of box must not take, then applies the general filter, which leaves a
// 0 at 0. A '-' therefore becomes 0 in a Difference box but passes in a Spacing box. Only the
// single key is judged, not the text it joins.
void FilterNumberBoxKey(NumberBox box, int& keyAscii) {
  switch (box) {
    case NumberBox::Count:
    case NumberBox::VertexCount:
      if (keyAscii == '.' || keyAscii == '-') keyAscii = 0;
      break;
    case NumberBox::Difference:
    case NumberBox::VertexDistance:
      if (keyAscii == '-') keyAscii = 0;
      break;
    case NumberBox::Spacing:
      break;
  }
  FilterNumericKey(keyAscii);
}

// Must run once for a window: connecting the lambdas a second time would make every handler run
// twice for one event.
void shapeDrLLL::wireHandlers() {
  for (int i = 0; i < 10; ++i) {
    connect(&ucButtH1(i), &controls::ucButtH::MouseDown, this,
            [this, i](int, int, float, float) { ucButtH1_MouseDown(i); });
  }
  const struct {
    forms::TextBox* box;
    NumberBox kind;
  } numberBoxes[] = {{&zuTx10, NumberBox::Spacing},
                     {&zuTx20, NumberBox::Spacing},
                     {&zuTx11, NumberBox::Count},
                     {&zuTx13, NumberBox::Count},
                     {&zuTx21, NumberBox::Count},
                     {&zuTx23, NumberBox::Count},
                     {&zuTx12, NumberBox::Difference},
                     {&zuTx22, NumberBox::Difference},
                     {&linePage().Text1, NumberBox::VertexCount},
                     {&linePage().Text2, NumberBox::VertexDistance}};
  for (const auto& b : numberBoxes) {
    connect(b.box, &forms::TextBox::KeyPress, this,
            [kind = b.kind](int& key) { FilterNumberBoxKey(kind, key); });
  }
  // KeyUp is used because the box already holds the new text by then. The spacing boxes are not in
  // this list; their scroll bars redraw the ticks through VScroll_Change.
  for (forms::TextBox* box : {&zuTx11, &zuTx12, &zuTx13, &zuTx21, &zuTx22, &zuTx23}) {
    connect(box, &forms::TextBox::KeyUp, this, [this](int&, int) {
      if (!building_) RefreshPreview();
    });
  }
  connect(&zuTx14, &forms::TextBox::KeyUp, this, [this](int&, int) { CustomTick_KeyUp(0); });
  connect(&zuTx24, &forms::TextBox::KeyUp, this, [this](int&, int) { CustomTick_KeyUp(1); });
  connect(&VScroll1, &forms::ScrollBar::Change, this, [this] { VScroll_Change(0); });
  connect(&VScroll2, &forms::ScrollBar::Change, this, [this] { VScroll_Change(1); });
  connect(&Combo1, &forms::ComboBox::Click, this, &shapeDrLLL::Combo1_Click);
  connect(&Combo2, &forms::ComboBox::Click, this, &shapeDrLLL::Combo2_Click);
  connect(&Combo3, &forms::ComboBox::Click, this, &shapeDrLLL::Combo3_Click);
  connect(&Combo4, &forms::ComboBox::Click, this, &shapeDrLLL::Combo4_Click);
  connect(&Combo5, &forms::ComboBox::Click, this, &shapeDrLLL::Combo5_Click);
  connect(&Combo6, &forms::ComboBox::Click, this, &shapeDrLLL::Combo6_Click);
  connect(&Combo7, &forms::ComboBox::Click, this, &shapeDrLLL::Combo7_Click);
  // Every typed character is dropped, so typing cannot alter the text of these two lists.
  for (forms::ComboBox* combo : {&Combo1, &Combo2})
    connect(combo, &forms::ComboBox::KeyPress, this, [](int& key) { key = 0; });
  connect(&Image3, &forms::Image::Click, this, [this] { Image_Click(QStringLiteral("x")); });
  connect(&Image4, &forms::Image::Click, this, [this] { Image_Click(QStringLiteral("y")); });
  connect(&Image2, &forms::Image::Click, this, [this] { Image_Click(QStringLiteral("xy")); });
  connect(&ucButtH2, &controls::ucButtH::MouseDown, this, [this](int, int, float, float) {
    Cyongx.show();
    Cyongx.raise();
  });
  connect(&ucButtH4, &controls::ucButtH::MouseDown, this, [this](int, int, float, float) {
    Cyongx.hide();
    // Closing the page unlocks the panel too, so that the lock shows what the keys will do.
    linePage().CurveLocked = false;
    linePage().Picture1.setBorderStyle(0);
    linePage().Picture1.setPicture(linePage().Image6.Picture());
  });
  connect(&ucButtH3, &controls::ucButtH::MouseDown, this, [this](int, int, float, float) {
    ZBname.setText(QString());
    Xname.setText(QString());
    Yname.setText(QString());
  });
  connect(&PutinWord, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { PutinWord_MouseDown(0); });
  connect(&Closeme, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { Closeme_MouseDown(); });
  LinePage& page = linePage();
  // Moves over a frame are reported by the frame, so each one passes them on to let the window be
  // dragged from there as well; mouseMoveEvent covers the bare form.
  for (forms::Frame* frame : {&Frame3, &Frame4, &Frame6, &Cyongx, &page.Frame9, &page.Frame10,
                              &page.Frame11, &page.Frame12, &page.Frame13, &page.Frame15}) {
    connect(frame, &forms::Frame::MouseMove, this,
            [this](int button, int, float, float) { DragCoordWindow(button); });
  }
}

// Button 9 only opens the line page and leaves the current type as it was. An index without a
// table entry returns before anything changes. For the rest, the order matters: axes and origin
// marker are placed first, then the labels measured from them, then the preview.
void shapeDrLLL::ucButtH1_MouseDown(int index) {
  if (building_) return;
  if (index == 9) {
    Cyongx.show();
    return;
  }
  const auto info = CoordTypeTable(index);
  if (!info) return;
  CoordType = index;
  ucButtH1(index).setValue(true);
  Ly(0).hide();
  y1(0).hide();
  Lx(0).hide();
  x1(0).hide();
  const struct {
    const AxisRow& row;
    forms::TextBox &negative, &step, &positive, &custom;
    forms::VScrollBar& spin;
  } rows[] = {{info->x, zuTx11, zuTx12, zuTx13, zuTx14, VScroll1},
              {info->y, zuTx21, zuTx22, zuTx23, zuTx24, VScroll2}};
  // Texts are set even in disabled boxes, because snapshot reads the boxes whether or not they are
  // enabled.
  for (const auto& r : rows) {
    r.negative.setEnabled(r.row.enabled && r.row.negativeEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{&r.step, &r.positive, &r.custom, &r.spin})
      w->setEnabled(r.row.enabled);
    r.negative.setText(QString::fromUtf8(r.row.negative));
    r.step.setText(QString::fromUtf8(r.row.step));
    r.positive.setText(QString::fromUtf8(r.row.positive));
  }
  Combo1.setEnabled(info->x.enabled);
  Combo2.setEnabled(info->y.enabled);
  Shape1.setVisible(index != 7 && index != 8);
  YzhouX.setVisible(index == 6);
  Yzhou.setVisible(index != 6 && index != 7);
  Xzhou.setVisible(index != 8);
  if (index == 1) {
    Image1.Move(315, 550);
    Image1.show();
  } else {
    Image1.hide();
  }
  const LegendGeometry& g = info->legend;
  // A position the type does not give stays where the previously chosen type left it.
  if (g.xAxisTop) Xzhou.setTop(int(*g.xAxisTop) - kAxisMargin);
  if (g.yAxisLeft) Yzhou.setLeft(*g.yAxisLeft - kAxisMargin);
  if (g.originLeft) Shape1.setLeft(*g.originLeft);
  if (g.originTop) Shape1.setTop(int(*g.originTop));
  if (index == 7) {
    Shape1.setLeft(Xzhou.Width() / 2);
    Lx(0).Move(Shape1.Left() + 30, Shape1.Top() - 30);
    x1(0).Move(Shape1.Left() + 30 - kXTextOffset, Shape1.Top() + 75);
  } else if (index == 8) {
    // The origin sits two thirds of the way down the axis: a height of 3000 gives 2000.
    Shape1.setTop(int(std::lround(Yzhou.Height() / 1.5)));
    Ly(0).Move(Shape1.Left() + 45, Shape1.Top() + 25);
    y1(0).Move(Shape1.Left() - kYTextOffset, Shape1.Top() - 60);
  }
  // Yzhou is hidden for type 6 but has just received the type's left position, so YzhouX takes it
  // from there.
  if (index == 6) YzhouX.setLeft(Yzhou.Left());
  if (index == 7 || index == 8) {
    LxTx.hide();
    LyTx.hide();
  } else {
    LxTx.show();
    LyTx.show();
    LyTx.setLeft(Yzhou.Left() + kAxisMargin - 180);
    LxTx.setTop(Xzhou.Top() + kAxisMargin + 30);
    if (YzhouX.Visible()) {
      LyTx.setTop(2535);
      LyTx.setLeft(YzhouX.Left() + kAxisMargin - 180);
    } else {
      LyTx.setTop(180);
    }
  }
  if (index == 7) {
    Lx(0).show();
    x1(0).show();
  } else if (index == 8) {
    Ly(0).show();
    y1(0).show();
  }
  // The labels follow Shape1, so this has to come after its last move. Shape1 serves as the anchor
  // even for types 7 and 8, where it is hidden.
  y1.forEach([this](forms::Label& l) { l.setLeft(Shape1.Left() - kYTextOffset); });
  Ly.forEach([this](forms::Label& l) { l.setLeft(Shape1.Left() + 45); });
  // Type 6 has its origin at the top and its Y ticks run down, so the X texts go above the axis.
  // With Shape1 at 665 they stand at 490 instead of 740.
  const bool above = index == 6;
  x1.forEach([&](forms::Label& l) { l.setTop(Shape1.Top() + (above ? -175 : 75)); });
  Lx.forEach([&](forms::Label& l) { l.setTop(Shape1.Top() + (above ? 40 : -30)); });
  if (info->ownArrowheads) {
    Image3.setEnabled(true);
    Image4.setEnabled(true);
  } else {
    // Arrow choices made under an earlier type are reset here, as snapshot would otherwise carry
    // them into the insert.
    XArrowLength = YArrowLength = 2;
    XArrowWidth = YArrowWidth = 0;
    XArrowStyle = YArrowStyle = 2;
    Image2.setPicture(JianTouL(1).Picture());
    Image3.setPicture(Image5.Picture());
    Image4.setPicture(Image5.Picture());
    Image3.setEnabled(false);
    Image4.setEnabled(false);
  }
  RefreshPreview();
}

// Axis 0 is X, any other value is Y. The spin value is turned into a spacing factor, for example
// 18 into 10 − 17 × 0.5 = 1.5, and the ticks of that axis alone are drawn again.
void shapeDrLLL::VScroll_Change(int axis) {
  forms::VScrollBar& spin = axis == 0 ? VScroll1 : VScroll2;
  (axis == 0 ? zuTx10 : zuTx20).setText(SpacingText(spin.Value()));
  forms::TextBox& step = axis == 0 ? zuTx12 : zuTx22;
  if (step.isVisible()) step.SetFocus();
  step.setSelStart(0);
  step.setSelLength(int(step.Text().size()));
  if (building_) return;
  if (axis == 0) {
    ClearXTickLabels();
    ShowXTickLabels();
  } else {
    ClearYTickLabels();
    if (CoordType == 6)
      ShowYTickLabelsDown();
    else
      ShowYTickLabels();
  }
}

void shapeDrLLL::CustomTick_KeyUp(int axis) {
  int& index = axis == 0 ? XCustomIndex : YCustomIndex;
  QStringList& values = axis == 0 ? XTickValues : YTickValues;
  forms::ControlArray<forms::Label>& texts = axis == 0 ? x1 : y1;
  const QString text = (axis == 0 ? zuTx14 : zuTx24).Text();
  // Entry 0 of the values is the empty slot before the first tick, so with no tick chosen the text
  // goes to tick 1.
  if (index == 0) index = 1;
  // A tick the counts no longer have (or an axis without ticks) takes no own text.
  if (index >= values.size()) return;
  // The list is updated even when the legend has no label for this tick, so the insert still gets
  // the text.
  values[index] = text;
  if (texts.contains(index)) {
    forms::Label& label = texts(index);
    label.setCaption(text);
    // Italics set an own text apart from the calculated ones.
    QFont f = label.font();
    f.setItalic(true);
    label.setFont(f);
  }
}

void shapeDrLLL::Closeme_MouseDown() {
  // A build in progress finishes first: the window it reports to stays.
  if (building_) return;
  Hide();
}

void shapeDrLLL::closeEvent(QCloseEvent* event) {
  if (building_) {
    // WindowProgress holds a reference to this window, so it has to stay until the build returns.
    event->ignore();
    return;
  }
  forms::Form::closeEvent(event);
}

void shapeDrLLL::mouseMoveEvent(QMouseEvent* event) {
  DragCoordWindow(forms::mouseArgsOf(*event).button);
}

// The flag stops handlers that are reached anyway; disabling the button and frames keeps the
// user's input from their controls.
void shapeDrLLL::setBuilding(bool on) {
  building_ = on;
  PutinWord.setEnabled(!on);
  Frame3.setEnabled(!on);
  Frame6.setEnabled(!on);
  Frame8.setEnabled(!on);
}

AxesInputs shapeDrLLL::snapshot() {
  // The lists must cover their counts: rebuilt from the inputs when an edit left them short,
  // keeping the own text of a tick that still exists.
  const int xCustom = XCustomIndex, yCustom = YCustomIndex;
  // Read before RefreshPreview can replace the lists. value() gives an empty string for an index
  // past the end.
  const QString xText = XTickValues.value(xCustom), yText = YTickValues.value(yCustom);
  const double nx = CountValue(zuTx11.Text()), px = CountValue(zuTx13.Text());
  const double ny = CountValue(zuTx21.Text()), py = CountValue(zuTx23.Text());
  const bool down = CoordType == 6;
  // A list needs one entry more than its ticks because of the empty entry 0: 2 negative and 3
  // positive ticks need 6, so a size of 5 is too short.
  if (XTickValues.size() <= WholeTicks(nx + px) || YTickValues.size() <= WholeTicks(ny + py)) {
    // Combo1 has no entry for the empty slot, so tick 3 is compared with list item 2. A difference
    // means the user typed an own text.
    const bool xCustomised = xCustom > 0 && XTickValues.value(xCustom) != Combo1.List(xCustom - 1);
    const bool yCustomised = yCustom > 0 && YTickValues.value(yCustom) != Combo2.List(yCustom - 1);
    RefreshPreview();
    if (xCustomised && xCustom < XTickValues.size()) XTickValues[xCustom] = xText;
    if (yCustomised && yCustom < YTickValues.size()) YTickValues[yCustom] = yText;
  }
  AxesInputs in;
  in.nx = nx;
  in.px = px;
  // The downward axis has positive ticks only, so whatever the negative box holds is not passed
  // on.
  in.ny = down ? 0 : ny;
  in.py = py;
  in.sx = NumericValue(zuTx10.Text());
  in.sy = NumericValue(zuTx20.Text());
  in.xName = Xname.Text().trimmed();
  in.yName = Yname.Text().trimmed();
  in.title = ZBname.Text().trimmed();
  in.verticalYName = Check1.Value() == 1;
  in.xLabels = XTickValues;
  in.yLabels = YTickValues;
  in.fontSize = LabelFontSize;
  in.fontName = LabelFontName;
  in.xArrow = {XArrowStyle, XArrowLength, XArrowWidth};
  in.yArrow = {YArrowStyle, YArrowLength, YArrowWidth};
  return in;
}

void shapeDrLLL::PutinWord_MouseDown(int index) {
  if (index != 0 || building_) return;
  const Builder builder = BuilderFor(CoordType);
  if (builder == Builder::None) return;
  // Taken before the build starts, so that messages handled during it cannot change what is being
  // drawn.
  const AxesInputs in = snapshot();
  // Too many ticks are turned away here, before the window is locked or InsertAxes is called.
  if (ProgressMaximum(CoordType, in) > kMostProgress) {
    engine::showMessage(QStringLiteral("刻度总数太多，座标系无法插入。请减少负值总数或正值总数。"),
                        desktop::vbExclamation);
    return;
  }
  WindowProgress progress(*this);
  setBuilding(true);
  try {
    InsertAxes(builder, in, progress);
    setBuilding(false);
    JinDu.hide();
  } catch (const word::AutomationError& error) {
    setBuilding(false);
    JinDu.hide();
    Unload();
    try {
      // Turned on again in case the failed build left it off. If Word refuses this call as well,
      // that second error is dropped so that the first one is reported.
      engine::shared().WordApp.setScreenUpdating(true);
    } catch (const word::AutomationError&) {
    }
    engine::HandleWordError(error);
  }
}

}  // namespace coords
