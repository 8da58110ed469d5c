#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/automation/document_revisions.h"
#include "platform/word/text/story.h"

namespace word {

// The revisions of a span: of the whole main text (Document.Revisions) or those that reach
// into a range or the selection (Range.Revisions).
class RevisionsObject : public AutomationObject<RevisionsObject> {
 public:
  RevisionsObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                  model::TextAnchor span)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), span_(std::move(span)) {}
  static const MemberTable<RevisionsObject>& members();

 private:
  std::vector<RevisionSpan> list() const;
  Variant item(int index) const;

  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
};

// One revision: what it recorded, held by an anchor on the text it covers, which follows the
// edits; once accepted, rejected or undone it is gone, and its members raise 5941.
class RevisionObject : public AutomationObject<RevisionObject> {
 public:
  RevisionObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                 model::TextAnchor span, RevisionSpan revision)
      : AutomationObject(std::move(app)),
        doc_(std::move(doc)),
        span_(std::move(span)),
        revision_(std::move(revision)) {}
  static const MemberTable<RevisionObject>& members();

 private:
  // The revision as the text holds it now.
  RevisionSpan current() const;

  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
  RevisionSpan revision_;
};

// The revisions that reach into `span` of `doc`.
Variant revisionsObject(const std::shared_ptr<model::Application>& app,
                        const std::shared_ptr<model::Document>& doc, const model::TextAnchor& span);

}  // namespace word
