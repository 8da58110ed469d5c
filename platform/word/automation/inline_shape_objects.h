#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/story.h"

namespace word {

// The inline objects of a span: Count, Item, AddPicture, AddOLEObject.
class InlineShapesObject : public AutomationObject<InlineShapesObject> {
 public:
  InlineShapesObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                     model::TextAnchor span)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), span_(std::move(span)) {}
  static const MemberTable<InlineShapesObject>& members();

 private:
  std::vector<int> positions() const;

  std::shared_ptr<model::Document> doc_;
  model::TextAnchor span_;
};

// One inline object, held by an anchor on its character.
class InlineShapeObject : public AutomationObject<InlineShapeObject> {
 public:
  InlineShapeObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                    model::TextAnchor at)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), at_(std::move(at)) {}
  static const MemberTable<InlineShapeObject>& members();
  // Resizing the object changes the document; its other edits go through the text.
  void beforeCall(const QString&, CallKind kind) const {
    if (kind == CallKind::Put) doc_->journal().objectsChanging();
  }
  void changedBy(const QString&, CallKind kind) const {
    if (kind == CallKind::Put) doc_->setSaved(false);
  }

 private:
  model::InlineObject& object() const;

  std::shared_ptr<model::Document> doc_;
  model::TextAnchor at_;
};

// Turns a floating shape into an inline object at its anchor: a picture
// stays a picture, anything else becomes an embedded drawing of it.
Variant convertToInlineShape(const std::shared_ptr<model::Application>& app,
                             const std::shared_ptr<model::Document>& doc,
                             const std::shared_ptr<model::Shape>& shape);

}  // namespace word
