#include "platform/word/render/document_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/word/render/border_painter.h"
#include "platform/word/render/line_number_painter.h"
#include "platform/word/render/margin_painter.h"
#include "platform/word/render/note_painter.h"
#include "platform/word/render/page_hits.h"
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

std::vector<QSizeF> DocumentRenderer::pageSizes() {
  return doc_->layoutFor(doc_->mainStory()).pageSizes();
}

QImage DocumentRenderer::renderPage(int page, int zoom) {
  return pagePicture(page, zoom / 100.0 * kPixelsPerPoint, true);
}

QImage DocumentRenderer::pagePicture(int page, double scale, bool showSelection) {
  const QSizeF size = pageSize(page) * scale;
  QImage image(int(std::ceil(size.width())), int(std::ceil(size.height())),
               QImage::Format_ARGB32_Premultiplied);
  // The page ends inside the last row and column of pixels; paper fills them.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);
  paintPage(p, page, showSelection);
  return image;
}

void DocumentRenderer::paintPage(QPainter& p, int page, bool showSelection,
                                 const std::optional<QRectF>& exposed) {
  const Selection& sel = doc_->selection();
  painter().setHighlight(showSelection ? &sel.story() : nullptr, sel.start(), sel.end());
  Layout& layout = doc_->layoutFor(doc_->mainStory());
  const LayoutFrame frame = layout.pageFrame(page);
  p.fillRect(QRectF(0, 0, frame.pageWidth, frame.pageHeight), Qt::white);
  paintPageBorders(p, frame, page == 1 || !(layout.pageFrame(page - 1) == frame));
  // The margins of the page are laid out as wide as its text; changed lines have their bars in
  // the left margin.
  doc_->pageShown = frame;
  painter().setChangeBars(frame.left - StoryPainter::kChangeBarGap);
  paintHeaderAndFooter(
      p, *doc_, painter(), page, frame,
      exposed ? std::optional(exposed->adjusted(0, -kInkReach, 0, kInkReach)) : std::nullopt);
  doc_->pageShown.reset();
  paintText(p, page, frame, true, layout.linesOfPage(page), layout.cellsOfPage(page),
            layout.columnRulesOfPage(page), shapesOfPage(page), exposed);
  paintLineNumbers(p, *doc_, painter(), page);
}

void DocumentRenderer::paintText(QPainter& p, int page, const LayoutFrame& frame, bool notes,
                                 std::vector<LineBox> lines, const std::vector<CellBox>& cells,
                                 const std::vector<QLineF>& rules, const PlacedShapes& shapes,
                                 const std::optional<QRectF>& exposed) {
  if (notes) {
    // Endnotes are laid out as wide as the page's text, footnotes as the column citing them.
    doc_->pageShown = frame;
    paintFootnotes(p, *doc_, painter(), page);
    paintEndnotes(p, *doc_, painter(), page, frame);
    doc_->pageShown.reset();
  }
  paintFloatingShapes(p, shapes, true, exposed);
  paintTableCells(p, cells, doc_->mainStory().get());
  if (!rules.empty()) {
    p.setPen(QPen(Qt::black, kColumnRuleWidth));
    for (const QLineF& rule : rules) p.drawLine(rule);
  }
  if (exposed) {
    // Characters raised or set large reach past their line's box; a generous slack keeps them.
    const QRectF reach = exposed->adjusted(0, -kInkReach, 0, kInkReach);
    // A line turned to run down stands where its turn puts it, down its whole length.
    std::erase_if(lines, [&](const LineBox& line) {
      QRectF box(line.areaLeft, line.top, line.areaRight - line.areaLeft, line.height);
      if (line.turn) box = line.turn->mapRect(box);
      return box.bottom() < reach.top() || box.top() > reach.bottom();
    });
  }
  // Changed lines have their bars in the left margin, clear of a table standing out into it.
  double barsBeside = frame.left;
  for (const CellBox& cell : cells) barsBeside = std::min(barsBeside, cell.rect.left());
  painter().setChangeBars(barsBeside - StoryPainter::kChangeBarGap);
  painter().paintLines(p, *doc_->mainStory(), lines);
  painter().setChangeBars(std::nullopt);
  paintFloatingShapes(p, shapes, false, exposed);
}

