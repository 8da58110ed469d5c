#include "platform/word/render/document_renderer.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/word/render/eq_layout.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/render/tab_leader.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {


namespace {

const QColor kSelection(153, 201, 255, 140);
const QColor kMarks(128, 128, 128);

bool isFieldResult(const Story& story, int pos) {
  return story.charAt(pos) == kFieldBegin && !showsCode(story, fieldAt(story, pos));
}

}  // namespace

QColor wordColor(int bgr) {
  if (bgr == kColorAutomatic) return Qt::black;
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

DocumentRenderer::DocumentRenderer(std::shared_ptr<Document> doc) : doc_(std::move(doc)) {}

QSizeF DocumentRenderer::pageSize() const {
  return {doc_->pageSetup.pageWidth, doc_->pageSetup.pageHeight};
}

int DocumentRenderer::pageCount() { return doc_->layoutFor(doc_->mainStory()).pageCount(); }

QFont DocumentRenderer::fontFor(const CharFormat& format, double size, const QPainter& p) const {
  return qtFont(format, size, p.device()->logicalDpiY());
}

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
  p.fillRect(QRectF(QPointF(0, 0), pageSize()), Qt::white);
  paintFloatingShapes(p, page, true);
  const auto& main = doc_->mainStory();
  paintLines(p, *main, doc_->layoutFor(main).linesOfPage(page), showSelection);
  paintFloatingShapes(p, page, false);
}

void DocumentRenderer::paintLines(QPainter& p, const Story& story,
                                  const std::vector<LineBox>& lines, bool showSelection) {
  const Selection& sel = doc_->selection();
  const bool selected = showSelection && &sel.story() == &story && !sel.collapsed();
  for (const LineBox& line : lines) {
    if (line.units.empty()) continue;
    const auto unitEnd = [&](size_t k) {
      if (k + 1 < line.units.size()) return line.units[k + 1].x;
      const int pos = line.units[k].pos;
      const CharFormat& f = story.formatAt(pos);
      return line.units[k].x +
             (story.charAt(pos) == kParagraphMark
                  ? 0
                  : spacedWidth(doc_->measurer->width(story.text(pos, pos + 1), f), f));
    };
    if (selected) {
      double from = -1;
      double to = -1;
      for (size_t k = 0; k < line.units.size(); ++k) {
        const int pos = line.units[k].pos;
        if (pos < sel.start() || pos >= sel.end()) continue;
        if (from < 0) from = line.units[k].x;
        // A selected paragraph mark shows as a blank's width.
        to = story.charAt(pos) == kParagraphMark ? line.units[k].x + story.formatAt(pos).size / 2
                                                 : unitEnd(k);
      }
      if (from >= 0) p.fillRect(QRectF(from, line.top, to - from, line.height), kSelection);
    }
    if (line.number) paintListNumber(p, *line.number, line.numberX, line.baseline);
    for (size_t k = 0; k < line.units.size(); ++k) {
      const int pos = line.units[k].pos;
      if (story.formatAt(pos).twoLinesInOne != 0) {
        size_t last = k;
        while (last + 1 < line.units.size() &&
               story.formatAt(line.units[last + 1].pos).twoLinesInOne ==
                   story.formatAt(pos).twoLinesInOne) {
          ++last;
        }
        paintTwoLines(p, story, pos, line.units[last].pos + 1, line.units[k].x, unitEnd(last),
                      line.baseline);
        k = last;
        continue;
      }
      paintUnit(p, story, line.units[k], unitEnd(k), line.baseline);
    }
  }
}

