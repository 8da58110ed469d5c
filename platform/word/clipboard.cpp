/*
 * Copies the selection of a document into a self-contained clipboard content and pastes such
 * content back. Copying duplicates shapes and inline objects and stores formats by value; pasting
 * duplicates the objects again and interns the formats in the target story, so one content can be
 * pasted repeatedly. Paste prefers shapes, then text, and uses a picture only when neither is
 * there. Cutting is a copy followed by a deletion, and the picture functions render shapes or text
 * to an image.
 */
#include "platform/word/clipboard.h"

#include "platform/word/automation_error.h"
#include "platform/word/document_model.h"
#include "platform/word/fields.h"
#include "platform/word/shape_render.h"

namespace word::model {
namespace {

// Shared by copying without a selection and by pasting without usable content; the message tells
// the cases apart.
constexpr int kNothingSelected = 4605;

// The pointers are borrowed and stay valid only while the shapes passed in are kept alive.
std::vector<const Shape*> raw(const std::vector<std::shared_ptr<Shape>>& shapes) {
  std::vector<const Shape*> out;
  for (const auto& s : shapes) out.push_back(s.get());
  return out;
}

// Duplicates the shapes, with new ids supplied by `doc` and the text context of its main story.
std::vector<std::shared_ptr<Shape>> copies(Document& doc,
                                           const std::vector<std::shared_ptr<Shape>>& shapes) {
  std::vector<std::shared_ptr<Shape>> out;
  for (const auto& s : shapes) {
    out.push_back(copyShape(
        *s, [&doc] { return doc.shapes.nextId(); }, doc.mainStory()->contextPtr()));
  }
  return out;
}

InlineObject copyObject(Document& doc, const InlineObject& object) {
  InlineObject copy = object;
  // The plain copy above still shares its shapes with the original through the shared pointers, so
  // a change to one would show in the other.
  copy.drawing = copies(doc, object.drawing);
  return copy;
}

// Replaces the selection by one inline object and puts the caret after it.
void insertObject(Document& doc, InlineObject object) {
  Selection& sel = doc.selection();
  Story& story = sel.story();
  // Keeps the insertion in front of the story's last character: in a story of length 10, a start
  // of 10 becomes 9.
  const int pos = std::min(sel.start(), story.length() - 1);
  // Read before the removal, while the text around the position is still there to give the format.
  const FormatId format = story.insertionFormat(pos);
  story.remove(pos, sel.end());
  doc.insertInlineObject(story, pos, std::move(object), format);
  // The object takes up one character position.
  sel.setRange(pos + 1, pos + 1);
}

}  // namespace

ClipboardContent copySelection(Document& doc) {
  Selection& sel = doc.selection();
  ClipboardContent c;
  if (sel.hasShapesSelected()) {
    c.shapes = copies(doc, sel.shapeRange());
    c.picture = Picture::fromImage(renderShapes(raw(c.shapes)));
    return c;
  }
  if (sel.collapsed()) raise(kNothingSelected, QStringLiteral("Nothing is selected to copy."));
  const Story& story = sel.story();
  for (int i = sel.start(); i < sel.end(); ++i) {
    const char16_t ch = story.charAt(i);
    // The meaning of this number depends on the character: for a paragraph mark it is an index
    // into the story's paragraph formats, for an inline object the object's id. Hence the lookup
    // below is made for paragraph marks only.
    const std::uint32_t aux = story.auxAt(i);
    c.text.push_back({ch, story.formatAt(i),
                      ch == kParagraphMark ? story.paragraphFormats().at(aux) : ParagraphFormat{},
                      aux});
    // Objects are kept under their id in the source document, which the copied character also
    // carries, so that paste can match the two.
    if (ch == kInlineObject && doc.inlineObjects.count(int(aux))) {
      c.objects[int(aux)] = copyObject(doc, doc.inlineObjects.at(int(aux)));
    }
  }
  c.plainText = visibleText(story, sel.start(), sel.end());
  return c;
}

ClipboardContent cutSelection(Document& doc) {
  // Copying comes first, so that when nothing is selected it raises before anything is deleted.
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
    ClipboardContent c;
    // Only the picture is kept. With the shapes left in, paste would bring those back instead of
    // the picture.
    c.picture = copySelection(doc).picture;
    return c;
  }
  if (sel.collapsed()) raise(kNothingSelected, QStringLiteral("Nothing is selected to copy."));
  QImage image = renderText(sel.story(), sel.start(), sel.end(), *doc.measurer);
  std::vector<const Shape*> anchored;
  for (const auto& s : doc.shapes.all()) {
    // The selection is half open, so a shape anchored exactly at its end is left out.
    if (s->anchor && s->anchor->start() >= sel.start() && s->anchor->start() < sel.end()) {
      anchored.push_back(s.get());
    }
  }
  if (!anchored.empty()) {
    // Floating shapes anchored in the text are drawn over it (behind-text ones first).
    std::stable_sort(anchored.begin(), anchored.end(),
                     [](const Shape* a, const Shape* b) { return a->behindText > b->behindText; });
    QPainter p(&image);
    // The image is measured in pixels and the shapes in points, so the painter is scaled to take
    // points.
    p.scale(kPixelsPerPoint, kPixelsPerPoint);
    for (const Shape* s : anchored) paintShape(p, *s);
  }
  ClipboardContent c;
  c.picture = Picture::fromImage(image);
  return c;
}

