/*
 * Writes a drawing that was read from VML back in that same markup, and tells beforehand whether
 * the markup can still express it. The question is settled by trial: the drawing as read is given
 * the present place, size and other properties a style can state, and must then equal the present
 * drawing. Writing leaves the kept markup alone when nothing differs; otherwise a copy of it has
 * its drawing element restated. The resulting tree is then streamed out, with relationship ids
 * translated for the part being written and text boxes filled from the stories in order.
 */
#include "platform/word/files/docx_vml_writer.h"

#include <cmath>
#include <functional>
#include <span>

#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_stacking.h"
#include "platform/word/files/docx_story_writer.h"
#include "platform/word/files/docx_vml_reader.h"
#include "platform/word/files/vml_values.h"

namespace word::docx {
namespace {

using model::KeptXml;
using model::Shape;

// Places and sizes closer than this are the same: what a file's numbers round away.
constexpr double kSame = 1e-6;
bool near(double a, double b) { return std::abs(a - b) < kSame; }

// Only the weight has a tolerance. The other fields must match exactly and count even when both
// lines are hidden, so recolouring an invisible line is still a difference.
bool sameLine(const model::LineFormat& a, const model::LineFormat& b) {
  return a.visible == b.visible && near(a.weight, b.weight) && a.dashStyle == b.dashStyle &&
         a.color == b.color && a.beginArrowheadStyle == b.beginArrowheadStyle &&
         a.beginArrowheadLength == b.beginArrowheadLength &&
         a.beginArrowheadWidth == b.beginArrowheadWidth &&
         a.endArrowheadStyle == b.endArrowheadStyle &&
         a.endArrowheadLength == b.endArrowheadLength && a.endArrowheadWidth == b.endArrowheadWidth;
}

bool sameFill(const model::FillFormat& a, const model::FillFormat& b) {
  return a.visible == b.visible && a.color == b.color && near(a.transparency, b.transparency) &&
         a.shade == b.shade;
}

bool sameFrame(const model::TextFrameFormat& a, const model::TextFrameFormat& b) {
  return near(a.marginLeft, b.marginLeft) && near(a.marginRight, b.marginRight) &&
         near(a.marginTop, b.marginTop) && near(a.marginBottom, b.marginBottom) &&
         a.autoSize == b.autoSize && a.orientation == b.orientation;
}

bool sameEffect(const model::TextEffectFormat& a, const model::TextEffectFormat& b) {
  return a.text == b.text && a.fontName == b.fontName && near(a.fontSize, b.fontSize) &&
         a.bold == b.bold && a.italic == b.italic && a.presetTextEffect == b.presetTextEffect &&
         a.presetShape == b.presetShape && near(a.tracking, b.tracking) && a.vertical == b.vertical;
}

// Two absent pictures are the same and one absent is a difference; past this check both can be
// dereferenced.
bool samePicture(const std::optional<model::Picture>& a, const std::optional<model::Picture>& b) {
  if (!a || !b) return !a && !b;
  return a->bytes == b->bytes && near(a->cropLeft, b->cropLeft) && near(a->cropTop, b->cropTop) &&
         near(a->cropRight, b->cropRight) && near(a->cropBottom, b->cropBottom);
}

bool sameNodes(const std::vector<model::ShapeNode>& a, const std::vector<model::ShapeNode>& b) {
  // Given both ends of each list, std::equal answers false for different lengths and never reads
  // past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const model::ShapeNode& x, const model::ShapeNode& y) {
                      return near(x.x, y.x) && near(x.y, y.y) && x.segmentType == y.segmentType &&
                             x.editingType == y.editingType;
                    });
}

// Whether two drawings say the same of all the model holds of them, their text aside.
bool sameShape(const Shape& a, const Shape& b) {
  // For text, only having a story or not is compared, so typing in a box leaves the drawing the
  // same. The numbers of members are compared here too, which is what lets the loop below index
  // both lists by one counter.
  const bool same =
      a.name == b.name && a.type == b.type && a.autoShapeType == b.autoShapeType &&
      near(a.left, b.left) && near(a.top, b.top) && near(a.width, b.width) &&
      near(a.height, b.height) && near(a.rotation, b.rotation) && a.visible == b.visible &&
      a.lockAspectRatio == b.lockAspectRatio && a.flipH == b.flipH && a.flipV == b.flipV &&
      a.relativeHorizontalPosition == b.relativeHorizontalPosition &&
      a.relativeVerticalPosition == b.relativeVerticalPosition && a.wrapType == b.wrapType &&
      a.wrapSide == b.wrapSide && near(a.wrapDistanceTop, b.wrapDistanceTop) &&
      near(a.wrapDistanceBottom, b.wrapDistanceBottom) &&
      near(a.wrapDistanceLeft, b.wrapDistanceLeft) &&
      near(a.wrapDistanceRight, b.wrapDistanceRight) && a.zOrder == b.zOrder &&
      a.behindText == b.behindText && a.lockAnchor == b.lockAnchor && sameLine(a.line, b.line) &&
      sameFill(a.fill, b.fill) && sameFrame(a.textFrame, b.textFrame) && !a.text == !b.text &&
      sameNodes(a.nodes, b.nodes) && samePicture(a.picture, b.picture) &&
      sameEffect(a.textEffect, b.textEffect) && a.items.size() == b.items.size();
  if (!same) return false;
  // Members are paired by position, so the same members in another order make a different drawing.
  // Groups within groups are reached by the recursion.
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    if (!sameShape(*a.items[i], *b.items[i])) return false;
  }
  return true;
}