void DocumentRenderer::paintUnit(QPainter& p, const Story& story, const LineBox::Unit& unit,
                                 double end, double baseline) {
  const int pos = unit.pos;
  const double x = unit.x;
  const CharFormat& f = story.formatAt(pos);
  const ViewOptions& view = story.context().view;
  if (f.hidden && !view.showHiddenText) return;
  const char16_t ch = story.charAt(pos);
  const QColor colour = wordColor(f.color);
  if (ch == kParagraphMark || ch == kPageBreak) {
    if (!view.showParagraphs) return;
    p.setPen(kMarks);
    p.setFont(fontFor(f, f.size, p));
    p.drawText(QPointF(x, baseline), ch == kParagraphMark ? QStringLiteral("¶") : QString());
    if (ch == kPageBreak) {
      p.setPen(QPen(kMarks, 0.5, Qt::DotLine));
      p.drawLine(QPointF(x, baseline - f.size / 3), QPointF(x + 100, baseline - f.size / 3));
    }
    return;
  }
  if (ch == kInlineObject) {
    const auto it = doc_->inlineObjects.find(int(story.auxAt(pos)));
    if (it == doc_->inlineObjects.end()) return;
    const InlineObject& o = it->second;
    const double bottom = baseline + unit.below;
    paintInlineObject(p, o, QRectF(x, bottom - o.height, o.width, o.height));
    return;
  }
  QString text;
  if (isFieldResult(story, pos)) {
    const FieldSpan field = fieldAt(story, pos);
    const QString keyword = fieldKeyword(story, field);
    if (keyword == QStringLiteral("EQ")) {
      const EqBox box =
          layoutEq(fieldCode(story, field), f, *doc_->measurer, fieldCodeFormats(story, field));
      for (const EqItem& item : box.items) {
        const QPointF at = item.at + QPointF(x, baseline);
        if (item.kind == EqItem::Stroke) {
          p.setPen(QPen(colour, std::max(0.5, f.size / 20)));
          p.setBrush(Qt::NoBrush);
          p.drawPath(item.path.translated(x, baseline));
          continue;
        }
        p.save();
        p.translate(at);
        p.scale(1, item.scaleY);
        p.setPen(colour);
        p.setFont(fontFor(item.format, item.format.size, p));
        p.drawText(QPointF(0, 0), item.text);
        p.restore();
      }
      return;
    }
    text = keyword == QStringLiteral("AUTONUM") ? QString::number(autoNumber(story, field))
                                                : story.text(field.separator + 1, field.end);
  } else if (ch == u'\t') {
    paintTabLeader(p, unit.leader, x, end, baseline, f, colour);
    return;
  } else if (ch < 0x20 && ch != kFieldBegin && ch != kFieldSeparator && ch != kFieldEnd) {
    return;
  } else {
    text = drawnText(QStringView(&ch, 1));
  }
  const double y = baseline + baselineShift(f);
  p.setPen(colour);
  p.setFont(fontFor(f, drawnSize(f), p));
  p.drawText(QPointF(x, y), text);
  const double under = y + f.size * 0.12;
  if (f.underline != 0) {
    p.setPen(QPen(colour, std::max(0.5, f.size / 18)));
    p.drawLine(QPointF(x, under), QPointF(end, under));
  }
  if (f.hidden) {  // shown hidden text is marked by a dotted underline
    p.setPen(QPen(colour, 0.5, Qt::DotLine));
    p.drawLine(QPointF(x, under + 1), QPointF(end, under + 1));
  }
}

void DocumentRenderer::paintListNumber(QPainter& p, const ListNumber& number, double x,
                                       double baseline) {
  const CharFormat& f = number.format;
  p.setPen(wordColor(f.color));
  p.setFont(fontFor(f, drawnSize(f), p));
  p.drawText(QPointF(x, baseline + baselineShift(f)), drawnText(number.text));
}

