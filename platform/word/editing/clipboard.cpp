#include "platform/word/editing/clipboard.h"

#include <algorithm>
#include <cmath>

#include "platform/word/base/automation_error.h"
#include "platform/word/document/document_model.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/tracked_edits.h"
#include "platform/word/text/section_columns.h"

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

// Pictures that stand for drawings are drawn at print resolution, unless that would make a
// picture too big to hold: then as finely as the bound on a picture's pixels allows, in a whole
// number of the screen's pixels.
int printDetailFor(const QSizeF& points) {
  const double screenPixels =
      std::max(1.0, points.width() * points.height() * kPixelsPerPoint * kPixelsPerPoint);
  return std::clamp(int(std::sqrt(kMostPicturePixels / screenPixels)), 1, kPrintDetail);
}

Picture pictureOfShapes(const std::vector<std::shared_ptr<Shape>>& shapes,
                        const InlineObjects& objects) {
  const auto list = raw(shapes);
  return Picture::fromImage(renderShapes(list, &objects, printDetailFor(pictureSize(list))));
}

// A picture of text is opaque, and mostly grey: without its alpha channel, and in one channel
// when it has no colour, a page's picture is a half smaller.
Picture pictureOfText(const QImage& image) {
  return Picture::fromImage(
      image.convertToFormat(image.allGray() ? QImage::Format_Grayscale8 : QImage::Format_RGB888));
}

// The document, for a renderer that lives no longer than the call holding it.
std::shared_ptr<Document> borrowed(Document& doc) {
  return std::shared_ptr<Document>(std::shared_ptr<void>(), &doc);
}

SectionSetup setupOf(const LayoutFrame& f) {
  SectionSetup s;
  s.pageWidth = f.pageWidth;
  s.pageHeight = f.pageHeight;
  s.leftMargin = f.left;
  s.topMargin = f.top;
  s.rightMargin = f.pageWidth - f.left - f.width;
  s.bottomMargin = f.pageHeight - f.top - f.height;
  s.start = f.start;
  return s;
}

// Text that stands on no page (copied, or a text box's) is pictured as the page painter shows
// it pasted into an empty document on `page`, with the styles and lists of `doc`.
Picture pictureOfCopiedText(const Document& doc, const ClipboardContent& text,
                            const SectionSetup& page) {
  auto scratch = std::make_shared<Document>(QString());
  scratch->measurer = doc.measurer;
  scratch->defaultTabStop = doc.defaultTabStop;
  scratch->context().styles = doc.context().styles;
  scratch->lists = doc.lists;
  static_cast<SectionSetup&>(scratch->pageSetup) = page;
  paste(*scratch, text);
  return pictureOfText(
      DocumentRenderer(scratch).renderRange(0, scratch->mainStory()->length() - 1).image);
}

// The page on which a picture of a whole page shows what it holds where that stood: the page's
// size, the text area beginning at the picture's corner and reaching as far right as the
// picture does, and down at least halfway into the room below it, where what follows the picture
// goes. Margins are whole twips, as files keep them, rounded to give the picture room, and at
// least one: a file's margin of 0 reads as one not stated.
SectionSetup pageOfPicture(const LayoutFrame& f, QPointF corner, QSizeF size) {
  const auto margin = [](double points) { return std::max(1.0, std::floor(points * 20)) / 20; };
  SectionSetup s = setupOf(f);
  s.leftMargin = margin(corner.x());
  s.topMargin = margin(corner.y());
  s.rightMargin = margin(std::min(s.rightMargin, f.pageWidth - corner.x() - size.width()) - 0.05);
  s.bottomMargin =
      margin(std::min(s.bottomMargin, (f.pageHeight - corner.y() - size.height()) / 2));
  s.start = SectionStart::NextPage;
  return s;
}

// The end of a section laid out on `page`, and what a file states of it.
InlineObject sectionEndOn(const PageSetup& page) {
  // Kept markup is written back in the file's own terms: WordprocessingML's.
  const QString w = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
  const auto twips = [&](const QString& name, double points) {
    return KeptXml::Attribute{w, name, QString::number(qRound(points * 20))};
  };
  KeptXml sectPr{w, QStringLiteral("sectPr"), {}, {}, {}};
  static const std::map<SectionStart, QString> kStarts = {
      {SectionStart::Continuous, QStringLiteral("continuous")},
      {SectionStart::EvenPage, QStringLiteral("evenPage")},
      {SectionStart::OddPage, QStringLiteral("oddPage")}};
  if (const auto type = kStarts.find(page.start); type != kStarts.end()) {
    sectPr.children.push_back(
        {w, QStringLiteral("type"), {{w, QStringLiteral("val"), type->second}}, {}, {}});
  }
  KeptXml size{
      w,
      QStringLiteral("pgSz"),
      {twips(QStringLiteral("w"), page.pageWidth), twips(QStringLiteral("h"), page.pageHeight)},
      {},
      {}};
  if (page.pageWidth > page.pageHeight)
    size.attributes.push_back({w, QStringLiteral("orient"), QStringLiteral("landscape")});
  sectPr.children.push_back(std::move(size));
  sectPr.children.push_back(
      {w,
       QStringLiteral("pgMar"),
       {twips(QStringLiteral("top"), page.topMargin),
        twips(QStringLiteral("right"), page.rightMargin),
        twips(QStringLiteral("bottom"), page.bottomMargin),
        twips(QStringLiteral("left"), page.leftMargin),
        twips(QStringLiteral("header"), page.headerDistance),
        twips(QStringLiteral("footer"), page.footerDistance), twips(QStringLiteral("gutter"), 0)},
       {},
       {}});
  if (page.columns != SectionColumns{}) sectPr.children.push_back(columnsElement(page.columns, w));
  InlineObject end;
  end.type = kInlineKept;
  end.kept = std::move(sectPr);
  end.keptPlace = KeptPlace::Section;
  // What the properties state, and no more: a first page like the others, numbers going on.
  end.section = page;
  end.section->differentFirstPageHeaderFooter = false;
  end.section->pageNumberStart.reset();
  return end;
}

