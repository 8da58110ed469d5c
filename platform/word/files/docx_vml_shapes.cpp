/*
 * Turns one kept drawing element, and the members of a group, into model shapes measured in points
 * from the anchor's frame. vmlShape enters shapeIn, which reads the common properties first and
 * then picks the geometry by element name or preset number. For a group, readGroup calls shapeIn
 * again with a Space that maps the group's coordinates onto its box, so nesting needs no second
 * pass. What an element leaves unsaid, Element looks up in its v:shapetype. One story index runs
 * by reference through the whole recursion and must keep step with the w:txbxContent elements.
 * Placement and wrapping are read last, and only for the outermost element.
 */
#include "platform/word/files/docx_vml_shapes.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

#include "platform/word/base/constants.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_stacking.h"
#include "platform/word/files/docx_xml.h"
#include "platform/word/files/vml_values.h"

namespace word::docx {
namespace {

using model::KeptXml;
using model::Shape;

// A length without a unit at the top of a drawing counts pixels.
constexpr double kPixel = 0.75;
// Groups nested deeper than this are damage, not drawing.
constexpr int kDeepestGroup = 32;

// Where an element's places and sizes are measured: at the top in lengths from its anchor's
// frame; in a group in the group's coordinates, mapped onto the group's box.
struct Space {
  // Only at the top do margin-left and margin-top add to left and top in boxOf.
  bool top = true;
  double unit = kPixel;  // the points of a number without a unit, before mapping
  double originX = 0;
  double originY = 0;
  double scaleX = 1;
  double scaleY = 1;
  // The point the origin lands on, in the anchor's frame.
  double atX = 0;
  double atY = 0;

  // A group 200 points wide at x 100, with coordorigin -100 and coordsize 400, has a scale of 0.5,
  // so a member at x 100 lands at 100 + (100 + 100) * 0.5 = 200.
  QPointF point(double x, double y) const {
    return {atX + (x - originX) * scaleX, atY + (y - originY) * scaleY};
  }
  // A point given as "x,y" in this space's lengths.
  QPointF point(QStringView text) const {
    // A part that is missing or gives no length counts as 0.
    const QList<QStringView> parts = text.split(u',');
    const double x = parts.size() > 0 ? vmlLength(parts[0], unit).value_or(0) : 0;
    const double y = parts.size() > 1 ? vmlLength(parts[1], unit).value_or(0) : 0;
    return point(x, y);
  }
};

// An element read with the definition (v:shapetype) its type names: what it does not say
// itself, the definition may.
class Element {
 public:
  // Keeps a reference to the element and a pointer into the shapetypes map, so both must outlive
  // this object. The type attribute reads "#id" while the map is keyed by the bare id, hence the
  // '#' is dropped. A type not found leaves type_ null, and only the element's own attributes
  // count.
  Element(const KeptXml& e, const VmlSources& sources) : e_(e) {
    QString type = e.attribute(QStringLiteral("type"));
    if (type.startsWith(u'#')) type.remove(0, 1);
    if (sources.shapetypes && !type.isEmpty()) {
      const auto it = sources.shapetypes->find(type);
      if (it != sources.shapetypes->end()) type_ = &it->second;
    }
  }

  const KeptXml& own() const { return e_; }
  QString name() const { return e_.name; }
  // An attribute written empty counts as not given, so the definition's value is taken then too.
  QString attr(const QString& name) const {
    const QString v = e_.attribute(name);
    return v.isEmpty() && type_ ? type_->attribute(name) : v;
  }
  // An attribute of its child `child` (v:stroke, v:fill...), its own before the definition's.
  QString childAttr(const QString& child, const QString& name) const {
    // The fallback goes attribute by attribute: an own v:stroke that gives only a colour still
    // takes its dash style from the definition's v:stroke.
    if (const KeptXml* c = childNamed(e_, child); c && !c->attribute(name).isEmpty())
      return c->attribute(name);
    const KeptXml* c = type_ ? childNamed(*type_, child) : nullptr;
    return c ? c->attribute(name) : QString();
  }
  const KeptXml* child(const QString& name) const {
    const KeptXml* c = childNamed(e_, name);
    return c || !type_ ? c : childNamed(*type_, name);
  }
  // The preset the shape is ("o:spt", or the number its type's id ends in), 0 for none.
  int preset() const {
    bool ok = false;
    const int spt = attr(QStringLiteral("spt")).toInt(&ok);
    if (ok) return spt;
    const QString type = e_.attribute(QStringLiteral("type"));
    // With no usable "spt", the digits after the last 't' decide: "#_x0000_t202" gives 202 even
    // when no definition with that id was read. An id that ends in other characters fails the
    // conversion and gives 0.
    const qsizetype t = type.lastIndexOf(u't');
    const int n = t >= 0 ? type.mid(t + 1).toInt(&ok) : 0;
    return ok ? n : 0;
  }