// Characters set two lines in one: the first half above the second, at
// half size, spread over the room the layout gave them; kinds 2 to 5 put
// brackets round them.
void DocumentRenderer::paintTwoLines(QPainter& p, const Story& story, int from, int to, double x,
                                     double end, double baseline) {
  const CharFormat& f = story.formatAt(from);
  if (f.hidden && !story.context().view.showHiddenText) return;
  CharFormat half = f;
  half.size = f.size / 2;
  const QString text = drawnText(story.text(from, to));
  const qsizetype top = (text.size() + 1) / 2;
  const QString rows[2] = {text.left(top), text.mid(top)};
  const double rowBaselines[2] = {baseline - f.size * 0.45, baseline + f.size * 0.05};
  p.setPen(wordColor(f.color));
  p.setFont(fontFor(half, half.size, p));
  for (int r = 0; r < 2; ++r) {
    const double share = (end - x) / std::max<qsizetype>(1, rows[r].size());
    for (qsizetype i = 0; i < rows[r].size(); ++i) {
      const double w = doc_->measurer->width(rows[r].mid(i, 1), half);
      p.drawText(QPointF(x + share * i + (share - w) / 2, rowBaselines[r]), rows[r].mid(i, 1));
    }
  }
  static const char16_t kBrackets[][2] = {{u'(', u')'}, {u'[', u']'}, {u'<', u'>'}, {u'{', u'}'}};
  if (f.twoLinesInOne < 2 || f.twoLinesInOne > 5) return;
  const auto& pair = kBrackets[f.twoLinesInOne - 2];
  p.setFont(fontFor(f, f.size, p));
  const double w = doc_->measurer->width(QStringView(&pair[0], 1), f);
  p.drawText(QPointF(x - w * 0.8, baseline), QString(QChar(pair[0])));
  p.drawText(QPointF(end - w * 0.2, baseline), QString(QChar(pair[1])));
}

void DocumentRenderer::paintInlineObject(QPainter& p, const InlineObject& o, QRectF box) {
  if (o.picture) {
    p.drawImage(box, o.picture->image());
    return;
  }
  // A drawing's box is the picture of its frame (room for line ends and
  // arrowheads included), so the frame, not the bare shapes, is fitted to
  // it: a sign keeps its size and its clearance from the text beside it,
  // and a drawing that is one straight line has a frame to fit.
  std::vector<const Shape*> shapes;
  for (const auto& s : o.drawing) shapes.push_back(s.get());
  if (shapes.empty()) return;
  const QRectF frame = drawingFrame(shapes);
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / frame.width(), box.height() / frame.height());
  p.translate(-frame.topLeft());
  for (const auto& s : o.drawing) paintShapeTree(p, s);
  p.restore();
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
    paintShapeTree(p, s);
    p.restore();
  }
}

void DocumentRenderer::paintShapeTree(QPainter& p, const std::shared_ptr<Shape>& shape) {
  if (!shape->visible) return;
  if (shape->type == kGroup) {
    for (const auto& item : shape->items) paintShapeTree(p, item);
    return;
  }
  // The shape's own drawing comes from the model; its text is laid out here
  // with the document's measurer so that it wraps at the box's width.
  Shape outline = *shape;
  outline.text.reset();
  outline.anchor.reset();
  paintShape(p, outline);
  if (shape->text) paintTextBoxText(p, shape);
}

Layout& DocumentRenderer::textBoxLayout(const std::shared_ptr<Shape>& shape) {
  auto& layout = boxLayouts_[shape->text];
  if (!layout) {
    std::weak_ptr<Shape> weak = shape;
    layout = std::make_unique<Layout>(
        shape->text,
        [this, weak] {
          const auto s = weak.lock();
          return LayoutFrame{s ? textBoxWidth(*s, *doc_->measurer) : 1.0, 1e9, 0, 0};
        },
        doc_->measurer, &doc_->defaultTabStop);
  }
  return *layout;
}

void DocumentRenderer::paintTextBoxText(QPainter& p, const std::shared_ptr<Shape>& shape) {
  const Shape& s = *shape;
  p.save();
  const QPointF centre(s.left + s.width / 2, s.top + s.height / 2);
  p.translate(centre);
  p.rotate(s.rotation);
  p.translate(-centre);
  const double width =
      textBoxWidth(s, *doc_->measurer) + s.textFrame.marginLeft + s.textFrame.marginRight;
  p.setClipRect(QRectF(s.left, s.top, std::max(s.width, width), s.height), Qt::IntersectClip);
  p.translate(s.left + s.textFrame.marginLeft, s.top + s.textFrame.marginTop);
  paintLines(p, *s.text, textBoxLayout(shape).linesOfPage(1), true);
  p.restore();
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
