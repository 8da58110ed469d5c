#pragma once

#include <QString>
#include <QStringView>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/word/text/char_format.h"
#include "platform/word/text/edit_protection.h"
#include "platform/word/text/gap_buffer.h"
#include "platform/word/text/paragraph_format.h"
#include "platform/word/text/revision_marks.h"
#include "platform/word/text/style_sheet.h"
#include "platform/word/text/table_model.h"
#include "platform/word/text/wrappers.h"

namespace word::model {

constexpr char16_t kParagraphMark = u'\r';
constexpr char16_t kFieldBegin = 0x13;
constexpr char16_t kFieldSeparator = 0x14;
constexpr char16_t kFieldEnd = 0x15;
constexpr char16_t kPageBreak = 0x0C;
constexpr char16_t kColumnBreak = 0x0E;
constexpr char16_t kLineBreak = 0x0B;
// The character that stands for an object in the text (shape_model.h says which).
constexpr char16_t kObjectCharacter = 0x01;

// The compatibility mode of a new document: Word's current layout.
constexpr int kCurrentCompatibilityMode = 15;
// That of a file that names none, which Word lays out as Word 2007 did.
constexpr int kUnnamedCompatibilityMode = 12;

// How a document's window shows it; the text model reads the field switch.
struct ViewOptions {
  bool showFieldCodes = false;
  bool showHiddenText = false;
  bool showParagraphs = false;
  // Revisions shown with their marks (inserted text underlined, deleted text struck through);
  // off, the text shows as it reads once every change is accepted.
  bool showRevisions = true;
  bool displayRulers = true;
  bool displayPageBoundaries = true;  // off, pages follow one another without a gap
  int type = 3;                       // wdPrintView
  int zoom = 100;
};

// What all stories of one document share.
struct StoryContext {
  FormatTable chars;
  ParagraphFormatTable paragraphs;
  TableStore tables;
  StyleSheet styles;
  ViewOptions view;
  // The version of Word whose layout rules the document follows (settings' compatibilityMode):
  // 15 for Word 2013 and later, 14 for 2010, 12 for 2007 and what names none.
  int compatibilityMode = kCurrentCompatibilityMode;
  // Full-width punctuation gives up its blank half beside other punctuation (settings'
  // characterSpacingControl compressing punctuation).
  bool compressPunctuation = false;
  // The markup round runs that characters' formats name (CharFormat::wrappers).
  WrapperTable wrappers;
  // Whether text typed where `wrapper` stands on both sides goes inside it; unset, it goes
  // inside any but a revision.
  std::function<bool(const KeptXml& wrapper)> typingJoins;
  // The objects in the text that are marks (kept markup that shows nothing and takes no room: a
  // bound of a bookmark's or a comment's range), by their ids, each with the range it bounds:
  // both bounds of one range name it alike. Word's text has no character for them: typing,
  // moves and Text pass over them.
  std::unordered_map<std::uint32_t, QString> marks;
  // Whether and by whom edits are recorded as revisions.
  Reviewing reviewing;
  // What a protected paper lets its user change: an edit of what it locks, made by the user or
  // a program (while an EditStep lives), fails before it changes anything.
  EditProtection protection;
};

// The id `f`, a format whose markup round runs is a chain of `from`, has among the formats of
// `to`: the markup is carried over too.
FormatId carryFormat(const CharFormat& f, const WrapperTable& from, StoryContext& to);

// What an edit did, for those that keep state derived from the text.
struct StoryEdit {
  int pos = 0;
  int removed = 0;   // characters removed at pos
  int inserted = 0;  // characters inserted at pos (a format change reports both)
  int marksRemoved = 0;
  int marksInserted = 0;
};

class TextAnchor;
class Story;
struct FieldMatches;  // fields.cpp

// Hears of every change to the cells of the stories it records, with what it
// takes to undo it: insertions once made, removals and changes in place
// before they are made.
class StoryRecorder {
 public:
  virtual ~StoryRecorder() = default;
  virtual void inserted(Story& story, int pos, int n) = 0;
  virtual void removing(Story& story, int start, int end) = 0;
  virtual void overwriting(Story& story, int start, int end) = 0;
};

// One flow of text (the main text, a text box, a header): characters, each
// with its format id. A paragraph mark also carries its paragraph's format,
// a field-begin character its field's view. A story always ends with a
// paragraph mark, which no edit removes. Anchors (ranges, the selection)
// follow the edits.
class Story : public std::enable_shared_from_this<Story> {
 public:
  // A character with its format id and auxiliary value.
  struct Cell {
    char16_t ch = 0;
    FormatId format = 0;
    std::uint32_t aux = 0;  // paragraph format id on marks, view flags on field begins
  };

