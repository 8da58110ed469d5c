#include "input/tavo.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <exception>
#include <optional>

#include "engine/input_window_settings.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "engine/word_step.h"
#include "input/help_key.h"
#include "input/row_layout.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "shell/hlp.h"
#include "shell/tool_button.h"
#include "shell/tool_icons.h"
#include "shell/topice.h"
#include "shell/windows.h"

namespace input {
namespace {

// The design, in twips.
constexpr int kDesignWidth = 11325;
constexpr int kDesignHeight = 1035;
// The line stands high enough that the window, 495 twips high without the suggestion row,
// shows all of it; the handle and the buttons are centred on it.
constexpr int kText1Top = 90;
constexpr int kText1Height = 375;
constexpr int kFcsframeTop = 375;
constexpr int kFcsframeHeight = 465;
constexpr int kPicButWidth = 345;
constexpr int kPicButHeight = 330;
constexpr int kPicButPixels = 22;
constexpr int kImg0Pixels = 20;

// The look: a plain panel behind the line with darker strips along the two edges that size the
// window, and the suggestion row set off below it in a paler colour.
constexpr forms::ColorRef kEdgeStripColor = 0xA0A0A0;
constexpr forms::ColorRef kSuggestionRowColor = 0xFAF2EB;
constexpr forms::ColorRef kHintColor = 0x606060;
// A press this close to a side edge (exclusive) pulls that edge.
constexpr int kEdgeBand = 35;

const char* const kText1Tip =
    "输入任意条件：[条件上==条件下] 其中：==为等号;<>为可逆号;=>为箭号   符号栏:F3   "
    "阿常数:Alt+N  即时上下标：F5或PgUp、F9或PgDn";

// The suggestion row's arrow to the next page of matches: a small arrow pointing right.
QImage nextPageArrow() {
  QImage arrow(forms::twipsToPixelsX(405), forms::twipsToPixelsY(135),
               QImage::Format_ARGB32_Premultiplied);
  arrow.fill(Qt::transparent);
  QPainter painter(&arrow);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x30, 0x50, 0x90));
  const qreal w = arrow.width();
  const qreal h = arrow.height();
  painter.drawRect(QRectF(0, h * 0.35, w * 0.6, h * 0.3));
  painter.drawPolygon(QPolygonF({QPointF(w * 0.55, 0), QPointF(w, h / 2), QPointF(w * 0.55, h)}));
  return arrow;
}

