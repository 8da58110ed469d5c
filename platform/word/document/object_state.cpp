#include "platform/word/document/object_state.h"

#include <unordered_set>

#include "platform/word/document/document_model.h"

namespace word::model {
namespace {

void collect(const std::shared_ptr<Shape>& s, std::unordered_set<const Shape*>& seen,
             std::vector<std::shared_ptr<Shape>>& out) {
  if (!seen.insert(s.get()).second) return;
  out.push_back(s);
  for (const auto& item : s->items) collect(item, seen, out);
}

}  // namespace

ObjectState ObjectState::capture(const Document& doc, const ObjectState* also) {
  ObjectState state;
  state.set_ = doc.shapes;
  state.objects_ = doc.inlineObjects;
  state.lastInlineId_ = doc.lastInlineId_;
  std::unordered_set<const Shape*> seen;
  std::vector<std::shared_ptr<Shape>> shapes;
  for (const auto& s : doc.shapes.all()) collect(s, seen, shapes);
  for (const auto& [id, object] : doc.inlineObjects) {
    for (const auto& s : object.drawing) collect(s, seen, shapes);
  }
  if (also) {
    for (const SavedShape& saved : also->shapes_) collect(saved.shape, seen, shapes);
  }
  state.shapes_.reserve(shapes.size());
  for (auto& s : shapes) {
    SavedShape saved{s, *s, std::nullopt};
    saved.properties.anchor.reset();
    if (s->anchor) saved.anchor = Anchor{s->anchor->storyPtr(), s->anchor->start(), s->anchor->end()};
    state.shapes_.push_back(std::move(saved));
  }
  return state;
}

void ObjectState::restore(Document& doc) const {
  doc.shapes = set_;
  doc.inlineObjects = objects_;
  doc.lastInlineId_ = lastInlineId_;
  for (const SavedShape& saved : shapes_) {
    Shape& s = *saved.shape;
    s = saved.properties;
    if (saved.anchor) s.anchor.emplace(saved.anchor->story, saved.anchor->start, saved.anchor->end);
  }
  doc.setSaved(false);
}

std::vector<std::shared_ptr<Story>> ObjectState::stories() const {
  std::vector<std::shared_ptr<Story>> out;
  for (const SavedShape& saved : shapes_) {
    if (saved.properties.text) out.push_back(saved.properties.text);
  }
  return out;
}

}  // namespace word::model