  explicit Story(std::shared_ptr<StoryContext> context);
  Story(const Story&) = delete;
  Story& operator=(const Story&) = delete;

  int length() const { return static_cast<int>(cells_.size()); }
  char16_t charAt(int pos) const { return cells_[pos].ch; }
  FormatId formatIdAt(int pos) const { return cells_[pos].format; }
  const CharFormat& formatAt(int pos) const { return formats().at(formatIdAt(pos)); }
  QString text(int start, int end) const;

  StoryContext& context() const { return *context_; }
  const std::shared_ptr<StoryContext>& contextPtr() const { return context_; }
  FormatTable& formats() const { return context_->chars; }
  ParagraphFormatTable& paragraphFormats() const { return context_->paragraphs; }

  // Inserts `text` at `pos` in format `format`. CR LF and a lone LF become
  // one paragraph mark, as typed text does; a new paragraph takes the format
  // of the one it splits. A field's result may hold paragraphs, its code not:
  // a mark that would land in a field's code (typed or pasted into it)
  // becomes a line break.
  void insert(int pos, QStringView text, FormatId format);
  // Removes [start, end), never the final paragraph mark. A field is removed
  // whole or not at all: the begin, separator and end characters of a field
  // that reaches out of the span stay, so that what remains is still a field.
  // So does a mark whose range has its other bound outside the span: the
  // range shrinks to what is left of it.
  void remove(int start, int end);
  // Whether the character at `pos` is a mark (StoryContext::marks).
  bool isMark(int pos) const {
    return cells_[pos].ch == kObjectCharacter && !context_->marks.empty() &&
           context_->marks.count(cells_[pos].aux) != 0;
  }
  // Replaces the character at `pos` by `ch`, keeping its format.
  void setChar(int pos, char16_t ch);
  // Applies `edit` to the format of every character of [start, end).
  void editFormat(int start, int end, const std::function<void(CharFormat&)>& edit);

  // The format the insertion point takes at `pos`: that of the character
  // before it in the same paragraph, else that of the character at it. Of the markup round
  // runs it keeps what stands round the text on both sides and typing joins (typingJoins); of a
  // phonetic guide, only what stands between two characters of its base.
  FormatId insertionFormat(int pos) const;
  // The format a new inline picture or drawing takes at `pos`: the insertion
  // point's without its script, raise or lowering, so that it stands on the
  // line as it is, whatever the text before it is.
  FormatId objectFormat(int pos) const;

  // Paragraphs: [start, end) where end is just past the paragraph mark.
  int paragraphStart(int pos) const;
  int paragraphEnd(int pos) const;
  int paragraphCount() const { return static_cast<int>(marks_.size()); }
  int paragraphIndexAt(int pos) const;  // 0-based
  // The same, looked for from paragraph `from` on when `pos` stands there or after it: positions
  // taken in order cost little more than a step each.
  int paragraphIndexAt(int pos, int from) const;
  int paragraphStartByIndex(int index) const;
  int markPosition(int index) const { return marks_[index]; }
  ParagraphFormatId paragraphFormatIdAt(int pos) const { return cells_[paragraphEnd(pos) - 1].aux; }
  const ParagraphFormat& paragraphFormatAt(int pos) const {
    return paragraphFormats().at(paragraphFormatIdAt(pos));
  }
  // Applies `edit` to the formats of the paragraphs that [start, end) touches.
  void editParagraphs(int start, int end, const std::function<void(ParagraphFormat&)>& edit);

  // The auxiliary value of a character: an inline object's id.
  std::uint32_t auxAt(int pos) const { return cells_[pos].aux; }
  void setAux(int pos, std::uint32_t value);

  // The view flag of the field that begins at `pos`.
  bool fieldShowsCode(int beginPos) const;
  void setFieldShowsCode(int beginPos, bool code);
  // Whether the field that begins at `beginPos` came as a simple field (w:fldSimple), which
  // its file gets back as such while it stays simple enough.
  bool fieldIsSimple(int beginPos) const { return (cells_[beginPos].aux & kSimpleField) != 0; }
  void setFieldSimple(int beginPos) { setAux(beginPos, cells_[beginPos].aux | kSimpleField); }
  // A form field's data (w:ffData: its name, a check box's state, a drop-down's entries...) as
  // the file gave it, for the field that begins at `beginPos`: a list of one (kept_lists.h), 0
  // for none. It goes where the field's characters go, copied and pasted with them; as the
  // characters carry its number uncounted, the data is held for as long as the process runs.
  KeptId fieldData(int beginPos) const {
    return KeptId::share(cells_[beginPos].aux >> kFieldDataShift);
  }
  void setFieldData(int beginPos, const KeptId& data);

