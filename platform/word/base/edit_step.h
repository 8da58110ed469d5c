#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace word {

// Whoever makes changes, as the undo journals of the documents see it: this thread's own user
// interface, or one program connected to the word processor. Each has its steps under way and
// its custom undo record (Application.UndoRecord), so that one program's open record does not
// swallow another's calls or the user's typing.
struct EditContext {
  int depth = 0;             // EditSteps alive
  std::uint64_t step = 0;    // the number of the step under way
  int recordLevel = 0;       // custom records open, nested
  std::uint64_t record = 0;  // the step the outermost open record makes
  QString recordName;

  // While it lives, `context` is the one in effect on this thread; without one, the thread's own.
  class Use {
   public:
    explicit Use(EditContext& context);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    EditContext* outer_;
  };
  // The context in effect on this thread.
  static EditContext& current();
};

// One user action or automation call, as the undo journals of the documents
// see it: every change made while an EditStep lives is undone as one step.
// Steps nest, so a call that makes other calls is still one step; the
// outermost one decides. While a custom record is open, every step is part
// of the record's one step.
class EditStep {
 public:
  EditStep();
  ~EditStep();
  EditStep(const EditStep&) = delete;
  EditStep& operator=(const EditStep&) = delete;

  // The number of the step under way, 0 between steps.
  static std::uint64_t current();
  // Whether the step under way, if any, is one call's own: no other call, no command and no
  // custom record is around it.
  static bool standsAlone();
  // Runs `done` once the step under way is over: when its outermost EditStep ends, or, for the
  // step of a custom record, when the record ends. The journals drop a step there that left
  // the document as it found it.
  static void whenDone(std::function<void()> done);
};

// Word's custom undo record (Application.UndoRecord) of the context in effect: between
// start and end, everything its caller changes is one step. Records nest; the outermost one
// names the step and ends it. Ending with none open does nothing.
namespace undo_record {
void start(const QString& name);
void end();
// Ends every record the context has open, as a program that goes away leaves them.
void endAll();
}  // namespace undo_record

}  // namespace word
