/*
 * Builds the line page of the coordinate window and starts drops from its palette. The constructor
 * places the palette, the curve panel and the key legend, then connects the signals. A press on a
 * palette picture fills the shared drop state and a request, hides the window and hands over to
 * the drop code; WindowCurves brings the name of a dropped curve into the panel's list. Key
 * presses reach Picture1_KeyDown() from the lock picture or, through the event filter, from
 * controls of the panel.
 */
#include "coords/line_page.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "coords/coord_pictures.h"
#include "coords/graph_elements.h"
#include "coords/label_caption.h"
#include "coords/shape_dr_lll.h"
#include "drop/drop_start.h"
#include "drop/fcs.h"
#include "drop/shape_dr.h"
#include "engine/entry_preview.h"
#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/desktop/message_box.h"
#include "platform/forms/form_registry.h"
#include "platform/word/base/constants.h"

namespace coords {
namespace {

constexpr int kPitch = 360;
constexpr int kTwipsPerPixel = 15;

// A palette tile: the picture made to fit the tile, kept in proportion and centred on white.
QImage tile(const QImage& picture, int widthTwips, int heightTwips) {
  const QSize size(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  if (picture.isNull()) return image;
  // Two pixels are kept free, so a tile of 330 twips (22 pixels) takes pictures up to 20 by 20 as
  // they are. Larger ones are shrunk; small ones are not enlarged.
  const QImage fitted =
      picture.width() <= size.width() - 2 && picture.height() <= size.height() - 2
          ? picture
          : picture.scaled(size - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter p(&image);
  p.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
  return image;
}

}  // namespace

LockPicture::LockPicture(QWidget* parent) : forms::Image(parent) {
  // Lets the picture take the keyboard by click and by Tab, which it needs to receive key presses.
  setFocusPolicy(Qt::StrongFocus);
  // Keeps an input method from taking letters such as E or R for composition before they arrive as
  // key presses.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void LockPicture::keyPressEvent(QKeyEvent* event) {
  // One press may translate into several strokes; just the key-down ones count as curve keys.
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) Q_EMIT KeyDown(stroke.code, stroke.shift);
  }
}

LinePage::LinePage(forms::Form& window, int& currentVertex, QWidget* parent)
    : forms::Frame(parent), window_(window), currentVertex_(currentVertex) {
  setBorderStyle(kNoBorder);
  placePalette();
  placePanel();
  placeLegend();
  // Comes last, so the lists, texts and options set while placing run no handler of the page.
  wire();
}

LinePage::~LinePage() = default;

void LinePage::placePalette() {
  Frame7.Move(0, 0, 4440, 600);
  Frame7.setCaption(QStringLiteral("座标类"));
  Frame13.Move(0, 630, 4440, 1080);
  Frame13.setCaption(QStringLiteral("曲线类"));
  Frame9.Move(0, 1740, 4440, 990);
  Frame9.setCaption(QStringLiteral("辅助类"));

  // Where each element stands: axes in one row; curves in a row with the base line below;
  // marks in two rows, the wide equation at the head of the second.
  int axesSlot = 0, curveSlot = 0, markRow1 = 0, markRow2Left = 90;
  const QString templatePath = engine::shared().TemplatePath;
  for (int i = 0; i < kGraphElementCount; ++i) {
    const GraphElement& e = graphElement(i);
    forms::Frame& frame = e.frame == ElementFrame::Axes     ? Frame7
                          : e.frame == ElementFrame::Curves ? Frame13
                                                            : Frame9;
    phl_[size_t(i)] = std::make_unique<forms::Image>(&frame);
    picSource_[size_t(i)] = std::make_unique<forms::Image>(&frame);
    forms::Image& picture = Phl(i);
    int left = 90, top = 210;
    if (e.frame == ElementFrame::Axes) {
      left = 90 + kPitch * axesSlot++;
    } else if (i == kBaseLineElement) {
      top = 570;
    } else if (e.frame == ElementFrame::Curves) {
      left = 90 + kPitch * curveSlot++;
    } else if (markRow1 < 11 && i != 18) {
      left = 90 + kPitch * markRow1++;
    } else {
      // Elements 14 to 17 and 20 to 26 fill the eleven places of the first row. Element 18 comes
      // here ahead of its turn, at 90; its width of 870 plus 30 puts element 27 at 990.
      left = markRow2Left;
      top = 570;
      markRow2Left += e.widthTwips + 30;
    }
    // The free base line inserts no entry, so its drop preview is drawn here with six vertices,
    // and a later change of Text1 does not redraw it.
    const QImage entry = i == kBaseLineElement
                             ? BaseLinePicture(6)
                             : engine::EntryPreview(templatePath, graphEntryName(i));
    // The fixed base lines show their vertices; the free one is a round button.
    const int fixedVertices = i == 31 ? 2 : i == 32 ? 3 : i == 38 ? 4 : i == 39 ? 5 : 0;
    const QImage face = i == kBaseLineElement ? BaseLineButtonPicture()
                        : fixedVertices       ? BaseLinePicture(fixedVertices)
                                              : entry;
    picture.Move(left, top, e.widthTwips, e.heightTwips);
    picture.setPicture(i == kBaseLineElement ? face : tile(face, e.widthTwips, e.heightTwips));
    picture.setToolTipText(QString::fromUtf8(e.tip));
    // Kept unscaled and hidden: the tile is only for show, and Phl_MouseDown() passes this picture
    // on as the drop preview.
    picSource(i).setPicture(entry);
    picSource(i).hide();
  }
  caption(Label23, 660, 660, 780, "顶点总数");
  Text1.Move(1440, 615, 540, 285);
  Text1.setText(QStringLiteral("6"));
  caption(Label20, 2160, 660, 780, "顶点距离");
  Text2.Move(2940, 615, 600, 285);
  Text2.setText(QStringLiteral("10"));
}

void LinePage::placePanel() {
  Frame10.Move(4500, 0, 4920, 2790);
  Frame10.setCaption(QStringLiteral("曲线操作盘(选中“锁”图标后相应的按键操作有效)"));
  Picture1.Move(120, 270, 330, 330);
  Picture1.setToolTipText(
      QStringLiteral("曲线操作锁定和解除，当锁定后您可以通过下列按键进行顶点及图形的控制"));
  // The two hidden images hold the faces of the lock; Picture1_Click() copies one of them into
  // Picture1 at each change.
  Image6.setPicture(UnlockedPicture());
  Image6.hide();
  Image7.setPicture(LockedPicture());
  Image7.hide();
  Picture1.setPicture(Image6.Picture());
  caption(Label21, 570, 330, 420, "特效");
  Combo11.Move(1020, 270, 1320, 300);
  Combo11.setStyle(forms::ComboBox::kDropDownList);
  Combo11.setToolTipText(QStringLiteral(
      "可先在曲线类中创建任意点基线后运用其中一种特效处理，获得诸如弹簧线之类的效果曲线。"));
  // applyEffect() switches on the list index, so the order is fixed: entries 1 to 4 change the
  // nodes, the first and the last do nothing.
  for (const char* effect : {"无", "正弦振荡", "锯齿振荡", "正弦放大", "锯齿放大", "随机振荡"})
    Combo11.AddItem(QString::fromUtf8(effect));

  Frame15.Move(2460, 210, 2340, 1020);
  Frame15.setCaption(QStringLiteral("当前曲线信息"));
  Combo8.Move(90, 240, 1500, 300);
  Combo8.setStyle(forms::ComboBox::kDropDownList);
  Combo8.setToolTipText(QStringLiteral("当前操作对象"));
  Image9.Move(1650, 240, 300, 300);
  Image9.setPicture(PickCurvePicture());
  Image9.setToolTipText(QStringLiteral(
      "拾取要操控的Word中的多边形或曲线：方法是先在Word中选中要操作的对象，然后点击此按钮。"));
  Image8.Move(1980, 240, 300, 300);
  Image8.setPicture(DeleteCurvePicture());
  Image8.setToolTipText(QStringLiteral("删除该曲线"));
  caption(Label17, 90, 660, 720, "顶点总数");
  caption(Label9, 810, 660, 360, "");
  caption(Label18, 1200, 660, 720, "当前顶点");
  caption(Label19, 1920, 660, 360, "");

  Frame14.Move(120, 660, 2280, 1260);
  Frame14.setCaption(QStringLiteral("顶点 选择控制"));
  Frame14.setToolTipText(
      QStringLiteral("按下‘＋’键将增量循环于各顶点间，按下‘－’键将减量循环于各顶点间。"));
  Combo9.Move(90, 240, 900, 300);
  Combo9.setStyle(forms::ComboBox::kDropDownList);
  Combo9.setToolTipText(QStringLiteral("选择顶点(数字键1-9可快速选择第1至第9个顶点)"));
  Check2.Move(1080, 255, 1110, 255);
  Check2.setCaption(QStringLiteral("多点控制"));
  Check2.setToolTipText(QStringLiteral("选择后，可以对多个选中的顶点同时操作"));
  Combo12.Move(90, 600, 1020, 300);
  Combo12.setToolTipText(QStringLiteral(
      "点击后可进行相应顶点的选取，并将选取的顶点列于右侧列表框中(重新选取时点击多点控制进行刷新)"
      "。"));
  Combo10.Move(1200, 600, 990, 300);
  Combo10.setStyle(forms::ComboBox::kDropDownList);
  Combo10.setToolTipText(QStringLiteral("列出您已择同时操作的多个顶点"));
  Option1.Move(90, 945, 960, 255);
  Option1.setCaption(QStringLiteral("放射式"));
  Option2.Move(1080, 945, 960, 255);
  Option2.setCaption(QStringLiteral("平行式"));
  // applyVertexMove() reads only Option1: on, the chosen vertices all go to one position; off,
  // each moves by the same step from its own place.
  Option1.setValue(true);
}

void LinePage::placeLegend() {
  Frame12.Move(2460, 1260, 2340, 660);
  Frame12.setCaption(QStringLiteral("顶点 增删更改"));
  Frame11.Move(120, 1950, 4680, 810);
  Frame11.setCaption(QStringLiteral("顶点 移动控制(按下Ctrl键微调)(按下CapsLk键操纵图形)"));
  caption(Label3, 90, 270, 450, "按键:");
  zaozuoP.Move(540, 240, 0, 0);
  zaozuoP.setPicture(CapsLockKeyPicture());
  static const char* const kTips[] = {
      "在当前顶点后增加一个顶点",
      "删除当前顶点",
      "将当前顶点改为平滑顶点",
      "标记当前顶点，建意处理整个曲线后再标记顶点，最后不要忘了群组。",
      "将当前顶点后线段改为直线段或曲线段",
      "向上移动顶点",
      "向下移动顶点",
      "向左移动顶点",
      "向右移动顶点",
      "数字键1",
      "数字键2",
      "数字键3",
      "数字键4",
      "数字键5",
      "数字键6",
      "数字键7",
      "数字键8",
      "数字键9,-号微调",
      "数字键0,+号微调",
      "Backspace键缩放图形"};
  int left = 1140, top = 240;
  // The index ties a key's picture to its tip: 0 to 4 are the editing keys in Frame12, the rest go
  // to Frame11 in two rows.
  for (int i = 0; i < 20; ++i) {
    legend_[size_t(i)] = std::make_unique<forms::Image>(i < 5 ? &Frame12 : &Frame11);
    forms::Image& key = zaozuoPic(i);
    const QImage picture = KeyLegendPicture(i);
    if (i < 5) {
      key.Move(120 + i * 435, 270, 0, 0);
    } else {
      if (i == 13) left = 90, top = 510;  // the second row starts with digit 5
      key.Move(left, top, 0, 0);
      left += picture.width() * kTwipsPerPixel + 60;
    }
    key.setPicture(picture);
    key.setToolTipText(QString::fromUtf8(kTips[i]));
  }
}

void LinePage::wire() {
  for (int i = 0; i < kGraphElementCount; ++i) {
    connect(&Phl(i), &forms::Image::MouseDown, this,
            [this, i](int, int, float, float) { Phl_MouseDown(i); });
  }
  connect(&Picture1, &forms::Image::Click, this, &LinePage::Picture1_Click);
  connect(&Picture1, &LockPicture::KeyDown, this, &LinePage::Picture1_KeyDown);
  connect(&Image9, &forms::Image::Click, this, &LinePage::Image9_Click);
  connect(&Image8, &forms::Image::Click, this, &LinePage::Image8_Click);
  connect(&Combo8, &forms::ComboBox::Click, this, &LinePage::Combo8_Click);
  connect(&Combo9, &forms::ComboBox::Click, this, &LinePage::Combo9_Click);
  // A choice here needs no work on the curve; the focus just goes back to the lock, ready for the
  // next curve key.
  connect(&Combo10, &forms::ComboBox::Click, this, [this] { focusLock(); });
  connect(&Combo11, &forms::ComboBox::Click, this, &LinePage::Combo11_Click);
  connect(&Combo12, &forms::ComboBox::Click, this, &LinePage::Combo12_Click);
  connect(&Check2, &forms::CheckBox::Click, this, &LinePage::Check2_Click);
  connect(&Option1, &forms::OptionButton::Click, this, [this] { focusLock(); });
  connect(&Option2, &forms::OptionButton::Click, this, [this] { focusLock(); });
  // Watched so that curve keys keep working while one of these has the focus; eventFilter() treats
  // Combo10 apart.
  for (QWidget* control : std::initializer_list<QWidget*>{&Check2, &Combo8, &Combo9, &Combo11,
                                                          &Combo12, &Option1, &Option2, &Combo10})
    control->installEventFilter(this);
  // The editable list's keys reach its edit field, not the list.
  if (QLineEdit* edit = Combo12.lineEdit()) edit->installEventFilter(this);
}

// Keys in the panel's lists, its check box and its options go on to the curve keys; the control
// still handles the key itself. A key in the chosen-vertex list only brings the lock the focus.
bool LinePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == &Combo10) {
      focusLock();
    } else {
      // Goes through the same translation as LockPicture, so codes and masks agree with the rows
      // of the curve table whichever control has the focus.
      for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(key)) {
        if (stroke.kind == desktop::KeyStroke::Kind::KeyDown)
          Picture1_KeyDown(stroke.code, stroke.shift);
      }
    }
  }
  return forms::Frame::eventFilter(watched, event);
}

