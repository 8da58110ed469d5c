/*
 * documentRecord writes a model::Document out as text: its dump first, then each shape of
 * doc.shapes, then the inline objects of the main story. shapeRecord and objectsRecord call each
 * other, because a shape's text can hold inline objects and an inline object can hold drawn
 * shapes; each step down indents two spaces more. The same map of inline objects is handed down
 * through these calls, and nothing is kept between them.
 */
#pragma once

#include <QCryptographicHash>
#include <QStringList>

#include "platform/word/api/dump.h"
#include "platform/word/document/document_model.h"

// For round-trip tests: everything the model holds about shapes and inline
// objects, as text, so that one comparison shows what differs.
namespace word::test {

// Appends `text` before the story's last paragraph mark.
inline void addText(model::Story& story, const QString& text, const model::CharFormat& f = {}) {
  // The story must already hold its closing mark, since the position is counted back from the
  // length: in a story of length 5 the text goes in at 4 and the mark moves behind it.
  story.insert(story.length() - 1, text, story.formats().intern(f));
}

// Seventeen significant digits tell any two different finite doubles apart, so a change in the
// last bit still shows; 0.1 comes out as 0.10000000000000001.
inline QString num(double v) { return QString::number(v, 'g', 17); }

inline QString pictureRecord(const std::optional<model::Picture>& p) {
  if (!p) return QStringLiteral("none");
  // The digest keeps the record short whatever the picture's size. A picture without bytes still
  // gives its format and a digest, so it differs from "none".
  return p->format + u':' +
         QString::fromLatin1(QCryptographicHash::hash(p->bytes, QCryptographicHash::Md5).toHex());
}

using Objects = std::map<int, model::InlineObject>;

// Declared ahead because objectsRecord calls it; the default arguments may stand only here, not
// again at the definition.
inline QString shapeRecord(const model::Shape& s, const QString& indent = {},
                           const Objects* objects = nullptr);

// Every inline object of `story` in full, with its place.
inline QString objectsRecord(const model::Story& story, const Objects& objects,
                             const QString& indent) {
  QString out;
  for (int i = 0; i < story.length(); ++i) {
    // The character's aux value is the key into `objects`. A placeholder whose key has no entry is
    // passed over and leaves no line.
    if (story.charAt(i) != model::kInlineObject || !objects.count(int(story.auxAt(i)))) continue;
    const model::InlineObject& o = objects.at(int(story.auxAt(i)));
    out += QStringLiteral("\n%1inline@%2 %3 %4x%5 %6")
               .arg(indent)
               .arg(i)
               .arg(o.type)
               .arg(num(o.width), num(o.height), pictureRecord(o.picture));
    for (const auto& s : o.drawing) {
      out += u'\n' + shapeRecord(*s, indent + QStringLiteral("  "), &objects);
    }
  }
  return out;
}

// With `objects`, the objects of a text box's story follow the shape.
inline QString shapeRecord(const model::Shape& s, const QString& indent, const Objects* objects) {
  QStringList f;
  f << QString::number(s.id) << u'"' + s.name + u'"' << QString::number(s.type)
    << QString::number(s.autoShapeType) << num(s.left) << num(s.top) << num(s.width)
    << num(s.height) << num(s.rotation) << QString::number(s.visible)
    << QString::number(s.lockAspectRatio) << QString::number(s.flipH) << QString::number(s.flipV)
    << QString::number(s.relativeHorizontalPosition) << QString::number(s.relativeVerticalPosition)
    << QString::number(s.wrapType) << QString::number(s.zOrder) << QString::number(s.behindText)
    << QString::number(s.wrapSide) << num(s.wrapDistanceTop) << num(s.wrapDistanceBottom)
    << num(s.wrapDistanceLeft) << num(s.wrapDistanceRight);
  const model::LineFormat& l = s.line;
  f << QStringLiteral("line=%1/%2/%3/%4/%5.%6.%7/%8.%9.%10")
           .arg(l.visible)
           .arg(num(l.weight))
           .arg(l.dashStyle)
           .arg(l.color)
           .arg(l.beginArrowheadStyle)
           .arg(l.beginArrowheadLength)
           .arg(l.beginArrowheadWidth)
           .arg(l.endArrowheadStyle)
           .arg(l.endArrowheadLength)
           .arg(l.endArrowheadWidth);
  f << QStringLiteral("fill=%1/%2/%3/%4")
           .arg(s.fill.visible)
           .arg(s.fill.color)
           .arg(num(s.fill.transparency))
           .arg(s.fill.shade);
  const model::TextFrameFormat& t = s.textFrame;
  f << QStringLiteral("frame=%1/%2/%3/%4/%5/%6")
           .arg(num(t.marginLeft), num(t.marginRight), num(t.marginTop), num(t.marginBottom))
           .arg(t.autoSize)
           .arg(t.orientation);
  const model::TextEffectFormat& e = s.textEffect;
  f << QStringLiteral("effect=\"%1\"/%2/%3/%4/%5/%6/%7/%8/%9")
           .arg(e.text, e.fontName, num(e.fontSize))
           .arg(e.bold)
           .arg(e.italic)
           .arg(e.presetTextEffect)
           .arg(e.presetShape)
           .arg(num(e.tracking))
           .arg(e.vertical);
  QStringList nodes;
  for (const auto& n : s.nodes)
    nodes << QStringLiteral("%1,%2,%3,%4")
                 .arg(num(n.x), num(n.y))
                 .arg(n.segmentType)
                 .arg(n.editingType);
  f << QStringLiteral("nodes=") + nodes.join(u' ');
  f << QStringLiteral("picture=") + pictureRecord(s.picture);
  // Line breaks in the text's dump become bars, so the shape's own fields stay on one line.
  if (s.text) f << QStringLiteral("text={") + dump(*s.text).replace(u'\n', u'|') + u'}';
  QString out = indent + f.join(u' ');
  if (s.text && objects) out += objectsRecord(*s.text, *objects, indent + QStringLiteral("  "));
  for (const auto& item : s.items) {
    out += u'\n' + shapeRecord(*item, indent + QStringLiteral("  "), objects);
    // An item must point back to the group that holds it. The mark comes after the item's whole
    // record, so behind its nested lines if it has some.
    if (item->parent != &s) out += QStringLiteral(" (parent lost)");
  }
  return out;
}

// The dump, then every shape and inline object in full, with where each
// shape hangs.
inline QString documentRecord(const model::Document& doc) {
  QString out = dump(doc);
  for (const auto& s : doc.shapes.all()) {
    // A shape without an anchor is listed at -1; one whose anchor starts at 12 begins with "@12 ".
    out += QStringLiteral("\n@%1 ").arg(s->anchor ? s->anchor->start() : -1) +
           shapeRecord(*s, {}, &doc.inlineObjects);
  }
  out += objectsRecord(*doc.mainStory(), doc.inlineObjects, {});
  return out;
}

}  // namespace word::test
