#include "shell/hlp.h"

#include "platform/desktop/desktop.h"
#include "shell/windows.h"

namespace shell {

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
}

QAction* hlp::showItem(const QString& caption, const QString& name) {
  QAction* item = mnuCtrl.addAction(caption, this, [name] {
    if (forms::Form* window = forms::registry().touch(name)) window->Show(vbModeless);
  });
  item->setEnabled(forms::registry().isBuilt(name));
  return item;
}

void hlp::PopupMenu(QPoint global) { mnuCtrl.exec(global); }

void hlp::Form_Load() { desktop::windows().setTopMost(this); }

void hlp::inputFile_Click() {}

void hlp::openFile_Click() {}

void hlp::tavoEnd_Click() {}

}  // namespace shell
