#include "platform/word/editing/clipboard.h"

#include <algorithm>
#include <cmath>

#include "platform/word/base/automation_error.h"
#include "platform/word/document/document_model.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/fields.h"

namespace word::model {
namespace {

constexpr int kNothingSelected = 4605;

std::vector<const Shape*> raw(const std::vector<std::shared_ptr<Shape>>& shapes) {
  std::vector<const Shape*> out;
  for (const auto& s : shapes) out.push_back(s.get());
  return out;
}

// Copies out of the document into the clipboard's own table of objects,
// so that what the clipboard holds outlives the document's objects.
ShapeCopier intoClipboard(Document& doc, ClipboardContent& c) {
  return {[&doc] { return doc.shapes.nextId(); }, doc.mainStory()->contextPtr(), &doc.inlineObjects,
          [&c](InlineObject object) {
            const int id = int(c.objects.size()) + 1;
            c.objects[id] = std::move(object);
            return id;
          }};
}

// Which characters of [start, end) to copy: all but the marks of fields
// that reach out of the span, so that a copy never holds half a field; the
// text of such a field is copied as plain text.
std::vector<bool> wholeFieldMarks(const Story& story, int start, int end) {
  std::vector<bool> keep(end - start, true);
  struct Open {
    int begin;
    int separator;
  };
  std::vector<Open> open;
  for (int i = start; i < end; ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == kFieldBegin) {
      open.push_back({i, -1});
    } else if (ch == kFieldSeparator) {
      if (open.empty()) {
        keep[i - start] = false;
      } else {
        open.back().separator = i;
      }
    } else if (ch == kFieldEnd) {
      if (open.empty()) {
        keep[i - start] = false;
      } else {
        open.pop_back();
      }
    }
  }
  for (const Open& o : open) {
    keep[o.begin - start] = false;
    if (o.separator >= 0) keep[o.separator - start] = false;
  }
  return keep;
}

// What other programs see of [start, end): a whole field gives what it
// shows (its number, its result or its code), the rest of the text its
// characters; objects and stray field marks give nothing.
QString plainTextOf(const Story& story, int start, int end, const std::vector<bool>& keep) {
  QString out;
  for (int i = start; i < end; ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == kFieldBegin && keep[i - start]) {
      const FieldSpan f = fieldAt(story, i);
      if (showsCode(story, f)) {
        out += plainTextOf(story, f.begin + 1, f.separator,
                           std::vector<bool>(f.separator - f.begin - 1, true));
      } else if (fieldKeyword(story, f) == QStringLiteral("AUTONUM")) {
        out += QString::number(autoNumber(story, f));
      } else {
        out += plainTextOf(story, f.separator + 1, f.end,
                           std::vector<bool>(f.end - f.separator - 1, true));
      }
      i = f.end;
      continue;
    }
    if (ch == kParagraphMark || ch == u'\t' || ch >= 0x20) out += QChar(ch);
  }
  return out;
}

// Where the lines of `span` wrap as the document lays them out: the starts
// of lines that follow a line of the same paragraph.
std::vector<int> wrapsOf(Document& doc, const TextAnchor& span) {
  std::vector<int> wraps;
  Layout& layout = doc.layoutFor(span.storyPtr());
  const Story& story = span.story();
  int pos = span.start();
  while (pos < span.end()) {
    const int end = layout.lineEnd(pos);
    if (end <= pos || story.charAt(end) == kParagraphMark) {
      pos = std::max(end, pos) + 1;
      continue;
    }
    if (end < span.end()) wraps.push_back(end);
    pos = end;
  }
  return wraps;
}

// Pictures that stand for drawings or text are drawn at print resolution,
// unless that would make a picture too big to hold: then as finely as a bound
// on its pixels allows. The bound keeps a whole page near 300 dpi, sharp in
// print, so that a paper of pictured pages stays a file one can send.
int printDetailFor(const QSizeF& points) {
  constexpr double kMostPixels = 6e6;
  const double screenPixels =
      std::max(1.0, points.width() * points.height() * kPixelsPerPoint * kPixelsPerPoint);
  return std::clamp(int(std::sqrt(kMostPixels / screenPixels)), 1, kPrintDetail);
}

Picture pictureOfShapes(const std::vector<std::shared_ptr<Shape>>& shapes,
                        const InlineObjects& objects) {
  const auto list = raw(shapes);
  return Picture::fromImage(renderShapes(list, &objects, printDetailFor(pictureSize(list))));
}

