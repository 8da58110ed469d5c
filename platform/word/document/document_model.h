#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/word/document/kept_figures.h"
#include "platform/word/document/section_margins.h"
#include "platform/word/document/undo_journal.h"
#include "platform/word/layout/layout.h"
#include "platform/word/text/find.h"
#include "platform/word/text/font_access.h"
#include "platform/word/text/list_model.h"
#include "platform/word/text/shape_model.h"
#include "platform/word/text/story.h"

namespace word::model {

// The room the objects of `objects` take in a line, for a story whose
// characters name them; `objects` outlives the layouts that use this. Equations take the room
// `measurer` gives them.
ObjectExtents extentsOf(const InlineObjects* objects,
                        std::shared_ptr<const TextMeasurer> measurer = nullptr);

class Document;

// The user's selection in a document window: a span with an active end and,
// when collapsed, the pending character format that the next typing uses.
class Selection {
 public:
  Selection(Document& doc, std::shared_ptr<Story> story);

  const TextAnchor& span() const { return span_; }
  Story& story() const { return span_.story(); }
  int start() const { return span_.start(); }
  int end() const { return span_.end(); }
  bool collapsed() const { return span_.collapsed(); }
  bool startIsActive() const { return startActive_; }

  // Places the selection; a collapsed selection takes the format there.
  void setRange(int start, int end);
  // Selects a span, possibly of another story of the document.
  void select(const TextAnchor& span);

  // Selects floating shapes (adding to those selected unless `replace`).
  // One text box selected alone selects its whole text, so typing replaces
  // it; other shapes leave the caret at their anchor in the main text.
  void selectShapes(const std::vector<std::shared_ptr<Shape>>& shapes, bool replace);
  // The selected shapes, or the text box the selection is typing in.
  std::vector<std::shared_ptr<Shape>> shapeRange() const;
  bool hasShapesSelected() const { return !shapes_.empty(); }
  // Leaves a text box or a shape selection for the main text at the anchor.
  void leaveShapes() { leaveShapes(shapeRange()); }
  // The same for a range of shapes taken earlier (they may be gone by now).
  void leaveShapes(const std::vector<std::shared_ptr<Shape>>& range);
  void collapse(int direction);

  QString text() const;
  void setText(QStringView text);  // replaces the selection, which then covers the new text
  void typeText(QStringView text);
  // Types `text` as the user's keys do: one undo step with the keys typed just before it while
  // the caret stayed where they left it, unmoved and in the same format, and nothing else
  // changed the document in between. A paragraph mark or a page break (Enter) is a step of its
  // own.
  void typeKeystrokes(QStringView text);
  void typeParagraph() { typeText(u"\r"); }
  // Backspace and Delete: the character before (after) the caret, or the selection, goes. Such
  // corrections made while typing are part of the typing's undo step, as keys typed are.
  void typeBackspace();
  void typeDelete();
  int remove(int unit, int count);
  void insertBefore(QStringView text);
  void insertAfter(QStringView text);
  void insertSymbol(int characterNumber, const QString& font, bool unicode);

  int moveLeft(int unit, int count, bool extend) { return moveSide(unit, -count, extend); }
  int moveRight(int unit, int count, bool extend) { return moveSide(unit, count, extend); }
  int move(int unit, int count);

  // Replaces the selection by a field (see insertField): a field with a code
  // leaves the caret after it, an empty one leaves it inside its code.
  void addField(const QString& code);
  // Switches the selection's fields between code and result.
  void toggleShowCodes();
  // Extends the selection from its start to the next change of font colour.
  void selectCurrentColor();
  // Goes to the next field that begins after the selection's start (or the
  // last one before it) and is named `name` ("" for any); false when none.
  bool goToField(bool forward, const QString& name);

  // Moves that follow the layout: by lines (wdLine) or paragraphs up and
  // down, to the start or end of the line or story, to a page or a line.
  int moveVertical(Layout& layout, int unit, int count, bool extend);
  // Moves the active end to `pos`, the other end staying when `extend`; else the caret.
  void moveActiveEnd(int pos, bool extend);
  int homeKey(Layout& layout, int unit, bool extend);
  int endKey(Layout& layout, int unit, bool extend);
  void goToPosition(int pos);

  Variant font(FontProperty p) const;
  void setFont(FontProperty p, const Variant& value);
  // The format typed text takes: the pending one when collapsed, else that
  // of the first selected character.
  FormatId typingFormat() const;
  // How often the selection was placed, by a click, a move or a call, not by typing: typing
  // goes on as one undo step only while this stays as it was.
  std::uint64_t placements() const { return placements_; }

