/*
 * Gives typed C++ access to the word processor's automation objects. Calls start at Application
 * and go down through documents, windows, sections and templates, each step wrapping the returned
 * object in the next type. The wrappers add no data of their own: a method turns into a property
 * read, a property write or a call by member name, so a misspelt name compiles and fails only when
 * it runs. Setters are const because they change the automation object, not the wrapper. Once the
 * word processor has gone, objects taken earlier raise kServerGone.
 */
#pragma once

#include <QRect>
#include <memory>

#include "platform/word/api/revision_api.h"
#include "platform/word/api/shape_api.h"
#include "platform/word/api/text_api.h"
#include "platform/word/document/application_model.h"

namespace word {

// How a window shows its document. These settings change the display, not the text.
class View : public Object {
 public:
  using Object::Object;
  bool showFieldCodes() const { return get(QStringLiteral("ShowFieldCodes")).toBool(); }
  void setShowFieldCodes(bool v) const { put(QStringLiteral("ShowFieldCodes"), v); }
  bool showHiddenText() const { return get(QStringLiteral("ShowHiddenText")).toBool(); }
  void setShowHiddenText(bool v) const { put(QStringLiteral("ShowHiddenText"), v); }
  // Revisions shown with their marks; off, the text as it reads once they are all accepted.
  bool showRevisionsAndComments() const {
    return get(QStringLiteral("ShowRevisionsAndComments")).toBool();
  }
  void setShowRevisionsAndComments(bool v) const {
    put(QStringLiteral("ShowRevisionsAndComments"), v);
  }
  void setShowParagraphs(bool v) const { put(QStringLiteral("ShowParagraphs"), v); }
  // Word's own view numbers, passed through unconverted: 1 is the normal view, 3 the print layout.
  int type() const { return get(QStringLiteral("Type")).toInt(); }
  void setType(int v) const { put(QStringLiteral("Type"), v); }
  bool displayPageBoundaries() const {
    return get(QStringLiteral("DisplayPageBoundaries")).toBool();
  }
  void setDisplayPageBoundaries(bool v) const { put(QStringLiteral("DisplayPageBoundaries"), v); }
  // Zoom is an object, not a number, so the percentage takes a second read on it.
  int zoom() const {
    return Object(object(QStringLiteral("Zoom"))).get(QStringLiteral("Percentage")).toInt();
  }
  // setZoom(150) fetches the Zoom object and writes 150 to its Percentage; nothing is assigned to
  // Zoom itself.
  void setZoom(int v) const {
    Object(object(QStringLiteral("Zoom"))).put(QStringLiteral("Percentage"), v);
  }
};

// A document's window: its view, selection and scroll position. The same type also serves for a
// pane.
class Window : public Object {
 public:
  using Object::Object;
  View view() const { return View(object(QStringLiteral("View"))); }
  // The pane can be handed out as a Window because members are looked up by name at the call, not
  // by C++ type.
  Window activePane() const { return Window(object(QStringLiteral("ActivePane"))); }
  // The selection of this window, which need not be the active one; Application::selection() asks
  // the application instead.
  Selection selection() const { return Selection(object(QStringLiteral("Selection"))); }
  void setDisplayRulers(bool v) const { put(QStringLiteral("DisplayRulers"), v); }
  int windowState() const { return get(QStringLiteral("WindowState")).toInt(); }
  void setWindowState(int v) const { put(QStringLiteral("WindowState"), v); }
  void activate() const { run(QStringLiteral("Activate")); }
  // The shape's box on the screen, in pixels.
  QRect getPoint(const Shape& shape) const {
    // The answer is one array in the order left, top, width, height, and all four elements must be
    // there. It stays in a named variable so that the array outlives the reads through v.
    const Variant box = call(QStringLiteral("GetPoint"), {Variant(shape.dispatch())});
    const VariantArray& v = box.toArray();
    // QRect takes a width and height here, not a second corner: 100, 200, 50, 20 gives a right
    // edge of 149.
    return QRect(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt(), v.at(3).toInt());
  }
  // A range inside a text box scrolls to the box's anchor in the main text, since a position in
  // the box's own text means nothing to the window.
  void scrollIntoView(const Range& range, bool start = true) const {
    run(QStringLiteral("ScrollIntoView"), {Variant(range.dispatch()), start});
  }
  // Reads 0 while no screen is attached to the in-process model.
  int verticalPercentScrolled() const {
    return get(QStringLiteral("VerticalPercentScrolled")).toInt();
  }
  // Takes 0 to 100. A value such as 101 raises an error and leaves the position as it was; without
  // a screen the new value is dropped.
  void setVerticalPercentScrolled(int v) const {
    put(QStringLiteral("VerticalPercentScrolled"), v);
  }
  int horizontalPercentScrolled() const {
    return get(QStringLiteral("HorizontalPercentScrolled")).toInt();
  }
  void setHorizontalPercentScrolled(int v) const {
    put(QStringLiteral("HorizontalPercentScrolled"), v);
  }
  // Four plain integers in Word's order, easily swapped: smallScroll(0, 3) scrolls up by three,
  // smallScroll(3) down by three.
  void smallScroll(int down, int up = 0, int toRight = 0, int toLeft = 0) const {
    run(QStringLiteral("SmallScroll"), {down, up, toRight, toLeft});
  }
};

// The text columns of a page set-up; spacing and width are in points.
class TextColumns : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  // Word's Count is read-only, so the number of columns is changed through the SetCount method
  // instead of a property write.
  void setCount(int count) const { run(QStringLiteral("SetCount"), {count}); }
  double spacing() const { return get(QStringLiteral("Spacing")).toDouble(); }
  void setSpacing(double v) const { put(QStringLiteral("Spacing"), v); }
  bool evenlySpaced() const { return get(QStringLiteral("EvenlySpaced")).toBool(); }
  void setEvenlySpaced(bool v) const { put(QStringLiteral("EvenlySpaced"), v); }
  bool lineBetween() const { return get(QStringLiteral("LineBetween")).toBool(); }
  void setLineBetween(bool v) const { put(QStringLiteral("LineBetween"), v); }
  double width() const { return get(QStringLiteral("Width")).toDouble(); }
  void setWidth(double v) const { put(QStringLiteral("Width"), v); }
};

