#include "platform/word/document/shape_anchoring.h"

#include <optional>

#include "platform/word/layout/layout.h"

namespace word::model {
namespace {

// Word's number for a place measured from the anchor's paragraph.
constexpr int kRelativeToParagraph = 2;

// Where the shape's place counts from, as the main text's layout places it. The layout takes
// the shapes afresh only when the document's count of changes has moved since it last did.
std::optional<FloatOrigin> originOf(Document& doc, const Shape& shape) {
  return doc.layoutFor(doc.mainStory()).floatOrigin(&shape);
}

// Whether two shapes are measured from the same place: the same anchor's paragraph (its very
// character, for a place measured from it) and the same frames.
bool sameFrame(const Story& story, const Shape& a, const Shape& b) {
  if (a.relativeHorizontalPosition != b.relativeHorizontalPosition ||
      a.relativeVerticalPosition != b.relativeVerticalPosition)
    return false;
  const int at = a.anchor->start();
  const int bt = b.anchor->start();
  constexpr int kRelativeToCharacter = 3;
  if (a.relativeHorizontalPosition == kRelativeToCharacter) return at == bt;
  return story.paragraphStart(at) == story.paragraphStart(bt);
}

// Whether the shape hangs in the main text on its own, not as a member of a group.
bool anchoredInMainText(const Document& doc, const Shape& shape) {
  return !shape.parent && shape.anchor && shape.anchor->storyPtr() == doc.mainStory();
}

// The start of the paragraph beside which a shape whose top stands at `top` on page `page`
// stands: the last paragraph starting on the page at or above that height, else the first one
// starting on the page. Paragraphs in tables are passed over.
std::optional<int> paragraphBeside(Document& doc, int page, double top) {
  const Story& story = *doc.mainStory();
  std::optional<int> first;
  std::optional<int> beside;
  // A hair's room: a shape placed at a line's very top stands beside that line.
  constexpr double kSlack = 0.01;
  for (const LineBox& line : doc.layoutFor(doc.mainStory()).linesOfPage(page)) {
    const int start = story.paragraphStart(line.start);
    if (start != line.start || story.paragraphFormatAt(start).tableCell != 0) continue;
    if (!first) first = start;
    if (line.top <= top + kSlack) beside = start;
  }
  return beside ? beside : first;
}

}  // namespace

void anchorBesideItsParagraph(Document& doc, Shape& shape) {
  if (!anchoredInMainText(doc, shape)) return;
  const std::optional<FloatOrigin> was = originOf(doc, shape);
  if (!was) return;
  const double left = was->x + shape.left;
  const double top = was->y + shape.top;
  const std::optional<int> paragraph = paragraphBeside(doc, was->page, top);
  if (!paragraph) return;
  shape.anchor = TextAnchor(doc.mainStory(), *paragraph, *paragraph);
  shape.relativeVerticalPosition = kRelativeToParagraph;
  doc.shapeChanging(shape);
  const std::optional<FloatOrigin> now = originOf(doc, shape);
  if (now) shape.moveBy(left - now->x - shape.left, top - now->y - shape.top);
  doc.shapeChanging(shape);
}

void intoOneFrame(Document& doc, const std::vector<std::shared_ptr<Shape>>& shapes) {
  if (shapes.size() < 2 || !anchoredInMainText(doc, *shapes.front())) return;
  const Shape& first = *shapes.front();
  const std::optional<FloatOrigin> frame = originOf(doc, first);
  if (!frame) return;
  for (std::size_t i = 1; i < shapes.size(); ++i) {
    Shape& shape = *shapes[i];
    if (!anchoredInMainText(doc, shape) || sameFrame(*doc.mainStory(), first, shape)) continue;
    const std::optional<FloatOrigin> own = originOf(doc, shape);
    if (!own || own->page != frame->page) continue;
    shape.moveBy(own->x - frame->x, own->y - frame->y);
    shape.anchor = first.anchor;
    shape.relativeHorizontalPosition = first.relativeHorizontalPosition;
    shape.relativeVerticalPosition = first.relativeVerticalPosition;
  }
  doc.shapesChanging(shapes);
}

}  // namespace word::model
