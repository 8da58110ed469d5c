/*
 * Wraps a document's selection for automation callers; the selection itself stays in the document
 * and is fetched anew on each access.
 */
#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

// The selection of a document's window.
class SelectionObject : public AutomationObject<SelectionObject> {
 public:
  SelectionObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<SelectionObject>& members();

  const std::shared_ptr<model::Document>& document() const { return doc_; }
  model::Selection& selection() const { return doc_->selection(); }
  // Picks the layout by the selection's story, so it must be fetched again after a move.
  model::Layout& layout() const { return doc_->layoutFor(selection().span().storyPtr()); }

 private:
  std::shared_ptr<model::Document> doc_;
};

}  // namespace word