// The picture buttons' handlers go on whatever the window they open does.
template <class Step>
void ignoringErrors(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

TAVO::TAVO() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("Corvane"));
  setMouseTracking(true);  // the cursor shows where an edge can be pulled
  Move(0, 0, kDesignWidth, kDesignHeight);

  // The frames are the window's own surface: the mouse pulls the window's edges through them.
  for (forms::Frame* frame : {&Frame1, &Frame2, &FrameLeft}) {
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setBorderStyle(forms::Frame::kNoBorder);
  }
  Frame1.setBackColor(kEdgeStripColor);
  FrameLeft.setBackColor(kEdgeStripColor);
  Frame1.Move(0, -105, 40, 575);
  Frame2.Move(kFrame2Left, -105, 11145, 585);
  FrameLeft.Move(11190, -105, 40, 575);

  Img0.setPicture(shell::toolIcon(QStringLiteral("formula"), kImg0Pixels).image);
  Img0.Move(60 + (390 - forms::pixelsToTwipsX(kImg0Pixels)) / 2,
            kText1Top + (kText1Height - forms::pixelsToTwipsY(kImg0Pixels)) / 2);
  Img0.setToolTipText(QStringLiteral("按下右键弹出“控制台”菜单，按下左键可拖动窗口"));
  connect(&Img0, &forms::Image::MouseDown, this,
          [this](int button, int, float, float) { Img0_MouseDown(button); });
  connect(&Img0, &forms::Image::MouseMove, this,
          [this](int button, int, float, float) { dragWindow(button); });

  Text1.Move(kText1Left, kText1Top, 8880, kText1Height);
  Text1.setFontName(QStringLiteral("Times New Roman"));
  Text1.setToolTipText(QString::fromUtf8(kText1Tip));
  connect(&Text1, &forms::TextBox::KeyDown, this, &TAVO::Text1_KeyDown);
  connect(&Text1, &forms::TextBox::KeyPress, this, &TAVO::Text1_KeyPress);
  connect(&Text1, &forms::TextBox::KeyUp, this, [this](int&, int shift) { Text1_KeyUp(shift); });
  connect(&Text1, &forms::TextBox::MouseUp, this, [this](int button, int, float, float) {
    if (button == 1) Text1_Click();
  });
  connect(&Text1, &forms::TextBox::DblClick, this, &TAVO::Text1_DblClick);

  // Over the line while an instant script is typed; its strip says which.
  Picture1.Move(kText1Left, kText1Top, 8880, kText1Height);
  Picture1.setBorderStyle(forms::Frame::kNoBorder);
  Picture1.hide();
  Frame4.Move(2085, 15, kFrame4Width, 320);
  for (int i : {0, 1}) {
    forms::Label& caption = Label1.Load(i);
    caption.setCaption(QStringLiteral("上标输入状态"));
    caption.setBackStyle(forms::Label::kTransparent);
    // The messages of the two modes are longer than the design's caption: the caption spans
    // the strip, centred.
    caption.setAlignment(forms::Label::kCenter);
    caption.Move(60 + 15 * i, 60 + 15 * i, kFrame4Width - 120, 180);
    caption.show();
  }
  Label1(1).setForeColor(0x808080);  // the shadow, under the caption
  Label1(1).lower();

  Frame3.Move(9360, kText1Top + (kText1Height - 345) / 2, 1485, 345);
  Frame3.setBorderStyle(forms::Frame::kNoBorder);
  const struct {
    controls::picBut& button;
    const char* tip;
    const char* icon;
    void (TAVO::*click)();
  } buttons[] = {
      {picBut1, "常用设置", "settings", &TAVO::picBut1_Click},
      {picBut2, "自定义资源", "library", &TAVO::picBut2_Click},
      {picBut3, "符号窗口", "symbols", &TAVO::picBut3_Click},
      {picBut4, "最小化", "minimize", &TAVO::picBut4_Click},
  };
  int left = 0;
  for (const auto& b : buttons) {
    shell::moveTwips(b.button, left, 0, kPicButWidth, kPicButHeight);
    b.button.setPicture(shell::toolIcon(QString::fromLatin1(b.icon), kPicButPixels).image);
    b.button.setToolTip(QString::fromUtf8(b.tip));
    connect(&b.button, &controls::picBut::Click, this, b.click);
    left += kPicButWidth;
  }

  Fcsframe.Move(0, kFcsframeTop, 11205, kFcsframeHeight);
  Fcsframe.setBorderStyle(forms::Frame::kNoBorder);
  Fcsframe.setBackColor(kSuggestionRowColor);
  connect(&Fcsframe, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { dragWindow(button); });
  // The hint is part of the row's surface: the row is dragged through it too.
  Label2.setAttribute(Qt::WA_TransparentForMouseEvents);
  Label2.setBackStyle(forms::Label::kTransparent);
  Label2.setForeColor(kHintColor);
  Label2.Move(90, 150, 11025, 240);
  Label2.setCaption(
      QStringLiteral("“F4”键进行化学用语提示输入切换，“→”键移动选择查询结果，“空格键”选定相应结果。"
                     "“F6”键调出方程式修改添加窗口。"));
  // A narrow window cuts the hint short; the row's tooltip keeps all of it.
  Fcsframe.setToolTipText(Label2.Caption());
  forms::Label& query = LabStr.Load(0);
  query.setBackStyle(forms::Label::kTransparent);
  query.setAutoSize(true);
  query.setFontName(QStringLiteral("Times New Roman"));
  query.setFontSize(9);
  query.setFontBold(true);
  query.Move(90, 150);
  connect(&query, &forms::Label::Click, this, [this] { LabStr_Click(0); });
  for (int i = 1; i <= 4; ++i) {
    forms::Label& match = LabStr.Load(i);
    match.setBackStyle(forms::Label::kTransparent);
    match.setAutoSize(true);  // a match is as wide as its text, the next one follows it
    match.setFontName(QStringLiteral("Times New Roman"));
    match.setFontSize(10.5);
    match.setFontBold(false);
    match.setTop(135);
    match.hide();
    connect(&match, &forms::Label::Click, this, [this, i] { LabStr_Click(i); });
  }
  connect(&Image1, &forms::Image::Click, this, &TAVO::ShowSuggestionPage);
  Image1.setPicture(nextPageArrow());
  Image1.Move(10620, 195);
  Image1.setToolTipText(QStringLiteral("显示符合的其它查询结果（也可通过键盘上的右箭号进行移动）"));
  Image1.hide();

  for (QWidget* hidden :
       std::initializer_list<QWidget*>{&List1, &List2, &List3, &List4, &lt, &findSouce}) {
    hidden->hide();
  }

  hintsDue_.setSingleShot(true);
  hintsDue_.setInterval(kHintsDelayMs);
  connect(&hintsDue_, &QTimer::timeout, this, [this] { showModifierHints(hintsShift_); });
}