 private:
  const KeptXml& e_;
  const KeptXml* type_ = nullptr;
};

constexpr int kTextBoxPreset = 202;
constexpr int kPicturePreset = 75;
// Both ends belong to the range. A preset in it makes a text effect only when the element has a
// v:textpath of its own, as shapeIn checks.
constexpr int kFirstTextPathPreset = 136;
constexpr int kLastTextPathPreset = 175;
constexpr int kLinePreset = 20;
constexpr int kStraightConnectorPreset = 32;

bool isVml(const KeptXml& e) { return e.ns == kV; }

// The child v:fill is read after the attributes and so wins over them. With nothing said the fill
// is visible and white. Opacity turns into its complement: "32768f" is one half, giving a
// transparency of 0.5.
model::FillFormat fillOf(const Element& el) {
  model::FillFormat f;
  f.visible = vmlBool(el.attr(QStringLiteral("filled")), true);
  f.color = vmlColour(el.attr(QStringLiteral("fillcolor"))).value_or(0xFFFFFF);
  const QString fill = QStringLiteral("fill");
  f.visible = vmlBool(el.childAttr(fill, QStringLiteral("on")), f.visible);
  if (const auto c = vmlColour(el.childAttr(fill, QStringLiteral("color")))) f.color = *c;
  if (const auto o = vmlFraction(el.childAttr(fill, QStringLiteral("opacity"))))
    f.transparency = 1 - std::clamp(*o, 0.0, 1.0);
  return f;
}

// Names compare without regard to case, so "longDashDotDot" gives 6. An empty name is a solid
// line.
int dashOf(const QString& name) {
  static const std::pair<QStringView, int> kDashes[] = {{u"solid", 1},
                                                        {u"shortdot", 2},
                                                        {u"dot", 2},
                                                        {u"shortdash", 3},
                                                        {u"dash", 4},
                                                        {u"dashdot", 5},
                                                        {u"longdashdotdot", 6},
                                                        {u"longdash", 7},
                                                        {u"longdashdot", 8},
                                                        {u"shortdashdot", 9},
                                                        {u"shortdashdotdot", 10}};
  for (const auto& [vml, dash] : kDashes) {
    if (name.compare(vml, Qt::CaseInsensitive) == 0) return dash;
  }
  return name.isEmpty() ? 1 : 4;  // a pattern of lengths, drawn dashed
}

// Any other name, the empty one included, gives 1, the value takeFigures sets to take a head away.
int arrowheadOf(const QString& name) {
  static const std::pair<QStringView, int> kHeads[] = {
      {u"block", 2}, {u"open", 3}, {u"classic", 4}, {u"diamond", 5}, {u"oval", 6}};
  for (const auto& [vml, head] : kHeads) {
    if (name == vml) return head;
  }
  return 1;
}

// Sizes run from 1 to 3, and a name that is neither extreme, or is missing, gives the middle one.
int arrowSizeOf(const QString& name, QStringView small, QStringView large) {
  return name == small ? 1 : name == large ? 3 : 2;
}

// As with the fill, the child v:stroke overrides the attributes. A weight without a unit counts
// pixels, so strokeweight "2" is 1.5 points.
model::LineFormat lineOf(const Element& el) {
  model::LineFormat l;
  const QString stroke = QStringLiteral("stroke");
  l.visible = vmlBool(el.attr(QStringLiteral("stroked")), true);
  l.visible = vmlBool(el.childAttr(stroke, QStringLiteral("on")), l.visible);
  l.color = vmlColour(el.attr(QStringLiteral("strokecolor"))).value_or(0);
  if (const auto c = vmlColour(el.childAttr(stroke, QStringLiteral("color")))) l.color = *c;
  l.weight = vmlLength(el.attr(QStringLiteral("strokeweight")), kPixel).value_or(0.75);
  if (const auto w = vmlLength(el.childAttr(stroke, QStringLiteral("weight")), kPixel))
    l.weight = *w;
  // Clamped after both sources are read, so neither can give a negative or outsized weight.
  l.weight = std::clamp(l.weight, 0.0, 1584.0);
  l.dashStyle = dashOf(el.childAttr(stroke, QStringLiteral("dashstyle")));
  // Builds the attribute names from the end's name: "start" leads to startarrow, startarrowwidth
  // and startarrowlength.
  const auto head = [&](const QString& end, int& style, int& width, int& length) {
    style = arrowheadOf(el.childAttr(stroke, end + QStringLiteral("arrow")));
    width =
        arrowSizeOf(el.childAttr(stroke, end + QStringLiteral("arrowwidth")), u"narrow", u"wide");
    length =
        arrowSizeOf(el.childAttr(stroke, end + QStringLiteral("arrowlength")), u"short", u"long");
  };
  head(QStringLiteral("start"), l.beginArrowheadStyle, l.beginArrowheadWidth,
       l.beginArrowheadLength);
  head(QStringLiteral("end"), l.endArrowheadStyle, l.endArrowheadWidth, l.endArrowheadLength);
  return l;
}

// The box an element's style gives it in `space`.
QRectF boxOf(const VmlStyle& style, const Space& space) {
  const auto length = [&](QStringView name) {
    return vmlLength(style.value(name), space.unit).value_or(0);
  };
  double x = length(u"left");
  double y = length(u"top");
  // Missing lengths are 0, so a drawing may give its place by left, by margin-left or by both
  // together.
  if (space.top) {
    x += length(u"margin-left");
    y += length(u"margin-top");
  }
  // The sizes come out non-negative even where a length or the space's scale is negative.
  return {space.point(x, y), QSizeF(std::abs(length(u"width") * space.scaleX),
                                    std::abs(length(u"height") * space.scaleY))};
}

// What every shape takes from its element: name, id, box, turn, mirroring, visibility, line,
// fill and whether its proportions are locked.
void readCommon(const Element& el, const VmlStyle& style, const Space& space, Shape& s) {
  // An id with this prefix is not taken as a name, and the shape's name stays unset here.
  const QString id = el.own().attribute(QStringLiteral("id"));
  if (!id.startsWith(QStringLiteral("_x0000_"))) s.name = id;
  QString spid = el.own().attribute(QStringLiteral("spid"));
  if (spid.isEmpty()) spid = id;
  // Finds the trailing digits: the last character that is no digit, plus one. "_x0000_s1026" gives
  // 1026. A text of digits alone finds nothing, and -1 + 1 starts at 0. With no digits at the end,
  // or a number too large for an int, the conversion fails and the id is left as it was.
  const qsizetype digits = spid.lastIndexOf(QRegularExpression(QStringLiteral("[^0-9]"))) + 1;
  bool ok = false;
  const int number = spid.mid(digits).toInt(&ok);
  if (ok && number > 0) s.id = number;
  const QRectF box = boxOf(style, space);
  s.left = box.left();
  s.top = box.top();
  s.width = box.width();
  s.height = box.height();
  // Brings the turn into 0 up to 360: 450 becomes 90, and -90, which fmod leaves negative, becomes
  // 270.
  s.rotation = std::fmod(vmlDegrees(style.value(u"rotation")).value_or(0), 360.0);
  if (s.rotation < 0) s.rotation += 360;
  const QString flip = style.value(u"flip");
  s.flipH = flip.contains(u'x');
  s.flipV = flip.contains(u'y');
  s.visible = style.value(u"visibility") != u"hidden";
  // Line and fill must be known before the geometry is read, since takeFigures copies them to the
  // members of a group.
  s.line = lineOf(el);
  s.fill = fillOf(el);
  s.lockAspectRatio =
      vmlBool(el.childAttr(QStringLiteral("lock"), QStringLiteral("aspectratio")), false);
}

// Nodes through `points`, closed back to the first when `closed`.
std::vector<model::ShapeNode> nodesThrough(const QPolygonF& points, bool closed) {
  std::vector<model::ShapeNode> nodes;
  for (const QPointF& p : points) nodes.push_back({p.x(), p.y(), 0, 0});
  // The closing node repeats the first, so a triangle has four nodes. The check for emptiness
  // guards front(), which needs at least one node.
  if (closed && !nodes.empty()) nodes.push_back(nodes.front());
  return nodes;
}

// A freeform through `figure`, with the line and fill of `like`.
std::shared_ptr<Shape> figureShape(const VmlFigure& figure, const Shape& like) {
  auto s = std::make_shared<Shape>();
  s->type = model::kFreeform;
  s->line = like.line;
  s->fill = like.fill;
  // A figure can only take the line or fill away: where the whole shape has none, a figure marked
  // as stroked or filled gets none either.
  s->line.visible = like.line.visible && figure.stroked;
  s->fill.visible = like.fill.visible && figure.filled;
  s->nodes = nodesThrough(figure.points, figure.closed);
  s->fitToContent();
  return s;
}

// A shape drawn by its figures: one is a freeform, several a group of them, each keeping
// whether it is filled and outlined; the arrowheads stand at the ends of the first and last.
void takeFigures(Shape& s, const std::vector<VmlFigure>& figures) {
  if (figures.empty()) return;
  // A single figure goes into the shape itself, which keeps the box its style gave instead of
  // being fitted to the nodes.
  if (figures.size() == 1) {
    s.type = model::kFreeform;
    s.nodes = nodesThrough(figures.front().points, figures.front().closed);
    s.line.visible = s.line.visible && figures.front().stroked;
    s.fill.visible = s.fill.visible && figures.front().filled;
    return;
  }
  s.type = model::kGroup;
  for (const VmlFigure& f : figures) {
    auto member = figureShape(f, s);
    // A plain back pointer: the group owns its members through items, and it must stay at this
    // address while they live.
    member->parent = &s;
    s.items.push_back(std::move(member));
  }
  // Each member copied both arrowheads from the shape, so the inner ends are cleared here. With
  // two figures and an end arrow of "block", the first loses its end head and the second keeps it;
  // the loop below then has nothing to do.
  s.items.front()->line.endArrowheadStyle = 1;
  s.items.back()->line.beginArrowheadStyle = 1;
  for (std::size_t i = 1; i + 1 < s.items.size(); ++i) {
    s.items[i]->line.beginArrowheadStyle = s.items[i]->line.endArrowheadStyle = 1;
  }
}

// The coordinates a shape's path or a group's members are given in: "width,height" and
// "x,y" of its box.
QRectF coordinatesOf(const Element& el) {
  // Both sizes serve as divisors in onto and readGroup, so a zero is replaced by 1000, as is a
  // coordsize with fewer than two numbers.
  const std::vector<double> size = vmlNumbers(el.attr(QStringLiteral("coordsize")));
  const std::vector<double> origin = vmlNumbers(el.attr(QStringLiteral("coordorigin")));
  const double w = size.size() >= 2 && size[0] != 0 ? size[0] : 1000;
  const double h = size.size() >= 2 && size[1] != 0 ? size[1] : 1000;
  return {origin.size() >= 2 ? origin[0] : 0, origin.size() >= 2 ? origin[1] : 0, w, h};
}

// From coordinates `coords` onto `box`, mirrored as the shape is.
QTransform onto(const QRectF& coords, const Shape& s) {
  // QTransform applies the last call to a point first: shift the origin to zero, scale, then move
  // to the box. For a box from x 10 to 110 and coordinates 0 to 21600, mirroring starts at 110
  // with a negative scale, so 0 lands at 110 and 21600 at 10.
  QTransform t;
  t.translate(s.flipH ? s.left + s.width : s.left, s.flipV ? s.top + s.height : s.top);
  t.scale((s.flipH ? -1 : 1) * s.width / coords.width(),
          (s.flipV ? -1 : 1) * s.height / coords.height());
  t.translate(-coords.left(), -coords.top());
  return t;
}

QString unquoted(QString text) {
  text = text.trimmed();
  // At least two characters are needed, because chopped(1) must still find one after the first is
  // gone.
  if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\''))
    text = text.mid(1).chopped(1);
  return text;
}

