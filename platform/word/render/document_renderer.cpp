#include "platform/word/render/document_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/word/render/margin_painter.h"
#include "platform/word/render/note_painter.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/render/table_painter.h"

namespace word::model {

DocumentRenderer::DocumentRenderer(std::shared_ptr<Document> doc) : doc_(std::move(doc)) {}

StoryPainter& DocumentRenderer::painter() {
  // Text boxes keep their layouts between paints, for the measurer they
  // were made with.
  if (!painter_ || painter_->measurer() != doc_->measurer) {
    painter_.emplace(doc_->measurer, &doc_->inlineObjects, &doc_->defaultTabStop);
  }
  return *painter_;
}

QSizeF DocumentRenderer::pageSize(int page) {
  const LayoutFrame f = doc_->layoutFor(doc_->mainStory()).pageFrame(page);
  return {f.pageWidth, f.pageHeight};
}

int DocumentRenderer::pageCount() { return doc_->layoutFor(doc_->mainStory()).pageCount(); }

QImage DocumentRenderer::renderPage(int page, int zoom) {
  const double scale = zoom / 100.0 * kPixelsPerPoint;
  const QSizeF size = pageSize(page) * scale;
  QImage image(int(std::ceil(size.width())), int(std::ceil(size.height())),
               QImage::Format_ARGB32_Premultiplied);
  // The page ends inside the last row and column of pixels; paper fills them.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);
  paintPage(p, page);
  return image;
}

void DocumentRenderer::paintPage(QPainter& p, int page, bool showSelection,
                                 const std::optional<QRectF>& exposed) {
  const Selection& sel = doc_->selection();
  painter().setHighlight(showSelection ? &sel.story() : nullptr, sel.start(), sel.end());
  const LayoutFrame frame = doc_->layoutFor(doc_->mainStory()).pageFrame(page);
  p.fillRect(QRectF(0, 0, frame.pageWidth, frame.pageHeight), Qt::white);
  // Characters raised or set large reach past their line's box; a generous slack keeps them.
  std::optional<QRectF> reach;
  if (exposed) reach = exposed->adjusted(0, -kInkReach, 0, kInkReach);
  const auto& main = doc_->mainStory();
  std::vector<LineBox> lines = doc_->layoutFor(main).linesOfPage(page);
  // The margins and notes of the page are laid out as wide as its text.
  doc_->pageShown = frame;
  paintHeaderAndFooter(p, *doc_, painter(), page, frame, reach);
  paintFootnotes(p, *doc_, painter(), page, frame);
  doc_->pageShown.reset();
  // Looked up once for the drawings behind the text and those in front of it.
  const auto shapes = shapesOfPage(page);
  paintFloatingShapes(p, shapes, true, exposed);
  paintTableCells(p, doc_->layoutFor(main).cellsOfPage(page));
  if (reach) {
    std::erase_if(lines, [&](const LineBox& line) {
      return line.top + line.height < reach->top() || line.top > reach->bottom();
    });
  }
  painter().paintLines(p, *main, lines);
  paintFloatingShapes(p, shapes, false, exposed);
}

void DocumentRenderer::paintDrawingsOnTop(QPainter& p, int page,
                                          const std::vector<const void*>& drawings,
                                          const QRectF& exposed) {
  const Selection& sel = doc_->selection();
  painter().setHighlight(&sel.story(), sel.start(), sel.end());
  PlacedShapes shapes = shapesOfPage(page);
  std::erase_if(shapes, [&](const auto& placed) {
    return std::find(drawings.begin(), drawings.end(), placed.first.get()) == drawings.end();
  });
  paintFloatingShapes(p, std::move(shapes), false, exposed);
}

PagePoint DocumentRenderer::shapeOrigin(const Shape& shape) {
  const Shape* top = &shape;
  while (top->parent) top = top->parent;
  const auto& main = doc_->mainStory();
  // Where the layout placed it, which is where the text makes room for it.
  if (const auto at = doc_->layoutFor(main).floatOrigin(top)) {
    return {at->page, QPointF(at->x, at->y)};
  }
  const LayoutFrame first = doc_->layoutFor(main).pageFrame(1);
  return {1, QPointF(first.left, first.top)};
}

QRectF DocumentRenderer::shapeBox(const Shape& shape, int* page) {
  const PagePoint origin = shapeOrigin(shape);
  if (page) *page = origin.page;
  return QRectF(origin.point + QPointF(shape.left, shape.top), QSizeF(shape.width, shape.height));
}

QRectF DocumentRenderer::inkBox(const Shape& s, QPointF origin) const {
  return doc_->figures()
      .keep(s, &DrawingMemo::ink, [&] { return inkOf(s, kInkReach); })
      .translated(origin);
}

DocumentRenderer::PlacedShapes DocumentRenderer::shapesOfPage(int page) {
  // The layout knows the shapes of the page, and places them all at once. The document's shapes
  // are matched against the page's few, sorted: looking up a page costs little more in a
  // document of hundreds of drawings.
  const auto placed = doc_->layoutFor(doc_->mainStory()).floatsOfPage(page);
  std::vector<std::pair<const void*, size_t>> order;
  order.reserve(placed.size());
  for (size_t k = 0; k < placed.size(); ++k) order.emplace_back(placed[k].first, k);
  std::sort(order.begin(), order.end());
  std::vector<std::shared_ptr<Shape>> found(placed.size());
  if (!order.empty()) {
    // Only the pointers are read of the drawings not on the page: reading each one's own fields
    // would fetch hundreds of scattered shapes into the cache at every look.
    for (const auto& s : doc_->shapes.all()) {
      const auto it =
          std::lower_bound(order.begin(), order.end(), std::pair<const void*, size_t>(s.get(), 0));
      if (it != order.end() && it->first == s.get() && !s->deleted) found[it->second] = s;
    }
  }
  PlacedShapes shapes;
  shapes.reserve(placed.size());
  for (size_t k = 0; k < placed.size(); ++k) {
    if (found[k])
      shapes.emplace_back(std::move(found[k]), QPointF(placed[k].second.x, placed[k].second.y));
  }
  std::stable_sort(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) {
    return std::pair(!a.first->behindText, a.first->zOrder) <
           std::pair(!b.first->behindText, b.first->zOrder);
  });
  return shapes;
}

