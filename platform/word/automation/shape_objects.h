#pragma once

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/shape_model.h"

namespace word {

using ShapeList = std::vector<std::shared_ptr<model::Shape>>;

// Document.Shapes: the top-level floating shapes in the order they were made.
class ShapesObject : public AutomationObject<ShapesObject> {
 public:
  ShapesObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<ShapesObject>& members();
  const std::shared_ptr<model::Document>& document() const { return doc_; }

 private:
  std::shared_ptr<model::Document> doc_;
};

// A Shape, a ShapeRange or a group's GroupItems: one or more shapes that
// answer the same members. Reading gives the first shape's value; writing
// changes them all.
class ShapeRangeObject : public AutomationObject<ShapeRangeObject> {
 public:
  ShapeRangeObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc,
                   ShapeList shapes)
      : AutomationObject(std::move(app)), doc_(std::move(doc)), shapes_(std::move(shapes)) {}
  static const MemberTable<ShapeRangeObject>& members();

  const std::shared_ptr<model::Document>& document() const { return doc_; }
  const ShapeList& shapes() const { return shapes_; }
  model::Shape& first() const;
  // A property set or an editing call is recorded for undo, and marks the
  // document changed.
  void beforeCall(const QString& member, CallKind kind) const;
  void changedBy(const QString& member, CallKind kind) const;

 private:
  std::shared_ptr<model::Document> doc_;
  ShapeList shapes_;
};

// The shapes a Shapes.Range argument names: one name or index, or an array of them.
ShapeList shapesNamed(model::Document& doc, const Variant& which);
Variant shapeObject(const std::shared_ptr<model::Application>& app,
                    const std::shared_ptr<model::Document>& doc, ShapeList shapes);

}  // namespace word
