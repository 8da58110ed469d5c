/*
 * Answers calls by name on the application, its WordBasic commands, its documents collection and
 * single documents, by looking the member up in a static table of lambdas. A caller starts at
 * applicationObjectOf, reaches a document through Documents or ActiveDocument, and gets further
 * wrappers around the same shared model, which holds the state. By the time a lambda runs,
 * AutomationObject::invoke has checked that the application is alive and counted a possible
 * change; members registered with read are the ones that change nothing. MoveText and OK are a
 * pair: the first leaves a mark on the document and the second uses it up.
 */
#include "platform/word/automation/application_object.h"

#include <QFileInfo>
#include <cmath>

#include "platform/word/automation/bookmark_objects.h"
#include "platform/word/automation/command_bar_objects.h"
#include "platform/word/automation/comment_objects.h"
#include "platform/word/automation/content_control_objects.h"
#include "platform/word/automation/field_objects.h"
#include "platform/word/automation/file_objects.h"
#include "platform/word/automation/hyperlink_objects.h"
#include "platform/word/automation/inline_shape_objects.h"
#include "platform/word/automation/list_objects.h"
#include "platform/word/automation/note_objects.h"
#include "platform/word/automation/omath_objects.h"
#include "platform/word/automation/print_out.h"
#include "platform/word/automation/range_object.h"
#include "platform/word/automation/revision_objects.h"
#include "platform/word/automation/saved_clipboard_object.h"
#include "platform/word/automation/section_objects.h"
#include "platform/word/automation/selection_object.h"
#include "platform/word/automation/shape_objects.h"
#include "platform/word/automation/template_objects.h"
#include "platform/word/automation/undo_record_object.h"
#include "platform/word/automation/window_objects.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/value_limits.h"
#include "platform/word/editing/clipboard.h"
#include "platform/word/files/document_files.h"

namespace word {

// Makes a new wrapper on every call. Two answers are different objects over one model, so state
// that must last belongs in the model.
Variant applicationObjectOf(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<ApplicationObject>(app)));
}
namespace {

// A conversion whose result a Double cannot hold overflows, as in VB.
double finiteResult(double value) {
  // isfinite refuses NaN as well as infinity. For instance, 1e308 centimeters already become
  // infinite when multiplied by 72, before the division by 2.54 could bring them back.
  if (!std::isfinite(value)) raise(err::kOverflow);
  return value;
}

// The local pointer ends with this function, so the reference is good only while the application
// still holds the document.
model::Document& activeDocumentOf(const model::Application& app) {
  const auto doc = app.activeDocument();
  if (!doc) raise(err::kNoDocument);
  return *doc;
}

// Moves the marked text to the caret. Text dropped onto itself stays where it
// is, and text deleted since it was marked has nothing left to move.
void completeMove(model::Document& doc, const model::TextAnchor& source) {
  model::Selection& sel = doc.selection();
  // Positions of one story mean nothing in another, so the caret must be in the very story the
  // text was marked in; stories are compared by address.
  if (sel.hasShapesSelected() || &sel.story() != &source.story()) raise(err::kCommandFailed);
  const int target = sel.start();
  // Both ends count as inside: with 2 to 5 marked, a caret at 2, 4 or 5 moves nothing, while 1 or
  // 6 goes on to the cut.
  if (source.collapsed() || (target >= source.start() && target <= source.end())) {
    sel.setRange(target, target);
    return;
  }
  // Taken before the cut as an anchor, not a number, because the cut shifts positions behind it.
  // With 2 to 5 marked and the caret at 10, removing three characters leaves the target at 7.
  const model::TextAnchor where(source.storyPtr(), target, target);
  // The cut works on the selection, so the marked text has to be selected first, and the target
  // has to be selected again before the paste.
  sel.select(source);
  const model::ClipboardContent moved = model::cutSelection(doc);
  sel.select(where);
  model::paste(doc, moved);
}

}  // namespace

// Turns an empty pointer into an error, so that ActiveWindow, ActiveDocument and Selection raise
// instead of wrapping a document that is not there.
std::shared_ptr<model::Document> ApplicationObject::activeDocument() const {
  auto doc = app()->activeDocument();
  if (!doc) raise(err::kNoDocument);
  return doc;
}