 private:
  int moveSide(int unit, int count, bool extend);
  void placeCaret(int pos);

  Document& doc_;
  TextAnchor span_;
  bool startActive_ = false;
  FormatId pending_ = FormatTable::kDefault;
  std::vector<std::shared_ptr<Shape>> shapes_;  // selected as shapes
  std::uint64_t placements_ = 0;
};

// What a document grid sets: nothing, the lines, the lines and the
// characters, or the characters (text snapping to both).
enum class DocGridType { None, Lines, LinesAndChars, SnapToChars };

// The page set-up of the document's last section: its page, how it begins and how its headers
// and footers stand (A4 with the usual margins), and its grid; and whether the document's even
// pages show the even-page header and footer.
struct PageSetup : SectionSetup {
  bool oddAndEvenPagesHeaderFooter = false;
  // The document grid. Lines of the main text stand on it unless its type
  // is None; a grid without a type still keeps its pitch (points, 0 unset).
  DocGridType gridType = DocGridType::None;
  double linePitch = 0;
  // What a character grid adds to the font size of the Normal style for the room each East
  // Asian character takes, in 4096ths of a point (w:charSpace).
  int charSpace = 0;
};

// What the document keeps of its file as read: the parts, how the package and
// the main part related to them (kept markup in the text names the latter by
// id), and kept settings (how notes are numbered and which notes separate
// them). The styles the kept parts name are among the document's own.
//
// The settings and numbering parts and the last section's properties are kept
// as read too, with what they stated then of what the document holds (its
// view, tab stops, page set-up...): saving states again only what changed
// since, in place, and leaves the rest as the file stated it.
struct KeptPackage {
  std::vector<KeptPart> parts;
  std::vector<KeptRelation> packageRelations;  // but the one to the main part
  std::vector<KeptRelation> mainRelations;
  std::vector<KeptXml> settings;
  std::optional<KeptPart> settingsPart;
  std::vector<KeptXml> settingsStated;
  // The numbering part; the lists read from it, whose definitions it holds.
  std::optional<KeptPart> numberingPart;
  std::set<int> numberingLists;
  // The last section's properties but its header and footer references, which the document's
  // headers and footers give.
  std::optional<KeptXml> section;
  std::vector<KeptXml> sectionStated;
  // The package was spelled as Strict Open XML, and is written back so.
  bool strict = false;
};

// One open document: its main story and its window's selection.
class Document {
 public:
  explicit Document(QString name);

  const QString& name() const { return name_; }
  const std::shared_ptr<Story>& mainStory() const { return main_; }
  StoryContext& context() const { return *context_; }
  ViewOptions& view() const { return context_->view; }
  Selection& selection() { return selection_; }
  bool saved() const { return saved_; }
  void setSaved(bool saved) {
    saved_ = saved;
    if (!saved) ++revision_;
  }
  // Counts the changes to the document's content: a window that shows it
  // need not repaint while this stays the same (and the selection does).
  std::uint64_t revision() const { return revision_; }
  // Told by the journal before floating shapes or inline objects change, whether it records
  // or not: a layout takes the shapes to be as it last saw them while the revision stays the
  // same, so it moves before a change as well as after it. The forms that name the shapes
  // (drawings or members of them) leave what is known of the others standing; shapesAdding
  // comes before shapes or objects are added.
  void shapesChanging() {
    ++revision_;
    figures_.changingAll();
    taken_ = {};
  }
  void shapesChanging(const std::vector<std::shared_ptr<Shape>>& shapes) {
    ++revision_;
    for (const auto& s : shapes) shapeNamed(*s);
  }
  void shapeChanging(const Shape& shape) {
    ++revision_;
    shapeNamed(shape);
  }
  void shapesAdding() {
    ++revision_;
    figures_.adding();
  }
  // What is worked out of each drawing and kept until the document hears of a change to it.
  const KeptFigures& figures() const { return figures_; }
  // Undo and redo; the application starts it when the document opens.
  UndoJournal& journal() { return *journal_; }
  // Has the journal record the changes of a story of the document.
  void recordStory(Story& story) { story.setRecorder(journal_); }