// Page measures in points. Convert metric values with Application::centimetersToPoints() first:
// 2.5 cm is about 70.87.
class PageSetup : public Object {
 public:
  using Object::Object;
  TextColumns textColumns() const { return TextColumns(part(QStringLiteral("TextColumns"))); }
  double pageWidth() const { return get(QStringLiteral("PageWidth")).toDouble(); }
  double pageHeight() const { return get(QStringLiteral("PageHeight")).toDouble(); }
  double topMargin() const { return get(QStringLiteral("TopMargin")).toDouble(); }
  void setTopMargin(double v) const { put(QStringLiteral("TopMargin"), v); }
  double leftMargin() const { return get(QStringLiteral("LeftMargin")).toDouble(); }
  double rightMargin() const { return get(QStringLiteral("RightMargin")).toDouble(); }
  // Governs whether the first-page header and footer, kind 2 in Document::header() and footer(),
  // appear on the page.
  bool differentFirstPageHeaderFooter() const {
    return get(QStringLiteral("DifferentFirstPageHeaderFooter")).toBool();
  }
  void setDifferentFirstPageHeaderFooter(bool v) const {
    put(QStringLiteral("DifferentFirstPageHeaderFooter"), v);
  }
};

// A header or footer of a section.
class HeaderFooter : public Object {
 public:
  using Object::Object;
  // Positions in this range count within the header's or footer's own text, so they must not be
  // mixed with main text positions.
  Range range() const { return Range(object(QStringLiteral("Range"))); }
  // While linked, the section shows the previous section's header or footer, and an edit here
  // changes that one too. Unlink before writing text meant for this section alone.
  bool linkToPrevious() const { return get(QStringLiteral("LinkToPrevious")).toBool(); }
  void setLinkToPrevious(bool v) const { put(QStringLiteral("LinkToPrevious"), v); }
  // The object can be fetched for a kind that the section does not use; this tells the two cases
  // apart.
  bool exists() const { return get(QStringLiteral("Exists")).toBool(); }
};

// A named piece of content stored in a template.
class AutoTextEntry : public Object {
 public:
  using Object::Object;
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  // Insert(Where, RichText).
  Range insert(const Range& where, bool richText = true) const {
    // Objects travel as arguments by their dispatch pointer wrapped in a Variant. The result is
    // the range of the inserted content, and richText keeps its stored formatting.
    return Range(object(QStringLiteral("Insert"), {Variant(where.dispatch()), richText}));
  }
  // Named remove because delete is a C++ keyword; the member called is still Delete.
  void remove() const { run(QStringLiteral("Delete")); }
};

