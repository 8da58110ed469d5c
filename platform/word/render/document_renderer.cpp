#include "platform/word/render/document_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/word/render/margin_painter.h"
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

QSizeF DocumentRenderer::pageSize() const {
  return {doc_->pageSetup.pageWidth, doc_->pageSetup.pageHeight};
}

int DocumentRenderer::pageCount() { return doc_->layoutFor(doc_->mainStory()).pageCount(); }

QImage DocumentRenderer::renderPage(int page, int zoom) {
  const double scale = zoom / 100.0 * kPixelsPerPoint;
  const QSizeF size = pageSize() * scale;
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

void DocumentRenderer::paintPage(QPainter& p, int page, bool showSelection) {
  const Selection& sel = doc_->selection();
  painter().setHighlight(showSelection ? &sel.story() : nullptr, sel.start(), sel.end());
  p.fillRect(QRectF(QPointF(0, 0), pageSize()), Qt::white);
  paintHeaderAndFooter(p, *doc_, painter(), page);
  paintFloatingShapes(p, page, true);
  const auto& main = doc_->mainStory();
  paintTableCells(p, doc_->layoutFor(main).cellsOfPage(page));
  painter().paintLines(p, *main, doc_->layoutFor(main).linesOfPage(page));
  paintFloatingShapes(p, page, false);
}

PagePoint DocumentRenderer::shapeOrigin(const Shape& shape) {
  const Shape* top = &shape;
  while (top->parent) top = top->parent;
  const PageSetup& ps = doc_->pageSetup;
  const auto& main = doc_->mainStory();
  Layout& layout = doc_->layoutFor(main);
  const int anchor = top->anchor ? top->anchor->start() : 0;
  const Place paragraph = layout.place(main->paragraphStart(anchor));
  const Place at = layout.place(anchor);
  const double x = top->relativeHorizontalPosition == 1   ? 0
                   : top->relativeHorizontalPosition == 3 ? at.x
                                                          : ps.leftMargin;
  const double y = top->relativeVerticalPosition == 1   ? 0
                   : top->relativeVerticalPosition == 0 ? ps.topMargin
                   : top->relativeVerticalPosition == 3 ? at.y
                                                        : paragraph.y;
  return {paragraph.page, QPointF(x, y)};
}

QRectF DocumentRenderer::shapeBox(const Shape& shape, int* page) {
  const PagePoint origin = shapeOrigin(shape);
  if (page) *page = origin.page;
  return QRectF(origin.point + QPointF(shape.left, shape.top), QSizeF(shape.width, shape.height));
}

void DocumentRenderer::paintFloatingShapes(QPainter& p, int page, bool behindText) {
  std::vector<std::shared_ptr<Shape>> shapes;
  for (const auto& s : doc_->shapes.all()) {
    if (s->deleted || s->behindText != behindText) continue;
    if (shapeOrigin(*s).page == page) shapes.push_back(s);
  }
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const auto& a, const auto& b) { return a->zOrder < b->zOrder; });
  for (const auto& s : shapes) {
    p.save();
    p.translate(shapeOrigin(*s).point);
    painter().paintShapeTree(p, *s);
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
  for (size_t k = 0; k < line->units.size(); ++k) {
    const double next = k + 1 < line->units.size() ? line->units[k + 1].x : line->units[k].x;
    if (at.point.x() < (line->units[k].x + next) / 2) return line->units[k].pos;
  }
  // Past the last unit: before the paragraph mark, or at the next line's start.
  const int last = line->units.back().pos;
  return main->charAt(last) == kParagraphMark ? last : line->end;
}

}  // namespace word::model
