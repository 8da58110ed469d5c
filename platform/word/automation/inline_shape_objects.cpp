/*
 * Lets scripts list, add, resize, delete and convert the objects that stand in the text as single
 * characters. Such a character carries an id in its aux value, and the id leads to the object's
 * data in the document's inlineObjects map; the handles hold an anchor on the character and go
 * through the id at each access. New objects go through where(), which picks the target span, and
 * place(), which swaps that span for the object. Conversion to a floating shape and back moves the
 * picture or drawing between the map and the document's shapes.
 */
#include "platform/word/automation/inline_shape_objects.h"

#include <functional>

#include "platform/word/automation/range_object.h"
#include "platform/word/automation/shape_objects.h"
#include "platform/word/base/value_limits.h"
#include "platform/word/editing/embedded_drawing.h"
#include "platform/word/render/shape_render.h"

namespace word {
namespace {

using model::InlineObject;
using model::Shape;

// Where a new inline object goes: the Range argument, else the selection.
model::TextAnchor where(model::Document& doc, const Variant& range) {
  // A range that is left out or empty means the selection; an object of another kind raises a type
  // mismatch before the text is touched.
  if (range.isMissing() || range.isEmpty()) return doc.selection().span();
  const auto r = std::dynamic_pointer_cast<RangeObject>(range.toObject());
  if (!r) raise(err::kTypeMismatch);
  return r->span();
}

// Replaces the span by the object; returns the object's position.
int place(model::Document& doc, model::TextAnchor span, InlineObject object) {
  // The position is held before the story's last character, so the object never lands after it: in
  // a story of length 10, a span starting at 10 gives 9. Callers must use the returned position,
  // since it can differ from the start of the span they passed.
  model::Story& story = span.story();
  const int pos = std::min(span.start(), story.length() - 1);
  // Read before the removal, while the character whose format the object takes over is still
  // there.
  const model::FormatId format = story.objectFormat(pos);
  story.remove(pos, span.end());
  doc.insertInlineObject(story, pos, std::move(object), format);
  // The caret moves to just behind the object, from 5 to 6 for an object at 5, but a selection in
  // another story stays where it is.
  if (doc.selection().span().storyPtr() == span.storyPtr())
    doc.selection().setRange(pos + 1, pos + 1);
  return pos;
}

Variant inlineAt(const std::shared_ptr<model::Application>& app,
                 const std::shared_ptr<model::Document>& doc, const model::TextAnchor& span,
                 int pos) {
  return Variant(DispatchPtr(std::make_shared<InlineShapeObject>(
      app, doc, model::TextAnchor(span.storyPtr(), pos, pos + 1))));
}

}  // namespace

// Collects the positions of the span's inline shapes in text order. The list is rebuilt at each
// call, so Count and Item follow edits, and an index is good for the text as it stands at that
// moment.
std::vector<int> InlineShapesObject::positions() const {
  std::vector<int> out;
  for (int i = span_.start(); i < span_.end(); ++i) {
    if (span_.story().charAt(i) != model::kInlineObject) continue;
    // Of kept markup only an embedded object is a shape in the text; a
    // note's or comment's reference and a control's bounds are none.
    const auto it = doc_->inlineObjects.find(int(span_.story().auxAt(i)));
    if (it != doc_->inlineObjects.end() && it->second.kept &&
        it->second.kept->kind != model::KeptKind::EmbeddedObject)
      continue;
    // A drawing floating from its object is none either.
    if (it != doc_->inlineObjects.end() && it->second.floating) continue;
    out.push_back(i);
  }
  return out;
}

const MemberTable<InlineShapesObject>& InlineShapesObject::members() {
  using I = InlineShapesObject;
  static const MemberTable<I> table = [] {
    MemberTable<I> t;
    t.get(u"Count", [](I& i, const Args&) { return Variant(int(i.positions().size())); });
    const auto item = [](I& i, const Args& args) {
      const auto list = i.positions();
      const int index = argAt(args, 0).toInt();
      if (index < 1 || index > int(list.size())) raise(err::kNoSuchMember);
      return inlineAt(i.app(), i.doc_, i.span_, list[index - 1]);
    };
    t.get(u"Item", item);
    t.get(u"", item);
    t.get(u"AddPicture", [](I& i, const Args& args) {
      InlineObject object;
      object.type = model::kInlinePicture;
      object.picture = model::Picture::fromFile(stringArg(args, 0));
      const QImage image = object.picture->image();
      // The size starts as the image's pixel size turned into points.
      object.width = image.width() / model::kPixelsPerPoint;
      object.height = image.height() / model::kPixelsPerPoint;
      const model::TextAnchor span = where(*i.doc_, argAt(args, 3));
      // inlineAt takes just the story from the span and the position from place(), so the handle
      // is right even where the span's own ends have moved with the edit.
      return inlineAt(i.app(), i.doc_, span, place(*i.doc_, span, std::move(object)));
    });
    // An embedded drawing ("Word.Picture.8") opens for editing at once, as
    // its own active document; closing that document ends the edit.
    t.get(u"AddOLEObject", [](I& i, const Args& args) {
      // Other class names are refused before anything is inserted.
      if (stringArg(args, 0) != QStringLiteral("Word.Picture.8")) {
        raise(err::kBadParameter, QStringLiteral("只能插入嵌入的图形。"));
      }
      InlineObject object;
      object.type = model::kInlineEmbeddedObject;
      const model::TextAnchor span = where(*i.doc_, argAt(args, 7));
      const int pos = place(*i.doc_, span, std::move(object));
      // The id is read off the character just inserted, because insertInlineObject is what ties
      // the object to the text; the drawing opened for editing is found by that id.
      const int id = int(span.story().auxAt(pos));
      model::openEmbeddedDrawing(*i.app(), i.doc_, id);
      return inlineAt(i.app(), i.doc_, span, pos);
    });
    return t;
  }();
  return table;
}

// Returns the map's own entry, so writes through the reference change the document. The character
// is checked first: the anchor outlives the object, and its start may by now be the story's end or
// an ordinary character.
model::InlineObject& InlineShapeObject::object() const {
  const model::Story& s = at_.story();
  if (at_.start() >= s.length() || s.charAt(at_.start()) != model::kInlineObject) {
    raise(err::kNoSuchMember, QStringLiteral("该对象已被删除。"));
  }
  const auto it = doc_->inlineObjects.find(int(s.auxAt(at_.start())));
  if (it == doc_->inlineObjects.end()) raise(err::kNoSuchMember);
  return it->second;
}

const MemberTable<InlineShapeObject>& InlineShapeObject::members() {
  using I = InlineShapeObject;
  static const MemberTable<I> table = [] {
    MemberTable<I> t;
    t.get(u"Type", [](I& i, const Args&) { return Variant(i.object().type); });
    t.get(u"Width", [](I& i, const Args&) {
       return Variant(i.object().width);
     }).put(u"Width", [](I& i, const Args&, const Variant& v) {
      // Sets this side alone; the height stays as it is, and no proportion is kept.
      i.object().width = propertyValue(v, kExtentRange);
    });
    t.get(u"Height", [](I& i, const Args&) {
       return Variant(i.object().height);
     }).put(u"Height", [](I& i, const Args&, const Variant& v) {
      i.object().height = propertyValue(v, kExtentRange);
    });
    t.get(u"Range", [](I& i, const Args&) { return i.wrap<RangeObject>(i.doc_, i.at_); });
    t.get(u"Select", [](I& i, const Args&) {
      i.doc_->selection().select(i.at_);
      return Variant();
    });
    t.get(u"Delete", [](I& i, const Args&) {
      // Called for its check: it raises if the object is gone, so that the next line cannot remove
      // some other character.
      i.object();
      i.at_.story().remove(i.at_.start(), i.at_.start() + 1);
      return Variant();
    });
    t.get(u"ConvertToShape", [](I& i, const Args&) {
      // A copy, not a reference, so the picture and drawing stay at hand once the character is
      // removed from the text.
      InlineObject object = i.object();
      model::Document& doc = *i.doc_;
      const int pos = i.at_.start();
      model::TextAnchor anchor(i.at_.storyPtr(), pos, pos);
      i.at_.story().remove(pos, pos + 1);
      std::shared_ptr<Shape> shape;
      // Three outcomes follow: a picture, or an object with no drawing, becomes a new picture
      // shape of the same size; a drawing of one shape gives back that very shape; a drawing of
      // several is grouped.
      if (object.type == model::kInlinePicture || object.drawing.empty()) {
        shape = std::make_shared<Shape>();
        shape->type = model::kPicture;
        shape->picture = object.picture;
        shape->width = object.width;
        shape->height = object.height;
      } else if (object.drawing.size() == 1) {
        shape = object.drawing.front();
      } else {
        // The members are added to the document one by one before they are grouped. The group is
        // returned from here, as the addShape below is for a single shape.
        for (const auto& s : object.drawing) doc.addShape(s, anchor);
        shape = doc.shapes.group(object.drawing);
        return shapeObject(i.app(), i.doc_, {shape});
      }
      doc.addShape(shape, anchor);
      return shapeObject(i.app(), i.doc_, {shape});
    });
    return t;
  }();
  return table;
}

Variant convertToInlineShape(const std::shared_ptr<model::Application>& app,
                             const std::shared_ptr<model::Document>& doc,
                             const std::shared_ptr<model::Shape>& shape) {
  InlineObject object;
  if (shape->type == model::kPicture && shape->picture) {
    object.type = model::kInlinePicture;
    object.picture = shape->picture;
  } else {
    object.type = model::kInlineEmbeddedObject;
    // A group goes in as one entry, so ConvertToShape later finds a drawing of size 1 and hands
    // back the same group.
    object.drawing = {shape};
  }
  object.width = shape->width;
  object.height = shape->height;
  const auto& story = doc->mainStory();
  // Taken now, because unhang() below resets the anchor; a shape without one goes to the start of
  // the main text.
  const int at = shape->anchor ? shape->anchor->start() : 0;
  doc->deleteShape(*shape);
  // The same shape lives on inside the object's drawing, so it must not stay marked as deleted.
  shape->deleted = false;
  // In line, the object's character is where the drawing stands: its shapes
  // no longer hang in the text, nor cost every later edit a move of anchors.
  const std::function<void(model::Shape&)> unhang = [&](model::Shape& s) {
    // Groups are walked to their innermost items, as each item can hold an anchor of its own.
    s.anchor.reset();
    for (const auto& item : s.items) unhang(*item);
  };
  unhang(*shape);
  const model::FormatId format = story->objectFormat(at);
  doc->insertInlineObject(*story, at, std::move(object), format);
  return Variant(DispatchPtr(
      std::make_shared<InlineShapeObject>(app, doc, model::TextAnchor(story, at, at + 1))));
}

}  // namespace word