// The wraps a drawing can pass between by the sign of its stacking alone.
bool floatsAside(int wrapType) { return wrapType == wdWrapNone || wrapType == wdWrapBehind; }

// The drawing as read, placed as `now` is in the ways the markup's style and name can say.
std::shared_ptr<Shape> placedLike(const Shape& asRead, const Shape& now) {
  // Fields not carried over below, such as fill, line, frame margins and wrap distances, keep
  // their values as read. That is how a change to one of them shows up when vmlWritable compares
  // the result with the present drawing.
  std::shared_ptr<Shape> c = drawingCopy(asRead);
  // A width of 100 now 120 gives 1.2. A flat drawing, such as a level line of height 0, has no
  // ratio and gets 1; if it has since gained height, the copy stays flat and the comparison fails.
  const double fx = c->width > 0 ? now.width / c->width : 1;
  const double fy = c->height > 0 ? now.height / c->height : 1;
  if (!near(fx, 1) || !near(fy, 1)) c->scale(fx, fy);
  // The shift is measured after scaling, so whatever scaling did to left and top is made up for
  // here. Moving first would let the scaling disturb the place.
  c->moveBy(now.left - c->left, now.top - c->top);
  c->rotation = now.rotation;
  c->visible = now.visible;
  c->flipH = now.flipH;
  c->flipV = now.flipV;
  c->relativeHorizontalPosition = now.relativeHorizontalPosition;
  c->relativeVerticalPosition = now.relativeVerticalPosition;
  c->zOrder = now.zOrder;
  c->name = now.name;
  // In front of the text or behind it is the sign of the stacking.
  if (floatsAside(c->wrapType) && floatsAside(now.wrapType)) {
    c->wrapType = now.wrapType;
    c->behindText = now.behindText;
  }
  return c;
}

// Matches only attributes without a namespace, so one of the same local name in another namespace
// is left as it is. An attribute not found is added at the end.
void setAttribute(KeptXml& e, const QString& name, const QString& value) {
  for (KeptXml::Attribute& a : e.attributes) {
    if (a.ns.isEmpty() && a.name == name) {
      a.value = value;
      return;
    }
  }
  e.attributes.push_back({QString(), name, value});
}

// The name a style gives frame `frame` of `names`; the column's, or the paragraph's, for a
// frame it has no name for.
QString frameName(std::span<const EnumName> names, int frame) {
  for (const EnumName& n : names) {
    if (n.value == frame) return n.name.toString();
  }
  return QStringLiteral("text");
}

// Coordinates run in one flat list, x before y: nodes at (240, 60) and (260, 60) give
// "240pt,60pt,260pt,60pt".
QString pointsText(const std::vector<model::ShapeNode>& nodes) {
  QStringList out;
  for (const model::ShapeNode& n : nodes) out << vmlPoints(n.x) + u',' + vmlPoints(n.y);
  return out.join(u',');
}

