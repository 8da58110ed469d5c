#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/word/text/shape_model.h"

namespace word::model {

class Document;

// A document's floating shapes and inline objects at one moment: the set of
// shapes, the table of objects and every shape's own properties. Putting it
// back restores the same Shape objects in place, so that whoever holds one
// (an automation object, the selection) still holds the shape it meant.
class ObjectState {
 public:
  // The shapes the document holds, and those `also` remembers (shapes a
  // change took out of the document still have properties to put back).
  static ObjectState capture(const Document& doc, const ObjectState* also = nullptr);
  void restore(Document& doc) const;

  // The text boxes' stories among the shapes.
  std::vector<std::shared_ptr<Story>> stories() const;

 private:
  struct Anchor {
    std::shared_ptr<Story> story;
    int start = 0;
    int end = 0;
  };
  // A shape's properties without its anchor, which is kept as positions: a
  // live anchor would follow every later edit and cost each one time.
  struct SavedShape {
    std::shared_ptr<Shape> shape;
    Shape properties;
    std::optional<Anchor> anchor;
  };

  ShapeSet set_;
  InlineObjects objects_;
  int lastInlineId_ = 0;
  std::vector<SavedShape> shapes_;
};

}  // namespace word::model