  // Tells `listener` of every edit; with an `owner`, only for as long as the
  // owner lives, so that short-lived layouts (of pictures) leave nothing
  // behind on the story.
  void addListener(std::function<void(const StoryEdit&)> listener,
                   std::weak_ptr<const void> owner = {});

  // A stamp of its cells: while it stays the same, so do they. Every edit of any story takes a
  // new one, so no two stories share a stamp, and a cache kept by a story's address and stamp
  // cannot take a later story at that address for the one it was made for.
  std::uint64_t edits() const { return edits_; }
  // The field characters fields.cpp matched last, kept with the story; they tell by the count
  // of edits whether they still hold.
  std::shared_ptr<const FieldMatches>& fieldMatches() const { return fieldMatches_; }
  // Where the story's field characters (begins, separators, ends) stand, in order.
  const std::vector<int>& fieldCharacters() const { return fieldChars_; }

  // Whether an edit of [start, end) (an insertion where the span is empty) would be refused: the
  // story is kept as read, or the document's protection locks that stretch.
  bool refusesEdit(int start, int end) const;

  // Tells `recorder` of every change from now on, for as long as it lives.
  // Only a story held by a shared_ptr can be recorded.
  void setRecorder(std::weak_ptr<StoryRecorder> recorder) { recorder_ = std::move(recorder); }

  // The cells as they are, for putting them back later with the calls below,
  // which take cells as they come: no line ends or fields are adjusted.
  std::vector<Cell> cells(int start, int end) const;
  void insertCells(int pos, const std::vector<Cell>& cells);
  void removeCells(int start, int end);
  // Swaps the cells from `pos` on with `cells`; marks stay where they are.
  void swapCells(int pos, std::vector<Cell>& cells);

  // Marks a story whose text is saved as it was read (a note's): a change a user or a program
  // asks for is refused, for saving would drop it.
  void keepAsRead() { keptAsRead_ = true; }

 private:
  friend class TextAnchor;

  // Raises the protected-area error when the document's protection locks [start, end) against
  // the edit under way, or when the story is kept as read.
  void refuseLocked(int start, int end) const;
  void notify(const StoryEdit& edit);
  // The recorder, when one is listening.
  std::shared_ptr<StoryRecorder> recorder() const { return recorder_.lock(); }

  std::shared_ptr<StoryContext> context_;
  GapBuffer<Cell> cells_;
  std::vector<TextAnchor*> anchors_;
  std::vector<int> marks_;       // positions of the paragraph marks, kept in step with the text
  std::vector<int> fieldChars_;  // positions of the field characters, kept alike
  // Takes the field characters of [start, end) into fieldChars_ anew.
  void findFieldCharacters(int start, int end);
  struct Listener {
    std::function<void(const StoryEdit&)> call;
    std::weak_ptr<const void> owner;
    bool owned;
  };
  void dropListenersOfGoneOwners();
  // A deque keeps the listener being told in place when it adds listeners
  // (fitting a text box lays its story out).
  std::deque<Listener> listeners_;
  int notifying_ = 0;  // edits whose listeners are being told
  std::uint64_t edits_;
  std::weak_ptr<StoryRecorder> recorder_;
  mutable std::shared_ptr<const FieldMatches> fieldMatches_;
  bool keptAsRead_ = false;
  // A field begin's auxiliary value: a bit for its showing its code, one for its being simple.
  static constexpr std::uint32_t kShowsCode = 1;
  static constexpr std::uint32_t kSimpleField = 2;
  static constexpr int kFieldDataShift = 2;  // the bits above those two hold the form's data
};

// A span of a story that follows its edits: text inserted before it moves it,
// text inserted inside it widens it, deleted text shrinks it. Text inserted at
// a collapsed span's position goes after it, and at a span's end stays out.
class TextAnchor {
 public:
  TextAnchor(std::shared_ptr<Story> story, int start, int end);
  TextAnchor(const TextAnchor& other);
  TextAnchor& operator=(const TextAnchor& other);
  ~TextAnchor();

  Story& story() const { return *story_; }
  const std::shared_ptr<Story>& storyPtr() const { return story_; }
  int start() const { return start_; }
  int end() const { return end_; }
  bool collapsed() const { return start_ == end_; }
  // Sets both ends, clamped to the story and ordered.
  void set(int start, int end);

 private:
  friend class Story;
  void attach();
  void detach();
  void adjustForInsert(int pos, int n);
  void adjustForRemove(int start, int end);

  std::shared_ptr<Story> story_;
  int start_ = 0;
  int end_ = 0;
  std::size_t slot_ = 0;  // where the story keeps this anchor
};

}  // namespace word::model
