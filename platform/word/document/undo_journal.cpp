/*
 * Records a document's edits as steps and plays them backwards and forwards. Text changes come in
 * through record(), and changes to shapes and tables through objectsBefore(), which keeps the
 * objects' state from before them; both go into the step that openStep() gives for the current
 * EditStep. When that edit step ends, stepOver() drops a step that came to nothing or joins
 * continued typing. The first done_ entries of steps_ can be undone and the rest redone, so undo()
 * and redo() move that border.
 */
#include "platform/word/document/undo_journal.h"

#include "platform/word/base/edit_step.h"
#include "platform/word/document/document_model.h"

namespace word::model {

namespace {

// Saving writes a header or footer back as read while it is unchanged, so these flags have to go
// back and forth with the edits.
std::vector<std::pair<std::shared_ptr<Margin>, bool>> marginStates(const Document& doc) {
  std::vector<std::pair<std::shared_ptr<Margin>, bool>> states;
  for (const auto& margin : doc.margins()) states.emplace_back(margin, margin->changed);
  return states;
}

void setMarginStates(const std::vector<std::pair<std::shared_ptr<Margin>, bool>>& states) {
  for (const auto& [margin, changed] : states) margin->changed = changed;
}

}  // namespace

// Turns the change into its own opposite, so one call serves both undo and redo. Three cells
// inserted at 5 are taken out and kept here as Removed; the next flip puts them back at 5 and sets
// inserted to 3 again. An overwrite swaps its cells with the story's and keeps its kind.
void UndoJournal::Change::flip() {
  // What is put back or taken away again was an edit the paper allowed when it was made.
  const EditProtection::Lifted lifted(story->context().protection);
  switch (kind) {
    case Kind::Inserted:
      cells = story->cells(pos, pos + inserted);
      story->removeCells(pos, pos + inserted);
      kind = Kind::Removed;
      break;
    case Kind::Removed:
      story->insertCells(pos, cells);
      inserted = static_cast<int>(cells.size());
      cells.clear();
      kind = Kind::Inserted;
      break;
    case Kind::Overwritten:
      story->swapCells(pos, cells);
      break;
  }
}

void UndoJournal::start() {
  stop();
  recording_ = true;
}

void UndoJournal::stop() {
  steps_.clear();
  done_ = 0;
  // A serial left standing would make openStep() return the back of an empty list.
  openSerial_ = 0;
  recording_ = false;
}

UndoJournal::Step& UndoJournal::openStep() {
  const std::uint64_t serial = EditStep::current();
  // Serial 0 means no edit step is under way, and such a change gets a step of its own.
  if (serial != 0 && serial == openSerial_) return steps_.back();
  // A new edit ends the chance to redo: with five steps and done_ at 3, the last two go.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  if (steps_.size() == kMaxSteps) steps_.pop_front();
  steps_.emplace_back();
  done_ = steps_.size();
  openSerial_ = serial;
  steps_.back().listsFrom = doc_.lists.nextId();
  steps_.back().marginsBefore = marginStates(doc_);
  if (serial != 0) {
    // The journal is held weakly, as it may be gone by the time the edit step ends.
    EditStep::whenDone([journal = weak_from_this(), serial] {
      if (const auto j = journal.lock()) j->stepOver(serial);
    });
  }
  return steps_.back();
}

void UndoJournal::stepOver(std::uint64_t serial) {
  // An undo, a stop or a later step in between means the last step is no longer the one this
  // serial opened.
  if (serial != openSerial_ || steps_.empty() || done_ != steps_.size()) return;
  if (!changedNothing(steps_.back())) {
    joinTyping();
    return;
  }
  steps_.pop_back();
  done_ = steps_.size();
  openSerial_ = 0;
}

// Merges the last step into the one before when its typing began at the caret where the earlier
// typing ended: A to B and B to C become A to C. Moving the changes is enough, because a typed
// step has no object state and the earlier step's list and header marks already reach back
// further.
void UndoJournal::joinTyping() {
  if (steps_.size() < 2) return;
  Step& last = steps_.back();
  Step& before = steps_[steps_.size() - 2];
  if (!last.typed || !before.typed || last.typed->from != before.typed->to) return;
  before.changes.insert(before.changes.end(), std::make_move_iterator(last.changes.begin()),
                        std::make_move_iterator(last.changes.end()));
  before.typed->to = last.typed->to;
  steps_.pop_back();
  done_ = steps_.size();
  openSerial_ = 0;
}

std::optional<UndoJournal::Caret> UndoJournal::caret() const {
  Selection& sel = doc_.selection();
  if (!sel.collapsed() || sel.hasShapesSelected()) return std::nullopt;
  return Caret{&sel.story(), sel.start(), sel.typingFormat(), sel.placements()};
}

// The typing of one step goes on where its last typing left off, or the step is no typing.
void UndoJournal::typing(const std::function<void()>& type) {
  const std::uint64_t serial = EditStep::current();
  if (!listening() || serial == 0 || EditContext::current().recordLevel > 0) {
    type();
    return;
  }
  const std::optional<Caret> from = caret();
  typing_ = true;
  try {
    type();
  } catch (...) {
    typing_ = false;
    throw;
  }
  typing_ = false;
  // Nothing was recorded under this serial, so there is no step to mark as typing.
  if (serial != openSerial_ || done_ != steps_.size()) return;
  Step& step = steps_.back();
  const std::optional<Caret> to = caret();
  if (step.other || !to || (step.typed && step.typed->to != from)) {
    step.other = true;
    step.typed.reset();
    return;
  }
  // The start is empty when typing replaced a selection. Such a step cannot join the one before
  // it, but later typing can still join on to it.
  step.typed = Typed{step.typed ? step.typed->from : from, *to};
}

bool UndoJournal::changedNothing(const Step& step) const {
  // A step without object state holds text changes and is kept, even if they cancel out.
  if (!step.before || !step.before->unchangedIn(doc_)) return false;
  // Text changed only in shapes that came and went again within the step.
  for (const Change& c : step.changes) {
    if (!step.before->isGoneShapeStory(doc_, *c.story)) return false;
  }
  return true;
}

void UndoJournal::record(Change change) {
  Step& step = openStep();
  if (!typing_) {
    step.other = true;
    step.typed.reset();
  }
  step.changes.push_back(std::move(change));
}

// Only the count is needed here, since flip() takes the cells from the story; removing() and
// overwriting() must copy theirs before the change.
void UndoJournal::inserted(Story& story, int pos, int n) {
  if (listening()) record({Change::Kind::Inserted, story.shared_from_this(), pos, n, {}});
}

void UndoJournal::removing(Story& story, int start, int end) {
  if (listening()) {
    record({Change::Kind::Removed, story.shared_from_this(), start, 0, story.cells(start, end)});
  }
}

void UndoJournal::overwriting(Story& story, int start, int end) {
  if (listening()) {
    record(
        {Change::Kind::Overwritten, story.shared_from_this(), start, 0, story.cells(start, end)});
  }
}

ObjectState& UndoJournal::objectsBefore() {
  Step& step = openStep();
  step.other = true;
  step.typed.reset();
  if (!step.before) {
    step.before = std::make_unique<ObjectState>(ObjectState::marked(doc_));
    // Marks where the object state falls among the text changes. With three changes before it and
    // two after, undo flips the fifth and fourth, restores the objects, then flips the third to
    // the first.
    step.beforeAt = step.changes.size();
  }
  return *step.before;
}

void UndoJournal::recordStories(const std::vector<std::shared_ptr<Story>>& stories) {
  for (const auto& story : stories) doc_.recordStory(*story);
}

void UndoJournal::objectsChanging() {
  doc_.shapesChanging();
  if (!listening()) return;
  ObjectState& before = objectsBefore();
  if (!before.whole()) recordStories(before.keepAll(doc_));
}

void UndoJournal::shapesChanging(const std::vector<std::shared_ptr<Shape>>& shapes) {
  doc_.shapesChanging(shapes);
  if (listening()) recordStories(objectsBefore().keep(doc_, shapes));
}

void UndoJournal::tablesChanging() {
  doc_.shapesAdding();
  if (listening()) objectsBefore().keepObjectsAdding(doc_);
}

void UndoJournal::shapeChanging(const Shape& shape) {
  doc_.shapeChanging(shape);
  if (listening()) recordStories(objectsBefore().keep(doc_, shape));
}

void UndoJournal::shapePropertiesChanging(const std::vector<std::shared_ptr<Shape>>& shapes) {
  doc_.shapesChanging(shapes);
  if (listening()) recordStories(objectsBefore().keep(doc_, shapes, ObjectState::Set::Unchanged));
}

void UndoJournal::shapePropertiesChanging(const Shape& shape) {
  doc_.shapeChanging(shape);
  if (listening()) recordStories(objectsBefore().keep(doc_, shape, ObjectState::Set::Unchanged));
}

const ObjectState* UndoJournal::lastStepObjects() const {
  if (steps_.empty() || done_ != steps_.size()) return nullptr;
  return steps_.back().before.get();
}

bool UndoJournal::undo() {
  if (done_ == 0) return false;
  Step& step = steps_[done_ - 1];
  const auto range = doc_.selection().shapeRange();
  replaying_ = true;
  // Captured before anything is flipped, while the document still shows the step's full result,
  // and kept for later redos.
  if (step.before && !step.after) {
    step.after = std::make_unique<ObjectState>(ObjectState::capture(doc_, step.before.get()));
  }
  auto& changes = step.changes;
  for (std::size_t i = changes.size(); i > step.beforeAt; --i) changes[i - 1].flip();
  if (step.before) {
    doc_.shapesChanging();
    step.before->restore(doc_);
  }
  for (std::size_t i = step.beforeAt; i > 0; --i) changes[i - 1].flip();
  // Lists made since the step opened have ids from listsFrom on; they are set aside for redo.
  step.listsUndone = doc_.lists.takeFrom(step.listsFrom);
  step.marginsAfter = marginStates(doc_);
  setMarginStates(step.marginsBefore);
  replaying_ = false;
  --done_;
  // A further change in the same edit step must open a new step instead of adding to one already
  // undone.
  openSerial_ = 0;
  // Typing after an undo is a step of its own, not more of the typing before it.
  if (done_ > 0) steps_[done_ - 1].typed.reset();
  placeSelection(step, true, range);
  return true;
}

bool UndoJournal::redo() {
  if (done_ == steps_.size()) return false;
  Step& step = steps_[done_];
  const auto range = doc_.selection().shapeRange();
  replaying_ = true;
  // All text changes come first, oldest to newest, because the state restored next was captured
  // with the whole step done.
  for (Change& c : step.changes) c.flip();
  if (step.after) {
    doc_.shapesChanging();
    step.after->restore(doc_);
  }
  for (auto& [id, list] : step.listsUndone) doc_.lists.restore(id, std::move(list));
  step.listsUndone.clear();
  setMarginStates(step.marginsAfter);
  replaying_ = false;
  ++done_;
  openSerial_ = 0;
  step.typed.reset();
  placeSelection(step, false, range);
  return true;
}

void UndoJournal::placeSelection(const Step& step, bool undone,
                                 const std::vector<std::shared_ptr<Shape>>& range) {
  Selection& sel = doc_.selection();
  // Shapes selected or typed in that are no longer there leave the
  // selection at their anchor in the main text.
  for (const auto& s : range) {
    if (!doc_.shapes.holds(*s)) {
      sel.leaveShapes(range);
      break;
    }
  }
  if (step.changes.empty()) return;
  // Undone, the first change is the last one made; done again, the last.
  const Change& last = undone ? step.changes.front() : step.changes.back();
  // A change in another story leaves the selection where it is.
  if (last.story.get() != &sel.story()) return;
  sel.setRange(last.caret(), last.caret());
}

}  // namespace word::model