  double defaultTabStop = kDefaultTabStop;  // points
  QString attachedTemplate;
  // When the document was made, last saved and last printed, as its properties record them
  // (unset where they record nothing): the dates its CREATEDATE, SAVEDATE and PRINTDATE fields
  // show.
  struct Dates {
    std::optional<QDateTime> created;
    std::optional<QDateTime> saved;
    std::optional<QDateTime> printed;
  };
  Dates dates;
  bool updateStylesOnOpen = false;
  DocumentLists lists;
  PageSetup pageSetup;
  // The frame of the page being drawn, while it is: the stories of its margins and notes are
  // laid out in its width (else in the last section's).
  std::optional<LayoutFrame> pageShown;
  std::shared_ptr<FindState> selectionFind = std::make_shared<FindState>();
  // The text WordBasic.MoveText marked to be moved once WordBasic.OK names
  // the place; unset while no move is under way.
  std::optional<TextAnchor> pendingMove;
  // What the file it was opened from holds that saving will not keep.
  QStringList unkept;
  // What it holds that saving keeps as it was but the word processor does not draw as it is (a
  // chart, shown as a box of its size).
  QStringList undrawn;
  KeptPackage kept;
  // The text of the footnotes by their id, as read, for drawing them at the
  // foot of their pages; saving writes their part back as it was read.
  std::map<QString, std::shared_ptr<Story>> footnotes;
  // The text of the endnotes by their id, as read, for drawing them after the main text's end.
  std::map<QString, std::shared_ptr<Story>> endnotes;
  // A comment on the main text as read, for what a program asks of it: its part is written back
  // as read.
  struct Comment {
    QString id;
    QString author;
    QString initials;
    QString date;  // as the file gives it
    std::shared_ptr<Story> text;
    int textStart = 0;  // past the mark that stands for its reference
    QString paraId;     // the id of its last paragraph, by which a reply names it
    QString parentParaId;  // the comment it replies to, by that id; "" for none
    bool done = false;
  };
  std::vector<Comment> comments;  // in the order the file gives them
  // A note the main text cites: where its reference stands there, and the note's own text.
  struct CitedNote {
    int reference = 0;
    std::shared_ptr<Story> note;
  };
  // The footnotes, or the endnotes, the main text refers to, in the order of their references.
  std::vector<CitedNote> citedNotes(bool endnotes) const;
  std::vector<std::shared_ptr<Story>> citedEndnotes() const;
  // Where the text of `note` begins: after the mark that repeats its reference's number, when it
  // begins with that mark.
  int noteTextStart(const Story& note) const;
  // The footnote the character at `pos` of the main text refers to, if any.
  std::shared_ptr<Story> footnoteAt(const Story& story, int pos) const;
  // The text of [start, end) of `story` as Word's Text gives it: fields as they show, a note's
  // reference as character 2, and a section's end, with the paragraph mark it stands before, as
  // the one character 12 that ends a section in Word's text.
  QString text(const Story& story, int start, int end) const;

  // A section of the main text: the id of the object that ends it, 0 for the last, which the
  // text's end ends; and its last paragraph.
  struct TextSection {
    int id = 0;
    int paragraph = 0;
  };
  // The sections of the main text, first to last.
  std::vector<TextSection> sections() const;
  // The page set-up of section `id`.
  const SectionSetup& sectionSetup(int id) const;
  // The headers and footers section `id` has of its own.
  SectionMargins& ownMargins(int id) { return margins_[id]; }
  // Its own header (footer) of kind `kind` (1 primary, 2 first page, 3 even pages), made when it
  // has none.
  const std::shared_ptr<Margin>& ownMargin(int id, bool footer, int kind);
  // The header (footer) of kind `kind` the pages of section `index` of `sections` show: its own,
  // else that of the nearest section before it that has one; null when none has.
  std::shared_ptr<Margin> marginShown(const std::vector<TextSection>& sections, size_t index,
                                      bool footer, int kind) const;
  // The same as a story to edit: where no section up to it has one, the first section is given
  // one, which the sections after it show as long as they have none of their own.
  std::shared_ptr<Story> marginToEdit(const std::vector<TextSection>& sections, size_t index,
                                      bool footer, int kind);
  // The last section's own header and footer stories of a kind, made when it has none.
  const std::shared_ptr<Story>& header(int kind) { return ownMargin(0, false, kind)->story; }
  const std::shared_ptr<Story>& footer(int kind) { return ownMargin(0, true, kind)->story; }
  // Every header and footer of the sections, each once.
  std::vector<std::shared_ptr<Margin>> margins() const;
  // Whose header or footer a story is: the section (its id) that has it of its own, which of the
  // two and its kind. None for any other story.
  struct MarginPlace {
    int section = 0;
    bool footer = false;
    int kind = kPrimaryMargin;
  };
  std::optional<MarginPlace> marginPlaceOf(const Story& story) const;
  // The stories that hold the document's text: the main text, the headers and footers it has,
  // its notes, and its text boxes (members of groups included).
  std::vector<std::shared_ptr<Story>> textStories() const;
  // Whether Bookmarks lists the hidden bookmarks (ShowHidden).
  bool showHiddenBookmarks = false;