// A text effect: the text its path gives, in its font, filling the box.
void readTextPath(const Element& el, Shape& s) {
  s.type = model::kTextEffect;
  const KeptXml* path = childNamed(el.own(), u"textpath");
  if (!path) return;
  model::TextEffectFormat& t = s.textEffect;
  t.text = path->attribute(QStringLiteral("string"));
  const VmlStyle style(path->attribute(QStringLiteral("style")));
  t.fontName = unquoted(style.value(u"font-family"));
  // A bare number counts points here, not pixels. A missing size becomes 36, and the result is
  // held between 1 and 1638.
  t.fontSize = std::clamp(vmlLength(style.value(u"font-size"), 1).value_or(36), 1.0, 1638.0);
  t.bold = style.value(u"font-weight") == u"bold";
  t.italic = style.value(u"font-style") == u"italic";
}

// A text box's margins and the way its text runs, and its story.
void readTextBox(const KeptXml& box, Shape& s, const VmlSources& sources, std::size_t story) {
  // The index is checked because fewer stories than text boxes may be given; the shape's text then
  // stays unset, and shapeIn does not make it a text box.
  if (childNamed(box, u"txbxContent") && sources.stories && story < sources.stories->size())
    s.text = (*sources.stories)[story];
  model::TextFrameFormat& f = s.textFrame;
  const QList<QStringView> inset = QStringView(box.attribute(QStringLiteral("inset"))).split(u',');
  // The order of the parts in "inset": left, top, right, bottom. A part that gives no length
  // leaves that side's margin at the model's default.
  double* const sides[] = {&f.marginLeft, &f.marginTop, &f.marginRight, &f.marginBottom};
  for (qsizetype i = 0; i < inset.size() && i < 4; ++i) {
    if (const auto v = vmlLength(inset[i], kPixel)) *sides[i] = std::clamp(*v, 0.0, 1584.0);
  }
  const VmlStyle style(box.attribute(QStringLiteral("style")));
  // Tested before layout-flow, since text running upward may carry "layout-flow:vertical" as well
  // and would otherwise be taken as running downward.
  if (style.value(u"mso-layout-flow-alt") == u"bottom-to-top") {
    f.orientation = 2;
  } else if (style.value(u"layout-flow").startsWith(u"vertical")) {
    f.orientation = 3;
  }
}