// The table is built once, on first use, and shared by all application objects. The lambdas
// therefore get the object as an argument and must not capture one. get serves methods such as
// Quit as well as properties, and a put chained to it adds the write side of the property.
const MemberTable<ApplicationObject>& ApplicationObject::members() {
  using A = ApplicationObject;
  static const MemberTable<A> table = [] {
    MemberTable<A> t;
    t.get(u"Name", [](A&, const Args&) { return Variant(QStringLiteral("wordhost")); });
    t.get(u"UserName", [](A& a, const Args&) {
       return Variant(a.app()->userName());
     }).put(u"UserName", [](A& a, const Args&, const Variant& v) {
      a.app()->setUserName(v.toString());
    });
    t.get(u"Visible", [](A& a, const Args&) {
       return Variant(a.app()->visible);
     }).put(u"Visible", [](A& a, const Args&, const Variant& v) { a.app()->visible = v.toBool(); });
    t.get(u"WindowState", [](A& a, const Args&) {
       return Variant(a.app()->windowState);
     }).put(u"WindowState", [](A& a, const Args&, const Variant& v) {
      const int state = v.toInt();
      // Only 0, 1 and 2 pass. The check comes before the assignment, so -1 or 3 raises and leaves
      // the old state in place.
      if (state < 0 || state > 2) raise(err::kBadParameter);
      a.app()->windowState = state;
    });
    t.get(u"Caption", [](A& a, const Args&) {
       return Variant(a.app()->caption);
     }).put(u"Caption", [](A& a, const Args&, const Variant& v) {
      a.app()->caption = v.toString();
    });
    t.get(u"ScreenUpdating", [](A& a, const Args&) {
       return Variant(a.app()->screenUpdating);
     }).put(u"ScreenUpdating", [](A& a, const Args&, const Variant& v) {
      a.app()->screenUpdating = v.toBool();
    });
    t.get(u"CapsLock", [](A& a, const Args&) {
      // A capsLockState function set on the model takes precedence; the stored capsLock flag
      // answers only when there is none.
      const auto& state = a.app()->capsLockState;
      return Variant(state ? state() : a.app()->capsLock);
    });
    t.get(u"Activate", [](A& a, const Args&) {
      // The request is recorded in the counter and has no other effect here.
      ++a.app()->activations;
      return Variant();
    });
    // The program's window is brought up to date after every automation call
    // (ScreenUpdating holds nothing back), so there is nothing left to redraw.
    t.get(u"ScreenRefresh", [](A&, const Args&) { return Variant(); });
    t.get(u"Quit", [](A& a, const Args& args) {
      model::quitApplication(*a.app(), intArg(args, 0, wdPromptToSaveChanges));
      return Variant();
    });
    t.get(u"Documents", [](A& a, const Args&) { return a.wrap<DocumentsObject>(); });
    t.get(u"Options", [](A& a, const Args&) { return optionsObject(a.app()); });
    t.get(u"ActivePrinter", [](A& a, const Args&) {
       return Variant(activePrinter(*a.app()));
     }).put(u"ActivePrinter", [](A& a, const Args&, const Variant& v) {
      setActivePrinter(*a.app(), v.toString());
    });
    t.get(u"ListGalleries", [](A& a, const Args&) { return listGalleriesObject(a.app()); });
    t.get(u"WordBasic", [](A& a, const Args&) { return a.wrap<WordBasicObject>(); });
    t.get(u"SaveClipboard", [](A& a, const Args&) { return a.wrap<SavedClipboardObject>(); });
    t.get(u"Templates", [](A& a, const Args&) { return templatesObject(a.app()); });
    t.get(u"AddIns", [](A& a, const Args&) { return addInsObject(a.app()); });
    t.get(u"NormalTemplate",
          [](A& a, const Args&) { return a.wrap<TemplateObject>(a.app()->normalTemplate); });
    t.get(u"RecentFiles", [](A& a, const Args&) { return recentFilesObject(a.app()); });
    t.get(u"Dialogs", [](A& a, const Args& args) {
      // Dialogs alone gives the collection. Dialogs with arguments passes them to the collection's
      // unnamed member, so that an indexed access gives the entry in a single call.
      const Variant dialogs = dialogsObject(a.app());
      return args.empty() ? dialogs : dialogs.toObject()->invoke(QString(), CallKind::Get, args);
    });
    t.get(u"Windows", [](A& a, const Args&) { return windowsObject(a.app()); });
    t.read(u"UndoRecord", [](A& a, const Args&) { return a.wrap<UndoRecordObject>(); });
    // Fetching these objects changes nothing: a caller keeping one it fetched (the input
    // window's selection) reads from the change count whether it is still the one to use.
    t.read(u"ActiveWindow",
           [](A& a, const Args&) { return a.wrap<WindowObject>(a.activeDocument()); });
    // The document is settled at this call: an object fetched earlier keeps its document after
    // another one has been activated.
    t.read(u"ActiveDocument",
           [](A& a, const Args&) { return a.wrap<DocumentObject>(a.activeDocument()); });
    t.read(u"Selection",
           [](A& a, const Args&) { return a.wrap<SelectionObject>(a.activeDocument()); });
    t.get(u"CommandBars", [](A& a, const Args&) { return commandBarsObject(a.app()); });
    t.get(u"COMAddIns", [](A& a, const Args&) { return comAddInsObject(a.app()); });
    // The application's events reach the sink as calls of its members DocumentOpen(Doc),
    // NewDocument(Doc), WindowActivate(Doc, Wn) and Quit(); Advise returns the cookie that
    // Unadvise takes.
    t.get(u"Advise", [](A& a, const Args& args) {
      // The handlers below copy this pointer, so the sink stays alive for as long as the
      // subscription keeps its handlers.
      const DispatchPtr sink = argAt(args, 0).toObject();
      // The handlers are stored in the application's own events. A shared pointer in them would
      // make the application own itself and never be freed, so they hold a weak one and do nothing
      // once it has expired.
      const std::weak_ptr<model::Application> weak = a.app();
      // Makes the handler for one event name: the inner function wraps the document it is given
      // and calls the member of that name on the sink. Both events that pass only a document are
      // built with it.
      const auto document = [sink, weak](const QString& event) {
        return [sink, weak, event](const std::shared_ptr<model::Document>& doc) {
          if (const auto app = weak.lock()) {
            sink->invoke(event, CallKind::Call,
                         {Variant(DispatchPtr(std::make_shared<DocumentObject>(app, doc)))});
          }
        };
      };
      model::ApplicationEvents::Handlers handlers;
      handlers.documentOpen = document(QStringLiteral("DocumentOpen"));
      handlers.newDocument = document(QStringLiteral("NewDocument"));
      handlers.windowActivate = [sink, weak](const std::shared_ptr<model::Document>& doc) {
        if (const auto app = weak.lock()) {
          sink->invoke(QStringLiteral("WindowActivate"), CallKind::Call,
                       {Variant(DispatchPtr(std::make_shared<DocumentObject>(app, doc))),
                        Variant(DispatchPtr(std::make_shared<WindowObject>(app, doc)))});
        }
      };
      // Quit passes no objects, so it needs no application to wrap them with and reaches the sink
      // without taking the lock first.
      handlers.quit = [sink] { sink->invoke(QStringLiteral("Quit"), CallKind::Call, {}); };
      return Variant(a.app()->events.subscribe(std::move(handlers)));
    });
    t.get(u"Unadvise", [](A& a, const Args& args) {
      // A cookie that has no subscription, such as one already given back, raises instead of
      // passing silently.
      if (!a.app()->events.unsubscribe(argAt(args, 0).toInt())) raise(err::kInvalidCall);
      return Variant();
    });
    t.get(u"CentimetersToPoints", [](A&, const Args& args) {
      // An inch is 2.54 cm or 72 points: 2.54 gives 72, and 1 gives about 28.35.
      return Variant(finiteResult(argAt(args, 0).toDouble() * 72.0 / 2.54));
    });
    t.get(u"PixelsToPoints", [](A& a, const Args& args) {
      // Depends on the model's density: 96 pixels give 72 points at 96 pixels per inch, but 48 at
      // 144. A density of 0 has no finite result and raises the overflow error.
      return Variant(finiteResult(argAt(args, 0).toDouble() * 72.0 / a.app()->pixelsPerInch));
    });
    return t;
  }();
  return table;
}

