#include "shell/hlp.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <exception>

#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"
#include "platform/desktop/text_file.h"
#include "shell/rege_code_form.h"
#include "shell/tools.h"
#include "shell/tray_wnd_proc.h"
#include "shell/windows.h"
#include "shell/word_exit.h"

namespace shell {
namespace {

using engine::ignoreError;
using engine::step;

// A failed call of the open dialog: when the word processor has gone away, the user learns why
// nothing opens and the program attaches to a running word processor or starts one; any other
// failure changes nothing.
void reportWordGone(const word::AutomationError& error) {
  if (error.number() != word::err::kServerGone) return;
  engine::showMessage(error.description() + QStringLiteral("(%1)").arg(error.number()) + u'\r' +
                          QStringLiteral("Word 已关闭或无法连接，现在重新连接 Word。"),
                      desktop::vbOKOnly | desktop::vbExclamation);
  engine::HandleWordError(error);
}

bool isChoiceLine(const QString& line) {
  return line.size() >= 2 && line[0] >= u'A' && line[0] <= u'D' &&
         (line[1] == QChar(0xFF0E) || line[1] == QChar(0x3001));
}

}  // namespace

QString importedText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    if (isChoiceLine(line)) text += QStringLiteral("  ");
    text += line + QStringLiteral("\r\n");
  }
  return text;
}

hlp::hlp() {
  setCaption(QStringLiteral("用户自定义资源帮助(F2)"));
  inputFile = mnuCtrl.addAction(QStringLiteral("导入文件"), this, &hlp::inputFile_Click);
  openFile = mnuCtrl.addAction(QStringLiteral("打开文件"), this, &hlp::openFile_Click);
  mnuCtrl.addSeparator();
  setWxi = showItem(QStringLiteral("功能设置"), QStringLiteral("SetWx"));
  FhoXi = showItem(QStringLiteral("定义资源"), QStringLiteral("frmYQWo"));
  mnuCtrl.addSeparator();
  tavo_frm = showItem(QStringLiteral("化学用语"), QStringLiteral("TAVO"));
  Yzjg = showItem(QStringLiteral("原子结构"), QStringLiteral("tavoYZ"));
  TjJg = showItem(QStringLiteral("反应条件"), QStringLiteral("tavoTJ"));
  symbF = showItem(QStringLiteral("符号窗口"), QStringLiteral("SymB"));
  Dzsi = showItem(QStringLiteral("电子式窗"), QStringLiteral("DzsiYJ"));
  ZBxc = showItem(QStringLiteral("座标系窗"), QStringLiteral("shapeDrLLL"));
  mnuCtrl.addSeparator();
  HZjg = showItem(QStringLiteral("环状结构"), QStringLiteral("frmYJjg1"));
  Yjjg = showItem(QStringLiteral("链状结构"), QStringLiteral("frmYJjg"));
  jmform = showItem(QStringLiteral("积木窗口"), QStringLiteral("frmYJjg2"));
  jtmx = showItem(QStringLiteral("晶体模型"), QStringLiteral("C60"));
  kttd = showItem(QStringLiteral("框图推断"), QStringLiteral("Ktt"));
  mnuCtrl.addSeparator();
  Dhxc = showItem(QStringLiteral("电化学窗"), QStringLiteral("Dhuaxue"));
  Yqyj = showItem(QStringLiteral("仪器元件"), QStringLiteral("frmYQW"));
  mnuCtrl.addSeparator();
  fcs = showItem(QStringLiteral("方程资源"), QStringLiteral("fcs_edit"));
  mnuCtrl.addSeparator();
  tavoEnd = mnuCtrl.addAction(QStringLiteral("退出"), this, &hlp::tavoEnd_Click);
  // The import fills the input line: offered once the input window is built.
  inputFile->setEnabled(forms::registry().isBuilt(QStringLiteral("TAVO")));

  DGRD.setCols(5);
  DGRD.setFixedRows(1);
  DGRD.setFixedCols(1);
}