namespace {

// What of one page a picture of a range shows: the range's lines there (cut to the range), the
// table cells and the drawings painted with them, and the part of the page that holds them.
struct RangePart {
  int page = 1;
  LayoutFrame frame;
  std::vector<LineBox> lines;
  std::vector<CellBox> cells;
  std::vector<QLineF> rules;
  DocumentRenderer::PlacedShapes shapes;
  QRectF area;
  bool notes = false;  // the page's footnotes are shown with them
};

}  // namespace

DocumentRenderer::RangePicture DocumentRenderer::renderRange(int start, int end) {
  const auto& main = doc_->mainStory();
  Layout& layout = doc_->layoutFor(main);
  start = std::clamp(start, 0, main->length() - 1);
  end = std::clamp(end, start + 1, main->length());
  const int first = layout.place(start).page;
  const int last = layout.place(end - 1).page;
  const bool wholePage =
      first == last && start == layout.pageStart(first) &&
      (first < layout.pageCount() ? end == layout.pageStart(first + 1) : end >= main->length() - 1);
  // A piece of one line is cut as wide as it is; more keeps the text's width, so that what is
  // centred or indented stands where its page shows it.
  const int lastChar = std::max(start, end - 1);
  const bool piece = layout.lineStart(start) == layout.lineStart(lastChar) &&
                     !main->text(start, end).contains(QChar(kParagraphMark));
  const auto widthAt = [&](int pos) {
    if (main->charAt(pos) == kParagraphMark) return 0.0;
    const CharFormat& f = main->formatAt(pos);
    return spacedWidth(doc_->measurer->width(main->text(pos, pos + 1), f), f);
  };
  std::vector<RangePart> parts;
  for (int page = first; page <= last; ++page) {
    RangePart part{page, layout.pageFrame(page), {}, {}, {}, {}, {}, false};
    const LayoutFrame& f = part.frame;
    // The columns the range's lines stand in, across the page.
    double columnsLeft = f.pageWidth;
    double columnsRight = 0;
    QRectF& area = part.area;
    bool& notes = part.notes;
    for (LineBox& line : layout.linesOfPage(page)) {
      auto& units = line.units;
      const auto from = std::find_if(units.begin(), units.end(),
                                     [&](const LineBox::Unit& u) { return u.pos >= start; });
      const auto to =
          std::find_if(from, units.end(), [&](const LineBox::Unit& u) { return u.pos >= end; });
      if (from == to) continue;
      double left = from->x;
      const double right = to != units.end() ? to->x : units.back().x + widthAt(units.back().pos);
      if (line.start < start) {
        line.number.reset();  // its paragraph begins before the range
      } else if (line.number) {
        left = std::min(left, line.numberX);
      }
      units.erase(to, units.end());
      units.erase(units.begin(), from);
      line.start = std::max(line.start, start);
      line.end = std::min(line.end, end);
      for (const LineBox::Unit& u : units) notes = notes || doc_->footnoteAt(*main, u.pos);
      area |= QRectF(left, line.top, std::max(right - left, 0.0), line.height);
      columnsLeft = std::min(columnsLeft, line.column.left);
      columnsRight = std::max(columnsRight, line.column.right);
      part.lines.push_back(std::move(line));
    }
    if (!area.isNull()) {
      if (!piece)
        area |= QRectF(columnsLeft, area.top(), columnsRight - columnsLeft, area.height());
      // From the top of the text area on pages the range fills from their first line.
      if (start <= layout.pageStart(page)) area.setTop(std::min(area.top(), f.top));
      // The notes of a page that cites one in the range stand at the foot of its text area, with
      // those going on from the page before when the range holds the page whole.
      notes = notes || (start <= layout.pageStart(page) &&
                        (page == layout.pageCount() ? end >= main->length() - 1
                                                    : end >= layout.pageStart(page + 1)));
      if (notes && !layout.notesOfPage(page).parts.empty())
        area.setBottom(std::max(area.bottom(), f.top + f.height));
      // The cells the lines stand in, or beside, framed whole.
      const double top = area.top();
      const double bottom = area.bottom();
      for (const CellBox& cell : layout.cellsOfPage(page)) {
        if (cell.rect.bottom() <= top + 0.5 || cell.rect.top() >= bottom - 0.5) continue;
        area |= cell.rect;
        part.cells.push_back(cell);
      }
      // The lines between the columns it holds text of.
      for (const QLineF& rule : layout.columnRulesOfPage(page)) {
        if (rule.x1() > columnsLeft && rule.x1() < columnsRight && rule.y2() > top &&
            rule.y1() < bottom)
          part.rules.push_back(rule);
      }
    }
    for (auto& placed : shapesOfPage(page)) {
      const Shape& s = *placed.first;
      const int at = s.anchor ? s.anchor->start() : 0;
      if (at < start || at >= end) continue;
      area |= drawingFrame({&s}).translated(placed.second);
      part.shapes.push_back(std::move(placed));
    }
    // A blank page pictured whole is pictured as the page it is, its whole text area, not a
    // strip as tall as an empty line.
    const bool blank =
        part.cells.empty() && part.shapes.empty() &&
        std::all_of(part.lines.begin(), part.lines.end(), [&](const LineBox& line) {
          return std::all_of(line.units.begin(), line.units.end(), [&](const LineBox::Unit& u) {
            const char16_t ch = main->charAt(u.pos);
            return ch == kParagraphMark || ch == kPageBreak;
          });
        });
    if (wholePage && blank) area = QRectF(f.left, f.top, f.width, f.height);
    // What reaches past the page is not on it.
    area &= QRectF(0, 0, f.pageWidth, f.pageHeight);
    if (!area.isEmpty()) parts.push_back(std::move(part));
  }
  if (parts.empty()) {  // nothing shown: hidden text alone
    const LayoutFrame f = layout.pageFrame(first);
    parts.push_back({first, f, {}, {}, {}, {}, QRectF(f.left, f.top, 1, 1), false});
  }
  double left = parts.front().area.left();
  double right = parts.front().area.right();
  double height = 0;
  for (const RangePart& part : parts) {
    left = std::min(left, part.area.left());
    right = std::max(right, part.area.right());
    height += part.area.height();
  }
  const double scale = printResolution(QSizeF(right - left, height));
  QImage image(std::max(1, int(std::ceil((right - left) * scale))),
               std::max(1, int(std::ceil(height * scale))), QImage::Format_ARGB32_Premultiplied);
  setResolution(image, scale);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);
  // The range is most often the selection itself: it is pictured as printed.
  painter().setHighlight(nullptr, 0, 0);
  double y = 0;
  for (RangePart& part : parts) {
    p.save();
    p.translate(-left, y - part.area.top());
    p.setClipRect(QRectF(left, part.area.top(), right - left, part.area.height()));
    paintText(p, part.page, part.frame, part.notes, std::move(part.lines), part.cells, part.rules,
              part.shapes, std::nullopt);
    p.restore();
    y += part.area.height();
  }
  p.end();
  return {std::move(image), parts.front().page, QPointF(left, parts.front().area.top()), wholePage};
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

// A table is hit by its cells' boxes before the lines in them: a cell's text may stand anywhere
// in it (centred, or only its mark in an empty cell), and a click there means that cell.
int DocumentRenderer::positionAt(const PagePoint& at) {
  const auto& main = doc_->mainStory();
  Layout& layout = doc_->layoutFor(main);
  const std::vector<LineBox> lines = layout.linesOfPage(at.page);
  if (lines.empty()) return main->length() - 1;
  const std::vector<CellBox> cells = layout.cellsOfPage(at.page);
  if (const CellBox* cell = cellAt(cells, at.point)) {
    return positionInCell(*main, layout, shownCell(*main, cell->text), at.page, at.point);
  }
  return positionOnLine(*main, lineAt(lines, at.point), at.point.x());
}

}  // namespace word::model