void DocumentRenderer::paintFloatingShapes(QPainter& p, PlacedShapes shapes, bool behindText,
                                           const std::optional<QRectF>& exposed) {
  std::erase_if(shapes, [&](const auto& placed) {
    return placed.first->behindText != behindText ||
           (exposed && !inkBox(*placed.first, placed.second).intersects(*exposed));
  });
  // Of a group reaching into what is repainted, only the members whose ink does are painted.
  std::optional<QRectF> area;
  if (exposed) area = p.transform().mapRect(*exposed);
  for (const auto& [s, origin] : shapes) {
    p.save();
    p.translate(origin);
    painter().paintShapeTree(p, *s, area);
    p.restore();
  }
}

int DocumentRenderer::positionAt(const PagePoint& at) {
  const auto& main = doc_->mainStory();
  const std::vector<LineBox> lines = doc_->layoutFor(main).linesOfPage(at.page);
  if (lines.empty()) return main->length() - 1;
  const LineBox* line = &lines.back();
  for (const LineBox& l : lines) {
    if (at.point.y() < l.top + l.height) {
      line = &l;
      break;
    }
  }
  // Of lines side by side round a shape, the one the point is in or right of.
  for (const LineBox* l = line + 1; l < lines.data() + lines.size() && l->top == line->top; ++l) {
    if (at.point.x() >= l->units.front().x) line = l;
  }
  for (size_t k = 0; k < line->units.size(); ++k) {
    const double next = k + 1 < line->units.size() ? line->units[k + 1].x : line->units[k].x;
    if (at.point.x() < (line->units[k].x + next) / 2) return line->units[k].pos;
  }
  // Past the last unit: before the paragraph mark, or at the next line's start.
  const int last = line->units.back().pos;
  return main->charAt(last) == kParagraphMark ? last : line->end;
}

}  // namespace word::model
