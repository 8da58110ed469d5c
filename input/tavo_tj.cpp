/*
 * Builds and runs a small frameless window in which a reaction condition is put together from an
 * upper text, a lower text and one of three signs. The constructor draws the sign pictures, places
 * the controls in twips and connects their signals; each load then empties the texts and goes back
 * to the equals sign. Typed keys pass through the chemistry filter, and each change of text
 * updates the preview. The result goes either to the document or, in bracket notation, to the
 * input line. The picture switch lives in the shared engine state and is stored under "fytj_IL".
 */
#include "input/tavo_tj.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/key_filter.h"
#include "engine/program_settings.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "input/input_line_access.h"
#include "platform/desktop/desktop.h"
#include "shell/windows.h"

namespace input {
namespace tavo_tj {

// Twips, like the other positions and sizes here: at 15 twips to the pixel the window is 436 by 71
// pixels.
constexpr int kWidth = 6540;
constexpr int kHeight = 1065;
// These are greys with equal bytes, so the byte order of ColorRef does not matter for them; it
// would for another colour.
constexpr forms::ColorRef kWindowColor = 0xE0E0E0;
constexpr forms::ColorRef kFrameColor = 0xC0C0C0;
constexpr forms::ColorRef kPreviewTextColor = 0x404040;
constexpr int kTranslucentAlpha = 200;
constexpr int kButtonStyle = 7;
constexpr int kButtonCaptionStyle = 2;
constexpr int kButtonCaptionAlign = 2;

// Read with QString::fromUtf8, so the source must stay UTF-8 encoded. Form_Load selects the first
// entry of both tables by its text, so a change to that entry has to be made there too.
const char* const kUpperItems[] = {
    "H2SO4(浓)", "H2SO4(稀)", "MnO2", "CuO",    "催化剂", "高温",       "高温、高压",
    "T、P",      "170℃",      "140℃", "55-60℃", "△",      "FeCl2、HCl", "H2O2",
    "H2O",       "Cu或Ag",    "Pt",   "铁触媒", "℃",      "充电",       "一定条件"};
// Not a copy of the upper table: MnO2 and CuO are left out, and 放电 stands where the upper one has
// 充电.
const char* const kLowerItems[] = {"H2SO4(浓)",  "H2SO4(稀)", "催化剂", "高温",    "高温、高压",
                                   "T、P",       "170℃",      "140℃",   "55-60℃",  "△",
                                   "FeCl2、HCl", "H2O2",      "H2O",    "Cu或Ag",  "Pt",
                                   "铁触媒",     "℃",         "放电",   "一定条件"};

const QColor kSignInk(0x20, 0x20, 0x20);

// The three signs of the preview, drawn to fill their images: two bars, two half-arrows pointing
// apart, and an arrow.
QImage signPicture(int widthTwips, int heightTwips, void (*draw)(QPainter&, qreal, qreal)) {
  QImage picture(forms::twipsToPixelsX(widthTwips), forms::twipsToPixelsY(heightTwips),
                 QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kSignInk, 1));
  draw(painter, picture.width(), picture.height());
  return picture;
}

// The half-pixel offsets centre each one-pixel line on a pixel row, which keeps it sharp under
// antialiasing. At 5 pixels high the bars lie at 0.5 and 4.5, the first and last rows.
void drawEquals(QPainter& p, qreal w, qreal h) {
  p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
  p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
}

void drawReversible(QPainter& p, qreal w, qreal h) {
  // The barb is limited by half the height, and to 4 pixels. For a height of 11, the barb is 4 and
  // the shafts lie at 4 and 7, so the barbs end exactly at 0 and 11.
  const qreal barb = std::min(h / 2 - 0.5, 4.0);
  const qreal upper = h / 2 - 1.5;
  const qreal lower = h / 2 + 1.5;
  p.drawLine(QPointF(0, upper), QPointF(w, upper));
  p.drawLine(QPointF(w, upper), QPointF(w - 2 * barb, upper - barb));
  p.drawLine(QPointF(0, lower), QPointF(w, lower));
  p.drawLine(QPointF(0, lower), QPointF(2 * barb, lower + barb));
}

void drawArrow(QPainter& p, qreal w, qreal h) {
  const qreal mid = h / 2;
  // The shaft stops a pixel short so that its square end does not blunt the tip. At 8 pixels high
  // the head is 8 long, from w - 8 to w.
  p.drawLine(QPointF(0, mid), QPointF(w - 1, mid));
  QPainterPath head;
  head.moveTo(w, mid);
  head.lineTo(w - 2 * mid, 0);
  head.lineTo(w - 2 * mid, h);
  head.closeSubpath();
  p.fillPath(head, kSignInk);
}

// The clearing button's picture: an eraser, tilted.
controls::ButtonPicture eraserPicture() {
  QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Moving the origin to the centre first makes the rotation turn about it; the two halves drawn
  // below then meet at x = 0.
  painter.translate(8, 8);
  painter.rotate(-35);
  painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  painter.setBrush(QColor(0xE8, 0x70, 0x70));
  painter.drawRect(QRectF(-6.5, -3.5, 6.5, 7));
  painter.setBrush(QColor(0xF5, 0xF5, 0xF5));
  painter.drawRect(QRectF(0, -3.5, 6.5, 7));
  return {picture, controls::ButtonPicture::Icon};
}

// Gives the four buttons one size and style, so that they differ only in place, caption, font
// weight and tip. The position is in twips.
void setUpButton(controls::ucButtH& button, int left, int top, const QString& caption,
                 const QString& fontName, bool bold, const QString& tip) {
  shell::moveTwips(button, left, top, 360, 345);
  button.setMode(0);
  button.setButtonStyle(kButtonStyle);
  button.setCaptionStyle(kButtonCaptionStyle);
  button.setCaptionAlign(kButtonCaptionAlign);
  QFont font(fontName);
  font.setPointSizeF(9);
  font.setBold(bold);
  button.setFont(font);
  button.setCaption(caption);
  button.setToolTip(tip);
}

}  // namespace tavo_tj