class AutoTextEntries : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  AutoTextEntry item(const QString& name) const {
    return AutoTextEntry(object(QStringLiteral("Item"), {name}));
  }
  // Stores the content of the range under the name. The entry belongs to the template, so
  // Template::save() is needed to get it into the file.
  AutoTextEntry add(const QString& name, const Range& range) const {
    return AutoTextEntry(object(QStringLiteral("Add"), {name, Variant(range.dispatch())}));
  }
};

// A template known to the application, reached through Templates; it owns the AutoText entries.
class Template : public Object {
 public:
  using Object::Object;
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  // Folder and file name together, which is the form Templates::item() takes to find the template
  // again.
  QString fullName() const { return get(QStringLiteral("FullName")).toString(); }
  AutoTextEntries autoTextEntries() const {
    return AutoTextEntries(object(QStringLiteral("AutoTextEntries")));
  }
  void save() const { run(QStringLiteral("Save")); }
};

// The templates currently available. Indexes start at 1, so a loop runs from 1 to count()
// inclusive.
class Templates : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Template item(int index) const { return Template(object(QStringLiteral("Item"), {index})); }
  // By full path (or file name).
  Template item(const QString& path) const {
    return Template(object(QStringLiteral("Item"), {path}));
  }
};

// A template loaded as an add-in.
class AddIn : public Object {
 public:
  using Object::Object;
  // Delete: unloads the template; its file stays.
  void remove() const { run(QStringLiteral("Delete")); }
};

// The templates loaded as add-ins; add() loads one by file name and AddIn::remove() unloads it.
class AddIns : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  AddIn add(const QString& fileName) const {
    return AddIn(object(QStringLiteral("Add"), {fileName}));
  }
  AddIn item(const QString& pathOrName) const {
    return AddIn(object(QStringLiteral("Item"), {pathOrName}));
  }
};