// Declared ahead because readGroup and shapeIn call each other.
std::shared_ptr<Shape> shapeIn(const KeptXml& e, const VmlSources& sources, const Space& space,
                               std::size_t& story, int depth);

// A group: its members in its coordinates, mapped onto its box.
void readGroup(const Element& el, Shape& g, const VmlSources& sources, std::size_t& story,
               int depth) {
  g.type = model::kGroup;
  const QRectF coords = coordinatesOf(el);
  // Bare numbers in a group are coordinates, hence a unit of 1. The group's own box is already in
  // the anchor's frame, so this one mapping takes its members there directly, however deep the
  // group stands.
  Space inner;
  inner.top = false;
  inner.unit = 1;
  inner.originX = coords.left();
  inner.originY = coords.top();
  inner.scaleX = g.width / coords.width();
  inner.scaleY = g.height / coords.height();
  inner.atX = g.left;
  inner.atY = g.top;
  for (const KeptXml& child : el.own().children) {
    if (!isVmlDrawing(child)) continue;
    const std::size_t first = story;
    std::shared_ptr<Shape> member =
        depth < kDeepestGroup ? shapeIn(child, sources, inner, story, depth + 1) : nullptr;
    // The index is set from a count of the child's text boxes, not from what shapeIn consumed,
    // which may be less when the child is nested too deep or draws nothing. With first at 2 and
    // three text boxes inside, the next member starts at 5 in any case.
    story = first + vmlTextBoxes(child);
    if (!member) continue;
    member->parent = &g;
    g.items.push_back(std::move(member));
  }
  // readCommon gave the group a line and fill like any shape's, visible by default; left on, they
  // would belong to the box round the members.
  g.fill.visible = false;
  g.line.visible = false;
}