void paste(Document& doc, const ClipboardContent& content) {
  if (content.empty()) raise(kNothingSelected, QStringLiteral("The clipboard is empty."));
  Selection& sel = doc.selection();
  if (!content.shapes.empty()) {
    // One shape with another wrap type is enough to make the whole set come back floating.
    const bool allInline = std::all_of(content.shapes.begin(), content.shapes.end(),
                                       [](const auto& s) { return s->wrapType == 7; });
    // Copied once more, so that the clipboard's own shapes stay out of the document and can be
    // pasted again.
    auto pasted = copies(doc, content.shapes);
    if (allInline) {
      InlineObject object;
      object.type = kInlineEmbeddedObject;
      object.drawing = pasted;
      QImage picture = renderShapes(raw(pasted));
      // Converts pixels back to points.
      object.width = picture.width() / kPixelsPerPoint;
      object.height = picture.height() / kPixelsPerPoint;
      insertObject(doc, std::move(object));
      return;
    }
    // The pasted shapes go to the anchor of the first selected shape, if it has one. This must be
    // read before the selection moves to the pasted shapes below.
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
  // The content is not empty and has neither shapes nor text at this point, so it must hold a
  // picture.
  if (content.text.empty()) {
    pastePicture(doc, content, false);
    return;
  }
  Story& story = sel.story();
  const int pos = std::min(sel.start(), story.length() - 1);
  story.remove(pos, sel.end());
  int at = pos;
  for (const auto& c : content.text) {
    // Formats travel by value and are interned here, because an id from the source story need not
    // mean the same in this one.
    story.insert(at, QStringView(&c.ch, 1), story.formats().intern(c.format));
    if (c.ch == kParagraphMark) {
      // The copied aux is not reused for a paragraph mark, as it indexes the source story's table.
      story.setAux(at, story.paragraphFormats().intern(c.paragraph));
    } else if (c.ch == kInlineObject && content.objects.count(int(c.aux))) {
      // The object goes in at `at` and pushes the character inserted above to `at + 1`. Copying it
      // again gives each paste its own drawing.
      const int id =
          doc.insertInlineObject(story, at, copyObject(doc, content.objects.at(int(c.aux))),
                                 story.formats().intern(c.format));
      story.remove(at + 1, at + 2);  // the character inserted above gave way to the object
      static_cast<void>(id);
    } else {
      story.setAux(at, c.aux);
    }
    // Each branch leaves exactly one character in the story, so three copied characters pasted at
    // 5 end with the caret at 8.
    ++at;
  }
  sel.setRange(at, at);
}

// Takes the first source available: the ready picture, else the shapes rendered, else the text
// rendered.
void pastePicture(Document& doc, const ClipboardContent& content, bool floating) {
  std::optional<Picture> picture = content.picture;
  if (!picture && !content.shapes.empty()) {
    picture = Picture::fromImage(renderShapes(raw(content.shapes)));
  }
  if (!picture && !content.text.empty()) {
    // The text is laid out in a temporary story, leaving the document alone. Inserting at length -
    // 1 keeps the story's own last character behind the text, and the rendered range stops before
    // it.
    Story scratch(doc.mainStory()->contextPtr());
    for (const auto& c : content.text) {
      scratch.insert(scratch.length() - 1, QStringView(&c.ch, 1),
                     scratch.formats().intern(c.format));
    }
    picture = Picture::fromImage(renderText(scratch, 0, scratch.length() - 1, *doc.measurer));
  }
  // Reached when the content has at most plain text, which is not rendered.
  if (!picture) raise(kNothingSelected, QStringLiteral("The clipboard holds no picture."));
  const QImage image = picture->image();
  if (floating) {
    auto shape = std::make_shared<Shape>();
    shape->type = kPicture;
    shape->width = image.width() / kPixelsPerPoint;
    shape->height = image.height() / kPixelsPerPoint;
    shape->picture = picture;
    doc.addShape(shape, doc.anchorForNewShape());
    doc.selection().selectShapes({shape}, true);
    return;
  }
  InlineObject object;
  object.type = kInlinePicture;
  object.picture = picture;
  object.width = image.width() / kPixelsPerPoint;
  object.height = image.height() / kPixelsPerPoint;
  insertObject(doc, std::move(object));
}

void pastePlainText(Document& doc, const ClipboardContent& content) {
  // The plain text is filled in only when text is copied, so after copying shapes it is empty.
  doc.selection().typeText(content.plainText);
}

}  // namespace word::model