tavoTJ::tavoTJ() {
  using namespace tavo_tj;
  // Without a title bar, the window is moved by dragging Fytj and closed by double-clicking it or
  // by ucButtH1.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("反应条件"));
  // The window's texts are small, so that its controls stand close together.
  for (QWidget* control : std::initializer_list<QWidget*>{
           &Text1, &Text2, &optH1, &optH2, &optH3, &Combo1, &Combo2, &Check1, &Label1, &Label2}) {
    QFont small(QStringLiteral("宋体"));
    small.setPointSizeF(9);
    control->setFont(small);
  }
  setBackColor(kWindowColor);
  Move(0, 0, kWidth, kHeight);

  // The frame overlaps the window on purpose, reaching from 90 twips above it to 15 below. Its
  // children count from the frame's top, so Text1 at 180 stands 90 twips below the window's edge.
  Fytj.Move(0, -90, 6555, 1170);
  Fytj.setBackColor(kFrameColor);
  Fytj.setToolTipText(QStringLiteral("双击关闭"));
  connect(&Fytj, &forms::Frame::DblClick, this, &tavoTJ::Unload);
  connect(&Fytj, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { Fytj_MouseMove(button); });

  Text1.Move(180, 180, 1875, 345);
  Text2.Move(180, 735, 1875, 345);
  connect(&Text1, &forms::TextBox::KeyPress, this,
          [this](int& key) { Text_KeyPress(upperBox_, key); });
  connect(&Text2, &forms::TextBox::KeyPress, this,
          [this](int& key) { Text_KeyPress(lowerBox_, key); });
  connect(&Text1, &forms::TextBox::Change, this, &tavoTJ::Text1_Change);
  connect(&Text2, &forms::TextBox::Change, this, &tavoTJ::Text2_Change);

  const struct {
    forms::OptionButton& option;
    int left;
    const char* caption;
  } options[] = {{optH1, 135, "等号"}, {optH2, 795, "可逆"}, {optH3, 1455, "箭头"}};
  for (const auto& o : options) {
    o.option.Move(o.left, 540, 660, 210);
    o.option.setCaption(QString::fromUtf8(o.caption));
    o.option.setBackColor(kFrameColor);
    // The init-capture binds to the member button itself. Capturing o instead would leave a
    // dangling reference once the constructor's local table is gone.
    connect(&o.option, &forms::OptionButton::Click, this,
            [this, &option = o.option] { showSignPicture(option); });
  }
  // Text1 is still empty here, so a Click raised by this makes showSignPicture return without
  // showing a sign.
  optH1.setValue(true);

  Combo1.setStyle(forms::ComboBox::kDropDownList);
  Combo1.Move(2130, 195, 1200, 300);
  for (const char* item : kUpperItems) Combo1.AddItem(QString::fromUtf8(item));
  Combo2.setStyle(forms::ComboBox::kDropDownCombo);
  Combo2.Move(2130, 750, 1200, 300);
  for (const char* item : kLowerItems) Combo2.AddItem(QString::fromUtf8(item));
  // Connected after the lists are filled, so that nothing raised while filling them can append
  // text to the boxes.
  connect(&Combo1, &forms::ComboBox::Click, this, &tavoTJ::Combo1_Click);
  connect(&Combo2, &forms::ComboBox::Click, this, &tavoTJ::Combo2_Click);

  Check1.Move(3360, 405, 675, 450);
  Check1.setCaption(QStringLiteral("嵌入式图"));
  Check1.setBackColor(kFrameColor);
  Check1.setToolTipText(
      QStringLiteral("以嵌入式图形插入,此功能也可在设置中进行设置并影响\"化学用语\"输入窗口"));
  Check1.setValue(1);
  // Connected after the initial tick, so that building the window cannot run Check1_Click and
  // overwrite the stored setting.
  connect(&Check1, &forms::CheckBox::Click, this, &tavoTJ::Check1_Click);

  setUpButton(ucButtH2, 4110, 240, QString(), QStringLiteral("宋体"), false,
              QStringLiteral("清空内容"));
  ucButtH2.setPicture(eraserPicture());
  setUpButton(ucButtH1, 4515, 240, QStringLiteral("× "), QStringLiteral("宋体"), false, QString());
  setUpButton(Command2, 4110, 645, QStringLiteral("Wx"), QStringLiteral("Times New Roman"), true,
              QStringLiteral("输入窗口格式（通过该格式可直接在化学用语窗口输入）"));
  setUpButton(Command1, 4515, 645, QStringLiteral("W"), QStringLiteral("Times New Roman"), true,
              QStringLiteral("直接输入到Word文档中"));
  // Clearing, closing and "Wx" act as soon as the mouse is pressed; only "W" waits for the Click.
  connect(&ucButtH2, &controls::ucButtH::MouseDown, this, &tavoTJ::ucButtH2_MouseDown);
  connect(&ucButtH1, &controls::ucButtH::MouseDown, this, &tavoTJ::Unload);
  connect(&Command2, &controls::ucButtH::MouseDown, this, &tavoTJ::Command2_MouseDown);
  connect(&Command1, &controls::ucButtH::Click, this, &tavoTJ::Command1_Click);

  Frame2.Move(4980, 135, 1440, 885);
  Frame2.setBackColor(kFrameColor);
  Frame2.setToolTipText(QStringLiteral("予览"));
  // The three signs lie over one another around the same centre, about 710 by 493 twips in Frame2,
  // so at most one may be visible at a time.
  imgD.setPicture(signPicture(1125, 75, drawEquals));
  imgD.Move(150, 455);
  imgN.setPicture(signPicture(1035, 165, drawReversible));
  imgN.Move(195, 410);
  imgY.setPicture(signPicture(975, 120, drawArrow));
  imgY.Move(215, 435);
  for (forms::Image* sign : {&imgD, &imgN, &imgY}) sign->hide();
  for (forms::Label* label : {&Label1, &Label2}) {
    label->setAlignment(forms::Label::kCenter);
    // imgN begins at 410 and Label1 ends at 435, so an opaque label could cover the upper barb.
    label->setBackStyle(forms::Label::kTransparent);
    label->setForeColor(kPreviewTextColor);
  }
  Label1.setFontBold(true);
  Label1.Move(240, 240, 1005, 195);
  Label2.Move(225, 575, 1005, 200);
}

