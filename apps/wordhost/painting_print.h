#pragma once

#include <cstdint>

#include "platform/word/text/shape_model.h"
#include "platform/word/text/story.h"

namespace wordhost {

// A print of what painting something depends on: two prints that differ tell that its painting
// may have changed; equal ones that it has not (save a collision of 64-bit hashes).
class PaintingPrint {
 public:
  // A shape as it paints: its geometry, outline, fill, picture, text effect, its text box's
  // text with the objects that text holds, and its members. Not its name, wrapping or anchor,
  // which move it or the text round it and show there.
  void add(const word::model::Shape& shape, const word::model::InlineObjects& objects);
  // A story's characters with their formats and the objects they stand for.
  void add(const word::model::Story& story, const word::model::InlineObjects& objects);
  // An inline object: its size, picture, drawing and what it shows.
  void add(const word::model::InlineObject& object, const word::model::InlineObjects& objects);
  void add(std::uint64_t value);
  void add(double value);
  void add(const QString& text);

  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// A print of what a drawing paints: the shapes it paints one after another, each with all its
// painting depends on. A group that neither turns nor mirrors its members paints each of them
// just as it would paint alone, so drawings grouped paint alike before and after. Prints of runs
// of drawings painted one after another are put together with `then`: two runs whose prints are
// alike, placed from the same point, paint the same pixels (save a collision of 64-bit hashes).
struct PaintedPrint {
  std::uint64_t value = 0;
  std::uint64_t weight = 1;  // what the print of a run painted before it is multiplied by
  // What this paints, then what `next` paints.
  PaintedPrint then(const PaintedPrint& next) const {
    return {value * next.weight + next.value, weight * next.weight};
  }
  bool operator==(const PaintedPrint&) const = default;
};

// The print of what the drawing `shape` of `doc` paints. Its document keeps it until it hears of
// a change to the drawing; its text boxes' text, which changes without the drawing being named,
// is checked on each use by the stories' count of edits.
PaintedPrint drawingPrint(const word::model::Document& doc, const word::model::Shape& shape);

}  // namespace wordhost