void TAVO::applySettings(const engine::InputWindowSettings& s) {
  Text1.setFontName(s.fontName);
  Text1.setFontSize(s.fontSize);
  Text1.setAppearance(s.appearance);
  Text1.setFontBold(s.bold);
  Text1.setForeColor(s.foreColor);
  Text1.setBackColor(s.backColor);
  setWidth(s.width);
  placeRow(s.width, true);
  Fcsframe.setVisible(s.suggestionRow);
  setHeight(s.suggestionRow ? kHeightWithRow : kHeightWithoutRow);
  Move(s.left, s.top);
  Text1.setHeight(kText1Height);
}

void TAVO::Form_Load() {
  applySettings(engine::readInputWindowSettings());
  ChoiceLetterCounter = QStringLiteral("0");
  // A key another program holds leaves the window without it.
  desktop::system().registerHotKey(this, HotKeyId, HotKeyModifiers, HotKeyVk,
                                   [self = QPointer<TAVO>(this)] {
                                     if (self) self->HotKeyWndProc();
                                   });
  readSharedSettings();
  desktop::windows().setTopMost(this);
  loadUserLists();
}

void TAVO::readSharedSettings() {
  using engine::vokBool;
  using engine::vokInt;
  engine::SharedState& s = engine::shared();
  s.ShowF1Hint = vokBool(QStringLiteral("F1A"));
  s.ShowShiftHint = vokBool(QStringLiteral("ShiftA"));
  s.ShowCtrlHint = vokBool(QStringLiteral("CtrlA"));
  s.ShowAltHint = vokBool(QStringLiteral("AltA"));
  s.HintScrollInterval = vokInt(QStringLiteral("IntervalD"));
  s.ChoiceLeaderLine = vokBool(QStringLiteral("Yindaoxian"));
  s.ChoiceOptionFormat = vokBool(QStringLiteral("ABCDgeshiH"));
  s.TransparentWindows = vokBool(QStringLiteral("formTM"));
  s.HelpFile = QDir(engine::wiring().programFolder).filePath(QStringLiteral("Corvane.html"));
  installHelpKey();
  s.AutoUpperCase = vokBool(QStringLiteral("CapsLocKn"));
  s.StackedIndexMode = vokInt(QStringLiteral("SO42"));
  s.ConditionAsPicture = vokBool(QStringLiteral("fytj_IL"));
}

