#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <map>
#include <memory>

#include "platform/word/document/document_model.h"

namespace word::model {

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
  QSizeF pageSize() const;
  int pageCount();

  // Paints page `page` (white paper included) with its top-left corner at
  // the painter's origin, one painter unit to the point. The selection is
  // drawn highlighted when `showSelection`.
  void paintPage(QPainter& painter, int page, bool showSelection = true);
  // The page at `zoom` percent, at 96 dots per inch.
  QImage renderPage(int page, int zoom);

  // The position of the main text nearest to `at`.
  int positionAt(const PagePoint& at);
  // Where a floating shape (or a member of a group) stands.
  PagePoint shapeOrigin(const Shape& shape);
  QRectF shapeBox(const Shape& shape, int* page);

 private:
  void paintLines(QPainter& p, const Story& story,
                  const std::vector<LineBox>& lines, bool showSelection);
  void paintUnit(QPainter& p, const Story& story,
                 const LineBox::Unit& unit, double end, double baseline);
  void paintListNumber(QPainter& p, const ListNumber& number, double x,
                       double baseline);
  void paintTwoLines(QPainter& p, const Story& story, int from, int to, double x,
                     double end, double baseline);
  void paintInlineObject(QPainter& p, const InlineObject& object, QRectF box);
  void paintShapeTree(QPainter& p, const std::shared_ptr<Shape>& shape);
  void paintTextBoxText(QPainter& p, const std::shared_ptr<Shape>& shape);
  void paintFloatingShapes(QPainter& p, int page, bool behindText);
  Layout& textBoxLayout(const std::shared_ptr<Shape>& shape);
  QFont fontFor(const CharFormat& format, double size, const QPainter& p) const;

  std::shared_ptr<Document> doc_;
  std::map<std::shared_ptr<Story>, std::unique_ptr<Layout>> boxLayouts_;
};

// The colour of a BGR number; automatic is black.
QColor wordColor(int bgr);

}  // namespace word::model