// The top drawing element of a w:pict, its style and attributes saying where `now` stands and
// what it is called where it no longer stands as read (`was`).
void restate(KeptXml& e, const Shape& now, const Shape& was) {
  // Each style key is rewritten only when its value has changed, so the others keep the values and
  // units they were read with.
  VmlStyle style(e.attribute(QStringLiteral("style")));
  constexpr double kPixel = 0.75;
  const bool floating = style.value(u"position") == u"absolute";
  // These two state place and size by their points, so the margins, width and height of the style
  // are not used to move or size them.
  const bool byNodes = e.name == u"line" || e.name == u"polyline";
  if (floating && !byNodes) {
    const bool frameH = now.relativeHorizontalPosition != was.relativeHorizontalPosition;
    const bool frameV = now.relativeVerticalPosition != was.relativeVerticalPosition;
    // A new frame rewrites the margin even when the number is unchanged, since the distance is now
    // measured from elsewhere.
    if (frameH || !near(now.left, was.left)) {
      // The place is the style's left plus its margin-left, so left is taken off: a drawing at 20
      // whose style says left:5pt gets margin-left:15pt. An alignment such as centred would take
      // precedence over the margin, so it is removed.
      const double left = vmlLength(style.value(u"left"), kPixel).value_or(0);
      style.set(QStringLiteral("margin-left"), vmlPoints(now.left - left));
      style.remove(u"mso-position-horizontal");
    }
    if (frameV || !near(now.top, was.top)) {
      const double top = vmlLength(style.value(u"top"), kPixel).value_or(0);
      style.set(QStringLiteral("margin-top"), vmlPoints(now.top - top));
      style.remove(u"mso-position-vertical");
    }
  }
  // Lines and polylines come through here too: their frames and stacking are in the style even
  // though their place is not.
  if (floating) {
    if (now.relativeHorizontalPosition != was.relativeHorizontalPosition)
      style.set(QStringLiteral("mso-position-horizontal-relative"),
                frameName(kVmlHorizontalFrames, now.relativeHorizontalPosition));
    if (now.relativeVerticalPosition != was.relativeVerticalPosition)
      style.set(QStringLiteral("mso-position-vertical-relative"),
                frameName(kVmlVerticalFrames, now.relativeVerticalPosition));
    if (now.zOrder != was.zOrder || now.behindText != was.behindText) {
      const qint64 z = stackingOf(now.zOrder);
      // A negative z-index puts the drawing behind the text, so a move from front to back changes
      // the sign even when the order is the same.
      style.set(QStringLiteral("z-index"), QString::number(now.behindText ? -z : z));
    }
  }
  if (!byNodes) {
    if (!near(now.width, was.width)) style.set(QStringLiteral("width"), vmlPoints(now.width));
    if (!near(now.height, was.height)) style.set(QStringLiteral("height"), vmlPoints(now.height));
  } else if (!sameNodes(now.nodes, was.nodes) && now.nodes.size() >= 2) {
    if (e.name == u"line") {
      const auto point = [](const model::ShapeNode& n) {
        return vmlPoints(n.x) + u',' + vmlPoints(n.y);
      };
      setAttribute(e, QStringLiteral("from"), point(now.nodes.front()));
      setAttribute(e, QStringLiteral("to"), point(now.nodes.back()));
    } else {
      setAttribute(e, QStringLiteral("points"), pointsText(now.nodes));
    }
  }
  if (!near(now.rotation, was.rotation)) {
    // An unturned drawing has no rotation key at all, rather than one of 0.
    if (now.rotation == 0) {
      style.remove(u"rotation");
    } else {
      style.set(QStringLiteral("rotation"), QString::number(now.rotation, 'g', 12));
    }
  }
  if (now.visible != was.visible) {
    if (now.visible) {
      style.remove(u"visibility");
    } else {
      style.set(QStringLiteral("visibility"), QStringLiteral("hidden"));
    }
  }
  if (now.flipH != was.flipH || now.flipV != was.flipV) {
    // Both flips together give "x y", one alone its letter, and none an empty text, for which the
    // key is removed.
    const QString flip = QString(now.flipH ? QStringLiteral("x") : QString()) +
                         (now.flipH && now.flipV ? QStringLiteral(" ") : QString()) +
                         (now.flipV ? QStringLiteral("y") : QString());
    if (flip.isEmpty()) {
      style.remove(u"flip");
    } else {
      style.set(QStringLiteral("flip"), flip);
    }
  }
  setAttribute(e, QStringLiteral("style"), style.text());
  // The name is carried by the plain id; a shape id in another namespace stays as read.
  if (now.name != was.name) setAttribute(e, QStringLiteral("id"), now.name);
}

// The text boxes' stories of a drawing, in the order their contents stand in its markup.
void textStories(const Shape& s, std::vector<std::shared_ptr<model::Story>>& out) {
  // A shape's own story comes before those of its members, depth first. PictWriter pairs stories
  // with text boxes by this order alone, so the two walks must agree.
  if (s.text) out.push_back(s.text);
  for (const auto& item : s.items) textStories(*item, out);
}

// Streams a kept element tree depth first. The count of text boxes met only goes forward, so one
// writer serves one tree; the stream, markup and drawing writer are held by reference and must
// outlive it.
class PictWriter {
 public:
  PictWriter(QXmlStreamWriter& xml, const model::VmlMarkup& markup, DrawingWriter& drawings,
             std::vector<std::shared_ptr<model::Story>> stories)
      : xml_(xml), markup_(markup), drawings_(drawings), stories_(std::move(stories)) {}

