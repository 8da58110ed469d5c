#include "platform/word/document/object_state.h"

#include <algorithm>

#include "platform/word/document/document_model.h"

namespace word::model {
namespace {

// The drawing of the document that holds `s`: the shape at the top of its
// groups, when that is one of the floating shapes or of an inline object's
// drawing; null when it is neither.
std::shared_ptr<Shape> drawingOf(const Document& doc, const Shape& s) {
  const Shape* top = &s;
  while (top->parent) top = top->parent;
  if (doc.shapes.holds(*top)) return std::const_pointer_cast<Shape>(top->shared_from_this());
  for (const auto& [id, object] : doc.inlineObjects) {
    for (const auto& drawing : object.drawing) {
      if (drawing.get() == top) return drawing;
    }
  }
  return nullptr;
}

// The drawings of the document: its floating shapes and its inline objects'.
template <class F>
void forEachDrawing(const Document& doc, F&& f) {
  for (const auto& s : doc.shapes.all()) f(s);
  for (const auto& [id, object] : doc.inlineObjects) {
    for (const auto& s : object.drawing) f(s);
  }
}

}  // namespace

ObjectState ObjectState::tables(const Document& doc) {
  ObjectState state;
  state.set_ = doc.shapes.saved();
  return state;
}

ObjectState ObjectState::marked(const Document& doc) {
  ObjectState state;
  state.setMark_ = doc.shapes.mark();
  return state;
}

void ObjectState::keepSet(const Document& doc) {
  if (!set_) set_ = doc.shapes.saved(setMark_);
}

void ObjectState::keepSetUnlessAdded(const Document& doc, const std::shared_ptr<Shape>& drawing) {
  if (!set_ && !(drawing && doc.shapes.addedSince(setMark_, *drawing))) keepSet(doc);
}

void ObjectState::keepObjects(const Document& doc) {
  if (objects_) return;
  objects_ = doc.inlineObjects;
  lastInlineId_ = doc.lastInlineId_;
  if (addedAfter_) {
    // Those added since were not there before.
    objects_->erase(objects_->upper_bound(*addedAfter_), objects_->end());
    lastInlineId_ = *addedAfter_;
  }
}

void ObjectState::keepObjectsAdding(const Document& doc) {
  if (!objects_ && !addedAfter_) addedAfter_ = doc.lastInlineId_;
}

void ObjectState::keepTree(const std::shared_ptr<Shape>& s,
                           std::vector<std::shared_ptr<Story>>& stories) {
  if (!kept_.insert(s.get()).second) return;
  SavedShape saved{s, *s, std::nullopt};
  saved.properties.anchor.reset();
  if (s->anchor) saved.anchor = Anchor{s->anchor->storyPtr(), s->anchor->start(), s->anchor->end()};
  if (s->text) stories.push_back(s->text);
  shapes_.push_back(std::move(saved));
  for (const auto& item : s->items) keepTree(item, stories);
}

std::vector<std::shared_ptr<Story>> ObjectState::keep(
    const Document& doc, const std::vector<std::shared_ptr<Shape>>& shapes, Set set) {
  std::vector<std::shared_ptr<Story>> stories;
  if (whole_) return stories;
  for (const auto& s : shapes) {
    const auto drawing = drawingOf(doc, *s);
    if (set == Set::MayChange) keepSetUnlessAdded(doc, drawing);
    if (drawing) keepTree(drawing, stories);
  }
  // A shape outside the document's drawings (one cut) is kept as it is.
  for (const auto& s : shapes) keepTree(s, stories);
  return stories;
}

std::vector<std::shared_ptr<Story>> ObjectState::keep(const Document& doc, const Shape& shape,
                                                      Set set) {
  if (whole_) return {};
  if (const auto drawing = drawingOf(doc, shape)) {
    if (set == Set::MayChange) keepSetUnlessAdded(doc, drawing);
    std::vector<std::shared_ptr<Story>> stories;
    keepTree(drawing, stories);
    return stories;
  }
  return keepAll(doc);  // a shape of no drawing: keep everything rather than guess
}

std::vector<std::shared_ptr<Story>> ObjectState::keepAll(const Document& doc) {
  keepSet(doc);
  keepObjects(doc);
  std::vector<std::shared_ptr<Story>> stories;
  forEachDrawing(doc, [&](const std::shared_ptr<Shape>& drawing) { keepTree(drawing, stories); });
  whole_ = true;
  return stories;
}

ObjectState ObjectState::capture(const Document& doc, const ObjectState* also) {
  ObjectState state = tables(doc);
  state.keepAll(doc);
  if (also) {
    std::vector<std::shared_ptr<Story>> unused;
    for (const SavedShape& saved : also->shapes_) state.keepTree(saved.shape, unused);
  }
  return state;
}

bool ObjectState::unchangedIn(const Document& doc) const {
  // A kept copy of the objects or of every shape means a change that may have reached what was
  // there before; the set kept must hold the same shapes (a call on a shape already deleted
  // keeps it, changing nothing).
  if (whole_ || objects_) return false;
  if (set_ ? !std::ranges::equal(set_->shapes(), doc.shapes.all())
           : doc.shapes.all().size() != setMark_.size)
    return false;
  for (const SavedShape& saved : shapes_) {
    if (drawingOf(doc, *saved.shape)) return false;
  }
  return !addedAfter_ || doc.inlineObjects.upper_bound(*addedAfter_) == doc.inlineObjects.end();
}

bool ObjectState::isGoneShapeStory(const Document& doc, const Story& story) const {
  for (const SavedShape& saved : shapes_) {
    if (saved.shape->text.get() == &story) return !drawingOf(doc, *saved.shape);
  }
  return false;
}

void ObjectState::restore(Document& doc) const {
  // The shapes' own properties first: the set's name index is built from the names they had.
  for (const SavedShape& saved : shapes_) {
    Shape& s = *saved.shape;
    s = saved.properties;
    if (saved.anchor) s.anchor.emplace(saved.anchor->story, saved.anchor->start, saved.anchor->end);
  }
  if (set_) {
    doc.shapes.restore(*set_);
  } else {
    doc.shapes.rollBack(setMark_);
  }
  if (objects_) {
    doc.inlineObjects = *objects_;
    doc.lastInlineId_ = lastInlineId_;
  } else if (addedAfter_) {
    doc.inlineObjects.erase(doc.inlineObjects.upper_bound(*addedAfter_), doc.inlineObjects.end());
    doc.lastInlineId_ = *addedAfter_;
  }
  doc.setSaved(false);
}

}  // namespace word::model