const MemberTable<WordBasicObject>& WordBasicObject::members() {
  using W = WordBasicObject;
  static const MemberTable<W> table = [] {
    MemberTable<W> t;
    // An embedded drawing's bounds always enclose its content.
    t.get(u"DrawResetWordPicture", [](W&, const Args&) { return Variant(); });
    // MoveText marks the selected text; the caret then goes where the text
    // should go, and OK moves it there, leaving the caret after it.
    t.get(u"MoveText", [](W& w, const Args&) {
      model::Document& doc = activeDocumentOf(*w.app());
      model::Selection& sel = doc.selection();
      // A bare caret has no text to mark. Raising before the assignment leaves an earlier mark as
      // it was.
      if (sel.collapsed() || sel.hasShapesSelected()) raise(err::kCommandFailed);
      // The mark is kept on the document, not on this wrapper, so it outlives the call and OK
      // finds it only if the same document is active then. Another MoveText replaces it.
      doc.pendingMove = sel.span();
      return Variant();
    });
    t.get(u"OK", [](W& w, const Args&) {
      model::Document& doc = activeDocumentOf(*w.app());
      if (!doc.pendingMove) raise(err::kCommandFailed);
      // Copied out and cleared before the move, so that one mark serves one OK. If completeMove
      // raises, the mark is gone and the text has to be marked again.
      const model::TextAnchor source = *doc.pendingMove;
      doc.pendingMove.reset();
      completeMove(doc, source);
      return Variant();
    });
    return t;
  }();
  return table;
}