void TAVO::Form_Activate() {
  SuggestMode = engine::vokBool(QStringLiteral("Fcs_NY"));
  try {
    Text1.SetFocus();
  } catch (const forms::ControlError&) {
    return;
  }
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void TAVO::Form_Unload() {
  hintsDue_.stop();
  desktop::system().unregisterHotKey(this, HotKeyId);
}

// F2 from anywhere: the word processor maximized, this window shown over it and the line
// ready for typing. Each step is tried whatever the one before met.
void TAVO::HotKeyWndProc() {
  engine::step(engine::ignoreError,
               [] { engine::shared().WordApp.setWindowState(word::wdWindowStateMaximize); });
  Show(vbModeless);
  raise();
  try {
    Text1.SetFocus();
  } catch (const forms::ControlError&) {
  }
}

void TAVO::mousePressEvent(QMouseEvent* event) { Form_MouseDown(forms::mouseArgsOf(*event).x); }

void TAVO::mouseMoveEvent(QMouseEvent* event) { Form_MouseMove(forms::mouseArgsOf(*event).x); }

namespace {

std::optional<desktop::WindowEdge> edgeAt(float x, int width) {
  if (x > 0 && x < kEdgeBand) return desktop::WindowEdge::Left;
  if (x > width - kEdgeBand && x < width) return desktop::WindowEdge::Right;
  return std::nullopt;
}

}  // namespace

// Pressed on an edge, the window system sizes the window by it until the button is released;
// the row follows then.
void TAVO::Form_MouseDown(float x) {
  if (const auto edge = edgeAt(x, Width())) {
    desktop::windows().resizeWindow(this, *edge, [self = QPointer<TAVO>(this)] {
      if (self) self->layOutRow(true);
    });
    return;
  }
  layOutRow(false);
}

void TAVO::Form_MouseMove(float x) {
  if (edgeAt(x, Width())) {
    setCursor(Qt::SizeHorCursor);
  } else {
    unsetCursor();
  }
  layOutRow(true);
}

void TAVO::layOutRow(bool wholeRow) {
  if (Width() <= engine::kInputWindowNarrowest) setWidth(engine::kInputWindowWidened);
  const int width = Width();
  placeRow(width, wholeRow);
  // The mouse moves over the window all the time: the store is written when the width changed.
  if (wholeRow && width != storedWidth_) {
    engine::saveVok(QStringLiteral("WZwidth"), width);
    storedWidth_ = width;
  }
}

void TAVO::placeRow(int width, bool wholeRow) {
  const RowLayout row = rowLayoutFor(width);
  Frame2.setWidth(row.frame2Width);
  Text1.setWidth(row.text1Width);
  Frame3.setLeft(row.frame3Left);
  FrameLeft.setLeft(row.frameLeftLeft);
  Picture1.setWidth(row.picture1Width);
  Frame4.setLeft(row.frame4Left);
  if (!wholeRow) return;
  Fcsframe.setWidth(row.fcsframeWidth);
  Image1.setLeft(row.image1Left);
  for (int i = 1; i <= 4; ++i) clipMatchAtArrow(LabStr(i));
}

void TAVO::dragWindow(int button) {
  if (button != 1) return;
  desktop::windows().dragWindow(this, [self = QPointer<TAVO>(this)] {
    if (!self) return;
    engine::saveVok(QStringLiteral("WZleft"), self->Left());
    engine::saveVok(QStringLiteral("WZtop"), self->Top());
    engine::saveVok(QStringLiteral("WZwidth"), self->Width());
    engine::saveVok(QStringLiteral("WZheight"), self->Height());
    self->storedWidth_ = self->Width();
  });
}

void TAVO::Img0_MouseDown(int button) {
  if (button != 2) return;
  if (shell::hlp* menu = shell::touch<shell::hlp>()) menu->PopupMenu(desktop::cursor().pos());
}

// Letting go of the last modifier closes the key hints.
void TAVO::Text1_KeyUp(int shift) {
  if (shift == 0) {
    hintsDue_.stop();
    if (shell::Topice* hints = shell::find<shell::Topice>()) hints->Unload();
  }
  if ((shift & desktop::kCtrlMask) == 0 || (shift & desktop::kAltMask) == 0) {
    engine::shared().CtrlAltDown = false;
  }
}

void TAVO::picBut1_Click() {
  ignoringErrors([] { shell::showWindow(QStringLiteral("SetWx")); });
}

void TAVO::picBut2_Click() {
  ignoringErrors([] { shell::showWindow(QStringLiteral("frmYQWo")); });
}

void TAVO::picBut3_Click() {
  ignoringErrors([] { shell::showWindow(QStringLiteral("SymB")); });
}

void TAVO::picBut4_Click() {
  ignoringErrors([] {
    if (forms::Form* palette = forms::registry().find(QStringLiteral("SymB"))) palette->Unload();
  });
  ignoringErrors([this] { Unload(); });
}

}  // namespace input
