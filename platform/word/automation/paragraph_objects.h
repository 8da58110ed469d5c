#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/story.h"

namespace word {

// The format of the paragraphs a span touches: reading gives their common
// value (wdUndefined when they differ), writing changes them all.
class ParagraphFormatObject : public Dispatch {
 public:
  ParagraphFormatObject(std::shared_ptr<model::Application> app, model::TextAnchor span)
      : app_(std::move(app)), span_(std::move(span)) {}
  Variant invoke(const QString& member, CallKind kind, const Args& args) override;

 private:
  std::shared_ptr<model::Application> app_;
  model::TextAnchor span_;
};

// The tab stops of the paragraphs a span touches (those of the first one are read).
class TabStopsObject : public AutomationObject<TabStopsObject> {
 public:
  TabStopsObject(std::shared_ptr<model::Application> app, model::TextAnchor span)
      : AutomationObject(std::move(app)), span_(std::move(span)) {}
  static const MemberTable<TabStopsObject>& members();

 private:
  model::TextAnchor span_;
};

// One paragraph: its Range covers the text and the paragraph mark; it also
// answers the members of its format.
class ParagraphObject : public AutomationObject<ParagraphObject> {
 public:
  ParagraphObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                  model::TextAnchor span)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), span_(std::move(span)) {}
  static const MemberTable<ParagraphObject>& members();
  Variant fallback(const QString& member, CallKind kind, const Args& args);

 private:
  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
};

// The Style of the paragraphs of `span` of `doc`: reading gives the name of their paragraph style
// (empty when they differ); writing, by a name or one of Word's built-in style numbers, gives them
// that style (5941 for one the document does not have).
Variant paragraphStyleMember(model::Document& doc, model::TextAnchor& span, CallKind kind,
                             const Args& args);

// A ParagraphFormat object for the paragraphs of `span`.
Variant paragraphFormatOf(const std::shared_ptr<model::Application>& app,
                          const model::TextAnchor& span);

}  // namespace word
