#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/story.h"

namespace word {

// Document.Footnotes or Document.Endnotes: the notes the main text cites, in the order of their
// references.
class NotesObject : public AutomationObject<NotesObject> {
 public:
  NotesObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
              bool endnotes)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), endnotes_(endnotes) {}
  static const MemberTable<NotesObject>& members();

 private:
  Variant item(int index) const;

  std::shared_ptr<model::Document> doc_;
  bool endnotes_;
};

// One footnote or endnote, held by its text: its reference is found where it stands now.
class NoteObject : public AutomationObject<NoteObject> {
 public:
  NoteObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
             bool endnote, std::shared_ptr<model::Story> note)
      : AutomationObject(std::move(app)),
        doc_(std::move(doc)),
        endnote_(endnote),
        note_(std::move(note)) {}
  static const MemberTable<NoteObject>& members();

 private:
  // Where its reference stands in the main text; 5941 once the text no longer cites it.
  int reference() const;

  std::shared_ptr<model::Document> doc_;
  bool endnote_;
  std::shared_ptr<model::Story> note_;
};

}  // namespace word
