#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <optional>
#include <vector>

#include "apps/wordhost/document_view.h"
#include "platform/word/automation/document_revisions.h"
#include "platform/word/document/application_model.h"

namespace wordhost {

// The word processor's main window: the active document in a DocumentView,
// the menus, the command bars programs added as tool bars, the active
// document's name and the application's caption in its title, and the
// application's visibility and window state. The model is the truth; syncFromModel() shows what it
// now holds and is called after every change the window did not make itself.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(std::shared_ptr<word::model::Application> app, QWidget* parent = nullptr);

  DocumentView* view() const { return view_; }
  void syncFromModel();
  // After an automation call: shows what it changed within a frame, however
  // many calls come in that frame; a call that changed nothing shown (a
  // read) costs nothing. Screen updating switched on or off is shown at
  // once, so that what the screen holds meanwhile is what it showed then.
  void modelMayHaveChanged();
  // Shows at once what calls changed and the next frame would show: for
  // answers that depend on the screen (where a shape is, scrolling).
  void catchUp();
  // Makes the application ask its questions (save changes, save as, open)
  // with the window's dialogs.
  void installDialogPrompts();

  // The menu's commands. A cancelled question leaves everything as it was;
  // a failure is reported in a message box.
  void newDocument();
  void openDocument();
  void saveDocument();
  void saveDocumentAs();
  void closeDocument();
  // The options: the user's name, under which tracked changes are recorded.
  void showOptions();
  // 打印: the system's print dialog, then the pages chosen on the printer chosen; 打印预览; and
  // 导出为 PDF, the pages written to a PDF the user names. The pages are those the print shows,
  // hidden text left out unless Options.PrintHiddenText.
  void printDocument();
  void previewDocument();
  void exportPdf();
  // Ends the word processor as Application.Quit does, asking about each
  // unsaved document first; false when the user cancelled or a save
  // failed, and every document stays open.
  bool quit();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildMenus();
  void buildWindowMenu();
  void buildPrintCommands(QMenu* file);
  // How many pages `doc` prints, and the one the caret stands on.
  std::pair<int, int> printedPages(const std::shared_ptr<word::model::Document>& doc);
  // The 审阅 menu (review_menu.cpp) and its commands: the selection goes to the next revision
  // (or the one before), or the revisions at it are accepted or rejected and it goes on to the
  // next; or all are.
  void buildReviewMenu();
  void goToRevision(bool forward);
  // The revision the selection last went to: of several covering one span, the one it is on.
  std::optional<word::RevisionSpan> wentTo_;
  void actOnRevision(bool accept);
  void actOnAllRevisions(bool accept);
  // Shows the enabled and visible command bars as tool bars, in the order they were added.
  void syncBars();
  // Adds a tool bar that comes to `area`, after the tool bars there.
  void placeToolBar(QToolBar* tools, Qt::ToolBarArea area);
  // A button of a bar was clicked: its Click event runs.
  void click(const std::shared_ptr<word::model::CommandBarControl>& control);
  // Runs a model command; reports its failure unless the user cancelled.
  bool run(const std::function<void()>& command);

  std::shared_ptr<word::model::Application> app_;
  DocumentView* view_;
  // What the window last showed of the model, to tell whether a call changed it.
  struct Shown {
    bool visible = false;
    int windowState = 0;
    QString caption;
    bool screenUpdating = true;
    int activations = 0;
    std::size_t documents = 0;
    const void* document = nullptr;
    std::uint64_t revision = 0;
    const void* story = nullptr;
    int start = 0;
    int end = 0;
    std::size_t shapes = 0;
    word::model::ViewOptions view;
    std::uint64_t bars = 0;
    bool operator==(const Shown& other) const;
  };
  Shown shownNow() const;
  // Brings the selection into view when calls changed the document or moved the selection
  // since it was last brought there; while screen updating is off, that waits.
  void followSelection();

  bool syncing_ = false;
  Shown shown_;
  Shown followed_;  // what the selection and the document were when last brought into view
  QTimer frame_;    // runs while a change waits to be shown
  QElapsedTimer sinceShown_;  // since the model was last shown
  int activations_ = 0;       // the application's count of Activate calls last seen
  std::uint64_t barsShown_ = ~std::uint64_t(0);  // the command bars' revision the tool bars show
  // The tool bars shown, each with its command bar.
  struct ShownBar {
    std::weak_ptr<word::model::CommandBar> bar;
    QToolBar* tools = nullptr;
  };
  std::vector<ShownBar> toolBars_;
  // The printer chosen last, with its settings, for the next print.
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace wordhost
