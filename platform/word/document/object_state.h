#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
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
  // A copy of the set of shapes alone.
  static ObjectState tables(const Document& doc);
  // Where the set of shapes stands alone, for a step that keeps what it is
  // about to change as it goes (keepObjectsAdding, keep, keepAll): adding
  // shapes, or changing those it added, costs no copy of the set; the first
  // change that may reach a shape there before keeps the set as it was then.
  static ObjectState marked(const Document& doc);
  // Keeps the table of inline objects, where not kept yet.
  void keepObjects(const Document& doc);
  // Before inline objects are added, which changes none already there: only
  // the last id is kept (those added get higher ones), so that adding an
  // object to a long document costs no copy of all the others.
  void keepObjectsAdding(const Document& doc);
  // Whether a change may reach the set of shapes (add to it, take out of it,
  // rename) or leaves it as it is, changing properties of shapes alone: then
  // the set needs no copy, whichever shapes the change touches.
  enum class Set { MayChange, Unchanged };
  // Keeps the drawings that hold any of `shapes` (the whole drawing: a
  // member's change may move its group), where not kept yet; returns the
  // text boxes' stories among those it kept.
  std::vector<std::shared_ptr<Story>> keep(const Document& doc,
                                           const std::vector<std::shared_ptr<Shape>>& shapes,
                                           Set set = Set::MayChange);
  std::vector<std::shared_ptr<Story>> keep(const Document& doc, const Shape& shape,
                                           Set set = Set::MayChange);
  // Keeps every shape the document holds, where not kept yet.
  std::vector<std::shared_ptr<Story>> keepAll(const Document& doc);
  bool whole() const { return whole_; }
  // Whether a copy of the set of shapes is kept, and how many shapes' own
  // properties are.
  bool keepsSet() const { return set_.has_value(); }
  std::size_t keptShapes() const { return shapes_.size(); }
  void restore(Document& doc) const;
  // Whether `doc`'s shapes and objects are as they were when this was marked: what changed
  // since then were only shapes added since, which are gone again.
  bool unchangedIn(const Document& doc) const;
  // Whether `story` is the text of a shape kept here that `doc` no longer holds.
  bool isGoneShapeStory(const Document& doc, const Story& story) const;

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

  // Keeps `shape` and its members where not kept yet, with their stories.
  void keepTree(const std::shared_ptr<Shape>& shape, std::vector<std::shared_ptr<Story>>& stories);

  // Keeps the set of shapes as it was at the mark, where not kept yet.
  void keepSet(const Document& doc);
  // Keeps the set unless `drawing` is a shape added since the mark.
  void keepSetUnlessAdded(const Document& doc, const std::shared_ptr<Shape>& drawing);

  std::optional<ShapeSet::Saved> set_;
  ShapeSet::Mark setMark_;                // where the set stood, while set_ is not kept
  std::optional<InlineObjects> objects_;  // kept by a change that may touch the table
  std::optional<int> addedAfter_;         // the last id before objects were added
  int lastInlineId_ = 0;
  std::vector<SavedShape> shapes_;
  std::unordered_set<const Shape*> kept_;
  bool whole_ = false;  // every shape the document held is kept
};

}  // namespace word::model