// Gives null for an element name it does not know. The common properties come first because the
// branches below rely on the box, the mirroring, the line and the fill. Branches that work out
// their own nodes return early; the others fall through to the picture step at the end. `depth`
// counts the groups around the element.
std::shared_ptr<Shape> shapeIn(const KeptXml& e, const VmlSources& sources, const Space& space,
                               std::size_t& story, int depth) {
  const Element el(e, sources);
  const VmlStyle style(e.attribute(QStringLiteral("style")));
  auto s = std::make_shared<Shape>();
  readCommon(el, style, space, *s);
  const QString name = e.name;
  const int preset = el.preset();
  // Returned before the text box step, as the stories in a group belong to its members.
  if (name == u"group") {
    readGroup(el, *s, sources, story, depth);
    return s;
  }
  // Its text box's story comes first among those it holds.
  if (const KeptXml* box = childNamed(e, u"textbox")) {
    readTextBox(*box, *s, sources, story);
    // Moves on even when no story was found at this index, so later text boxes keep theirs.
    if (childNamed(*box, u"txbxContent")) ++story;
  }
  if (name == u"line") {
    s->type = model::kLine;
    // The ends come from attributes, not from the style's box, which is fitted to them afterwards.
    // At the top "100,0" lies 75 points to the right, as bare numbers are pixels.
    const QPointF from = space.point(e.attribute(QStringLiteral("from")));
    const QPointF to = space.point(e.attribute(QStringLiteral("to")));
    s->nodes = {{from.x(), from.y(), 0, 0}, {to.x(), to.y(), 0, 0}};
    s->fitToContent();
    return s;
  }
  if (name == u"polyline") {
    const std::vector<double> v = vmlLengths(e.attribute(QStringLiteral("points")), space.unit);
    // Beyond this many corners a polyline is damage, not a drawing: the rest is left out.
    constexpr std::size_t kMostCorners = 20000;
    QPolygonF polygon;
    // Takes the numbers in pairs; an odd one at the end is dropped.
    for (std::size_t k = 0; k + 1 < v.size() && k < 2 * kMostCorners; k += 2)
      polygon << space.point(v[k], v[k + 1]);
    s->type = model::kFreeform;
    s->nodes = nodesThrough(polygon, false);
    s->fitToContent();
    return s;
  }
  if (name == u"rect" || name == u"image") {
    s->autoShapeType = model::kRectangleShape;
  } else if (name == u"roundrect") {
    s->autoShapeType = model::kRoundedRectangleShape;
  } else if (name == u"oval") {
    s->autoShapeType = model::kOvalShape;
  } else if (name == u"curve" || name == u"arc") {
    QPainterPath path;
    if (name == u"curve") {
      path.moveTo(space.point(e.attribute(QStringLiteral("from"))));
      path.cubicTo(space.point(e.attribute(QStringLiteral("control1"))),
                   space.point(e.attribute(QStringLiteral("control2"))),
                   space.point(e.attribute(QStringLiteral("to"))));
    } else {
      // Angles clockwise from the top, of the ellipse the box holds.
      const QRectF box(s->left, s->top, s->width, s->height);
      const double start = vmlDegrees(e.attribute(QStringLiteral("startangle"))).value_or(0);
      const double end = vmlDegrees(e.attribute(QStringLiteral("endangle"))).value_or(90);
      // Qt measures angles anticlockwise from three o'clock, the markup clockwise from the top, so
      // the start is 90 - start and the sweep is negative. From 0 to 90 in a box of 100 by 100 the
      // arc starts at Qt's 90, sweeps -90, and runs from (50, 0) to (100, 50).
      path.arcMoveTo(box, 90 - start);
      path.arcTo(box, 90 - start, start - end);
    }
    s->type = model::kFreeform;
    // Flattens the curve into straight segments, so the freeform needs corner nodes only.
    s->nodes = nodesThrough(path.toFillPolygon(), false);
    if (!s->nodes.empty()) s->nodes.pop_back();  // the fill polygon closes itself
    s->fitToContent();
    return s;
  } else if (name == u"shape") {
    const QString image = QStringLiteral("imagedata");
    // The definition may switch the text path on, but the text itself is read from the element's
    // own v:textpath, so the test below asks for that.
    const bool textPath =
        vmlBool(el.childAttr(QStringLiteral("textpath"), QStringLiteral("on")), false) ||
        (preset >= kFirstTextPathPreset && preset <= kLastTextPathPreset);
    if (textPath && childNamed(e, u"textpath")) {
      readTextPath(el, *s);
      return s;
    }
    // Comes before the path branch, so that a picture whose definition also has a path is not
    // drawn as a freeform.
    if (childNamed(e, image) || preset == kPicturePreset) {
      // Drawn below.
    } else if (preset == kTextBoxPreset || preset == 1) {
      // Without a story, a shape of this preset stays a plain shape in its box.
      if (preset == kTextBoxPreset && s->text) s->type = model::kTextBox;
    } else if (preset == 2) {
      s->autoShapeType = model::kRoundedRectangleShape;
    } else if (preset == 3) {
      s->autoShapeType = model::kOvalShape;
    } else if (preset == kLinePreset || preset == kStraightConnectorPreset) {
      s->type = model::kLine;
      // Mirroring is worked into the ends: a box at (10, 20) of 100 by 50 with flip:y runs from
      // (10, 70) to (110, 20). The flags are then cleared so that it is not mirrored twice. The
      // box already spans the ends and needs no fitting.
      const QPointF a(s->flipH ? s->left + s->width : s->left,
                      s->flipV ? s->top + s->height : s->top);
      const QPointF b(s->flipH ? s->left : s->left + s->width,
                      s->flipV ? s->top : s->top + s->height);
      s->nodes = {{a.x(), a.y(), 0, 0}, {b.x(), b.y(), 0, 0}};
      s->flipH = s->flipV = false;
      return s;
    } else if (const QString path = el.attr(QStringLiteral("path")); !path.isEmpty()) {
      // The transform reads the flip flags, so it must be built before they are cleared. A path
      // vmlPath cannot turn into figures, such as one using formulas, leaves the shape as its
      // plain box.
      if (const auto figures = vmlPath(path, onto(coordinatesOf(el), *s))) {
        s->flipH = s->flipV = false;  // the figures are mirrored already
        takeFigures(*s, *figures);
        return s;
      }
    }
  } else {
    return nullptr;
  }
  // A picture fills the box, cut as its element says.
  const KeptXml* data = childNamed(e, u"imagedata");
  // A v:image carries the picture's attributes itself, where other shapes have a v:imagedata
  // child.
  if (!data && name == u"image") data = &e;
  if (data && sources.pictures) {
    QString id;
    // Any of r:id, r:pict and o:relid may name the picture; if several do, the last in attribute
    // order counts.
    for (const KeptXml::Attribute& a : data->attributes) {
      if ((a.ns == kR && (a.name == u"id" || a.name == u"pict")) ||
          (a.ns == kO && a.name == u"relid"))
        id = a.value;
    }
    const auto it = sources.pictures->find(id);
    // A picture that is not among the sources leaves the shape with the type and box it has.
    if (it != sources.pictures->end()) {
      s->type = model::kPicture;
      s->picture = it->second.picture;
      model::Picture& p = *s->picture;
      double* const crops[] = {&p.cropLeft, &p.cropTop, &p.cropRight, &p.cropBottom};
      const QString names[] = {QStringLiteral("cropleft"), QStringLiteral("croptop"),
                               QStringLiteral("cropright"), QStringLiteral("cropbottom")};
      for (int k = 0; k < 4; ++k)
        *crops[k] = std::clamp(vmlFraction(data->attribute(names[k])).value_or(0), -1.0, 0.99);
    }
  }
  return s;
}