const MemberTable<DocumentsObject>& DocumentsObject::members() {
  using D = DocumentsObject;
  static const MemberTable<D> table = [] {
    MemberTable<D> t;
    t.get(u"Count",
          [](D& d, const Args&) { return Variant(static_cast<int>(d.app()->documents().size())); });
    t.get(u"Add", [](D& d, const Args&) { return d.wrap<DocumentObject>(d.app()->addDocument()); });
    // Open(FileName, ConfirmConversions, ReadOnly, AddToRecentFiles, ...)
    t.get(u"Open", [](D& d, const Args& args) {
      // Reads the arguments by position: the flag is the fourth one, AddToRecentFiles, and counts
      // as true when left out.
      return d.wrap<DocumentObject>(
          model::openDocument(*d.app(), stringArg(args, 0), boolArg(args, 3, true)));
    });
    // Save(NoPrompt, OriginalFormat)
    t.get(u"Save", [](D& d, const Args& args) {
      model::saveAllDocuments(*d.app(), boolArg(args, 0, false));
      return Variant();
    });
    // Close(SaveChanges, ...): each document as Document.Close does.
    t.get(u"Close", [](D& d, const Args& args) {
      const int saveChanges = intArg(args, 0, wdPromptToSaveChanges);
      // Walks a copy of the list, because closing a document can take it out of the list that is
      // being walked.
      for (const auto& doc : std::vector(d.app()->documents()))
        model::closeDocument(*d.app(), doc, saveChanges);
      return Variant();
    });
    // Shared by Item and the unnamed member, so that Documents(1) and Documents.Item(1) give the
    // same document.
    const auto item = [](D& d, const Args& args) {
      const Variant& key = argAt(args, 0);
      const auto& docs = d.app()->documents();
      // The type of the key decides, not its content: the string "2" is looked up as a name, the
      // number 2 as a position.
      if (key.type() == Variant::Type::String) {
        for (const auto& doc : docs) {
          // Compares with the name the application reports for the document, ignoring case; the
          // first match in list order wins.
          if (d.app()->documentName(*doc).compare(key.toString(), Qt::CaseInsensitive) == 0) {
            return d.wrap<DocumentObject>(doc);
          }
        }
        raise(err::kNoSuchMember);
      }
      const int index = key.toInt();
      // Positions count from 1 and the vector from 0. With two documents, 2 gives docs[1], while 0
      // and 3 raise.
      if (index < 1 || index > static_cast<int>(docs.size())) raise(err::kNoSuchMember);
      return d.wrap<DocumentObject>(docs[index - 1]);
    };
    t.get(u"Item", item);
    t.get(u"", item);
    return t;
  }();
  return table;
}

