#include "input/sym_b.h"

#include <QEvent>
#include <QMouseEvent>

#include "input/input_line_access.h"
#include "input/symbol_categories.h"
#include "platform/desktop/desktop.h"
#include "shell/windows.h"

namespace input {
namespace sym_b {

constexpr int kWidth = 11160;
constexpr int kHeight = 705;
constexpr int kAlpha = 150;
constexpr int kFollowMs = 100;
// The strip's bottom edge lies 45 twips above the input window.
constexpr int kAboveInputWindow = 750;
constexpr forms::ColorRef kWhite = 0xFFFFFF;
constexpr forms::ColorRef kHighlight = 0x00FF00;

}  // namespace sym_b

SymB::SymB() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  using namespace sym_b;
  // The palette never takes the focus from the input line, so typing goes on there: it is never
  // the active window, and is translucent from the start.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setCaption(QStringLiteral("特殊符号"));
  setBackColor(kWhite);
  setMouseTracking(true);
  Move(0, 0, kWidth, kHeight);

  for (int i = 0; i < kSymbolCategoryCount; ++i) {
    forms::OptionButton& category = SysBOp.Load(i);
    category.setStyle(1);  // a tab that stays down while its category is shown
    category.setCaption(symbolCategoryCaption(i));
    category.setFocusPolicy(Qt::NoFocus);
    category.Move(855 + 945 * i, 0, 945, 300);
    category.setMouseTracking(true);
    category.installEventFilter(this);
    category.show();
    connect(&category, &forms::OptionButton::Click, this, [this, i] { SysBOp_Click(i); });
  }
  for (int i = 0; i < kLabelCount; ++i) {
    forms::Label& label = SymBLb.Load(i);
    label.setAlignment(forms::Label::kCenter);
    label.setFontName(QStringLiteral("宋体"));
    label.setFontSize(9.75);
    label.setSpecialEffect(forms::Label::kEtched);
    label.setBackStyle(forms::Label::kOpaque);
    label.setBackColor(forms::kSysWindow);
    label.Move(405 + 345 * i, 315, 345, 345);
    label.show();
    connect(&label, &forms::Label::MouseDown, this, [this, i] { SymBLb_MouseDown(i); });
    connect(&label, &forms::Label::MouseMove, this, [this, i] { SymBLb_MouseMove(i); });
  }
  const struct {
    controls::ucButtH& button;
    int left;
    const char* caption;
    void (SymB::*click)();
  } buttons[] = {{Command1, 60, "×", &SymB::Command1_Click},
                 {Command2, 10785, "→", &SymB::Command2_Click}};
  for (const auto& b : buttons) {
    shell::moveTwips(b.button, b.left, 330, 315, 300);
    b.button.setCaption(QString::fromUtf8(b.caption));
    b.button.setFocusPolicy(Qt::NoFocus);
    connect(&b.button, &controls::ucButtH::Click, this, b.click);
    connect(&b.button, &controls::ucButtH::MouseMove, this, &SymB::removeHighlight);
  }
}

void SymB::Form_Load() {
  desktop::windows().setTopMost(this);
  desktop::windows().setTranslucent(this, sym_b::kAlpha);
  showInputWindow();
  focusInputLine();
  // Placed at once rather than by the first tick, so that it never shows elsewhere first.
  if (const TAVO* input = openInputWindow()) {
    Move(input->Left() + input->Width() / 2 - Width() / 2, input->Top() - sym_b::kAboveInputWindow);
  }
  Timer1->start(sym_b::kFollowMs);
  // Never a strip of empty cells: the user sees characters to pick at once.
  showLastShown();
}

void SymB::showLastShown() {
  if (!SysBOp.contains(CurrentCategory)) {
    SysBOp(0).setValue(true);  // its click shows the first page
    return;
  }
  {
    const QSignalBlocker quiet(SysBOp(CurrentCategory));
    SysBOp(CurrentCategory).setValue(true);
  }
  SymbolPosition = SymbolPosition > 0 ? (SymbolPosition - 1) / kLabelCount * kLabelCount : 0;
  showPage();
}

// Only an input window that is open is followed: the timer never creates one.
void SymB::Timer1_Timer() {
  const TAVO* input = openInputWindow();
  if (input) {
    Move(Left(), input->Top() - sym_b::kAboveInputWindow);
    Move(input->Left() + input->Width() / 2 - Width() / 2, Top());
  }
  if (!input || !input->isVisible()) Unload();
}

void SymB::SysBOp_Click(int index) {
  CurrentCategory = index;
  SymbolPosition = 0;
  CurrentSymbols = symbolCategory(index);
  showPage();
  if (const TAVO* input = openInputWindow(); input && input->isVisible()) focusInputLine();
}

void SymB::Command2_Click() {
  if (SymbolPosition >= CurrentSymbols.size()) SymbolPosition = 0;
  showPage();
  showInputWindow();
  focusInputLine();
}

void SymB::Command1_Click() { Unload(); }

// The character goes in at the start of any selection, which no longer is one: no selected
// text is replaced.
void SymB::SymBLb_MouseDown(int index) {
  showInputWindow();
  if (TAVO* input = openInputWindow()) {
    input->Text1.setSelStart(input->Text1.SelStart());
    input->Text1.setSelText(SymBLb(index).Caption());
  }
  focusInputLine();
}

void SymB::SymBLb_MouseMove(int index) {
  HoverIndex = index;
  for (int k = 0; k < kLabelCount; ++k) {
    SymBLb(k).setBackColor(k == index ? sym_b::kHighlight : forms::kSysWindow);
  }
}

void SymB::removeHighlight() {
  if (SymBLb.contains(HoverIndex)) SymBLb(HoverIndex).setBackColor(forms::kSysWindow);
}

void SymB::mouseMoveEvent(QMouseEvent* event) {
  removeHighlight();
  showInputWindow();
  focusInputLine();
  forms::Form::mouseMoveEvent(event);
}

bool SymB::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    removeHighlight();
    focusInputLine();
  }
  return forms::Form::eventFilter(watched, event);
}

void SymB::showPage() {
  for (int i = 0; i < kLabelCount; ++i) {
    ++SymbolPosition;
    SymBLb(i).setCaption(CurrentSymbols.mid(SymbolPosition - 1, 1));
  }
}

}  // namespace input
