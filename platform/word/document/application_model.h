#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/word/base/change_count.h"
#include "platform/word/document/clipboard_content.h"
#include "platform/word/document/com_add_in.h"
#include "platform/word/document/command_bars.h"
#include "platform/word/document/document_model.h"
#include "platform/word/document/event_list.h"
#include "platform/word/document/recent_files.h"
#include "platform/word/document/template_model.h"
#include "platform/word/text/list_model.h"

namespace word::model {

// Questions the word processor asks its user. The host answers them with
// dialogs, tests with scripted answers; one left unset has nobody to answer
// it, which counts as cancelling.
struct UserPrompts {
  // Before a changed document closes: wdSaveChanges (-1), wdDoNotSaveChanges
  // (0), anything else cancels.
  std::function<int(const Document&)> saveChanges;
  // The file to save a document that has none yet; "" cancels.
  std::function<QString(const Document&)> saveAsPath;
  // The file to open (the open dialog); "" cancels.
  std::function<QString()> openPath;
  // Something the user is to be told once (what an opened file loses on
  // saving); nobody is told while it is unset.
  std::function<void(const QString&)> notice;
};

// The application's events, raised as the documents are made, opened and switched, whether the
// user or a program did it. A new or opened document raises its own event, then WindowActivate
// for the window it comes up in; WindowActivate is raised whenever another document becomes the
// active one. Quit is raised once the word processor has decided to end, after its documents
// closed.
struct ApplicationEvents {
  using DocumentEvent = EventList<const std::shared_ptr<Document>&>;
  DocumentEvent documentOpen{QStringLiteral("DocumentOpen")};
  DocumentEvent newDocument{QStringLiteral("NewDocument")};
  DocumentEvent windowActivate{QStringLiteral("WindowActivate")};
  EventList<> quit{QStringLiteral("Quit")};

  // One subscriber to all four events: returns its cookie, for unsubscribe().
  struct Handlers {
    std::function<void(const std::shared_ptr<Document>&)> documentOpen, newDocument, windowActivate;
    std::function<void()> quit;
  };
  int subscribe(Handlers h) {
    cookies_[++lastCookie_] = {
        documentOpen.add(std::move(h.documentOpen)), newDocument.add(std::move(h.newDocument)),
        windowActivate.add(std::move(h.windowActivate)), quit.add(std::move(h.quit))};
    return lastCookie_;
  }
  // False when there is no such subscription.
  bool unsubscribe(int cookie) {
    const auto it = cookies_.find(cookie);
    if (it == cookies_.end()) return false;
    documentOpen.remove(it->second[0]);
    newDocument.remove(it->second[1]);
    windowActivate.remove(it->second[2]);
    quit.remove(it->second[3]);
    cookies_.erase(it);
    return true;
  }

 private:
  int lastCookie_ = 0;
  std::map<int, std::array<int, 4>> cookies_;
};

// The running word processor: its window state and its open documents.
// Once it has quit or died it is gone, and every call on it raises 462.
class Application {
 public:
  Application();

  bool alive() const { return alive_; }
  void kill() { alive_ = false; }  // the process died or quit

  // Bumped by every automation call that may change something and by the user's actions in the
  // host's windows.
  ChangeCount changes;

  bool visible = false;
  int windowState = 0;
  QString caption;
  bool screenUpdating = true;
  bool capsLock = false;
  // The keyboard's Caps Lock, read at every call where the host knows it; unset, `capsLock`.
  std::function<bool()> capsLockState;
  double pixelsPerInch = 96;
  int activations = 0;
  ListGalleries listGalleries;
  // What Cut and Copy left for Paste, whole, and the mark the system
  // clipboard holds for as long as it shows this content (editing/system_clipboard.h).
  ClipboardContent clipboard;
  QByteArray clipboardMark;
  RecentFiles recentFiles;
  UserPrompts prompts;
  // What only a window on the screen can answer: a shape's box in screen
  // pixels, and scrolling the active document. Unset while there is no window.
  struct ScreenHooks {
    std::function<QRect(const Shape&)> shapeRect;
    std::function<void(int pos)> scrollIntoView;
    std::function<void(int down, int up, int right, int left)> smallScroll;
    // How far the window is scrolled, in percent of the way, down and across.
    std::function<int(Qt::Orientation)> percentScrolled;
    std::function<void(Qt::Orientation, int percent)> setPercentScrolled;
  } screen;
  // How documents made or opened from now on measure text; unset, they keep
  // the fixed metrics.
  std::shared_ptr<const TextMeasurer> measurer;

  // Templates: the normal template, then the add-ins in the order they were
  // loaded. Add-ins are keyed by their full path.
  std::shared_ptr<Template> normalTemplate;
  std::vector<std::shared_ptr<Template>> addIns;
  std::vector<std::shared_ptr<Template>> templates() const;
  // The add-ins registered when the word processor started, in the registry's order.
  std::vector<ComAddIn> comAddIns;
  CommandBars commandBars;
  ApplicationEvents events;
  // What the host does last before the word processor ends, after Quit: its add-ins' closing
  // calls, made while the application still answers them.
  std::function<void()> ending;
  // While the word processor closes its documents to end, no window is activated.
  bool quitting = false;

  // Whether hidden text is printed (Options.PrintHiddenText).
  bool printHiddenText = false;
  // The printer chosen to print on (Application.ActivePrinter); "" for the system's default.
  QString activePrinter;

  // The name the user's tracked changes are recorded by (Application.UserName): the system's
  // name for the user until it is set.
  const QString& userName() const { return userName_; }
  void setUserName(const QString& name);

  // Newest first: a new or opened document becomes item 1 and the active one.
  const std::vector<std::shared_ptr<Document>>& documents() const { return documents_; }
  // A new document, raising NewDocument.
  std::shared_ptr<Document> addDocument();
  std::shared_ptr<Document> activeDocument() const { return active_.lock(); }
  // Makes `doc` the active document; raises WindowActivate when it was not.
  void activate(const std::shared_ptr<Document>& doc);
  // Adds a document as item 1 and the active one, raising no event: the caller raises the one
  // that says how it came (see arrived()).
  void addDocument(std::shared_ptr<Document> doc);
  // Raises `event` for a document just added, if given, then WindowActivate for its window.
  void arrived(const std::shared_ptr<Document>& doc, ApplicationEvents::DocumentEvent* event);
  // Closes a document; item 1 of the rest becomes the active one.
  void removeDocument(const std::shared_ptr<Document>& doc);

  // The file a document was opened from or last saved to ("" for none),
  // and the name the user knows it by: the file's name once it has one.
  QString filePath(const Document& doc) const;
  void setFilePath(const Document& doc, const QString& path) { files_[&doc] = path; }
  QString documentName(const Document& doc) const;

 private:
  bool alive_ = true;
  int nextDocumentNumber_ = 1;
  std::vector<std::shared_ptr<Document>> documents_;
  std::weak_ptr<Document> active_;
  std::map<const Document*, QString> files_;
  QString userName_;
};

}  // namespace word::model