Picture pictureOfText(const Story& story, int start, int end, const TextMeasurer& measurer,
                      const InlineObjects& objects, const std::vector<int>& wraps,
                      const std::vector<const Shape*>& anchored) {
  const int detail =
      printDetailFor(pointsOf(renderText(story, start, end, measurer, &objects, wraps)));
  QImage image = renderText(story, start, end, measurer, &objects, wraps, detail);
  const double pixelsPerPoint = kPixelsPerPoint * detail;
  if (!anchored.empty()) {
    // What is anchored in the text shows whole, where it reaches past the text's lines.
    const QRectF ink = drawingFrame(anchored);
    const QSize whole(std::max(image.width(), int(std::ceil(ink.right() * pixelsPerPoint))),
                      std::max(image.height(), int(std::ceil(ink.bottom() * pixelsPerPoint))));
    if (whole != image.size()) {
      QImage wider(whole, image.format());
      setResolution(wider, pixelsPerPoint);
      wider.fill(Qt::white);
      QPainter(&wider).drawImage(0, 0, image);
      image = wider;
    }
    // Floating shapes anchored in the text are drawn with it: behind-text ones multiplied
    // into the white under the text, so the text stays dark over them, the others over it.
    std::vector<const Shape*> order = anchored;
    std::stable_sort(order.begin(), order.end(),
                     [](const Shape* a, const Shape* b) { return a->behindText > b->behindText; });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixelsPerPoint, pixelsPerPoint);
    for (const Shape* s : order) {
      p.setCompositionMode(s->behindText ? QPainter::CompositionMode_Multiply
                                         : QPainter::CompositionMode_SourceOver);
      paintShape(p, *s, &objects);
    }
  }
  // The text's picture is opaque, and mostly grey: without its alpha channel, and in one
  // channel when it has no colour, a page's picture is a half smaller.
  return Picture::fromImage(
      image.convertToFormat(image.allGray() ? QImage::Format_Grayscale8 : QImage::Format_RGB888));
}

// Replaces the selection by one inline object and puts the caret after it.
void insertObject(Document& doc, InlineObject object) {
  Selection& sel = doc.selection();
  Story& story = sel.story();
  const int pos = std::min(sel.start(), story.length() - 1);
  const FormatId format = story.objectFormat(pos);
  story.remove(pos, sel.end());
  doc.insertInlineObject(story, pos, std::move(object), format);
  sel.setRange(pos + 1, pos + 1);
}

}  // namespace

ClipboardContent copySelection(Document& doc) {
  Selection& sel = doc.selection();
  ClipboardContent c;
  const ShapeCopier copier = intoClipboard(doc, c);
  if (sel.hasShapesSelected()) {
    c.shapes = copier.shapes(sel.shapeRange());
    return c;  // its picture is made when something asks for one
  }
  if (sel.collapsed()) raise(kNothingSelected, QStringLiteral("没有选定要复制的内容。"));
  const Story& story = sel.story();
  const std::vector<bool> keep = wholeFieldMarks(story, sel.start(), sel.end());
  for (int i = sel.start(); i < sel.end(); ++i) {
    if (!keep[i - sel.start()]) continue;
    const char16_t ch = story.charAt(i);
    const std::uint32_t aux = story.auxAt(i);
    c.text.push_back({ch, story.formatAt(i),
                      ch == kParagraphMark ? story.paragraphFormats().at(aux) : ParagraphFormat{},
                      ch == kInlineObject ? copier.objectId(aux) : aux});
  }
  c.plainText = plainTextOf(story, sel.start(), sel.end(), keep);
  return c;
}

ClipboardContent cutSelection(Document& doc) {
  ClipboardContent c = copySelection(doc);
  Selection& sel = doc.selection();
  if (sel.hasShapesSelected()) {
    for (const auto& s : sel.shapeRange()) doc.deleteShape(*s);
  } else {
    sel.remove(1, 1);
  }
  return c;
}

ClipboardContent copySelectionAsPicture(Document& doc) {
  Selection& sel = doc.selection();
  if (sel.hasShapesSelected()) {
    const ClipboardContent copy = copySelection(doc);
    ClipboardContent c;
    c.picture = pictureOfShapes(copy.shapes, copy.objects);
    return c;
  }
  if (sel.collapsed()) raise(kNothingSelected, QStringLiteral("没有选定要复制的内容。"));
  std::vector<const Shape*> anchored;
  for (const auto& s : doc.shapes.all()) {
    if (s->anchor && s->anchor->start() >= sel.start() && s->anchor->start() < sel.end()) {
      anchored.push_back(s.get());
    }
  }
  ClipboardContent c;
  c.picture = pictureOfText(sel.story(), sel.start(), sel.end(), *doc.measurer, doc.inlineObjects,
                            wrapsOf(doc, sel.span()), anchored);
  return c;
}