// One table for all document objects, built on first use. The lambdas reach their document through
// document() and anything that spans documents, such as file paths and templates, through app().
const MemberTable<DocumentObject>& DocumentObject::members() {
  using D = DocumentObject;
  static const MemberTable<D> table = [] {
    MemberTable<D> t;
    t.get(u"Name", [](D& d, const Args&) { return Variant(d.app()->documentName(*d.document())); });
    t.get(u"FullName", [](D& d, const Args&) {
      const QString path = d.app()->filePath(*d.document());
      // A document without a file has no path yet, so its plain name stands in.
      return Variant(path.isEmpty() ? d.document()->name() : path);
    });
    // The file's folder without a closing separator; "" before the first save.
    t.get(u"Path", [](D& d, const Args&) {
      const QString path = d.app()->filePath(*d.document());
      return Variant(path.isEmpty() ? QString() : QFileInfo(path).path());
    });
    t.get(u"Save", [](D& d, const Args&) {
      model::saveDocument(*d.app(), d.document());
      return Variant();
    });
    // SaveAs(FileName, FileFormat, LockComments, Password, AddToRecentFiles, ...)
    t.get(u"SaveAs", [](D& d, const Args& args) {
      // Without a file name the document goes to its present path. One that has never been saved
      // has none, and the empty path is refused before anything is written.
      const QString path = stringArg(args, 0, d.app()->filePath(*d.document()));
      if (path.isEmpty()) raise(err::kBadParameter);
      const Variant& format = argAt(args, 1);
      // Documents are written as .docx; the document formats' numbers name it.
      if (!format.isMissing() && format.toInt() != wdFormatDocument &&
          format.toInt() != wdFormatXMLDocument && format.toInt() != wdFormatDocumentDefault) {
        raise(err::kBadParameter);
      }
      model::saveDocumentAs(*d.app(), d.document(), path, boolArg(args, 4, true));
      return Variant();
    });
    // Close(SaveChanges, OriginalFormat, RouteDocument)
    t.get(u"Close", [](D& d, const Args& args) {
      model::closeDocument(*d.app(), d.document(), intArg(args, 0, wdPromptToSaveChanges));
      return Variant();
    });
    // Undo(Times) and Redo(Times): true when there was a step to undo or redo.
    const auto steps = [](bool (model::UndoJournal::*step)()) {
      return [step](D& d, const Args& args) {
        const int times = intArg(args, 0, 1);
        if (times < 1) raise(err::kBadParameter);
        bool any = false;
        // Stops at the first step that reports nothing done. Undo(5) with two steps in the journal
        // undoes two and answers true; with an empty journal it answers false.
        for (int i = 0; i < times && (d.document()->journal().*step)(); ++i) any = true;
        return Variant(any);
      };
    };
    t.get(u"Undo", steps(&model::UndoJournal::undo));
    t.get(u"Redo", steps(&model::UndoJournal::redo));
    t.get(u"Saved", [](D& d, const Args&) {
       return Variant(d.document()->saved());
     }).put(u"Saved", [](D& d, const Args&, const Variant& v) {
      d.document()->setSaved(v.toBool());
    });
    t.get(u"Range", [](D& d, const Args& args) {
      const auto& story = d.document()->mainStory();
      const int start = intArg(args, 0, 0);
      // A missing end means the end of the main story, so Range without arguments covers the same
      // text as Content, and Range(3) runs from 3 to the end.
      const int end = intArg(args, 1, story->length());
      if (start < 0 || end < 0) raise(err::kBadParameter);
      return d.wrap<RangeObject>(d.document(), model::TextAnchor(story, start, end));
    });
    t.get(u"Content", [](D& d, const Args&) {
      const auto& story = d.document()->mainStory();
      return d.wrap<RangeObject>(d.document(), model::TextAnchor(story, 0, story->length()));
    });
    t.get(u"Paragraphs", [](D& d, const Args&) {
      const auto& story = d.document()->mainStory();
      // Spans the whole main story at the time of the call. The other collections built on such an
      // anchor start from the same span, so text in other stories is outside them.
      return d.wrap<UnitsObject>(d.document(), model::TextAnchor(story, 0, story->length()),
                                 wdParagraph);
    });
    t.get(u"Characters", [](D& d, const Args&) {
      const auto& story = d.document()->mainStory();
      return d.wrap<UnitsObject>(d.document(), model::TextAnchor(story, 0, story->length()),
                                 wdCharacter);
    });
    t.get(u"Fields", [](D& d, const Args&) {
      const auto& story = d.document()->mainStory();
      return d.wrap<FieldsObject>(d.document(), model::TextAnchor(story, 0, story->length()),
                                  false);
    });
    t.get(u"DefaultTabStop", [](D& d, const Args&) {
       return Variant(d.document()->defaultTabStop);
     }).put(u"DefaultTabStop", [](D& d, const Args&, const Variant& v) {
      const double stop = propertyValue(v, kExtentRange);
      // A stop of 0 is refused even if propertyValue lets it through, because tab stops repeated
      // at that distance would never advance.
      if (stop == 0) raise(err::kBadParameter);
      d.document()->defaultTabStop = stop;
    });
    t.get(u"Sections", [](D& d, const Args&) { return sectionsObject(d.app(), d.document()); });
    t.get(u"Bookmarks", [](D& d, const Args&) { return d.wrap<BookmarksObject>(d.document()); });
    // The flag picks the kind of note: false for footnotes here, true for endnotes below.
    t.read(u"Footnotes",
           [](D& d, const Args&) { return d.wrap<NotesObject>(d.document(), false); });
    t.read(u"Endnotes", [](D& d, const Args&) { return d.wrap<NotesObject>(d.document(), true); });
    t.read(u"Comments", [](D& d, const Args&) { return d.wrap<CommentsObject>(d.document()); });
    t.read(u"ContentControls",
           [](D& d, const Args&) { return d.wrap<ContentControlsObject>(d.document()); });
    t.get(u"Hyperlinks", [](D& d, const Args&) { return d.wrap<HyperlinksObject>(d.document()); });
    t.get(u"Revisions", [](D& d, const Args&) {
      const auto& story = d.document()->mainStory();
      return revisionsObject(d.app(), d.document(), model::TextAnchor(story, 0, story->length()));
    });
    t.get(u"TrackRevisions", [](D& d, const Args&) {
       return Variant(d.document()->context().reviewing.tracking());
     }).put(u"TrackRevisions", [](D& d, const Args&, const Variant& v) {
      d.document()->context().reviewing.track = v.toBool();
    });
    t.read(u"ProtectionType",
           [](D& d, const Args&) { return Variant(int(d.document()->context().protection.kind)); });
    t.get(u"Shapes", [](D& d, const Args&) { return d.wrap<ShapesObject>(d.document()); });
    // The template a document is attached to: a loaded one by name or path, else the normal one.
    t.get(u"AttachedTemplate", [](D& d, const Args&) {
       for (const auto& tmpl : d.app()->templates()) {
         const QString& wanted = d.document()->attachedTemplate;
         // An empty setting matches no template and falls through to the normal one. The full path
         // must match exactly, while the short name may differ in case.
         if (!wanted.isEmpty() &&
             (tmpl->fullName == wanted || tmpl->name().compare(wanted, Qt::CaseInsensitive) == 0)) {
           return d.wrap<TemplateObject>(tmpl);
         }
       }
       return d.wrap<TemplateObject>(d.app()->normalTemplate);
     }).put(u"AttachedTemplate", [](D& d, const Args&, const Variant& v) {
      // Stored without looking for the template. A name that matches no loaded one raises nothing
      // here, and reading the property back then gives the normal template.
      d.document()->attachedTemplate = v.toString();
    });
    t.get(u"UpdateStylesOnOpen", [](D& d, const Args&) {
       return Variant(d.document()->updateStylesOnOpen);
     }).put(u"UpdateStylesOnOpen", [](D& d, const Args&, const Variant& v) {
      d.document()->updateStylesOnOpen = v.toBool();
    });
    t.get(u"InlineShapes", [](D& d, const Args&) {
      const auto& story = d.document()->mainStory();
      return d.wrap<InlineShapesObject>(d.document(), model::TextAnchor(story, 0, story->length()));
    });
    t.get(u"OMaths", [](D& d, const Args&) {
      const auto& story = d.document()->mainStory();
      return d.wrap<OMathsObject>(d.document(), model::TextAnchor(story, 0, story->length()));
    });
    t.get(u"PageSetup", [](D& d, const Args&) { return pageSetupObject(d.app(), d.document()); });
    t.get(u"ActiveWindow", [](D& d, const Args&) { return d.wrap<WindowObject>(d.document()); });
    t.get(u"PrintOut", [](D& d, const Args& args) {
      // The arguments go on as they came; printOut reads them itself, as exportAsFixedFormat does
      // with its own.
      printOut(*d.app(), d.document(), args);
      return Variant();
    });
    t.get(u"ExportAsFixedFormat", [](D& d, const Args& args) {
      exportAsFixedFormat(*d.app(), d.document(), args);
      return Variant();
    });
    t.get(u"Activate", [](D& d, const Args&) {
      // Changes which document the application's ActiveDocument, ActiveWindow and Selection, and
      // the WordBasic commands, work on from now on.
      d.app()->activate(d.document());
      return Variant();
    });
    return t;
  }();
  return table;
}

}  // namespace word