// Arrow is also the answer when no option is set, whereas Command2_MouseDown then leaves the sign
// out.
engine::ConditionSignKind tavoTJ::signKind() const {
  if (optH1.Value()) return engine::ConditionSignKind::Equals;
  if (optH2.Value()) return engine::ConditionSignKind::Reversible;
  return engine::ConditionSignKind::Arrow;
}

// Each step goes on whatever the one before met.
void tavoTJ::Form_Load() {
  engine::InitShapeCounter();
  Combo1.setText(QStringLiteral("H2SO4(浓)"));
  Combo2.setText(QStringLiteral("H2SO4(浓)"));
  // Also undoes what choosing the first item appended.
  Text1.setText(QString());
  Text2.setText(QString());
  optH1.setValue(true);
  desktop::windows().setTopMost(this);
  shell::centreOnScreen(*this);
}

// The setting may have changed in the settings dialog meanwhile.
void tavoTJ::Form_Activate() {
  engine::SharedState& s = engine::shared();
  if (s.TransparentWindows) desktop::windows().setTranslucent(this, tavo_tj::kTranslucentAlpha);
  s.ConditionAsPicture = engine::vokBool(QStringLiteral("fytj_IL"));
  // The shared value is set first, so if this raises Click, Check1_Click only stores again the
  // value just read.
  Check1.setValue(s.ConditionAsPicture ? 1 : 0);
}