// A picture of a whole page pasted into the last section of the main text is set on a page like
// the one it showed: the text before it in that section keeps its page in a section of its own,
// and the section it begins takes the picture's page. A document made of pages pictured one
// after another so has each on a page of its own, of its size and orientation.
void setOnItsPage(Document& doc, const SectionSetup& page) {
  Selection& sel = doc.selection();
  Story& story = *doc.mainStory();
  if (&sel.story() != &story) return;
  const int paragraph = story.paragraphIndexAt(std::min(sel.start(), story.length() - 1));
  for (int p = paragraph; p < story.paragraphCount() - 1; ++p) {
    if (doc.sectionEnd(p)) return;  // not the last section
  }
  if (paragraph > 0 && !doc.sectionEnd(paragraph - 1)) {
    const int mark = story.markPosition(paragraph - 1);
    doc.insertInlineObject(story, mark, sectionEndOn(doc.pageSetup), story.formatIdAt(mark));
  }
  // The section takes the picture's page; it begins, and has its headers and footers, as before.
  SectionSetup taken = page;
  const SectionSetup& was = doc.pageSetup;
  taken.start = was.start;
  taken.differentFirstPageHeaderFooter = was.differentFirstPageHeaderFooter;
  taken.headerDistance = was.headerDistance;
  taken.footerDistance = was.footerDistance;
  taken.pageNumberStart = was.pageNumberStart;
  static_cast<SectionSetup&>(doc.pageSetup) = taken;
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
    CharFormat format = story.formatAt(i);
    format.wrappers = c.wrappers.intern(story.context().wrappers.at(format.wrappers));
    c.text.push_back({ch, format,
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
  ClipboardContent c;
  if (&sel.story() != doc.mainStory().get()) {
    // Text on no page of its own (a text box's), as wide as it is laid out.
    SectionSetup page = doc.pageSetup;
    if (const std::shared_ptr<Shape> box = doc.shapeOfStory(&sel.story())) {
      page.rightMargin = 0;
      page.pageWidth = page.leftMargin + textBoxWidth(*box, *doc.measurer);
    }
    c.picture = pictureOfCopiedText(doc, copySelection(doc), page);
    return c;
  }
  DocumentRenderer renderer(borrowed(doc));
  const DocumentRenderer::RangePicture range = renderer.renderRange(sel.start(), sel.end());
  c.picture = pictureOfText(range.image);
  if (range.wholePage) {
    c.page = pageOfPicture(doc.layoutFor(doc.mainStory()).pageFrame(range.page), range.corner,
                           pointsOf(range.image));
  }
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
  int pos = std::min(sel.start(), story.length() - 1);
  // While changes are tracked, the text pasted over stays, deleted, and what is pasted is the
  // typist's insertion after it.
  const bool tracked = tracksChanges(story);
  if (tracked) {
    pos = typingPosition(story, removeTracked(story, pos, sel.end()));
  } else {
    story.remove(pos, sel.end());
  }
  // Pasted paragraphs stand where they are pasted: in the cell pasted into,
  // or out of any table, wherever they were copied from.
  const std::uint32_t cell = story.paragraphFormatAt(pos).tableCell;
  int at = pos;
  const ShapeCopier copier = doc.copierFrom(content.objects);
  for (const auto& c : content.text) {
    FormatId format = carryFormat(c.format, content.wrappers, story.context());
    if (tracked) format = insertedFormat(story, at, format);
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
    // Laid out as wide as the text where it is pasted.
    const Selection& sel = doc.selection();
    Layout& layout = doc.layoutFor(doc.mainStory());
    const int page = &sel.story() == doc.mainStory().get() ? layout.place(sel.start()).page : 1;
    picture = pictureOfCopiedText(doc, content, setupOf(layout.pageFrame(page)));
  }
  if (!picture) raise(kNothingSelected, QStringLiteral("剪贴板中没有图片。"));
  if (content.page && !floating) setOnItsPage(doc, *content.page);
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