// An open document. Its text, collections, page set-up and sections are all reached from here.
class Document : public Object {
 public:
  using Object::Object;
  // For a file a.docx in the folder C:\Docs, name() is a.docx, path() is C:\Docs and fullName() is
  // both joined. Before the first save there is a name but no folder.
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  bool saved() const { return get(QStringLiteral("Saved")).toBool(); }
  // Sets the flag only and writes no file. Marking an edited document as saved lets a later
  // close() drop the edits without a question.
  void setSaved(bool v) const { put(QStringLiteral("Saved"), v); }
  // Undoes or redoes the last `times` steps; false when there was none.
  bool undo(int times = 1) const { return call(QStringLiteral("Undo"), {times}).toBool(); }
  // Redoes only steps that undo() took back.
  bool redo(int times = 1) const { return call(QStringLiteral("Redo"), {times}).toBool(); }
  QString fullName() const { return get(QStringLiteral("FullName")).toString(); }
  QString path() const { return get(QStringLiteral("Path")).toString(); }
  void save() const { run(QStringLiteral("Save")); }
  // Passes the file name alone and leaves the format to Word. The document then carries the new
  // name, so read name() and fullName() again.
  void saveAs(const QString& fileName) const { run(QStringLiteral("SaveAs"), {fileName}); }
  // The default may put a question to the user. Code that runs with nobody to answer should pass
  // wdDoNotSaveChanges or another definite choice.
  void close(int saveChanges = wdPromptToSaveChanges) const {
    run(QStringLiteral("Close"), {saveChanges});
  }
  Range range() const { return Range(object(QStringLiteral("Range"))); }
  // Positions count from 0 and end is not included: range(0, 2) holds the first two characters,
  // and range(3, 3) is an empty range at position 3.
  Range range(int start, int end) const {
    return Range(object(QStringLiteral("Range"), {start, end}));
  }
  Range content() const { return Range(object(QStringLiteral("Content"))); }
  // The document's collections are the same whenever they are reached.
  Paragraphs paragraphs() const { return Paragraphs(part(QStringLiteral("Paragraphs"))); }
  RangeUnits characters() const { return RangeUnits(part(QStringLiteral("Characters"))); }
  Fields fields() const { return Fields(part(QStringLiteral("Fields"))); }
  Revisions revisions() const { return Revisions(object(QStringLiteral("Revisions"))); }
  // Whether the document records edits as revisions by the application's user name.
  bool trackRevisions() const { return get(QStringLiteral("TrackRevisions")).toBool(); }
  // Compare with -1, Word's value for an unprotected document; 0 already stands for a kind of
  // protection.
  int protectionType() const { return get(QStringLiteral("ProtectionType")).toInt(); }
  // Affects later edits only. Switching it off neither accepts nor rejects the revisions already
  // recorded.
  void setTrackRevisions(bool v) const { put(QStringLiteral("TrackRevisions"), v); }
  OMaths oMaths() const { return OMaths(part(QStringLiteral("OMaths"))); }
  Shapes shapes() const { return Shapes(part(QStringLiteral("Shapes"))); }
  // Objects that sit in the text like a character. Floating ones are in shapes(), so code that
  // looks for every picture must go through both.
  InlineShapes inlineShapes() const { return InlineShapes(part(QStringLiteral("InlineShapes"))); }
  double defaultTabStop() const { return get(QStringLiteral("DefaultTabStop")).toDouble(); }
  void setDefaultTabStop(double v) const { put(QStringLiteral("DefaultTabStop"), v); }
  // The template the document is attached to, by name or path ("Normal" for the normal one).
  QString attachedTemplateName() const {
    // The property reads as a template object, hence the further read of its name, though
    // setAttachedTemplate() writes it as plain text.
    return Object(object(QStringLiteral("AttachedTemplate")))
        .get(QStringLiteral("Name"))
        .toString();
  }
  void setAttachedTemplate(const QString& nameOrPath) const {
    put(QStringLiteral("AttachedTemplate"), nameOrPath);
  }
  bool updateStylesOnOpen() const { return get(QStringLiteral("UpdateStylesOnOpen")).toBool(); }
  // When on, opening the document copies the template's styles over its own, which discards local
  // changes to styles of the same name.
  void setUpdateStylesOnOpen(bool v) const { put(QStringLiteral("UpdateStylesOnOpen"), v); }
  // Makes this the active document and raises the window activation event, unless it was active
  // already.
  void activate() const { run(QStringLiteral("Activate")); }
  // This document's own window, even while another document is the active one.
  Window activeWindow() const { return Window(object(QStringLiteral("ActiveWindow"))); }
  // Speaks for the whole document; use sectionPageSetup() where sections may differ.
  PageSetup pageSetup() const { return PageSetup(part(QStringLiteral("PageSetup"))); }
  // PrintOut and ExportAsFixedFormat with Word's arguments in Word's places (missing values
  // where the caller leaves one out).
  void printOut(const Args& args) const { run(QStringLiteral("PrintOut"), args); }
  void exportAsFixedFormat(const Args& args) const {
    run(QStringLiteral("ExportAsFixedFormat"), args);
  }
  // Sections are numbered from 1, so the last one is sectionCount() itself.
  int sectionCount() const {
    return Object(object(QStringLiteral("Sections"))).get(QStringLiteral("Count")).toInt();
  }
  // Header `kind` of section `section` (wdHeaderFooterPrimary 1, FirstPage 2, EvenPages 3), and
  // its footer; their ranges.
  HeaderFooter header(int section, int kind) const {
    return margin(QStringLiteral("Headers"), section, kind);
  }
  HeaderFooter footer(int section, int kind) const {
    return margin(QStringLiteral("Footers"), section, kind);
  }
  Range headerRange(int section, int kind) const { return header(section, kind).range(); }
  Range footerRange(int section, int kind) const { return footer(section, kind).range(); }
  // The page set-up of section `section`.
  PageSetup sectionPageSetup(int section) const {
    // The parameter hides the member function of the same name, so this-> is needed to call it.
    return PageSetup(Object(this->section(section)).object(QStringLiteral("PageSetup")));
  }

 private:
  // Returns the bare dispatch pointer of a section, counted from 1; callers wrap it in an Object
  // to go further.
  DispatchPtr section(int section) const {
    return Object(object(QStringLiteral("Sections"))).object(QStringLiteral("Item"), {section});
  }
  // The common path of header() and footer(), with margins naming the collection. footer(2, 1)
  // becomes Sections.Item(2), then Footers, then Item(1).
  HeaderFooter margin(const QString& margins, int section, int kind) const {
    const Object s(this->section(section));
    return HeaderFooter(Object(s.object(margins)).object(QStringLiteral("Item"), {kind}));
  }
};