  void write(const KeptXml& e) {
    // The content kept from reading is passed over here, since the story holds the text as it is
    // now.
    if (e.ns == kW && e.name == u"txbxContent") {
      writeTextBox();
      return;
    }
    xml_.writeStartElement(e.ns, e.name);
    for (const KeptXml::Attribute& a : e.attributes) {
      // These values are ids from the part as read and mean nothing in the part being written, so
      // they are translated. One that yields no relationship loses its attribute while its element
      // is still written.
      const bool names = a.ns == kR || (a.ns == kO && a.name == u"relid");
      const std::optional<QString> value = names ? relation(a.value) : std::optional(a.value);
      if (!value) continue;
      if (a.ns.isEmpty()) {
        xml_.writeAttribute(a.name, *value);
      } else if (a.ns == kXml) {
        // The xml prefix is bound by the XML standard itself, so it is written out literally and
        // needs no declaration.
        xml_.writeAttribute(QStringLiteral("xml:") + a.name, *value);
      } else {
        xml_.writeAttribute(a.ns, a.name, *value);
      }
    }
    for (const KeptXml& child : e.children) write(child);
    if (!e.text.isEmpty()) xml_.writeCharacters(e.text);
    xml_.writeEndElement();
  }

 private:
  // A picture's relationship made anew from this part, another kept one made again, or none.
  std::optional<QString> relation(const QString& id) {
    if (const auto it = markup_.pictures.find(id); it != markup_.pictures.end())
      return drawings_.pictureRelation(it->second.picture, it->second.part);
    if (KeptWriter* kept = drawings_.keptWriter()) return kept->relationId(id);
    return std::nullopt;
  }

  void writeTextBox() {
    xml_.writeStartElement(kW, QStringLiteral("txbxContent"));
    const std::shared_ptr<model::Story> story = next_ < stories_.size() ? stories_[next_] : nullptr;
    // Counted even when there was no story to take, so that later boxes keep their own.
    ++next_;
    if (story) {
      writeStory(xml_, *story, drawings_, {}, 0, drawings_.keptWriter());
    } else {
      // Text box content must hold at least one block, so a box without a story gets an empty
      // paragraph.
      xml_.writeEmptyElement(kW, QStringLiteral("p"));
    }
    xml_.writeEndElement();
  }

  QXmlStreamWriter& xml_;
  const model::VmlMarkup& markup_;
  DrawingWriter& drawings_;
  std::vector<std::shared_ptr<model::Story>> stories_;
  std::size_t next_ = 0;
};

}  // namespace

bool vmlWritable(const Shape& shape, const model::VmlMarkup& markup) {
  // Without the drawing as read there is nothing to compare with, and the answer is no. A width
  // changed from 100 to 120 is reproduced by the copy and can be written; a new fill colour is
  // not, and cannot.
  return markup.asRead && sameShape(*placedLike(*markup.asRead, shape), shape);
}

// Only what restate covers reaches the output: a changed fill or line would be left out without
// notice, so vmlWritable has to be asked first. A null shape writes the markup as kept, with its
// own stories.
void writeVml(QXmlStreamWriter& xml, const model::VmlMarkup& markup, const Shape* shape,
              DrawingWriter& drawings, std::optional<QSizeF> inLine) {
  // The stories the drawing's text boxes have now, in their order, when they are the markup's
  // text boxes still; a copy of the drawing has stories of its own.
  std::vector<std::shared_ptr<model::Story>> stories;
  if (shape) textStories(*shape, stories);
  // A different number of stories means they can no longer be paired with the text boxes by
  // position, so the markup's own are used.
  if (stories.size() != markup.stories.size()) stories = markup.stories;
  const KeptXml* pict = &markup.pict;
  KeptXml restated;
  if (shape && markup.asRead) {
    Shape now = *shape;
    // A picture in line takes its size from the caller; it is set on a local copy, so the shape
    // passed in is not changed.
    if (inLine) {
      now.width = inLine->width();
      now.height = inLine->height();
    }
    if (!sameShape(now, *markup.asRead)) {
      // The restating is done on a copy, so the kept markup still matches its drawing as read at
      // the next save.
      restated = markup.pict;
      for (KeptXml& child : restated.children) {
        if (!isVmlDrawing(child)) continue;
        restate(child, now, *markup.asRead);
        // Only the first drawing element is restated; children before it that are not drawings are
        // stepped over, and all after it stay as kept.
        break;
      }
      pict = &restated;
    }
  }
  PictWriter(xml, markup, drawings, std::move(stories)).write(*pict);
}

}  // namespace word::docx