QAction* hlp::showItem(const QString& caption, const QString& name) {
  QAction* item = mnuCtrl.addAction(caption, this, [name] {
    if (forms::Form* window = forms::registry().touch(name)) window->Show(vbModeless);
  });
  item->setEnabled(forms::registry().isBuilt(name));
  return item;
}

// Without a loop of its own: an item may unload this window, and with it the menu, which must
// not go while its loop still runs.
void hlp::PopupMenu(QPoint global) { mnuCtrl.popup(global); }

// The grid lists the user's own resources from the file in the program's current folder, four
// lines a record (name, description, creation time, remark), one row each; a missing file
// leaves the headings alone.
void hlp::Form_Load() {
  desktop::windows().setTopMost(this);
  const QStringList lines =
      desktop::readTextLines(QDir::current().filePath(QStringLiteral("用户自定义资源.ini"))).lines;
  for (int i = 0; i < lines.size(); ++i) {
    const int row = i / 4 + 1;
    if (i % 4 == 0) {
      if (row > 1) DGRD.AddItem(QString());
      DGRD.setTextMatrix(row, 0, QString::number(row));
    }
    DGRD.setTextMatrix(row, i % 4 + 1, lines[i]);
  }
  DGRD.setFormatString(QStringLiteral("^|^名称|^描述|^创建时间|^备注:"));
  const int widths[] = {500, 1500, 2500, 1800, 800};
  for (int col = 0; col < 5; ++col) DGRD.setColWidth(col, widths[col]);
}

void hlp::Form_Activate() {
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void hlp::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedAt_ = pos();
  desktop::windows().dragWindow(this, {});
}

// A click that did not move the window closes it.
void hlp::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressedAt_ == pos() && rect().contains(event->position().toPoint());
  pressedAt_.reset();
  if (click) Unload();
}

void hlp::keyPressEvent(QKeyEvent* event) {
  for (const desktop::KeyStroke& key : desktop::translateKeyPress(*event)) {
    if (key.kind == desktop::KeyStroke::Kind::KeyPress && key.code == 27) Unload();
  }
}

// A file that cannot be read is reported and leaves the input line as it was; a cancelled
// dialog empties the line.
void hlp::inputFile_Click() {
  engine::InputLine* tavo = engine::wiring().TAVO;
  if (!tavo) return;
  const QString path = desktop::dialogs().openFileName(QStringLiteral("(*.*)|*.*"), QString());
  QString text;
  if (!path.isEmpty()) {
    const desktop::TextLines file = desktop::readTextLines(path);
    if (!file.ok()) {
      engine::showMessage(QStringLiteral("无法读取文件“%1”：%2").arg(path, file.error),
                          desktop::vbOKOnly | desktop::vbExclamation);
      return;
    }
    text = importedText(file.lines);
  }
  engine::TextBox& line = tavo->Text1();
  line.setSelStart(0);
  line.setSelLength(int(line.text().size()));
  line.setSelText(text);
}

void hlp::openFile_Click() {
  step(reportWordGone, [] { engine::shared().WordApp.dialogs(word::wdDialogFileOpen).show(); });
}

// The program's regular end. Each step goes on whatever the one before met: the word processor
// may be gone, and the closing window then ends the program. A user who cancels the word
// processor's question about unsaved documents keeps it, and the program stays with it.
void hlp::tavoEnd_Click() {
  Tools* tools = shell::find<Tools>();
  if (tools) DeleteTrayIcon(*tools);
  if (!unloadTemplatesAndQuitWord()) {
    if (tools) AddTrayIcon(*tools);
    return;
  }
  forms::FormRegistry& windows = forms::registry();
  for (const QString& name : windows.loadedNames()) {
    try {
      if (forms::Form* window = windows.find(name)) window->Unload();
    } catch (const std::exception&) {
      // A window that fails to close is taken with the rest when the program ends.
    }
  }
  if (RegeCodeForm* closing = touch<RegeCodeForm>()) {
    closing->Show(vbModeless);
  } else {
    EndProgram();
  }
}

}  // namespace shell