// The open documents, newest first. Adding one moves the others along, so hold a Document or its
// name rather than an index.
class Documents : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  // The new document becomes the active one. Handlers of the new document event run before this
  // returns and already see it counted.
  Document add() const { return Document(object(QStringLiteral("Add"))); }
  Document open(const QString& fileName) const {
    return Document(object(QStringLiteral("Open"), {fileName}));
  }
  // Covers all open documents; with noPrompt true the changed ones are saved without asking.
  void save(bool noPrompt = false) const { run(QStringLiteral("Save"), {noPrompt}); }
  // Counts from 1. An index past the end raises kNoSuchMember, as does an unknown name in the
  // overload below.
  Document item(int index) const { return Document(object(QStringLiteral("Item"), {index})); }
  Document item(const QString& name) const {
    return Document(object(QStringLiteral("Item"), {name}));
  }
};

// An entry in the list of recently used files; path() is the folder without the file name.
class RecentFile : public Object {
 public:
  using Object::Object;
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  QString path() const { return get(QStringLiteral("Path")).toString(); }
  Document open() const { return Document(object(QStringLiteral("Open"))); }
};

// The recently used files, counted from 1. maximum() is the list's limit, while count() is what it
// holds now.
class RecentFiles : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  int maximum() const { return get(QStringLiteral("Maximum")).toInt(); }
  void setMaximum(int v) const { put(QStringLiteral("Maximum"), v); }
  RecentFile item(int index) const { return RecentFile(object(QStringLiteral("Item"), {index})); }
};

// A built-in dialog; Show returns -1 when the user confirmed it, 0 when cancelled.
class Dialog : public Object {
 public:
  using Object::Object;
  // Waits until the user closes the dialog. Word carries out what was confirmed, so the caller
  // must not do it a second time.
  int show() const { return call(QStringLiteral("Show")).toInt(); }
};

// The clipboard as it was saved; restore() puts it back (see
// Application::saveClipboard).
class SavedClipboard : public Object {
 public:
  using Object::Object;
  void restore() const { run(QStringLiteral("Restore")); }
};

// The caller's custom undo record: what it changes between startCustomRecord and
// endCustomRecord is one undo step (see UserCommand, which opens one around a user's command).
class UndoRecord : public Object {
 public:
  using Object::Object;
  // Pair each start with endCustomRecord(), on failure paths too, or later changes join the same
  // undo step.
  void startCustomRecord(const QString& name) const {
    call(QStringLiteral("StartCustomRecord"), {name});
  }
  void endCustomRecord() const { call(QStringLiteral("EndCustomRecord")); }
  bool isRecordingCustomRecord() const {
    return get(QStringLiteral("IsRecordingCustomRecord")).toBool();
  }
  // Counts records started and not yet ended: two starts and one end leave 1.
  int customRecordLevel() const { return get(QStringLiteral("CustomRecordLevel")).toInt(); }
  QString customRecordName() const { return get(QStringLiteral("CustomRecordName")).toString(); }
};

// The root object, from which the other wrappers are reached. One holding no object can exist, but
// its calls raise kObjectNotSet.
class Application : public Object {
 public:
  using Object::Object;
  // The automation object of an in-process model.
  static Application inProcess(std::shared_ptr<model::Application> app);

  // The word processor's change count, read without a call (change_count.h); unset when it
  // cannot tell, and then anything may have changed.
  std::optional<quint64> changeCount() const {
    // An empty wrapper answers unset instead of following a null pointer. Check that a count is
    // set before comparing: two unset optionals compare equal, which would wrongly read as no
    // change.
    return dispatch() ? dispatch()->changeCount() : std::nullopt;
  }

