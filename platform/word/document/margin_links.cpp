#include "platform/word/document/margin_links.h"

#include <algorithm>

namespace word::model {
namespace {

// Whether a section of `sections` other than `index` has `margin` of its own.
bool sharedWithOthers(Document& doc, const std::vector<Document::TextSection>& sections,
                      size_t index, const std::shared_ptr<Margin>& margin) {
  for (size_t i = 0; i < sections.size(); ++i) {
    if (i == index) continue;
    const SectionMargins& own = doc.ownMargins(sections[i].id);
    for (const bool footer : {false, true}) {
      for (int kind = kPrimaryMargin; kind <= kEvenPagesMargin; ++kind) {
        if (own.of(footer, kind) == margin) return true;
      }
    }
  }
  return false;
}

// The top-level drawings anchored in `story`.
std::vector<std::shared_ptr<Shape>> anchoredIn(const Document& doc, const Story& story) {
  std::vector<std::shared_ptr<Shape>> out;
  for (const auto& s : doc.shapes.all()) {
    if (!s->deleted && s->anchor && &s->anchor->story() == &story) out.push_back(s);
  }
  return out;
}

// Fills the empty `to` with what `from` holds: its text and formats, copies of its objects and
// of the drawings anchored in it. A range's bound belongs to its one range and is left out.
void copyStory(Document& doc, const std::shared_ptr<Story>& from,
               const std::shared_ptr<Story>& to) {
  std::vector<Story::Cell> cells;
  std::vector<int> at;  // by position in `from`, its place in `to`
  const ShapeCopier copier = doc.copierFrom(doc.inlineObjects);
  for (int i = 0; i < from->length(); ++i) {
    at.push_back(int(cells.size()));
    if (from->isMark(i)) continue;
    Story::Cell c = from->cells(i, i + 1).front();
    if (c.ch == kInlineObject && doc.inlineObjects.count(int(c.aux)))
      c.aux = copier.objectId(c.aux);
    cells.push_back(c);
  }
  at.push_back(int(cells.size()));
  // The text before the last paragraph mark, then that mark's format in place of the empty
  // story's.
  std::vector<Story::Cell> mark{cells.back()};
  cells.pop_back();
  to->insertCells(0, cells);
  to->swapCells(to->length() - 1, mark);
  for (const auto& s : anchoredIn(doc, *from)) {
    const int pos = at[size_t(std::clamp(s->anchor->start(), 0, from->length()))];
    doc.addShape(copier.shape(*s), TextAnchor(to, pos, pos));
  }
}

}  // namespace

bool linksToPrevious(Document& doc, const std::vector<Document::TextSection>& sections,
                     size_t index, bool footer, int kind) {
  if (index == 0 || index >= sections.size()) return false;
  return !doc.ownMargins(sections[index].id).of(footer, kind);
}

void setLinkToPrevious(Document& doc, const std::vector<Document::TextSection>& sections,
                       size_t index, bool footer, int kind, bool link) {
  if (index == 0 || index >= sections.size()) return;
  if (link == linksToPrevious(doc, sections, index, footer, kind)) return;
  const int id = sections[index].id;
  if (link) {
    std::shared_ptr<Margin> own = std::exchange(doc.ownMargins(id).of(footer, kind), nullptr);
    if (!sharedWithOthers(doc, sections, index, own)) {
      for (const auto& s : anchoredIn(doc, *own->story)) doc.deleteShape(*s);
    }
    doc.setSaved(false);
    return;
  }
  const std::shared_ptr<Margin> shown = doc.marginShown(sections, index - 1, footer, kind);
  const std::shared_ptr<Margin>& own = doc.ownMargin(id, footer, kind);
  if (shown) copyStory(doc, shown->story, own->story);
  own->changed = true;
  doc.setSaved(false);
}

}  // namespace word::model
