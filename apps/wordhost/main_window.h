#pragma once

#include <QMainWindow>
#include <memory>

#include "apps/wordhost/document_view.h"
#include "platform/word/document/application_model.h"

namespace wordhost {

// The word processor's main window: the active document in a DocumentView,
// the menus, the active document's name and the application's caption in
// its title, and the application's visibility and window state. The model is the truth; syncFromModel() shows what it now holds
// and is called after every change the window did not make itself.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(std::shared_ptr<word::model::Application> app, QWidget* parent = nullptr);

  DocumentView* view() const { return view_; }
  void syncFromModel();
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
  // Runs a model command; reports its failure unless the user cancelled.
  bool run(const std::function<void()>& command);

  std::shared_ptr<word::model::Application> app_;
  DocumentView* view_;
  bool syncing_ = false;
  int activations_ = 0;  // the application's count of Activate calls last seen
};

}  // namespace wordhost
