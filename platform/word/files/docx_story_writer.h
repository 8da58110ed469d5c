#pragma once

#include <QPointF>
#include <QXmlStreamWriter>
#include <optional>
#include <span>
#include <vector>

#include "platform/word/document/document_model.h"

namespace word::docx {

class DrawingWriter;
class KeptWriter;

// A floating shape where it hangs in the text: `order` is its place in the
// document's shapes, which the order in the text need not follow.
struct AnchoredShape {
  int position = 0;
  int order = 0;
  const model::Shape* shape = nullptr;
  // For a shape placed by its character or its line: its place measured from its column and
  // from the top of its paragraph as the document lays it out. Other readers take a drawing
  // placed by its character or line apart, the shapes of a group one way and its text boxes
  // another, so they are shown this place instead.
  std::optional<QPointF> byColumnAndParagraph;
};

// The floating shapes of `doc` by their place in the main text (shapes at
// one place in the order they were made).
std::vector<AnchoredShape> anchoredShapes(const model::Document& doc);
// The same, with the place of those placed by their character or line worked out by the layout
// of the main text.
std::vector<AnchoredShape> laidOutAnchoredShapes(model::Document& doc);

// Writes the paragraphs (w:p) of `story`. Each character keeps its place:
// runs split where the format changes, field characters become w:fldChar,
// characters XML cannot hold go into our namespace, and inline objects and
// the `anchored` shapes (sorted by position) become drawings. `lineHeight`,
// when above 0, is written as the exact height of every line. Kept markup
// is written back as read; `kept`, for the main text, makes the
// relationships it names again.
void writeStory(QXmlStreamWriter& xml, const model::Story& story, DrawingWriter& drawings,
                std::span<const AnchoredShape> anchored = {}, double lineHeight = 0,
                KeptWriter* kept = nullptr);

}  // namespace word::docx
