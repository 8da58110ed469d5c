#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <optional>

#include "platform/word/document/document_model.h"
#include "platform/word/render/story_painter.h"

namespace word::model {

// How wide the line between columns is drawn, in points.
constexpr double kColumnRuleWidth = 0.5;

// A point on a page, in points from the page's top-left corner.
struct PagePoint {
  int page = 1;
  QPointF point;
};

// Paints the pages of a document as it prints: the text where the
// document's layout puts it (so what is drawn is where Information and GoTo
// say), fields as their results, inline objects, and the floating shapes at
// their anchors. Coordinates are points; the caller scales for the zoom.
class DocumentRenderer {
 public:
  explicit DocumentRenderer(std::shared_ptr<Document> doc);

  const std::shared_ptr<Document>& document() const { return doc_; }
  QSizeF pageSize(int page);
  int pageCount();
  // The size of every page, first to last: all the pages' sizes at the cost of one.
  std::vector<QSizeF> pageSizes();

  // Paints page `page` (white paper included) with its top-left corner at
  // the painter's origin, one painter unit to the point. The selection is
  // drawn highlighted when `showSelection`. Given `exposed` (points of the page), the lines and
  // shapes that lie wholly outside it are skipped: a window repaints what it shows.
  void paintPage(QPainter& painter, int page, bool showSelection = true,
                 const std::optional<QRectF>& exposed = std::nullopt);
  // Paints, as paintPage paints them last, those of the drawings `drawings` (keys as the
  // layout gives them) that stand in front of the text of page `page` and reach into `exposed`:
  // over a picture of the page as it was before they came, when nothing stands in front of
  // them, it gives what painting the page afresh gives.
  void paintDrawingsOnTop(QPainter& painter, int page, const std::vector<const void*>& drawings,
                          const QRectF& exposed);
  // The page at `zoom` percent, at 96 dots per inch.
  QImage renderPage(int page, int zoom);
  // The page `scale` pixels a point, the selection drawn highlighted when `showSelection`.
  QImage pagePicture(int page, double scale, bool showSelection);

  // A picture of the characters [start, end) of the main text as its pages show them: the
  // range's lines where they stand (with their list numbers, fields' results, inline objects
  // and notes), the table cells beside them, and the drawings anchored in the range where the
  // page puts them, behind and in front of the text as painted; not the headers and footers.
  // Each page's part is cut out of its page, as wide as the text (only as wide as the text
  // selected when the range is a piece of one line) and as far as a drawing reaches on the page,
  // and the parts are stacked in page order. It is drawn as finely as printResolution allows.
  struct RangePicture {
    QImage image;  // it holds its resolution
    int page = 1;  // the page it begins on
    // Where its top-left corner stands on that page, in points.
    QPointF corner;
    // Whether the range is that page whole, from its first character to the next page's (or
    // the end of the text).
    bool wholePage = false;
  };
  RangePicture renderRange(int start, int end);

  // The position of the main text nearest to `at`.
  int positionAt(const PagePoint& at);
  // Where a floating shape (or a member of a group) stands.
  PagePoint shapeOrigin(const Shape& shape);
  QRectF shapeBox(const Shape& shape, int* page);
  // All that painting a floating shape placed at `origin` may cover, in points of its page:
  // outlines, arrowheads and a box's text reach past its frame, a group's members past the
  // group's, and a shape turns about its centre. A drawing's is kept until it changes.
  QRectF inkBox(const Shape& shape, QPointF origin) const;
  // Drawings, each with the point its Left and Top are given from.
  using PlacedShapes = std::vector<std::pair<std::shared_ptr<Shape>, QPointF>>;
  // The drawings standing on `page`, as the layout places them, in the order they are painted:
  // those behind the text first, each layer by its stacking, drawings of one height in the
  // page's order. A drawing deleted since is left out.
  PlacedShapes shapesOfPage(int page);

 private:
  StoryPainter& painter();
  // Paints those of `shapes` behind the text, or those in front of it, that reach into
  // `exposed`, in the order `shapes` holds them.
  void paintFloatingShapes(QPainter& p, PlacedShapes shapes, bool behindText,
                           const std::optional<QRectF>& exposed);
  // Paints what stands in the text area of page `page`, whose frame is `frame`, as the page
  // shows it: its notes when `notes`, the drawings of `shapes` behind the text, `cells`, the
  // lines between columns `rules`, those of `lines` that reach into `exposed` and the drawings in
  // front.
  void paintText(QPainter& p, int page, const LayoutFrame& frame, bool notes,
                 std::vector<LineBox> lines, const std::vector<CellBox>& cells,
                 const std::vector<QLineF>& rules, const PlacedShapes& shapes,
                 const std::optional<QRectF>& exposed);

  std::shared_ptr<Document> doc_;
  std::optional<StoryPainter> painter_;
};

}  // namespace word::model
