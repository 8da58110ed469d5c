/*
 * Gathers the story's floating shapes on one side of the text, sorts them and paints each where
 * the layout put it.
 */
#include "platform/word/render/story_drawings.h"

#include <algorithm>

namespace word::model {

void paintStoryDrawings(QPainter& p, const Document& doc, StoryPainter& painter, Layout& layout,
                        const Story& story, double shift, bool behindText) {
  std::vector<const Shape*> drawings;
  for (int i = 0; i < story.length(); ++i) {
    if (story.charAt(i) != kInlineObject) continue;
    const auto it = doc.inlineObjects.find(int(story.auxAt(i)));
    if (it != doc.inlineObjects.end() && it->second.floating &&
        it->second.floating->behindText == behindText)
      drawings.push_back(it->second.floating.get());
  }
  if (drawings.empty()) return;
  // Shapes of equal order keep their order in the text.
  std::stable_sort(drawings.begin(), drawings.end(),
                   [](const Shape* a, const Shape* b) { return a->zOrder < b->zOrder; });
  const auto placed = layout.floatsOfPage(1);
  for (const Shape* s : drawings) {
    // Matched by address, so the layout must hold these same shape objects; one it has not placed
    // is skipped.
    const auto at =
        std::find_if(placed.begin(), placed.end(), [&](const auto& f) { return f.first == s; });
    if (at == placed.end()) continue;
    // With a shift of 10, a y of 50 becomes 60 for these, but stays 50 for other anchors.
    const bool followsText = s->relativeVerticalPosition == wdRelativeVerticalPositionParagraph ||
                             s->relativeVerticalPosition == wdRelativeVerticalPositionLine;
    p.save();
    p.translate(at->second.x, at->second.y + (followsText ? shift : 0));
    painter.paintShapeTree(p, *s);
    p.restore();
  }
}

}  // namespace word::model