void tavoTJ::Check1_Click() {
  // Any value other than 1 counts as off. State and store are written together, because
  // Form_Activate reads the store again and would undo a change made to the state alone.
  engine::shared().ConditionAsPicture = Check1.Value() == 1;
  engine::saveVok(QStringLiteral("fytj_IL"), engine::shared().ConditionAsPicture
                                                 ? QStringLiteral("True")
                                                 : QStringLiteral("False"));
}

// A chosen item goes at the end of the text, wherever the caret is.
void tavoTJ::Combo1_Click() { Text1.setText(Text1.Text() + Combo1.Text()); }
// No separator is added: with 催化剂 in Text2, choosing △ gives 催化剂△.
void tavoTJ::Combo2_Click() { Text2.setText(Text2.Text() + Combo2.Text()); }

// The key is a reference into the signal's argument, so what the filter returns replaces the typed
// key for the text box.
void tavoTJ::Text_KeyPress(LineBox& box, int& keyAscii) {
  keyAscii = engine::FilterChemKey(box, keyAscii);
}

// The caption is set even when the text is empty, so the label empties although updatePreview
// returns early.
void tavoTJ::Text1_Change() {
  updatePreview(Text1);
  Label1.setCaption(Text1.Text());
}

void tavoTJ::Text2_Change() {
  updatePreview(Text2);
  Label2.setCaption(Text2.Text());
}

// Emptying a box leaves the sign picture as it was.
void tavoTJ::updatePreview(const forms::TextBox& changed) {
  if (changed.Text().isEmpty()) return;
  imgD.setVisible(optH1.Value());
  imgN.setVisible(optH2.Value());
  imgY.setVisible(optH3.Value());
}

// Goes by the option that was clicked rather than by the buttons' values, so it does not depend on
// these being up to date when Click arrives.
void tavoTJ::showSignPicture(const forms::OptionButton& option) {
  if (Text1.Text().isEmpty()) return;
  imgD.setVisible(&option == &optH1);
  imgN.setVisible(&option == &optH2);
  imgY.setVisible(&option == &optH3);
}

// Only the texts are cleared; the chosen sign and the combo boxes stay as they are.
void tavoTJ::ucButtH2_MouseDown() {
  Text1.setText(QString());
  Text2.setText(QString());
}

void tavoTJ::Fytj_MouseMove(int button) {
  // Moves arrive with no button held as well, so only the left button alone starts a drag. The new
  // place is not kept: Form_Load centres the window again.
  if (button == 1) desktop::windows().dragWindow(this, {});
}

// The condition in the input line's notation, the texts as typed, at the line's caret.
void tavoTJ::Command2_MouseDown() {
  // The input window is brought up first, so that its line is there to take the text, and focused
  // last so that typing can go on.
  showInputWindow();
  QString sign;
  if (optH1.Value()) {
    sign = QStringLiteral("＝＝");
  } else if (optH2.Value()) {
    sign = QStringLiteral("＜＞");
  } else if (optH3.Value()) {
    sign = QStringLiteral("＝＞");
  }
  // With 高温 above, nothing below and the equals sign, the line receives [高温＝＝]. The signs are
  // full-width characters, unlike the brackets.
  insertIntoInputLine(u'[' + Text1.Text() + sign + Text2.Text() + u']');
  focusInputLine();
}

// A failed write leaves the window open with the user's conditions, to try again.
void tavoTJ::Command1_Click() {
  // The choice between picture and drawing is not passed along; this window keeps it in
  // engine::shared().
  engine::WriteConditionSign(Text1.Text(), Text2.Text(), signKind());
}

}  // namespace input