constexpr EnumName kVmlWraps[] = {
    {0, u"square"}, {1, u"tight"}, {2, u"through"}, {4, u"topAndBottom"}};
constexpr EnumName kVmlWrapSides[] = {{0, u"both"}, {1, u"left"}, {2, u"right"}, {3, u"largest"}};

int named(std::span<const EnumName> names, QStringView text, int fallback) {
  for (const EnumName& n : names) {
    if (n.name == text) return n.value;
  }
  return fallback;
}

// How a floating shape is placed and how text wraps round it.
void readFloating(const KeptXml& e, const VmlStyle& style, Shape& s) {
  // The fallback stands when the style names no frame or one the table lacks.
  s.relativeHorizontalPosition =
      named(kVmlHorizontalFrames, style.value(u"mso-position-horizontal-relative"), 2);
  s.relativeVerticalPosition =
      named(kVmlVerticalFrames, style.value(u"mso-position-vertical-relative"), 2);
  bool ok = false;
  // The sign of z-index tells the layer and its size the order: -5 is behind the text, with 5
  // passed to zOrderOf. A missing or unreadable value gives order 0, in front.
  const qint64 z = style.value(u"z-index").toLongLong(&ok);
  s.zOrder = ok ? zOrderOf(z < 0 ? -z : z) : 0;
  s.behindText = ok && z < 0;
  s.wrapType = s.behindText ? wdWrapBehind : wdWrapNone;
  for (const KeptXml& child : e.children) {
    if (child.ns != kW10 || child.name != u"wrap") continue;
    // The fallback is the wrapping found so far, so a w10:wrap without a known type leaves a
    // drawing behind the text where it was.
    s.wrapType = named(kVmlWraps, child.attribute(QStringLiteral("type")), s.wrapType);
    s.wrapSide = named(kVmlWrapSides, child.attribute(QStringLiteral("side")), 0);
  }
  // Nine points either side unless the style says otherwise, as Word gives its drawings.
  const std::pair<QStringView, double Shape::*> distances[] = {
      {u"mso-wrap-distance-left", &Shape::wrapDistanceLeft},
      {u"mso-wrap-distance-right", &Shape::wrapDistanceRight},
      {u"mso-wrap-distance-top", &Shape::wrapDistanceTop},
      {u"mso-wrap-distance-bottom", &Shape::wrapDistanceBottom}};
  for (const auto& [name, field] : distances) {
    // The side is told by the end of the name, so a distance added to the list needs one of these
    // endings to get the nine points.
    const double fallback = name.endsWith(u"left") || name.endsWith(u"right") ? 9 : 0;
    s.*field = std::clamp(vmlLength(style.value(name), kPixel).value_or(fallback), 0.0, 1584.0);
  }
}

}  // namespace

