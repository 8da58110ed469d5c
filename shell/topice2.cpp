#include "shell/topice2.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/desktop/desktop.h"
#include "shell/tool_icons.h"

namespace shell {
namespace {

constexpr int kTipWidth = 9420;
constexpr int kTipHeight = 840;
constexpr int kTipAboveInputWindow = 1000;
constexpr int kTipTickMs = 100;
constexpr forms::ColorRef kTipBack = 0x80000018;  // the tooltip background
constexpr forms::ColorRef kTipText = 0x80000017;

// An input format or accelerator key: what it does, and what to type. `colon` puts a full-width
// colon between them, otherwise blanks do.
struct TipEntry {
  const char* does;
  const char* type;
  bool colon;
};

const TipEntry kTipHotKeys = {"输入窗与Word窗口转换热键", "F2（激活输入窗）和Alt+X（激活Word）",
                              true};

// Two to a line.
const TipEntry kTipEntries[] = {
    {"输入根式", "[/2]", true},
    {"分式", "[1/2]", true},
    {"同位素", "[12,6]C", true},
    {"化合价", "[+2:Cu]", true},
    {"强制上标", "^(上标)", true},
    {"强制下标", "Alt+&(下标)", true},
    {"输入单键", "F12", true},
    {"输入叁键", "F11", true},
    {"自动题号", "Tab", true},
    {"撤消上次转换", "Esc", true},
    {"恢复输入窗上次内容", "Ctrl+Z", true},
    {"保存文档", "Ctrl+S", true},
    {"符号窗口", "F3", true},
    {"输入阿伏加德罗常数", "Ctrl+N", false},
    {"输入阿加常数符号", "Alt+N", false},
    {"输入标准状况", "Ctrl+B", false},
    {"即时上标", "F5或PgUp", false},
    {"即时下标", "F9或PgDn", false},
};

QString tipEntryText(const TipEntry& entry) {
  return QString::fromUtf8(entry.does) +
         (entry.colon ? QStringLiteral("：") : QStringLiteral("  ")) +
         QString::fromUtf8(entry.type);
}

// Ten lines, each starting with two blanks: the hot keys, then the entries in two columns, the
// second column starting where the widest first entry (in `font`) ends, plus a margin.
QString tipText(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString indent = QStringLiteral("  ");
  const QChar blank = u' ';
  int column = 0;
  for (size_t i = 0; i < std::size(kTipEntries); i += 2) {
    column = std::max(column, metrics.horizontalAdvance(tipEntryText(kTipEntries[i])));
  }
  column += metrics.horizontalAdvance(QStringLiteral("    "));
  QStringList lines{indent + tipEntryText(kTipHotKeys)};
  for (size_t i = 0; i < std::size(kTipEntries); i += 2) {
    QString line = tipEntryText(kTipEntries[i]);
    while (metrics.horizontalAdvance(line) < column) line += blank;
    lines << indent + line + tipEntryText(kTipEntries[i + 1]);
  }
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

Topice2::Topice2() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  // Shown and closed while the user types: it never takes the keyboard from the input line,
  // whose keys would otherwise go to this window until the line has the focus back.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setCaption(QStringLiteral("输入格式提示"));
  Move(0, 0, kTipWidth, kTipHeight);
  Text1.Move(0, 0, kTipWidth, kTipHeight);
  Text1.setBackColor(kTipBack);
  Text1.setForeColor(kTipText);
  Text1.setLocked(true);
  Text1.setScrollBars(2);
  Text1.setText(tipText(Text1.font()));
  // A tip: the keys stay with the input window, which shows it while the user types.
  Text1.setFocusPolicy(Qt::NoFocus);
  const int scrollBar = forms::pixelsToTwipsX(Text1.verticalScrollBar()->sizeHint().width());
  Text2.Move(kTipWidth - scrollBar - 1740, kTipHeight - 300, 1680, 270);
  Text2.setBackColor(kTipBack);
  Text2.setForeColor(kTipText);
  Text2.setLocked(true);
  Text2.setText(QStringLiteral("输入格式及加速键"));
  Text2.setFocusPolicy(Qt::NoFocus);
  Picture1.setPicture(toolIcon(QStringLiteral("close"), forms::twipsToPixelsX(240)).image);
  Picture1.Move(kTipWidth - scrollBar - 300, 60);
  Picture1.setToolTipText(QStringLiteral("点击关闭"));
  connect(&Picture1, &forms::Image::Click, this, &Topice2::Picture1_Click);
  Timer1->start(kTipTickMs);
}

void Topice2::Form_Load() {
  desktop::windows().setTopMost(this);
  if (const engine::InputWindowPlace* input = engine::wiring().TAVOPlace) {
    const QRect place = input->placeTwips();
    Move(place.left() + place.width() / 2 - Width() / 2, place.top() - kTipAboveInputWindow);
  }
}

void Topice2::Form_Activate() {
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void Topice2::Form_Unload() { Timer1->stop(); }

void Topice2::Timer1_Timer() {
  const engine::InputWindowPlace* input = engine::wiring().TAVOPlace;
  if (!input || !input->isVisible()) {
    Unload();
    return;
  }
  Move(Left(), input->placeTwips().top() - kTipAboveInputWindow);
}

void Topice2::Picture1_Click() { Unload(); }

}  // namespace shell
