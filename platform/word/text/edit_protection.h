#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace word::model {

class Story;

// How a paper is protected once its protection is enforced, by Document.ProtectionType's values.
enum class ProtectionKind {
  None = -1,
  Revisions = 0,   // every edit is tracked (Reviewing::enforced)
  Comments = 1,    // as Reading; comments alone may be added
  FormFields = 2,  // only form fields' results, and sections left open, change
  Reading = 3,     // only the editable ranges open to the user change
};

// Who an editable range (w:permStart/w:permEnd) is open to: a group (w:edGrp, "everyone") or
// one user (w:ed).
struct RangeEditors {
  QString group;
  QString user;
};

// What a protected paper lets its user change. `ranges` are the editable ranges by the name
// their bounds have among the story's marks (StoryContext::marks); `openSections` tells, for a
// forms paper, whether the section of `main` ended by each inline object (0: the last section)
// is left open.
struct EditProtection {
  ProtectionKind kind = ProtectionKind::None;
  QHash<QString, RangeEditors> ranges;
  std::weak_ptr<const Story> main;
  std::unordered_map<std::uint32_t, bool> openSections;

  // While above 0, nothing is refused: undo and redo put back edits the paper allowed when they
  // were made, whatever stretch of its text they touch.
  int lifted = 0;

  // Whether the paper refuses some edits at all.
  bool restricts() const {
    return kind != ProtectionKind::None && kind != ProtectionKind::Revisions;
  }

  // Lifts the protection while it lives.
  class Lifted {
   public:
    explicit Lifted(EditProtection& protection) : protection_(protection) { ++protection_.lifted; }
    ~Lifted() { --protection_.lifted; }
    Lifted(const Lifted&) = delete;
    Lifted& operator=(const Lifted&) = delete;

   private:
    EditProtection& protection_;
  };
};

// Whether an edit of [start, end) of `story` (an insertion when the span is empty) is refused by
// its document's protection, whose user is the one revisions are recorded under: in a read-only
// or comments paper the span must lie wholly inside one editable range open to everyone or to the
// user, the range's bounds left out; in a forms paper, inside a text form field's result or in a
// section left open.
bool editLocked(const Story& story, int start, int end);

// Whether `pos` stands in the result of a text form field the user fills in: in a paper
// protected for forms the caret goes into it, though a field showing its result is otherwise
// one character.
bool fillsInForm(const Story& story, int pos);

// Where a caret resting at `pos`, after marks, stands so that what it types goes into the
// editable range open to the user that ends among those marks: before that range's end. `pos`
// where none ends there.
int insideOpenRangeEnd(const Story& story, int pos);

}  // namespace word::model