void LinePage::focusLock() { Picture1.setFocus(); }

void LinePage::Phl_MouseDown(int index) {
  engine::SharedState& s = engine::shared();
  const GraphElement& e = graphElement(index);
  try {
    s.DropCallerName.clear();
    s.DropOffsetY = 0;
    s.DropOffsetX = 0;
    currentVertex_ = 2;
    s.DropAutoTextName.clear();
    // The first call to the word processor: if it fails, the error is raised before the window is
    // hidden or a drop begins.
    s.WordApp.activeWindow().setWindowState(word::wdWindowStateMaximize);
    if (index == kBaseLineElement) {
      // Both inputs are checked before either is stored, so a rejected one never reaches the
      // next drop of another curve element.
      const BaseLineInputs in = CheckBaseLineInputs(Text1.Text(), Text2.Text());
      if (!in.warning.isEmpty()) {
        engine::showMessage(in.warning, desktop::vbExclamation);
        // Returns with the window still open, so the user can correct the input and press again.
        return;
      }
      s.BaseLineVertexCount = in.count;
      s.BaseLineVertexSpacing = in.spacing;
    }
    // Set at each press that goes on to a drop, so a curve dropped before does not make a later
    // mark count as one.
    s.DropCurveMode = e.curve ? -1 : 0;
    drop::DropRequest request;
    request.entry = graphEntryName(index);
    request.offsetX = e.offsetX;
    request.offsetY = e.offsetY;
    request.thinLine = e.thinLine;
    request.preview = picSource(index).Picture();
    request.callerName = QString::fromLatin1(shapeDrLLL::kFormName);
    // The window is out of the way before the drop window shows.
    window_.Hide();
    drop::StartDrop(request);
  } catch (const word::AutomationError& error) {
    // The error can come before a drop window is registered, so the lookup may give null; a window
    // already visible is left alone.
    forms::Form* dropWindow = forms::registry().find(QString::fromLatin1(drop::shapeDr::kFormName));
    if (dropWindow && !dropWindow->isVisible()) dropWindow->Unload();
    window_.Unload();
    // From the unload on, no member of the page is used. Screen updating is turned back on before
    // the error is handled, and a failure of this step is ignored so that the first error is the
    // one reported.
    engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
    engine::HandleWordError(error);
  }
}

namespace {

// Finds the window by name on every call instead of holding a pointer. With no such window
// registered the cast gives null and the curve's name is dropped.
class WindowCurves : public drop::CurveList {
 public:
  void addCurve(const QString& shapeName) override {
    auto* window = dynamic_cast<shapeDrLLL*>(
        forms::registry().find(QString::fromLatin1(shapeDrLLL::kFormName)));
    if (window) window->linePage().addCurve(shapeName);
  }
};

}  // namespace

drop::CurveList& CoordinateWindowCurves() {
  // Holds no state, so one static object can serve every caller, and the reference stays valid
  // until the program ends.
  static WindowCurves curves;
  return curves;
}

}  // namespace coords
