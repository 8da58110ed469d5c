#pragma once

#include <QMenu>
#include <QPoint>
#include <QStringList>
#include <optional>

#include "platform/forms/flex_grid.h"
#include "platform/forms/form.h"

namespace shell {

// The holder of the program's pop-up menu: the second way into the tool windows besides the
// tool bar, with the import of a text file into the input line, the word processor's open
// dialog and the program's exit. Nothing shows the window itself; it is created when the menu
// first pops up and stays loaded, hidden, until the exit.
class hlp : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "hlp";

  hlp();

  // Pops the menu up at a point of the screen (pixels) and returns at once; the chosen item's
  // handler runs once the menu has closed.
  void PopupMenu(QPoint global);

  QMenu mnuCtrl;
  QAction* inputFile;
  QAction* openFile;
  QAction* setWxi;
  QAction* FhoXi;
  QAction* tavo_frm;
  QAction* Yzjg;
  QAction* TjJg;
  QAction* symbF;
  QAction* Dzsi;
  QAction* ZBxc;
  QAction* HZjg;
  QAction* Yjjg;
  QAction* jmform;
  QAction* jtmx;
  QAction* kttd;
  QAction* Dhxc;
  QAction* Yqyj;
  QAction* fcs;
  QAction* tavoEnd;
  forms::FlexGrid DGRD{this};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // An item that shows the window `name`; offered only once that window is built.
  QAction* showItem(const QString& caption, const QString& name);
  void inputFile_Click();
  void openFile_Click();
  void tavoEnd_Click();

  // Where the window was when the left button went down on it; none while the button is up.
  std::optional<QPoint> pressedAt_;
};

// What the import puts into the input line: every line of the file followed by CR LF, a line
// that starts with a choice mark ("A．" to "D．", "A、" to "D、") indented by two blanks.
QString importedText(const QStringList& lines);

}  // namespace shell