void paste(Document& doc, const ClipboardContent& content) {
  if (content.empty()) raise(kNothingSelected, QStringLiteral("剪贴板是空的。"));
  Selection& sel = doc.selection();
  if (!content.shapes.empty()) {
    const bool allInline = std::all_of(content.shapes.begin(), content.shapes.end(),
                                       [](const auto& s) { return s->wrapType == 7; });
    auto pasted = doc.copierFrom(content.objects).shapes(content.shapes);
    if (allInline) {
      InlineObject object;
      object.type = kInlineEmbeddedObject;
      object.drawing = pasted;
      const QSizeF size = pictureSize(raw(pasted));
      object.width = size.width();
      object.height = size.height();
      insertObject(doc, std::move(object));
      return;
    }
    const auto selected = sel.shapeRange();
    const TextAnchor anchor = !selected.empty() && selected.front()->anchor
                                  ? *selected.front()->anchor
                                  : doc.anchorForNewShape();
    for (const auto& s : pasted) {
      s->name.clear();
      s->zOrder = 0;
      doc.addShape(s, anchor);
    }
    sel.selectShapes(pasted, true);
    return;
  }
  if (content.text.empty()) {
    // Another program's text comes in the selection's format.
    if (content.plainText.isEmpty()) {
      pastePicture(doc, content, false);
    } else {
      pastePlainText(doc, content);
    }
    return;
  }
  Story& story = sel.story();
  const int pos = std::min(sel.start(), story.length() - 1);
  story.remove(pos, sel.end());
  // Pasted paragraphs stand where they are pasted: in the cell pasted into,
  // or out of any table, wherever they were copied from.
  const std::uint32_t cell = story.paragraphFormatAt(pos).tableCell;
  int at = pos;
  const ShapeCopier copier = doc.copierFrom(content.objects);
  for (const auto& c : content.text) {
    const FormatId format = story.formats().intern(c.format);
    if (c.ch == kInlineObject && content.objects.count(int(c.aux))) {
      doc.insertInlineObject(story, at, copier.object(content.objects.at(int(c.aux))), format);
    } else {
      story.insert(at, QStringView(&c.ch, 1), format);
      ParagraphFormat paragraph = c.paragraph;
      paragraph.tableCell = cell;
      story.setAux(at, c.ch == kParagraphMark ? story.paragraphFormats().intern(paragraph) : c.aux);
    }
    ++at;
  }
  sel.setRange(at, at);
}

void pastePicture(Document& doc, const ClipboardContent& content, bool floating) {
  std::optional<Picture> picture = content.picture;
  if (!picture && !content.shapes.empty())
    picture = pictureOfShapes(content.shapes, content.objects);
  if (!picture && !content.text.empty()) {
    Story scratch(doc.mainStory()->contextPtr());
    for (const auto& c : content.text) {
      const int at = scratch.length() - 1;
      scratch.insert(at, QStringView(&c.ch, 1), scratch.formats().intern(c.format));
      if (c.ch == kInlineObject) scratch.setAux(at, c.aux);
    }
    picture =
        pictureOfText(scratch, 0, scratch.length() - 1, *doc.measurer, content.objects, {}, {});
  }
  if (!picture) raise(kNothingSelected, QStringLiteral("剪贴板中没有图片。"));
  const QSizeF size = pointsOf(picture->image());
  if (floating) {
    auto shape = std::make_shared<Shape>();
    shape->type = kPicture;
    shape->width = size.width();
    shape->height = size.height();
    shape->picture = picture;
    shape->line.visible = false;
    shape->fill.visible = false;
    doc.addShape(shape, doc.anchorForNewShape());
    doc.selection().selectShapes({shape}, true);
    return;
  }
  InlineObject object;
  object.type = kInlinePicture;
  object.picture = picture;
  object.width = size.width();
  object.height = size.height();
  insertObject(doc, std::move(object));
}

void pastePlainText(Document& doc, const ClipboardContent& content) {
  if (content.plainText.isEmpty()) raise(kNothingSelected, QStringLiteral("剪贴板中没有文字。"));
  doc.selection().typeText(content.plainText);
}

}  // namespace word::model