  // Also serves as a probe: a word processor that has gone raises kServerGone here.
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  // The name the user's revisions are recorded by.
  QString userName() const { return get(QStringLiteral("UserName")).toString(); }
  void setUserName(const QString& v) const { put(QStringLiteral("UserName"), v); }
  bool visible() const { return get(QStringLiteral("Visible")).toBool(); }
  // An instance started by automation begins invisible and stays so until this is set.
  void setVisible(bool v) const { put(QStringLiteral("Visible"), v); }
  int windowState() const { return get(QStringLiteral("WindowState")).toInt(); }
  // Takes Word's window state numbers; an unknown one such as 7 raises kBadParameter.
  void setWindowState(int v) const { put(QStringLiteral("WindowState"), v); }
  QString caption() const { return get(QStringLiteral("Caption")).toString(); }
  void setCaption(const QString& v) const { put(QStringLiteral("Caption"), v); }
  bool screenUpdating() const { return get(QStringLiteral("ScreenUpdating")).toBool(); }
  // Stays off until set again, so a caller that turns it off must restore it on every way out,
  // errors included.
  void setScreenUpdating(bool v) const { put(QStringLiteral("ScreenUpdating"), v); }
  // Asks for the key's state at each call, so the answer should not be kept; false when the host
  // cannot tell.
  bool capsLock() const { return get(QStringLiteral("CapsLock")).toBool(); }
  void activate() const { run(QStringLiteral("Activate")); }
  // Sends no save choice, so unsaved changes bring up a question. If that is cancelled,
  // kCommandFailed is raised and the application keeps running with its documents.
  void quit() const { run(QStringLiteral("Quit")); }
  Documents documents() const { return Documents(object(QStringLiteral("Documents"))); }
  QString activePrinter() const { return get(QStringLiteral("ActivePrinter")).toString(); }
  // Outlasts the print job, so read activePrinter() first if the old printer is to be put back.
  void setActivePrinter(const QString& v) const { put(QStringLiteral("ActivePrinter"), v); }
  bool printHiddenText() const {
    return Object(object(QStringLiteral("Options")))
        .get(QStringLiteral("PrintHiddenText"))
        .toBool();
  }
  // An application-wide option that applies to every document, separate from
  // View::setShowHiddenText(), which concerns the screen.
  void setPrintHiddenText(bool v) const {
    Object(object(QStringLiteral("Options"))).put(QStringLiteral("PrintHiddenText"), v);
  }
  RecentFiles recentFiles() const { return RecentFiles(object(QStringLiteral("RecentFiles"))); }
  Dialog dialogs(int type) const {
    // Dialogs are picked by Word's own dialog number, for instance 88 for the print dialog.
    return Dialog(Object(object(QStringLiteral("Dialogs"))).object(QStringLiteral("Item"), {type}));
  }
  // Raises kNoDocument when none is open; documents().count() can be asked first.
  Document activeDocument() const { return Document(object(QStringLiteral("ActiveDocument"))); }
  // Follows the active document. Each document keeps its own selection, so after an activation the
  // same call answers a different one.
  Selection selection() const { return Selection(object(QStringLiteral("Selection"))); }
  // The user's clipboard, to put back after a cut and paste that only move
  // something inside the document.
  SavedClipboard saveClipboard() const {
    return SavedClipboard(object(QStringLiteral("SaveClipboard")));
  }
  Window activeWindow() const { return Window(object(QStringLiteral("ActiveWindow"))); }
  UndoRecord undoRecord() const { return UndoRecord(object(QStringLiteral("UndoRecord"))); }
  Templates templates() const { return Templates(object(QStringLiteral("Templates"))); }
  AddIns addIns() const { return AddIns(object(QStringLiteral("AddIns"))); }
  // Looks the window up by its caption.
  Window windows(const QString& name) const {
    return Window(Object(object(QStringLiteral("Windows"))).object(QStringLiteral("Item"), {name}));
  }
  // Template `index` (1-based) of gallery `gallery` (1 bullets, 2 numbers, 3 outline).
  ListTemplate listTemplate(int gallery, int index) const {
    // Goes down in two steps: the gallery first, then the template within it. listTemplate(2, 1)
    // is the first numbered list.
    const Object g(
        Object(object(QStringLiteral("ListGalleries"))).object(QStringLiteral("Item"), {gallery}));
    return ListTemplate(
        Object(g.object(QStringLiteral("ListTemplates"))).object(QStringLiteral("Item"), {index}));
  }
  // One centimetre is 72 / 2.54 points, so 12.5 cm gives about 354.33.
  double centimetersToPoints(double cm) const {
    return call(QStringLiteral("CentimetersToPoints"), {cm}).toDouble();
  }
  // At 96 pixels to the inch, 96 pixels make 72 points.
  double pixelsToPoints(double pixels) const {
    return call(QStringLiteral("PixelsToPoints"), {pixels}).toDouble();
  }
};

}  // namespace word