// These names must match the ones shapeIn handles: one listed only here would give a null shape,
// and one handled only there would never be reached as a group's member.
bool isVmlDrawing(const KeptXml& e) {
  static const QStringView kDrawings[] = {u"shape",    u"rect",  u"roundrect", u"oval", u"line",
                                          u"polyline", u"group", u"curve",     u"arc",  u"image"};
  if (!isVml(e)) return false;
  return std::find(std::begin(kDrawings), std::end(kDrawings), e.name) != std::end(kDrawings);
}

// Counts `e` itself and goes on searching below a w:txbxContent. readGroup steps through the
// stories by this number, so it must agree with how they were collected.
std::size_t vmlTextBoxes(const KeptXml& e) {
  std::size_t n = e.ns == kW && e.name == u"txbxContent" ? 1 : 0;
  for (const KeptXml& child : e.children) n += vmlTextBoxes(child);
  return n;
}

VmlPlacement vmlPlacement(const KeptXml& e) {
  const VmlStyle style(e.attribute(QStringLiteral("style")));
  VmlPlacement p;
  // Only "absolute" floats; a missing position or any other value stands in line.
  p.floating = style.value(u"position") == u"absolute";
  const auto aligned = [&](QStringView name) {
    const QString v = style.value(name);
    // "absolute" means placed by offset, which is the same as having no alignment.
    return v == u"absolute" ? QString() : v;
  };
  p.aligned = {aligned(u"mso-position-horizontal"), aligned(u"mso-position-vertical")};
  return p;
}

std::shared_ptr<Shape> vmlShape(const KeptXml& e, const VmlSources& sources,
                                std::size_t firstStory) {
  // A local copy, so the caller must move its own index on, as readGroup does with vmlTextBoxes.
  std::size_t story = firstStory;
  std::shared_ptr<Shape> s = shapeIn(e, sources, Space{}, story, 0);
  if (!s) return nullptr;
  // Only the outermost element is asked; members of a group get no wrapping or placement of their
  // own.
  if (vmlPlacement(e).floating) {
    readFloating(e, VmlStyle(e.attribute(QStringLiteral("style"))), *s);
  } else {
    s->wrapType = wdWrapInline;
  }
  return s;
}

}  // namespace word::docx
