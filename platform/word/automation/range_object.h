#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/find.h"
#include "platform/word/text/story.h"

namespace word {

// A Range: a span of one story of a document that follows the edits.
class RangeObject : public AutomationObject<RangeObject> {
 public:
  RangeObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
              model::TextAnchor span)
      : AutomationObject(std::move(app)),
        doc_(std::move(doc)),
        span_(std::make_shared<model::TextAnchor>(std::move(span))) {}
  static const MemberTable<RangeObject>& members();

  const std::shared_ptr<model::Document>& document() const { return doc_; }
  model::TextAnchor& span() { return *span_; }

 private:
  std::shared_ptr<model::Document> doc_;
  std::shared_ptr<model::TextAnchor> span_;  // shared with the range's Find
  std::shared_ptr<model::FindState> find_ = std::make_shared<model::FindState>();
};

// Characters, Words or Paragraphs of a span: Count, Item(n), First, Last.
class UnitsObject : public AutomationObject<UnitsObject> {
 public:
  UnitsObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
              model::TextAnchor span, int unit)
      : AutomationObject(std::move(app)),
        doc_(std::move(doc)),
        span_(std::move(span)),
        unit_(unit) {}
  static const MemberTable<UnitsObject>& members();

  int count() const;
  Variant item(int index) const;
  // Paragraphs also answer the members of their format.
  Variant fallback(const QString& member, CallKind kind, const Args& args);

 private:
  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
  int unit_;
};

}  // namespace word