  // Floating shapes, and the objects that stand in the text.
  ShapeSet shapes;
  InlineObjects inlineObjects;
  // A new story of the document (a text box's).
  std::shared_ptr<Story> newStory();
  // The text box whose story `story` is, if any.
  std::shared_ptr<Shape> shapeOfStory(const Story* story) const;
  // Where a new floating shape hangs: at the selection in the main text.
  // Raises 0x80004005 when the selection is in a text box.
  TextAnchor anchorForNewShape();
  // Adds a new top-level shape anchored at `anchor`, made to fit its text
  // when it is a text box that sizes itself.
  void addShape(const std::shared_ptr<Shape>& shape, const TextAnchor& anchor);
  // Deletes a shape; a selection in it or of it goes to the main text.
  void deleteShape(Shape& shape);
  // Sizes an auto-sizing text box to its text.
  void fitTextBox(Shape& shape);
  // Inserts an inline object at `pos` of `story`; returns its id.
  int insertInlineObject(Story& story, int pos, InlineObject object, FormatId format);
  // Keeps an object a story is about to refer to; returns its id.
  int addInlineObject(InlineObject object);
  // Copies shapes and objects whose stories refer to `objects` into this
  // document: shape ids, stories and objects become this document's.
  ShapeCopier copierFrom(const InlineObjects& objects);

  // While this document edits an embedded drawing: the document and the
  // object it came from.
  std::weak_ptr<Document> embeddedIn;
  int embeddedObjectId = 0;

  // How text is measured; fixed metrics unless the program sets real ones.
  std::shared_ptr<const TextMeasurer> measurer = std::make_shared<FixedMeasurer>();
  // The layout of one of the document's stories: the main text in the page
  // set-up's text area, its sections each in its own; other stories one page
  // of the width of the page being drawn.
  Layout& layoutFor(const std::shared_ptr<Story>& story);
  // The end of a section that paragraph `paragraph` of the main text holds (it stands last in
  // the paragraph), if the paragraph ends one; null otherwise.
  const InlineObject* sectionEnd(int paragraph) const;
  // The floating shapes anchored in `story` (the main text when `main`), as its layout sees them.
  std::vector<FloatingShape> floatingShapesIn(const Story& story, bool main) const;
  // `shape` as the layout of `story` sees it; nothing when it is deleted or hangs elsewhere.
  std::optional<FloatingShape> floatingShape(const Shape& shape, const Story& story,
                                             bool main) const;
  // Before `shape`, a drawing or a member of one, changes.
  void shapeNamed(const Shape& shape);
  // `shape` hanging at `anchor` of its story, as the story's layout sees it.
  FloatingShape floatingAt(const Shape& shape, int anchor) const;

  QString name_;
  std::shared_ptr<StoryContext> context_;
  std::shared_ptr<Story> main_;
  Selection selection_;
  std::shared_ptr<UndoJournal> journal_ = std::make_shared<UndoJournal>(*this);
  // The headers and footers of the sections by the ids TextSection gives them.
  std::map<int, SectionMargins> margins_;
  std::map<const Story*, std::unique_ptr<Layout>> layouts_;
  // The width of the column citing each footnote, which its lines are broken for.
  std::unordered_map<const Story*, double> noteWidths_;
  // The text boxes by their stories, for shapeOfStory: checked at each use, and built again
  // from the shapes when a story is not in it or its box no longer stands for it.
  mutable std::unordered_map<const Story*, std::weak_ptr<Shape>> storyShapes_;
  int lastInlineId_ = 0;
  bool saved_ = true;
  std::uint64_t revision_ = 0;
  KeptFigures figures_;
  // The main text's drawings as last taken, one for each drawing of the list then, and the
  // drawings named in changes since. The layout takes the drawings afresh after every change, a
  // key typed included; reading each of hundreds of scattered shapes costs more than the rest of
  // a small change. Taken again, a drawing in the same place in the list and not named since
  // serves as it was. Forgotten when the text moves the anchors or a change may reach any drawing.
  struct TakenFloats {
    std::vector<const Shape*> shapes;  // only compared: a shape gone is named as it goes
    std::vector<std::optional<FloatingShape>> taken;
    std::vector<const Shape*> named;  // the drawings, whichever of their members was named
    bool valid = false;
  };
  mutable TakenFloats taken_;
};

}  // namespace word::model
