#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/document/document_model.h"

namespace word {

// Document.Comments, every comment in the order the document gives them, or a comment's
// Replies, those that answer it.
class CommentsObject : public AutomationObject<CommentsObject> {
 public:
  CommentsObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                 std::optional<QString> repliesTo = std::nullopt)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), repliesTo_(std::move(repliesTo)) {}
  static const MemberTable<CommentsObject>& members();

 private:
  // Indexes into the document's comments of those listed.
  std::vector<std::size_t> listed() const;
  Variant item(int index) const;

  std::shared_ptr<model::Document> doc_;
  // The paragraph id of the comment whose replies are listed; nothing for all comments.
  std::optional<QString> repliesTo_;
};

// One comment, by its index among the document's comments, which are read and never change.
class CommentObject : public AutomationObject<CommentObject> {
 public:
  CommentObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                std::size_t index)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), index_(index) {}
  static const MemberTable<CommentObject>& members();

 private:
  const model::Document::Comment& comment() const { return doc_->comments.at(index_); }
  // What it comments on in the main text: between the bounds of its range, or where its
  // reference stands when it has none; 5941 once neither is there.
  model::TextAnchor scope() const;

  std::shared_ptr<model::Document> doc_;
  std::size_t index_;
};

}  // namespace word
