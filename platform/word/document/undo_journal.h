#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/word/document/object_state.h"
#include "platform/word/document/section_margins.h"
#include "platform/word/text/list_model.h"
#include "platform/word/text/story.h"

namespace word::model {

class Document;

// A document's undo and redo. Every change the document's stories hear of is
// kept as what it takes to undo it (the cells removed or overwritten, where
// cells went in); the changes made during one EditStep form one step, and a
// change made outside any is a step of its own. A step that changes floating
// shapes or inline objects also keeps those as they were when it first
// announced such a change (objectsChanging), and as it left them. A step
// that, once over, has left the document as it found it (shapes added and
// deleted again, as a command's temporary marks are) is not kept: the
// document's history is then as it was before. A step of typing alone goes
// into the typing step before it, as one entry of typing.
class UndoJournal : public StoryRecorder, public std::enable_shared_from_this<UndoJournal> {
 public:
  explicit UndoJournal(Document& doc) : doc_(doc) {}

  // Starts recording afresh, with nothing to undo; stop() forgets every
  // step and records nothing until the next start.
  void start();
  void stop();
  bool recording() const { return recording_; }

  // Undoes the last step done, or does again the last step undone; false
  // when there is none. A new step drops the steps undone.
  bool undo();
  bool redo();
  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }

  // To be called before floating shapes or inline objects change; the
  // second form before `shapes` change, or leave the set of shapes, or are
  // renamed; the third before properties of `shapes` alone change, which
  // leaves the set of shapes as it is. Each moves the document's revision
  // first, recording or not.
  void objectsChanging();
  void shapesChanging(const std::vector<std::shared_ptr<Shape>>& shapes);
  void shapeChanging(const Shape& shape);
  void shapePropertiesChanging(const std::vector<std::shared_ptr<Shape>>& shapes);
  void shapePropertiesChanging(const Shape& shape);
  // The shapes and objects the last step done keeps as they were before it,
  // if it changed any.
  const ObjectState* lastStepObjects() const;
  // Before shapes or inline objects are added, which changes none already there.
  void tablesChanging();

  // Runs `type`, which types at the selection as the user's keys do (Backspace and Delete, which
  // correct the typing, among them). A step that does nothing
  // but such typing is joined, once over, to the step before it when that one did nothing but
  // typing too and left the caret where this one's typing began, in the format it takes there:
  // typing is one step until the caret moves, the format changes, or something else changes the
  // document. A custom undo record's step stays its own.
  void typing(const std::function<void()>& type);

  void inserted(Story& story, int pos, int n) override;
  void removing(Story& story, int start, int end) override;
  void overwriting(Story& story, int start, int end) override;

  // The most steps kept; older ones are forgotten.
  static constexpr std::size_t kMaxSteps = 5000;

 private:
  // One change to a story. Flipping it undoes it when it is in effect and
  // does it again when it was undone. Cells inserted are only counted (typing
  // costs no copy); those removed or overwritten are kept to put back.
  struct Change {
    enum class Kind { Inserted, Removed, Overwritten };
    Kind kind;
    std::shared_ptr<Story> story;
    int pos;
    int inserted = 0;
    std::vector<Story::Cell> cells;
    void flip();
    // Where the caret goes once the change has been flipped.
    int caret() const { return kind == Kind::Inserted ? pos + inserted : pos; }
  };
  // Where typing goes on: a caret's story and place, the format it gives typed text, and how
  // often the selection had been placed when it stood there.
  struct Caret {
    const Story* story = nullptr;
    int pos = 0;
    FormatId format = 0;
    std::uint64_t placements = 0;
    bool operator==(const Caret&) const = default;
  };
  // The typing of a step that has done nothing else: where the caret stood when it began (unset
  // when text or shapes were selected) and where it left the caret.
  struct Typed {
    std::optional<Caret> from;
    Caret to;
  };
  struct Step {
    std::vector<Change> changes;
    std::optional<Typed> typed;
    bool other = false;                   // it changed more than typing did
    std::unique_ptr<ObjectState> before;  // shapes and objects when first announced
    std::size_t beforeAt = 0;             // the changes made before that
    std::unique_ptr<ObjectState> after;   // as the step left them, kept once undone
    // The lists the step made are those from this id on; undone, they are kept here.
    int listsFrom = 0;
    std::vector<std::pair<int, DocumentList>> listsUndone;
    // Whether each header and footer had been changed since it was read, before the step and,
    // once undone, after it: undone, one the step changed is written back as read again.
    std::vector<std::pair<std::shared_ptr<Margin>, bool>> marginsBefore;
    std::vector<std::pair<std::shared_ptr<Margin>, bool>> marginsAfter;
  };

  bool listening() const { return recording_ && !replaying_; }
  Step& openStep();
  // The EditStep `serial` is over: its step goes when it changed nothing.
  void stepOver(std::uint64_t serial);
  bool changedNothing(const Step& step) const;
  // The last step, over, goes into the one before it when both are typing and the one goes on
  // where the other left off.
  void joinTyping();
  std::optional<Caret> caret() const;
  // The open step's state before its first change of shapes or objects.
  ObjectState& objectsBefore();
  // Text boxes that came in without the document's stories (pasted or
  // copied ones) are recorded from now on.
  void recordStories(const std::vector<std::shared_ptr<Story>>& stories);
  void record(Change change);
  // Puts the selection out of the shapes of `range` (those it was in) that
  // are gone, and where the step's last change left its text.
  void placeSelection(const Step& step, bool undone,
                      const std::vector<std::shared_ptr<Shape>>& range);

  Document& doc_;
  std::deque<Step> steps_;
  std::size_t done_ = 0;          // steps in effect, the first ones of steps_
  std::uint64_t openSerial_ = 0;  // the EditStep the last step belongs to
  bool recording_ = false;
  bool replaying_ = false;
  bool typing_ = false;  // while typing() runs its typing
};

}  // namespace word::model
